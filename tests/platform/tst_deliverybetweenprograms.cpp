#include "dbusnotificationpresenter.h"
#include "deliveryjournal.h"
#include "fakenotificationserver.h"
#include "manualclock.h"
#include "notificationrequestjson.h"
#include "notificationresponsehandoff.h"
#include "privatesessionbus.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using Role = UserNotificationCenter::Role;

class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    PresentationOptions willPresent(const NotificationRequest &) override
    {
        return PresentationOption::banner | PresentationOption::sound;
    }
    void didReceive(const NotificationResponse &response) override { responses.append(response); }
    QList<NotificationResponse> responses;
};

// Where a deliverer is killed: before the server heard of the notification, or after the server
// showed it but before the deliverer heard back.
enum class KilledAt { beforeTheServer, beforeTheAnswer };

// Stands for a deliverer killed at that step: what it was asked to show goes no further than the step.
class DyingPresenter final : public NotificationPresenter
{
public:
    DyingPresenter(KilledAt step, QDBusConnection connection)
        : m_step(step)
        , m_real(std::move(connection))
    {
    }
    void present(const Notification &notification) override
    {
        if (m_step == KilledAt::beforeTheAnswer)
            m_real.present(notification); // its answer never comes back to the centre
    }

private:
    KilledAt m_step;
    DBusNotificationPresenter m_real;
};

QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute, second), Qt::UTC);
}

NotificationRequest offerAt(const QString &id, int hour, int minute)
{
    return { QStringLiteral("liveActivity_") + id,
        { QStringLiteral("🎂 Birthday"),
            QStringLiteral("Start Live Countdown to track your event in real-time!"), true,
            QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
            QJsonObject { { QStringLiteral("eventId"), id }, { QStringLiteral("eventDate"), 1.5 } } },
        { 2026, 3, 5, hour, minute } };
}

const QList<NotificationCategory> categories { { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
    { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
          NotificationAction::Option::foreground },
        { QStringLiteral("DISMISS"), QStringLiteral("Dismiss"),
            NotificationAction::Option::destructive } } } };
} // namespace

// The app and Dialface deliver the same pending reminders over the same folder, one at a time, on a
// private bus with a notification server of the test's own.
class TestDeliveryBetweenPrograms : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    int m_connections = 0;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeNotificationServer> m_server;
    std::optional<QDBusConnection> m_serverConnection;
    QList<std::shared_ptr<NotificationPresenter>> m_presenters;
    RecordingDelegate m_delegate;

    QDBusConnection connect()
    {
        return QDBusConnection::connectToBus(
            m_bus.address(), QStringLiteral("connection-%1").arg(++m_connections));
    }

    // A program's centre over the shared folder; `presenter` null: the desktop's over a bus connection
    // of its own, as each program has.
    std::unique_ptr<UserNotificationCenter> start(
        Role role, std::shared_ptr<NotificationPresenter> presenter = nullptr)
    {
        auto center = std::make_unique<UserNotificationCenter>(m_data->path(), *m_clock, Calendar("UTC"));
        center->setRole(role);
        if (role == Role::app) {
            center->setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
            center->setNotificationCategories(categories);
        }
        if (!presenter)
            presenter = std::make_shared<DBusNotificationPresenter>(connect());
        m_presenters.append(presenter);
        center->setPresenter(presenter.get());
        center->setDelegate(&m_delegate);
        return center;
    }

    QStringList shownIdentifiers() const
    {
        QStringList bodies;
        for (const auto &shown : std::as_const(m_server->shown))
            bodies.append(shown.summary + QLatin1Char('|') + shown.actions.join(QLatin1Char(',')));
        return bodies;
    }

    // Nothing handed to the server is still unanswered: what it shows now is all it will show.
    bool settled() const
    {
        DeliveryJournal journal(m_data->filePath(QLatin1String(DeliveryJournal::fileName)));
        journal.load();
        return std::none_of(journal.entries().cbegin(), journal.entries().cend(),
            [](const auto &entry) { return entry.state == DeliveryJournal::State::delivering; });
    }

