#include "activityservice.h"
#include "clockchangewatcher.h"
#include "confettiservice.h"
#include "console.h"
#include "liveactivitymanager.h"
#include "notificationschedulerservice.h"
#include "systemtimezone.h"
#include "testfixtures.h"
#include "timezonesource.h"
#include "usernotificationcenter.h"
#include "wallclockticker.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Reminders, live countdowns and confetti while the wall clock is set or the zone moves under a
// running app, wired as the app wires them: the ticker tells the notification centre to look at its
// requests again after either, and the live countdown manager to end what is due after a clock jump.
class TestTimeChanges : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SystemTimeZone> m_zone;
    std::unique_ptr<ClockChangeWatcher> m_quiet;
    std::unique_ptr<WallClockTicker> m_ticker;
    std::unique_ptr<UserNotificationCenter> m_center;
    std::unique_ptr<NotificationSchedulerService> m_scheduler;
    std::unique_ptr<ActivityService> m_activities;
    std::unique_ptr<LiveActivityManager> m_manager;

    static Event event(const QDateTime &date)
    {
        Event event = Event::newEvent(date.addDays(-1));
        event.title = QStringLiteral("Launch");
        event.emoji = QStringLiteral("🚀");
        event.date = date;
        event.reminderOption = ReminderOption::whenFinished;
        return event;
    }

    void start(const QDateTime &now, const QByteArray &zone)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_clock = std::make_unique<ManualClock>(now);
        m_zone = std::make_unique<SystemTimeZone>(std::make_shared<TimeZoneSource>(zone));
        m_quiet = std::make_unique<ClockChangeWatcher>(ClockChangeWatcher::Descriptor {});
        m_ticker = std::make_unique<WallClockTicker>(*m_clock, *m_zone, m_quiet.get());
        m_center
            = std::make_unique<UserNotificationCenter>(m_dir->filePath("app"), *m_clock, m_zone->calendar());
        m_center->setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        m_scheduler = std::make_unique<NotificationSchedulerService>(*m_center, *m_clock, m_zone->calendar());
        m_activities = std::make_unique<ActivityService>(m_dir->filePath("group"), *m_clock);
        m_manager = std::make_unique<LiveActivityManager>(*m_activities, *m_clock);
        QCoreApplication::processEvents(); // the manager's first clean-up

        connect(m_ticker.get(), &WallClockTicker::clockJumped, m_center.get(),
            &UserNotificationCenter::reschedule);
        connect(m_ticker.get(), &WallClockTicker::timeZoneChanged, m_center.get(),
            &UserNotificationCenter::reschedule);
        connect(m_ticker.get(), &WallClockTicker::clockJumped, m_manager.get(),
            &LiveActivityManager::runDueDelayedEnds);
        m_center->start();
    }

    void jumpTo(const QDateTime &now)
    {
        m_clock->setNow(now);
        m_ticker->handleClockJump();
    }

