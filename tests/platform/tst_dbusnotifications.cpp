/*
 * Checks that a UserNotificationCenter wired to a DBusNotificationPresenter sends due requests to
 * a notification server on a private bus, and turns the server's signals back into delegate
 * responses. Two named connections share that one bus: "app" carries the presenter, and "server"
 * carries the FakeNotificationServer and the signals the test emits. Before the fake registers, a
 * due request ends up as a console line. Once it has registered, the fake records each
 * notification in `shown`, and the test sends those ids back. Malformed or foreign signals go out
 * before the valid one, so a single delegate response proves they were all dropped.
 */
#include "console.h"
#include "dbusnotificationpresenter.h"
#include "fakenotificationserver.h"
#include "manualclock.h"
#include "privatesessionbus.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns banner and sound for every request, and keeps each response it receives in arrival order
// so the test can count and inspect them.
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
} // namespace

// Delivery to a desktop notification server over D-Bus, on a private bus that this test starts, so that
// nothing reaches the user's own desktop.
class TestDBusNotifications : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    // Set in initTestCase; both connections of the test function connect to this address.
    QString m_address;

    // QVERIFY inside this helper returns only from the helper: the failure is still recorded, but
    // the calling test carries on.
    void sendSignal(const QDBusConnection &connection, const QString &name, const QVariantList &arguments)
    {
        QVERIFY(FakeNotificationServer::sendSignal(connection, name, arguments));
    }

