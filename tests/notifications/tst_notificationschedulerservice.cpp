/*
 * Tests NotificationSchedulerService against a UserNotificationCenter that keeps its state in a
 * temporary directory, with a ManualClock fixed at 10:00 UTC on 5 March 2026. Each test builds a
 * centre and scheduler with setUp for a time zone and permission, then asks for an event's
 * reminders or its live-countdown offer. It checks the result against the centre's pending
 * requests, looked up by identifier, their wall-clock minute triggers and content, and the lines
 * ConsoleCapture recorded. A batch reschedule is compared with a second centre fed the same events
 * one by one, so the two paths must stay equal.
 */
#include "console.h"
#include "eventfixtures.h"
#include "manualclock.h"
#include "notificationfixtures.h"
#include "notificationschedulerservice.h"
#include "testfixtures.h"
#include "usernotificationcenter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Every test event gets this id, so the expected identifiers can be written out in full; they
// embed it in upper case, without braces, as idText spells it.
const QUuid eventId = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
const QString idText = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");

// With one fixed id, a second event scheduled in the same test gets the same identifiers and
// replaces the first one's requests rather than adding to them.
Event makeEvent(const QDateTime &date, ReminderOption reminder = ReminderOption::none)
{
    Event event
        = sampleEvent(date, QStringLiteral("Birthday"), QStringLiteral("🎂"), date, EventColor::orange);
    event.id = eventId;
    event.reminderOption = reminder;
    return event;
}

// Triggers hold only year to minute, read as wall-clock time in the calendar's zone; seconds never
// appear.
CalendarNotificationTrigger minuteOf(int year, int month, int day, int hour, int minute)
{
    return { year, month, day, hour, minute };
}
} // namespace

class TestNotificationSchedulerService : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared by centre and scheduler, so "now" and "in the past" mean the same instant for both.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<UserNotificationCenter> m_center;
    std::unique_ptr<NotificationSchedulerService> m_scheduler;

    // Called again by tests that need another zone or a refusal; the centre and scheduler get the
    // same Calendar(zone), so triggers and their fire dates agree. Denied permission makes the
    // centre refuse every request.
    void setUp(const QByteArray &zone, bool allowed = true)
    {
        m_center = std::make_unique<UserNotificationCenter>(m_dir->path(), *m_clock, Calendar(zone));
        m_center->setAuthorizationStatus(allowed ? UserNotificationCenter::AuthorizationStatus::authorized
                                                 : UserNotificationCenter::AuthorizationStatus::denied);
        m_scheduler = std::make_unique<NotificationSchedulerService>(*m_center, *m_clock, Calendar(zone));
    }

    // An identifier not pending yields a default-constructed request, so a missing request shows
    // up as a failed comparison instead of a crash.
    NotificationRequest pending(const QString &identifier) const
    {
        for (const auto &request : m_center->pendingRequests()) {
            if (request.identifier == identifier)
                return request;
        }
        return {};
    }