private slots:
    void cleanup()
    {
        m_manager.reset();
        m_activities.reset();
        m_scheduler.reset();
        m_center.reset();
        m_ticker.reset();
        m_quiet.reset();
        m_zone.reset();
    }

    // A reminder is a wall-clock minute, as a calendar trigger is: set for 09:00, it fires when the
    // device's clock shows 09:00 in whatever zone the device is in by then.
    void aReminderFiresAtItsWallClockMinuteInTheNewZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("fire");
        QTest::newRow("west: later") << QByteArray("America/New_York") << at("2026-03-05T09:00:00-05:00");
        QTest::newRow("an hour west") << QByteArray("Europe/London") << at("2026-03-05T09:00:00Z");
        // 09:00 in Tokyo has already gone by: due, so it comes at once.
        QTest::newRow("east: already due") << QByteArray("Asia/Tokyo") << at("2026-03-05T09:00:00+09:00");
    }

    void aReminderFiresAtItsWallClockMinuteInTheNewZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, fire);
        start(at("2026-03-05T08:00:00+01:00"), "Europe/Berlin");
        QVERIFY(m_scheduler->scheduleNotifications(
            event(at("2026-03-05T09:00:00+01:00")), ReminderOption::whenFinished));
        const NotificationRequest reminder = m_center->pendingRequests().first();
        QCOMPARE(reminder.trigger, (CalendarNotificationTrigger { 2026, 3, 5, 9, 0 }));
        QCOMPARE(m_center->fireDate(reminder.trigger), at("2026-03-05T09:00:00+01:00"));

        ConsoleCapture delivered;
        m_zone->setTimeZoneId(zone);
        QCOMPARE(m_center->fireDate(reminder.trigger), fire);
        const bool due = fire <= m_clock->now();
        QCOMPARE(m_center->pendingRequests().isEmpty(), due);
        QCOMPARE(delivered.lines().size(), due ? 1 : 0);
        if (due)
            return;

        // Not at the old zone's 09:00, nor a moment before the new one's.
        m_clock->setNow(fire.addMSecs(-1));
        m_center->deliverDueRequests();
        QVERIFY(delivered.lines().isEmpty());
        m_clock->setNow(fire);
        m_center->deliverDueRequests();
        QCOMPARE(delivered.lines(), QStringList { QStringLiteral("🔔 🚀 Launch — Event starting now!") });
    }

    void aClockSetForwardDeliversWhatIsDueAtOnce()
    {
        start(at("2026-03-05T08:00:00+01:00"), "Europe/Berlin");
        QVERIFY(m_scheduler->scheduleNotifications(
            event(at("2026-03-05T09:00:00+01:00")), ReminderOption::whenFinished));
        QVERIFY(m_scheduler->scheduleNotifications(
            event(at("2026-03-05T11:00:00+01:00")), ReminderOption::whenFinished));
        ConsoleCapture delivered;
        jumpTo(at("2026-03-05T09:30:00+01:00"));
        QCOMPARE(delivered.lines().size(), 1);
        QCOMPARE(m_center->pendingRequests().size(), 1); // the 11:00 one waits
    }

    void aClockSetBackDeliversNothingEarly()
    {
        start(at("2026-03-05T08:59:00+01:00"), "Europe/Berlin");
        QVERIFY(m_scheduler->scheduleNotifications(
            event(at("2026-03-05T09:00:00+01:00")), ReminderOption::whenFinished));
        ConsoleCapture delivered;
        jumpTo(at("2026-03-05T07:00:00+01:00"));
        QVERIFY(delivered.lines().isEmpty());
        QCOMPARE(m_center->pendingRequests().size(), 1);
        // The minute-long wait that was set for 09:00 under the old clock finds nothing due.
        m_clock->setNow(at("2026-03-05T07:01:00+01:00"));
        m_center->deliverDueRequests();
        QVERIFY(delivered.lines().isEmpty());
        m_clock->setNow(at("2026-03-05T09:00:00+01:00"));
        m_center->deliverDueRequests();
        QCOMPARE(delivered.lines().size(), 1);
    }

    void aCentreNotStartedDeliversNothingOnAChange()
    {
        start(at("2026-03-05T08:00:00+01:00"), "Europe/Berlin");
        UserNotificationCenter idle(m_dir->filePath("idle"), *m_clock, m_zone->calendar());
        idle.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        idle.add({ QStringLiteral("soon"), { QStringLiteral("Soon"), QStringLiteral("now"), false, {}, {} },
            { 2026, 3, 5, 8, 30 } });
        ConsoleCapture delivered;
        m_clock->setNow(at("2026-03-05T09:00:00+01:00"));
        idle.reschedule();
        QVERIFY(delivered.lines().isEmpty());
        QCOMPARE(idle.pendingRequests().size(), 1);
    }

    // The start window and the half hour a completed countdown stays are spans of time between
    // instants: a new zone changes neither, and a clock set past the end ends the countdown at once.
    void aLiveCountdownKeepsToInstants_data()
    {
        QTest::addColumn<QDateTime>("jumpTo");
        QTest::addColumn<bool>("ended");
        QTest::newRow("just before its end") << at("2026-03-05T10:50:44.999Z") << false;
        QTest::newRow("past its end") << at("2026-03-05T11:30:00Z") << true;
        QTest::newRow("back before the event") << at("2026-03-05T09:00:00Z") << false;
    }

    void aLiveCountdownKeepsToInstants()
    {
        QFETCH(QDateTime, jumpTo);
        QFETCH(bool, ended);
        // Started from the offer, which came at 10:11:00 for the event at 10:20:45.
        start(at("2026-03-05T10:11:00Z"), "Europe/Berlin");
        const Event launch = event(at("2026-03-05T10:20:45Z"));
        m_zone->setTimeZoneId("Asia/Kolkata");
        m_manager->startLiveActivity(launch);
        QVERIFY(m_manager->activity(launch.id));

        m_clock->setNow(launch.date);
        m_manager->updateLiveActivity(launch);
        QVERIFY(m_manager->activity(launch.id)->content.isCompleted);
        QCOMPARE(m_manager->pendingDelayedEnds(), QList<QDateTime> { at("2026-03-05T10:50:45Z") });
        m_zone->setTimeZoneId("America/New_York");
        QCOMPARE(m_manager->pendingDelayedEnds(), QList<QDateTime> { at("2026-03-05T10:50:45Z") });

        this->jumpTo(jumpTo);
        QCOMPARE(!m_manager->activity(launch.id), ended);
        QCOMPARE(m_manager->pendingDelayedEnds().isEmpty(), ended);
    }

    // Confetti plays for an event that started on the same calendar day, or within the last
    // 86,400 seconds: the day is the device's, so it moves with the zone. 00:10 to 23:50 on the day
    // Berlin's clocks go back is one Berlin day, 24 h 40 min long.
    void confettiTakesTheDayOfTheZoneItIsIn_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("shown");
        const QDateTime longDay = at("2026-10-25T00:10:00+02:00");
        QTest::newRow("the same day in Berlin") << QByteArray("Europe/Berlin") << longDay << true;
        QTest::newRow("the day before in UTC") << QByteArray("UTC") << longDay << false;
        QTest::newRow("the day before in New York") << QByteArray("America/New_York") << longDay << false;
        // Within the last 24 hours whatever the zone says of the day.
        const QDateTime recent = at("2026-10-25T00:00:00+01:00");
        QTest::newRow("23 h 50 min ago, in UTC") << QByteArray("UTC") << recent << true;
        QTest::newRow("23 h 50 min ago, in Tokyo") << QByteArray("Asia/Tokyo") << recent << true;
    }

    void confettiTakesTheDayOfTheZoneItIsIn()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, date);
        QFETCH(bool, shown);
        start(at("2026-10-25T23:50:00+01:00"), "Europe/Berlin");
        const ConfettiService confetti(*m_clock, m_zone->calendar());
        const Event started = event(date);
        QVERIFY(confetti.shouldShowConfetti(started));
        m_zone->setTimeZoneId(zone);
        QCOMPARE(confetti.shouldShowConfetti(started), shown);
    }
};

QTEST_GUILESS_MAIN(TestTimeChanges)
#include "tst_timechanges.moc"