private slots:
    // Skips the whole class when dbus-daemon is absent; an empty error text from start() means the
    // bus is up.
    void initTestCase()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_address = m_bus.address();
    }

    // Named connections stay open until disconnected by name, so both are closed before the bus
    // they use is stopped.
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        m_bus.stop();
    }

    void aDueRequestReachesTheServerAndItsActionsComeBack()
    {
        // Distinct names give two separate peers on the bus; connectToBus with the same name would
        // hand back the existing connection.
        QDBusConnection app = QDBusConnection::connectToBus(m_address, QStringLiteral("app"));
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
        QVERIFY(app.isConnected());
        QVERIFY(server.isConnected());

        QTemporaryDir data;
        // The clock starts at 10:00, the same minute as the "early" request's trigger, so that
        // request is due at once.
        ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        UserNotificationCenter center(data.path(), clock, Calendar("UTC"));
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        DBusNotificationPresenter presenter(app);
        RecordingDelegate delegate;
        center.setPresenter(&presenter);
        center.setDelegate(&delegate);
        center.setNotificationCategories({ { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
            { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
                  NotificationAction::Option::foreground },
                { QStringLiteral("DISMISS"), QStringLiteral("Dismiss"),
                    NotificationAction::Option::destructive } } } });

        // No server on the bus yet: the delivery becomes a console line.
        {
            // Lines written to the console in this scope are collected; QTRY_COMPARE polls because
            // the fallback may follow the failed bus call only later.
            ConsoleCapture capture;
            center.add({ QStringLiteral("early"),
                { QStringLiteral("Nobody"), QStringLiteral("listens"), true, {}, {} },
                { 2026, 3, 5, 10, 0 } });
            center.deliverDueRequests();
            QTRY_COMPARE(capture.lines(), QStringList { QStringLiteral("🔔 Nobody — listens") });
        }

        // Registered only now, after the no-server fallback has been seen.
        FakeNotificationServer fake;
        QVERIFY(fake.registerOn(server));

        const NotificationRequest offer { QStringLiteral("liveActivity_X"),
            { QStringLiteral("🎂 Birthday"),
                QStringLiteral("Start Live Countdown to track your event in real-time!"), true,
                QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
                QJsonObject { { "eventId", "0F8FAD5B-D9CB-469F-A165-70867728950E" } } },
            { 2026, 3, 5, 10, 20 } };
        center.add(offer);
        // One second before the offer's 10:20 trigger; the round at 10:20 that follows is the one
        // expected to show it.
        clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 19, 59), Qt::UTC));
        center.deliverDueRequests();
        clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 20), Qt::UTC));
        center.deliverDueRequests();
        QTRY_COMPARE(fake.shown.size(), 1);
        // A copy, so later appends to `shown` leave the id and fields checked below unchanged.
        const auto shown = fake.shown.first();
        QCOMPARE(shown.appName, QStringLiteral("Dayspark"));
        // The server shows our icon, and the desktop's settings for our app apply.
        QCOMPARE(shown.appIcon, QStringLiteral("app.dayspark.Countdown"));
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")),
            QVariant(QStringLiteral("app.dayspark.Countdown")));
        QCOMPARE(shown.summary, offer.content.title);
        QCOMPARE(shown.body, offer.content.body);
        // Key and label alternate: the default action with an empty label comes first, then the
        // category's actions in the order they were declared.
        QCOMPARE(shown.actions,
            (QStringList {
                "default", "", "START_LIVE_ACTIVITY", "Start Live Countdown", "DISMISS", "Dismiss" }));

        // What comes back from another process is checked before it is believed.
        // (Were any of these believed, the first response would not be the action below.)
        sendSignal(server, QStringLiteral("ActionInvoked"),
            { QString::number(shown.id), QStringLiteral("DISMISS") });
        // Besides the string id sent above, these cover an int action, a signed id, a missing
        // action, no arguments, an id never shown, an action outside the category and a close with
        // a string id.
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id, 7 });
        sendSignal(server, QStringLiteral("ActionInvoked"), { int(shown.id), QStringLiteral("DISMISS") });
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id });
        sendSignal(server, QStringLiteral("ActionInvoked"), {});
        sendSignal(server, QStringLiteral("ActionInvoked"), { uint(9999), QStringLiteral("default") });
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id, QStringLiteral("NOT_OFFERED") });
        sendSignal(server, QStringLiteral("NotificationClosed"), { QStringLiteral("x") });
        sendSignal(
            server, QStringLiteral("ActionInvoked"), { shown.id, QStringLiteral("START_LIVE_ACTIVITY") });
        // Eight bad signals went first, so a count of one means every one of them was dropped.
        QTRY_COMPARE(delegate.responses.size(), 1);
        QCOMPARE(delegate.responses.first().actionIdentifier, QStringLiteral("START_LIVE_ACTIVITY"));
        // The response carries the whole original request, userInfo included.
        QCOMPARE(delegate.responses.first().request, offer);
        // No response follows a close: the later count of exactly two would not be reached if it
        // added one.
        sendSignal(server, QStringLiteral("NotificationClosed"), { shown.id, uint(2) });

        // A click on the notification itself is the default action.
        center.add({ QStringLiteral("reminder"),
            { QStringLiteral("Reminder"), QStringLiteral("soon"), false, {}, {} }, { 2026, 3, 5, 10, 20 } });
        // Its trigger equals the clock's 10:20, so it is due in this round.
        center.deliverDueRequests();
        QTRY_COMPARE(fake.shown.size(), 2);
        // With no category, only the default pair is offered.
        QCOMPARE(fake.shown.last().actions, (QStringList { "default", "" }));
        sendSignal(
            server, QStringLiteral("ActionInvoked"), { fake.shown.last().id, QStringLiteral("default") });
        QTRY_COMPARE(delegate.responses.size(), 2);
        QCOMPARE(delegate.responses.last().actionIdentifier,
            QString::fromLatin1(UserNotificationCenter::defaultActionIdentifier));
        QCOMPARE(delegate.responses.last().request.identifier, QStringLiteral("reminder"));
    }
};

// A core application without a GUI is enough for D-Bus dispatch and the polling in the QTRY
// macros.
QTEST_GUILESS_MAIN(TestDBusNotifications)
#include "tst_dbusnotifications.moc"