private slots:
    void initTestCase()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_clock = std::make_unique<ManualClock>(at(10, 0));
        m_server = std::make_unique<FakeNotificationServer>();
        if (!m_serverConnection)
            m_serverConnection = connect();
        QVERIFY(m_server->registerOn(*m_serverConnection));
        m_delegate.responses.clear();
    }

    void cleanup()
    {
        m_presenters.clear();
        m_serverConnection->unregisterObject(QLatin1String(FakeNotificationServer::path));
        m_serverConnection->unregisterService(QLatin1String(FakeNotificationServer::service));
        m_server.reset();
    }

    void cleanupTestCase() { m_bus.stop(); }

    void withTheAppClosedDialfaceDeliversOnceAndTheActionReachesTheApp()
    {
        const NotificationRequest offer
            = offerAt(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"), 10, 20);
        start(Role::app)->add(offer); // and the app ends

        auto agent = start(Role::agent);
        QCOMPARE(agent->pendingRequests(), QList { offer });
        m_clock->setNow(at(10, 19, 59));
        agent->deliverDueRequests();
        m_clock->setNow(at(10, 20));
        agent->deliverDueRequests();
        agent->deliverDueRequests(); // while the first is still on its way
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!agent->isDeliverer()); // given back after the round
        agent->deliverDueRequests();
        QTRY_VERIFY(!agent->isDeliverer());
        QCOMPARE(shownIdentifiers(),
            QStringList { "🎂 Birthday|default,,START_LIVE_ACTIVITY,Start Live Countdown,DISMISS,Dismiss" });

        // The user starts the countdown from Dialface's notification; the app gets the same response.
        QVERIFY(FakeNotificationServer::sendSignal(*m_serverConnection, QStringLiteral("ActionInvoked"),
            { m_server->shown.first().id, QStringLiteral("START_LIVE_ACTIVITY") }));
        QTRY_COMPARE(m_delegate.responses.size(), 1);
        const NotificationResponse fromDialface = m_delegate.responses.takeFirst();
        QCOMPARE(fromDialface.actionIdentifier, QStringLiteral("START_LIVE_ACTIVITY"));
        QCOMPARE(fromDialface.request, offer);

        // Dialface restarted does not show it again.
        agent = start(Role::agent);
        agent->deliverDueRequests();
        QTRY_VERIFY(!agent->isDeliverer());
        QCOMPARE(m_server->shown.size(), 1);

        auto app = start(Role::app);
        QSignalSpy foreground(app.get(), &UserNotificationCenter::foregroundRequested);
        QTemporaryDir runtime;
        const NotificationResponseHandoff handoff(runtime.path());
        const std::optional<QString> argument = handoff.leave(fromDialface);
        QVERIFY(argument);
        QVERIFY(app->receiveForwardedResponse({ QStringLiteral("Countdown"), *argument }, handoff));
        QVERIFY(!app->receiveForwardedResponse(
            { QStringLiteral("Countdown"), QStringLiteral("--new-event") }, handoff));
        QVERIFY(
            !app->receiveForwardedResponse({ QStringLiteral("--notification-response={\"x\":1}") }, handoff));
        QCOMPARE(foreground.size(), 1);
        QCOMPARE(m_delegate.responses.size(), 1);
        QCOMPARE(m_delegate.responses.first().actionIdentifier, fromDialface.actionIdentifier);
        QCOMPARE(m_delegate.responses.first().request, offer);
        QCOMPARE(m_delegate.responses.first().deliveryDate, fromDialface.deliveryDate);

        // The app, started, takes the shown request off its list without showing it.
        app->start();
        QVERIFY(app->isDeliverer());
        QVERIFY(app->pendingRequests().isEmpty());
        QVERIFY(start(Role::agent)->pendingRequests().isEmpty());
        QCOMPARE(m_server->shown.size(), 1);
    }

    void theLockGoesToTheAppWhenItStartsAndBackWhenItEnds()
    {
        auto app = start(Role::app);
        app->add(offerAt(QStringLiteral("A"), 10, 20));
        app->add(offerAt(QStringLiteral("B"), 10, 30));
        app->add(offerAt(QStringLiteral("C"), 10, 40));
        app.reset(); // closed

        auto agent = start(Role::agent);
        m_clock->setNow(at(10, 20));
        agent->deliverDueRequests();
        QVERIFY(agent->isDeliverer()); // A is on its way to the server

        // The app starting meanwhile waits for the round to end rather than deliver beside it.
        app = start(Role::app);
        app->start();
        QVERIFY(!app->isDeliverer());
        QTRY_VERIFY(!agent->isDeliverer());
        app->deliverDueRequests(); // what its retry does
        QVERIFY(app->isDeliverer());
        QTRY_VERIFY(settled());
        QCOMPARE(m_server->shown.size(), 1);

        // Both running: the app delivers, Dialface stands aside.
        m_clock->setNow(at(10, 30));
        agent->deliverDueRequests();
        QVERIFY(!agent->isDeliverer());
        app->deliverDueRequests();
        agent->deliverDueRequests();
        QTRY_VERIFY(settled());
        QCOMPARE(m_server->shown.size(), 2);
        QCOMPARE(m_server->shown.last().summary, QStringLiteral("🎂 Birthday"));

        // The app ends: Dialface delivers again.
        app.reset();
        agent->reloadFromDisk();
        m_clock->setNow(at(10, 40));
        agent->deliverDueRequests();
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!agent->isDeliverer());
        QCOMPARE(m_server->shown.size(), 3);
        agent->deliverDueRequests();
        QTRY_VERIFY(!agent->isDeliverer());
        QCOMPARE(m_server->shown.size(), 3);
    }

    void aDelivererKilledMidDeliveryNeitherLosesNorRepeatsIt_data()
    {
        QTest::addColumn<Role>("killed");
        QTest::addColumn<int>("step");
        QTest::addColumn<Role>("next");
        QTest::addColumn<int>("shows");

        const int beforeTheServer = int(KilledAt::beforeTheServer);
        const int beforeTheAnswer = int(KilledAt::beforeTheAnswer);
        const int afterTheAnswer = -1;
        QTest::newRow("Dialface before the server, Dialface again")
            << Role::agent << beforeTheServer << Role::agent << 1;
        QTest::newRow("Dialface before the server, then the app")
            << Role::agent << beforeTheServer << Role::app << 1;
        QTest::newRow("Dialface after the answer, Dialface again")
            << Role::agent << afterTheAnswer << Role::agent << 1;
        QTest::newRow("Dialface after the answer, then the app")
            << Role::agent << afterTheAnswer << Role::app << 1;
        QTest::newRow("the app before the server, the app again")
            << Role::app << beforeTheServer << Role::app << 1;
        QTest::newRow("the app before the server, then Dialface")
            << Role::app << beforeTheServer << Role::agent << 1;
        QTest::newRow("the app after the answer, then Dialface")
            << Role::app << afterTheAnswer << Role::agent << 1;
        // The one window nothing closes: the server shows it, the deliverer dies before it hears so.
        // Shown again rather than maybe lost.
        QTest::newRow("Dialface between the server and its answer")
            << Role::agent << beforeTheAnswer << Role::agent << 2;
    }

    void aDelivererKilledMidDeliveryNeitherLosesNorRepeatsIt()
    {
        QFETCH(Role, killed);
        QFETCH(int, step);
        QFETCH(Role, next);
        QFETCH(int, shows);

        const NotificationRequest offer = offerAt(QStringLiteral("A"), 10, 20);
        auto app = start(Role::app);
        app->add(offer);
        app.reset();

        m_clock->setNow(at(10, 21));
        auto dying = step < 0 ? start(killed)
                              : start(killed, std::make_shared<DyingPresenter>(KilledAt(step), connect()));
        dying->deliverDueRequests();
        if (step < 0)
            QTRY_VERIFY(settled());
        else if (KilledAt(step) == KilledAt::beforeTheAnswer)
            QTRY_COMPARE(m_server->shown.size(), 1);
        dying.reset(); // killed: nothing more is written

        auto successor = start(next);
        successor->start();
        successor->deliverDueRequests();
        QTRY_VERIFY(settled());
        QTRY_COMPARE(m_server->shown.size(), shows);
        QVERIFY(successor->pendingRequests().isEmpty() || next == Role::agent);
        // And never again after that.
        successor.reset();
        auto third = start(Role::app);
        third->start();
        QTRY_VERIFY(settled());
        QVERIFY(third->pendingRequests().isEmpty());
        QCOMPARE(m_server->shown.size(), shows);
    }
};

QTEST_GUILESS_MAIN(TestDeliveryBetweenPrograms)
#include "tst_deliverybetweenprograms.moc"
