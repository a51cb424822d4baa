/*
 * Tests ReminderAgent on a private D-Bus session bus. Reminders the app queues in a
 * UserNotificationCenter under a shared data folder are shown through a FakeNotificationServer
 * when due, and an action the user invokes starts the app with a single handoff argument. The app
 * side then reads that handoff once through receiveForwardedResponse and hands the response to its
 * delegate. The order matters: the app stores its requests and is destroyed, the server registers,
 * the agent starts, the clock moves to the due time and deliverDueRequests runs; the suite is
 * skipped when dbus-daemon is missing.
 */
#include "console.h"
#include "fakenotificationserver.h"
#include "manualclock.h"
#include "privatesessionbus.h"
#include "reminderagent.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Delegate that presents notifications as banners and keeps every response it receives.
class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    PresentationOptions willPresent(const NotificationRequest &) override
    {
        return PresentationOption::banner;
    }
    void didReceive(const NotificationResponse &response) override { responses.append(response); }
    QList<NotificationResponse> responses;
};

// A time of day on a fixed date in UTC.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute), Qt::UTC);
}
} // namespace

// Dialface delivering the app's reminders, and handing the user's answer to the app, on a private bus.
class TestReminderAgent : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;

private slots:
    // Starts the private bus once for the suite; start returns an error text, empty on success.
    void initTestCase()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { m_bus.stop(); }

    void aReminderShownByDialfaceOpensTheAppWithTheUsersAnswer()
    {
        QTemporaryDir data;
        ManualClock clock(at(10, 0));
        // Due at 10:20, with a category carrying a foreground action and user info holding a
        // fractional eventDate.
        const NotificationRequest offer { QStringLiteral("liveActivity_0F8FAD5B-D9CB-469F-A165-70867728950E"),
            { QStringLiteral("🎂 Birthday"),
                QStringLiteral("Start Live Countdown to track your event in real-time!"), true,
                QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
                QJsonObject {
                    { QStringLiteral("eventId"), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E") },
                    { QStringLiteral("eventDate"), 1772706600.25 } } },
            { 2026, 3, 5, 10, 20 } };
        {
            // The agent sees only what this centre leaves in data.path(), since the scope ends
            // before the agent is built.
            UserNotificationCenter app(data.path(), clock, Calendar("UTC"));
            app.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
            app.setNotificationCategories({ { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
                { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
                    NotificationAction::Option::foreground } } } });
            app.add(offer);
            // A second reminder without category or user info, also due at 10:20.
            app.add({ QStringLiteral("event_X_reminder_1 Day Before"),
                { QStringLiteral("🎂 Birthday"), QStringLiteral("Tomorrow!"), true, {}, {} },
                { 2026, 3, 5, 10, 20 } });
        }

        // The fake server uses its own named connection to the private bus.
        QDBusConnection serverConnection
            = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("server"));
        FakeNotificationServer server;
        QVERIFY(server.registerOn(serverConnection));

        QList<QStringList> launches;
        // Decides what the fake launcher reports back to the agent.
        bool launchWorks = true;
        QTemporaryDir runtime;
        const NotificationResponseHandoff handoff(runtime.filePath(QStringLiteral("app.dayspark.Countdown")));
        ReminderAgent agent(
            data.path(), clock, Calendar("UTC"),
            QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("dialface")),
            [&](const QStringList &arguments) {
                launches.append(arguments);
                return launchWorks;
            },
            handoff);
        // Nothing is due at 10:00, so starting shows nothing.
        agent.start();
        QVERIFY(server.shown.isEmpty());
        clock.setNow(at(10, 20));
        // Both requests are due at 10:20; they are shown over D-Bus, hence the waiting comparison.
        agent.center().deliverDueRequests();
        QTRY_COMPARE(server.shown.size(), 2);
        QCOMPARE(server.shown.first().appName, QStringLiteral("Dayspark"));
        // Dialface shows the app's reminders under the app's desktop entry and icon.
        QCOMPARE(server.shown.first().appIcon, QStringLiteral("app.dayspark.Countdown"));
        QCOMPARE(server.shown.first().hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("app.dayspark.Countdown"));
        // The default action comes first with an empty label, then the category action's id and
        // title.
        QCOMPARE(server.shown.first().actions,
            (QStringList { "default", "", "START_LIVE_ACTIVITY", "Start Live Countdown" }));

        // Plays the user pressing the live-countdown action on the first notification.
        QVERIFY(FakeNotificationServer::sendSignal(serverConnection, QStringLiteral("ActionInvoked"),
            { server.shown.first().id, QStringLiteral("START_LIVE_ACTIVITY") }));
        QTRY_COMPARE(launches.size(), 1);

        // The command line, which every local user can read, names the answer and tells nothing of it.
        QCOMPARE(launches.first().size(), 1);
        const QString argument = launches.first().constFirst();
        QVERIFY2(QRegularExpression(QStringLiteral("^--notification-response=[0-9a-f-]{36}$"))
                     .match(argument)
                     .hasMatch(),
            qPrintable(argument));
        const QFileInfoList waiting = QDir(handoff.folder()).entryInfoList(QDir::Files);
        QCOMPARE(waiting.size(), 1);
        // Masking with 0x0077 keeps the group and other permission bits, none of which may be set
        // on the waiting file.
        QCOMPARE(waiting.first().permissions() & 0x0077, QFileDevice::Permissions());

        // What the app makes of the arguments it is started with.
        UserNotificationCenter app(data.path(), clock, Calendar("UTC"));
        RecordingDelegate handler;
        app.setDelegate(&handler);
        // The program name is put first, as in a real argument list.
        QVERIFY(app.receiveForwardedResponse(
            QStringList { QStringLiteral("Countdown") } + launches.first(), handoff));
        // Read once: handed over again, the same command line answers nothing more.
        QVERIFY(!app.receiveForwardedResponse(
            QStringList { QStringLiteral("Countdown") } + launches.first(), handoff));
        // Reading the handoff removes its file.
        QVERIFY(QDir(handoff.folder()).isEmpty(QDir::Files));
        QCOMPARE(handler.responses.size(), 1);
        QCOMPARE(handler.responses.first().actionIdentifier, QStringLiteral("START_LIVE_ACTIVITY"));
        QCOMPARE(handler.responses.first().request, offer);
        // The fractional eventDate survives the round trip exactly.
        QCOMPARE(
            handler.responses.first().request.content.userInfo.value("eventDate").toDouble(), 1772706600.25);

        // An app that cannot be started is said so, once.
        launchWorks = false;
        ConsoleCapture capture;
        QVERIFY(FakeNotificationServer::sendSignal(serverConnection, QStringLiteral("ActionInvoked"),
            { server.shown.last().id, QStringLiteral("default") }));
        QTRY_COMPARE(capture.lines(),
            QStringList { QStringLiteral("❌ Failed to start Countdown for a notification") });
    }
};

QTEST_GUILESS_MAIN(TestReminderAgent)
#include "tst_reminderagent.moc"
