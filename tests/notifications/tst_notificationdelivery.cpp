/*
 * Drives one live-countdown offer on a private D-Bus session bus: UserNotificationCenter holds the
 * scheduled requests, DBusNotificationPresenter sends the due one over the "app" connection, and
 * FakeNotificationServer receives it on the "server" connection. An ActionInvoked signal sent back
 * by the server reaches NotificationHandler, the center's delegate, which starts a live activity
 * through LiveActivityManager. A ManualClock decides what is due, so nothing is shown until the
 * clock reaches the offer time and deliverDueRequests is called. ActivityService stores activities
 * under a temporary container directory, and a second ActivityService reading that directory must
 * see the same list.
 */
#include "autoanswerpermissionprompter.h"
#include "dbusnotificationpresenter.h"
#include "fakenotificationserver.h"
#include "liveactivitymanager.h"
#include "manualclock.h"
#include "notificationhandler.h"
#include "notificationservice.h"
#include "permissionprompter.h"
#include "privatesessionbus.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The whole road of a live countdown offer on a desktop: scheduled by the notification service, shown
// by a notification server on a private session bus, its action invoked there, and the countdown
// started from it.
class TestNotificationDelivery : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;

private slots:
    // Skips every slot when dbus-daemon is missing; start() returns an error text that is empty on
    // success.
    void initTestCase()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The named connections are closed before the daemon they use is stopped.
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        m_bus.stop();
    }

    void theOfferShowsOnTheDesktopAndItsActionStartsTheCountdown_data()
    {
        // date is the event time; offer is when the countdown offer is expected to be delivered.
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("offer");
        // Ten minutes before 10:30 is 10:20, already a whole minute, so the offer comes exactly
        // then.
        QTest::newRow("a whole minute") << QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::UTC)
                                        << QDateTime(QDate(2026, 3, 5), QTime(10, 20), Qt::UTC);
        // Ten minutes before would be 10:10:45: an offer at 10:10 could not start the countdown yet.
        QTest::newRow("seconds") << QDateTime(QDate(2026, 3, 5), QTime(10, 20, 45), Qt::UTC)
                                 << QDateTime(QDate(2026, 3, 5), QTime(10, 11), Qt::UTC);
        // Ten minutes before is 10:10:00.500, so, as in the seconds row, the offer moves up to
        // 10:11.
        QTest::newRow("half a second") << QDateTime(QDate(2026, 3, 5), QTime(10, 20, 0, 500), Qt::UTC)
                                       << QDateTime(QDate(2026, 3, 5), QTime(10, 11), Qt::UTC);
    }

    void theOfferShowsOnTheDesktopAndItsActionStartsTheCountdown()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, offer);
        QDBusConnection app = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("app"));
        QDBusConnection server = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("server"));
        QVERIFY(app.isConnected());
        QVERIFY(server.isConnected());
        FakeNotificationServer desktop;
        QVERIFY(desktop.registerOn(server));

        QTemporaryDir data;
        QTemporaryDir container;
        ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        UserNotificationCenter center(data.path(), clock, Calendar("UTC"));
        // Answers every permission request with true; the test then checks that it was asked
        // exactly once.
        AutoAnswerPermissionPrompter prompter(true);
        center.setPermissionPrompter(&prompter);
        DBusNotificationPresenter presenter(app);
        center.setPresenter(&presenter);
        ActivityService activities(container.path(), clock);
        LiveActivityManager manager(activities, clock);
        NotificationService service(center, manager, clock, Calendar("UTC"));
        NotificationHandler handler;
        handler.setNotificationService(&service);
        center.setDelegate(&handler);
        service.schedulerService().registerNotificationCategories();
        center.start();

        Event event = Event::newEvent(clock.now());
        event.title = QStringLiteral("Birthday");
        event.emoji = QStringLiteral("🎂");
        event.date = date;
        // With no reminder, the two pending requests are the offer and the event-start
        // notification.
        event.reminderOption = ReminderOption::none;
        service.scheduleAllNotifications(event);
        QCOMPARE(prompter.askCount(), 1);
        QCOMPARE(center.pendingRequests().size(), 2);

        // One millisecond before the offer nothing is delivered and both requests stay pending.
        clock.setNow(offer.addMSecs(-1));
        center.deliverDueRequests();
        QCOMPARE(center.pendingRequests().size(), 2);
        clock.setNow(offer);
        center.deliverDueRequests();
        // The D-Bus call is asynchronous, so this waits until the server has recorded the
        // notification.
        QTRY_COMPARE(desktop.shown.size(), 1);
        const FakeNotificationServer::Shown shown = desktop.shown.first();
        QCOMPARE(shown.summary, QStringLiteral("🎂 Birthday"));
        QCOMPARE(shown.body, QStringLiteral("Start Live Countdown to track your event in real-time!"));
        // Actions come as key and label pairs, with "default" carrying an empty label.
        QCOMPARE(shown.actions,
            (QStringList {
                "default", "", "START_LIVE_ACTIVITY", "Start Live Countdown", "DISMISS", "Dismiss" }));
        QCOMPARE(center.pendingRequests().size(), 1); // the event-start notification is still to come

        QSignalSpy raised(&center, &UserNotificationCenter::foregroundRequested);
        // Sends the action as if the user had clicked Start Live Countdown on the desktop.
        QVERIFY(FakeNotificationServer::sendSignal(
            server, QStringLiteral("ActionInvoked"), { shown.id, QStringLiteral("START_LIVE_ACTIVITY") }));
        // Waits for the signal to travel back over the bus and the activity to be created.
        QTRY_VERIFY(manager.activity(event.id));
        // Invoking the action also asks once for the app to come to the foreground.
        QCOMPARE(raised.size(), 1);
        QCOMPARE(activities.activities().size(), 1);
        QCOMPARE(
            CountdownAttributes::fromJson(activities.activities().first().attributes)->eventID, event.id);
        const auto content
            = CountdownAttributes::ContentState::fromJson(activities.activities().first().content);
        QCOMPARE(content->title, QStringLiteral("Birthday"));
        QCOMPARE(content->endDate, event.date);
        QVERIFY(!content->isCompleted);

        // What the widget host will read from the shared container.
        ActivityService host(container.path(), clock);
        // What the first service wrote is read back from the container directory unchanged.
        QCOMPARE(host.activities(), activities.activities());

        // center was declared before handler, presenter and prompter, so those are destroyed
        // first; clearing the center's pointers keeps it from holding dangling ones.
        center.setDelegate(nullptr);
        center.setPresenter(nullptr);
        center.setPermissionPrompter(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestNotificationDelivery)
#include "tst_notificationdelivery.moc"