private slots:
    // A fresh directory per test keeps one test's stored requests from leaking into the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        setUp("UTC");
    }

    // Released in reverse order of construction, the scheduler first, since it was built over the
    // centre.
    void cleanup()
    {
        m_scheduler.reset();
        m_center.reset();
    }

    void theCategoryOfTheOffer()
    {
        ConsoleCapture capture;
        // Seeded so that the comparison below proves registering replaces the whole list instead
        // of appending to it.
        m_center->setNotificationCategories({ { QStringLiteral("OLD"), {} } });
        m_scheduler->registerNotificationCategories();
        // A single category with two actions; these action identifiers are what
        // NotificationService::handleNotificationAction matches.
        const QList<NotificationCategory> expected { { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
            { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
                  NotificationAction::Option::foreground },
                { QStringLiteral("DISMISS"), QStringLiteral("Dismiss"),
                    NotificationAction::Option::destructive } } } };
        // Only the live-activity category is left: "OLD" is gone.
        QCOMPARE(m_center->notificationCategories(), expected);
        QCOMPARE(capture.lines(), QStringList { QStringLiteral("✅ Notification categories registered") });
    }

    // 8 March 14:30 is three days after the clock's 5 March, so both the notification at the date
    // and the one a day earlier lie in the future.
    void oneDayBeforeOnAnEventThreeDaysAhead()
    {
        const Event event
            = makeEvent(QDateTime(QDate(2026, 3, 8), QTime(14, 30), Qt::UTC), ReminderOption::oneDay);
        QVERIFY(m_scheduler->scheduleNotifications(event, ReminderOption::oneDay));
        // Identifiers follow event_<id>_<kind>_<option text>; "event" is the one at the date,
        // "reminder" the one before it, and here the event one is added first.
        QCOMPARE(identifiers(m_center->pendingRequests()),
            (QStringList {
                "event_" + idText + "_event_1 Day Before", "event_" + idText + "_reminder_1 Day Before" }));

        const NotificationRequest start = pending("event_" + idText + "_event_1 Day Before");
        // The date's own minute, 14:30 on 8 March, in UTC because setUp was given "UTC".
        QCOMPARE(start.trigger, minuteOf(2026, 3, 8, 14, 30));
        QCOMPARE(start.content,
            (NotificationContent {
                QStringLiteral("🎂 Birthday"), QStringLiteral("Event starting now!"), true, {}, {} }));
        const NotificationRequest reminder = pending("event_" + idText + "_reminder_1 Day Before");
        // One calendar day back from 8 March 14:30 gives 7 March 14:30.
        QCOMPARE(reminder.trigger, minuteOf(2026, 3, 7, 14, 30));
        QCOMPARE(reminder.content,
            (NotificationContent { QStringLiteral("🎂 Birthday"),
                QStringLiteral("1 day left before the event starts!"), true, {}, {} }));
    }

    void oneWeekBeforeOnAnEventThreeDaysAhead()
    {
        const Event event
            = makeEvent(QDateTime(QDate(2026, 3, 8), QTime(14, 30), Qt::UTC), ReminderOption::oneWeek);
        // Captured to prove that a reminder skipped for lying in the past logs nothing.
        ConsoleCapture capture;
        // The week reminder would lie in the past: only the event-start notification, and still true.
        QVERIFY(m_scheduler->scheduleNotifications(event, ReminderOption::oneWeek));
        // A week before 8 March is 1 March, before the clock's 5 March, so that request is left
        // out.
        QCOMPARE(identifiers(m_center->pendingRequests()),
            QStringList { "event_" + idText + "_event_1 Week Before" });
        QVERIFY(capture.lines().isEmpty());

        // Ten days ahead the reminder is there, a calendar week earlier.
        const Event later
            = makeEvent(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC), ReminderOption::oneWeek);
        // 15 March 9:00 minus seven calendar days is 8 March 9:00, after now, so the reminder is
        // added.
        QVERIFY(m_scheduler->scheduleNotifications(later, ReminderOption::oneWeek));
        const NotificationRequest reminder = pending("event_" + idText + "_reminder_1 Week Before");
        QCOMPARE(reminder.trigger, minuteOf(2026, 3, 8, 9, 0));
        QCOMPARE(reminder.content.body, QStringLiteral("1 week left before the event starts!"));
    }

    void whenFinishedAndNone()
    {
        const Event event
            = makeEvent(QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC), ReminderOption::oneDay);
        // The option argument decides: "none" schedules nothing even though the event's own option
        // is oneDay.
        QVERIFY(m_scheduler->scheduleNotifications(event, ReminderOption::none));
        QVERIFY(m_center->pendingRequests().isEmpty());
        // "When Finished" is the reminder of that option at the date, whatever the event's own option.
        QVERIFY(m_scheduler->scheduleNotifications(event, ReminderOption::whenFinished));
        QCOMPARE(identifiers(m_center->pendingRequests()),
            QStringList { "event_" + idText + "_reminder_When Finished" });
        // The reminder at the date uses the same body as the event-start notification.
        QCOMPARE(m_center->pendingRequests().first().content.body, QStringLiteral("Event starting now!"));

        // In the past: nothing, and true.
        m_center->removeAllPendingRequests();
        // An event dated exactly now counts as past: nothing is added, and the call still reports
        // true.
        QVERIFY(m_scheduler->scheduleNotifications(makeEvent(m_clock->now()), ReminderOption::whenFinished));
        QVERIFY(m_center->pendingRequests().isEmpty());
    }

    void secondsAreDropped()
    {
        // 45 seconds and 250 ms past the minute, to show how each request rounds.
        const QDateTime date(QDate(2026, 3, 5), QTime(10, 30, 45, 250), Qt::UTC);
        const Event event = makeEvent(date, ReminderOption::whenFinished);
        QVERIFY(m_scheduler->scheduleNotifications(event, ReminderOption::whenFinished));
        QVERIFY(m_scheduler->scheduleLiveActivityNotification(event));
        const NotificationRequest atDate = pending("event_" + idText + "_reminder_When Finished");
        const NotificationRequest offer = pending("liveActivity_" + idText);
        // The notification at the date truncates to its minute: 10:30:45.250 becomes 10:30.
        QCOMPARE(m_center->fireDate(atDate.trigger), QDateTime(QDate(2026, 3, 5), QTime(10, 30), Qt::UTC));
        // The offer alone comes at the next whole minute: a countdown cannot start earlier.
        QCOMPARE(m_center->fireDate(offer.trigger), QDateTime(QDate(2026, 3, 5), QTime(10, 21), Qt::UTC));
    }

    // The offer fires ten minutes before the date, rounded up to a whole minute. For example
    // 10:20:45 minus 600 s is 10:10:45, which rounds up to 10:11, while 10:20:00 gives 10:10:00
    // exactly. 11:09:30 crosses back into 10:59:30 and rounds to 11:00. In Kolkata, 16:00:10 gives
    // 15:50:10 and then 15:51, because the half-hour offset does not move minute boundaries.
    void theOfferNeverComesBeforeTheCountdownCanStart_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("offer");
        QTest::newRow("a whole minute")
            << QByteArray("UTC") << at("2026-03-05T10:20:00Z") << at("2026-03-05T10:10:00Z");
        QTest::newRow("seconds") << QByteArray("UTC") << at("2026-03-05T10:20:45Z")
                                 << at("2026-03-05T10:11:00Z");
        QTest::newRow("half a second")
            << QByteArray("UTC") << at("2026-03-05T10:20:00.500Z") << at("2026-03-05T10:11:00Z");
        QTest::newRow("a second short of a minute")
            << QByteArray("UTC") << at("2026-03-05T10:20:59.999Z") << at("2026-03-05T10:11:00Z");
        QTest::newRow("into the next hour")
            << QByteArray("UTC") << at("2026-03-05T11:09:30Z") << at("2026-03-05T11:00:00Z");
        QTest::newRow("half-hour zone") << QByteArray("Asia/Kolkata") << at("2026-03-05T16:00:10+05:30")
                                        << at("2026-03-05T15:51:00+05:30");
    }

    void theOfferNeverComesBeforeTheCountdownCanStart()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, offer);
        // Rebuilt for the row's zone, so fireDate reads the trigger as wall-clock time there.
        setUp(zone);
        QVERIFY(m_scheduler->scheduleLiveActivityNotification(makeEvent(date)));
        const QDateTime fire = m_center->fireDate(pending("liveActivity_" + idText).trigger);
        QCOMPARE(fire, offer);
        // A countdown starts at most 600 s before its event; the offer never asks earlier than that,
        // and comes within the minute after the ten-minute mark.
        QVERIFY(fire.msecsTo(date) <= 600'000);
        // Rounding up removes less than a minute from the ten, so the gap stays above 540 s;
        // 10:20:59.999 still leaves 599.999 s.
        QVERIFY(fire.msecsTo(date) > 540'000);
    }

    void theOffer()
    {
        const QDateTime date(QDate(2026, 3, 5), QTime(10, 30, 45, 250), Qt::UTC);
        QVERIFY(m_scheduler->scheduleLiveActivityNotification(makeEvent(date)));
        const NotificationRequest offer = pending("liveActivity_" + idText);
        // The offer's title is built as emoji, a space, then the title, the same as for the
        // reminders.
        QCOMPARE(offer.content.title, QStringLiteral("🎂 Birthday"));
        QCOMPARE(
            offer.content.body, QStringLiteral("Start Live Countdown to track your event in real-time!"));
        // The offer alone carries the category registered above, which gives it the start and
        // dismiss actions.
        QCOMPARE(offer.content.categoryIdentifier, QStringLiteral("LIVE_ACTIVITY_CATEGORY"));
        QVERIFY(offer.content.sound);
        const QJsonObject payload = offer.content.userInfo;
        // QJsonObject keeps its keys sorted, so this list is alphabetical whatever order the
        // scheduler inserted them in.
        QCOMPARE(payload.keys(),
            (QStringList { "eventColor", "eventDate", "eventEmoji", "eventId", "eventTitle" }));
        QCOMPARE(payload.value("eventId"), QJsonValue(idText));
        QCOMPARE(payload.value("eventTitle"), QJsonValue("Birthday"));
        QCOMPARE(payload.value("eventEmoji"), QJsonValue("🎂"));
        QCOMPARE(payload.value("eventColor"), QJsonValue("orange"));
        // Fractions of a second are kept.
        QVERIFY(payload.value("eventDate").isDouble());
        // The date as seconds since the Unix epoch held in a double; the .25 is the date's 250 ms.
        QCOMPARE(payload.value("eventDate").toDouble(), 1772706645.25);

        // Midnight UTC is a whole number of seconds.
        const Event midnight = makeEvent(QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC));
        QVERIFY(m_scheduler->scheduleLiveActivityNotification(midnight));
        QCOMPARE(
            pending("liveActivity_" + idText).content.userInfo.value("eventDate").toDouble(), 1773100800.0);
        // The second offer had the same identifier as the first and took its place.
        QCOMPARE(m_center->pendingRequests().size(), 1); // replaced, same identifier
    }

    void theOfferNeedsMoreThanTenMinutes_data()
    {
        // Distance from the clock's now to the event date; the offer needs strictly more than 600
        // 000 ms.
        QTest::addColumn<qint64>("millisecondsAhead");
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("5 minutes") << qint64(300'000) << false;
        // At exactly ten minutes the offer would fire at now, which is treated as already passed.
        QTest::newRow("exactly 10 minutes") << qint64(600'000) << false;
        QTest::newRow("10 minutes and 1 ms") << qint64(600'001) << true;
        QTest::newRow("an hour") << qint64(3'600'000) << true;
    }

    void theOfferNeedsMoreThanTenMinutes()
    {
        QFETCH(qint64, millisecondsAhead);
        QFETCH(bool, scheduled);
        ConsoleCapture capture;
        // Skipping the offer is not a failure: the call returns true and only logs the line
        // checked below.
        QVERIFY(m_scheduler->scheduleLiveActivityNotification(
            makeEvent(m_clock->now().addMSecs(millisecondsAhead))));
        QCOMPARE(m_center->pendingRequests().size(), scheduled ? 1 : 0);
        QCOMPARE(capture.lines(),
            scheduled ? QStringList()
                      : QStringList { QStringLiteral(
                          "Live Activity notification time has already passed for event: Birthday") });
    }

    void theSevenIdentifiers()
    {
        // Reminder and event identifiers for each of the three options, then the offer. Removing
        // this list clears everything the scheduler could have added for an event, including
        // requests left by an earlier option.
        QCOMPARE(NotificationSchedulerService::notificationIdentifiers(eventId),
            (QStringList { "event_" + idText + "_reminder_1 Day Before",
                "event_" + idText + "_event_1 Day Before", "event_" + idText + "_reminder_1 Week Before",
                "event_" + idText + "_event_1 Week Before", "event_" + idText + "_reminder_When Finished",
                "event_" + idText + "_event_When Finished", "liveActivity_" + idText }));
    }

    void calendarDaysKeepTheClockTimeAcrossDaylightSaving()
    {
        // Berlin moves its clocks forward on 29 March 2026: a calendar day before noon that day is noon
        // the day before, 23 hours earlier; triggers are Berlin wall-clock minutes.
        setUp("Europe/Berlin");
        const Event day
            = makeEvent(QDateTime(QDate(2026, 3, 29), QTime(10, 0), Qt::UTC), ReminderOption::oneDay);
        QVERIFY(m_scheduler->scheduleNotifications(day, ReminderOption::oneDay));
        QCOMPARE(pending("event_" + idText + "_event_1 Day Before").trigger, minuteOf(2026, 3, 29, 12, 0));
        const NotificationRequest reminder = pending("event_" + idText + "_reminder_1 Day Before");
        QCOMPARE(reminder.trigger, minuteOf(2026, 3, 28, 12, 0));
        // fireDate converts the Berlin wall-clock trigger back to an instant: noon on 28 March is
        // 11:00 UTC under winter time, while the event's noon on the 29th is 10:00 UTC.
        QCOMPARE(m_center->fireDate(reminder.trigger), QDateTime(QDate(2026, 3, 28), QTime(11, 0), Qt::UTC));

        const Event week
            = makeEvent(QDateTime(QDate(2026, 4, 2), QTime(10, 0), Qt::UTC), ReminderOption::oneWeek);
        QVERIFY(m_scheduler->scheduleNotifications(week, ReminderOption::oneWeek));
        QCOMPARE(
            pending("event_" + idText + "_reminder_1 Week Before").trigger, minuteOf(2026, 3, 26, 12, 0));
    }

    // An import reschedules thousands of events in one change of the pending list; what it leaves
    // pending, and what it logs, is what rescheduling them one after another leaves.
    void reschedulingManyEventsAtOnceMatchesOneByOne()
    {
        setUp("Europe/Berlin");
        const QDateTime now = m_clock->now();
        // Each event built here gets its own id from sampleEvent; only firstVersion and
        // lastVersion share one.
        auto event = [&](const char *title, qint64 secondsAhead, ReminderOption reminder) {
            Event e = sampleEvent(now, QString::fromUtf8(title), QStringLiteral("🎂"),
                now.addSecs(secondsAhead), EventColor::green);
            e.reminderOption = reminder;
            return e;
        };
        // Same id as lastVersion, which comes later in the list; only the last version's requests
        // may survive.
        Event firstVersion = event("Changed later", 10 * 86400, ReminderOption::oneWeek);
        Event lastVersion = firstVersion;
        lastVersion.date = now.addSecs(2 * 86400);
        lastVersion.reminderOption = ReminderOption::whenFinished;
        // Expected requests per event: Day before gets offer, at-date reminder and its day pair
        // (4). Week before gets offer, at-date reminder and the week event (3), because its week
        // reminder has passed. Too soon gets only the at-date reminder (1), because its offer is
        // inside ten minutes. Gone by gets nothing, and lastVersion, two days ahead with
        // whenFinished, gets offer and at-date reminder (2).
        const QList<Event> events {
            event("Day before", 3 * 86400, ReminderOption::oneDay),
            firstVersion,
            event("Week before, too late for the reminder", 3 * 86400, ReminderOption::oneWeek),
            event("Too soon for the offer", 300, ReminderOption::whenFinished),
            event("Gone by", -3600, ReminderOption::none),
            lastVersion,
        };
        // A request of no event in the list; it must come through the batch untouched and stay
        // first.
        const NotificationRequest other { QStringLiteral("another event's"), {}, minuteOf(2026, 3, 9, 9, 0) };

        // One by one, as creating each event does, in a centre of its own.
        QTemporaryDir oneByOneDir;
        UserNotificationCenter oneByOneCenter(oneByOneDir.path(), *m_clock, Calendar("Europe/Berlin"));
        oneByOneCenter.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        NotificationSchedulerService oneByOne(oneByOneCenter, *m_clock, Calendar("Europe/Berlin"));
        QStringList oneByOneLines;
        // Both centres start from the same pending list, so the final lists can be compared whole.
        for (auto *center : { m_center.get(), &oneByOneCenter }) {
            center->add(other);
            // Left over from an earlier option of the first event: taken off.
            center->add({ NotificationSchedulerService::notificationIdentifier(
                              events.first().id, QStringLiteral("reminder"), ReminderOption::oneWeek),
                {}, minuteOf(2026, 3, 6, 9, 0) });
        }
        {
            ConsoleCapture capture;
            // The one-by-one procedure: clear the event's seven identifiers, add the offer and the
            // at-date reminder for every event, then the day or week pair only for those options.
            for (const Event &e : events) {
                oneByOneCenter.removePendingRequests(
                    NotificationSchedulerService::notificationIdentifiers(e.id));
                QVERIFY(oneByOne.scheduleLiveActivityNotification(e));
                QVERIFY(oneByOne.scheduleNotifications(e, ReminderOption::whenFinished));
                if (e.reminderOption == ReminderOption::oneDay || e.reminderOption == ReminderOption::oneWeek)
                    QVERIFY(oneByOne.scheduleNotifications(e, e.reminderOption));
            }
            oneByOneLines = capture.lines();
        }

        ConsoleCapture capture;
        // The batch must change the pending list in a single step, emitting one signal however
        // many events it holds.
        QSignalSpy changed(m_center.get(), &UserNotificationCenter::pendingRequestsChanged);
        QVERIFY(m_scheduler->rescheduleEvents(events));
        QCOMPARE(changed.count(), 1);
        // Same log lines in the same order as the one-by-one run.
        QCOMPARE(capture.lines(), oneByOneLines);
        QCOMPARE(oneByOneLines.size(), 2); // the two offers whose time has passed
        QCOMPARE(m_center->pendingRequests(), oneByOneCenter.pendingRequests());
        // Not a trivial match: the first event kept its own three, the changed one only its last version's.
        QCOMPARE(m_center->pendingRequests().first(), other);
        // 1 other plus 4 + 3 + 1 + 0 + 2 from the events, as counted above.
        QCOMPARE(m_center->pendingRequests().size(), 1 + 4 + 3 + 1 + 2);
    }

    void reschedulingManyEventsWithoutPermissionChangesNothing()
    {
        setUp("UTC", false);
        ConsoleCapture capture;
        // Refused as a whole: false, with a single error line even though several requests were
        // involved.
        QVERIFY(
            !m_scheduler->rescheduleEvents({ makeEvent(m_clock->now().addDays(3), ReminderOption::oneDay) }));
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral(
                "Error scheduling notification: Notifications are not allowed for this application.") });
        QVERIFY(m_center->pendingRequests().isEmpty());
    }

    void refusedRequestsAreLoggedAndReportedFalse()
    {
        // The centre is built with denied status, so no prompt is involved; every add fails.
        setUp("UTC", false); // not allowed: the centre refuses every request
        const Event event
            = makeEvent(QDateTime(QDate(2026, 3, 8), QTime(14, 30), Qt::UTC), ReminderOption::oneDay);
        ConsoleCapture capture;
        // The oneDay option makes two requests, each refused and logged, and the call returns
        // false.
        QVERIFY(!m_scheduler->scheduleNotifications(event, ReminderOption::oneDay));
        QVERIFY(!m_scheduler->scheduleLiveActivityNotification(event));
        const QString reason = QStringLiteral("Notifications are not allowed for this application.");
        // Two lines for the two refused reminders, then one for the refused offer.
        QCOMPARE(capture.lines(),
            (QStringList { "Error scheduling notification: " + reason,
                "Error scheduling notification: " + reason,
                "Error scheduling Live Activity notification: " + reason }));
        QVERIFY(m_center->pendingRequests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotificationSchedulerService)
#include "tst_notificationschedulerservice.moc"
