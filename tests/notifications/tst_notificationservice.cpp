/*
 * Tests NotificationService, which sits over a UserNotificationCenter, the LiveActivityFixture's
 * countdown manager, clock and stored activities file, and optionally a UserDefaults store for
 * owed events. Permission questions go through prompters: AutoAnswerPermissionPrompter answers at
 * once, while PendingPrompter holds each callback until the test calls it, so tests can check what
 * happens before, after or without an answer. Tests check pending identifiers, countdown content
 * and the log lines after scheduling, updating, batching and cancelling. They also cover
 * notification actions and offer payloads, including NotificationHandler handing responses over
 * through the event loop.
 */
#include "autoanswerpermissionprompter.h"
#include "console.h"
#include "eventfixtures.h"
#include "liveactivityfixture.h"
#include "liveactivitymanager.h"
#include "manualclock.h"
#include "notificationfixtures.h"
#include "notificationhandler.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "permissionprompter.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using Status = UserNotificationCenter::AuthorizationStatus;

// Both the fixture clock's starting instant and the saved date of each test event.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
const QString idText = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
// Built from idText so that the payload's text and the event's id are the same value.
const QUuid eventId = QUuid::fromString(idText);

Event makeEvent(const QDateTime &date, ReminderOption reminder = ReminderOption::none)
{
    Event event = sampleEvent(start, QStringLiteral("Launch"), QStringLiteral("🚀"), date, EventColor::green);
    event.id = eventId;
    event.reminderOption = reminder;
    return event;
}

// Mirrors the payload the scheduler puts on an offer: the date is seconds since the epoch in a
// double, fraction kept, and the colour is its lower-case name.
QJsonObject offerPayload(const QDateTime &date)
{
    return {
        { "eventId", idText },
        { "eventTitle", "Launch" },
        { "eventEmoji", "🚀" },
        { "eventDate", double(date.toMSecsSinceEpoch()) / 1000.0 },
        { "eventColor", "green" },
    };
}

// Keeps the question open until the test answers, as a dialog would.
class PendingPrompter final : public PermissionPrompter
{
public:
    // Stores the callback without calling it, so the question stays open; the test answers with
    // answers.takeFirst()(bool).
    void ask(const PermissionPrompt &, std::function<void(bool)> answer) override
    {
        answers.append(std::move(answer));
    }
    QList<std::function<void(bool)>> answers;
};
} // namespace

class TestNotificationService : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveActivityFixture> m_live;
    std::unique_ptr<UserNotificationCenter> m_center;
    std::unique_ptr<NotificationService> m_service;

    // The old service goes before the status changes, and the new one reads the status when it is
    // built; a status changed later is only seen at the next checkPermissionStatus.
    void makeService(Status status)
    {
        m_service.reset();
        m_center->setAuthorizationStatus(status);
        m_service = std::make_unique<NotificationService>(
            *m_center, *m_live->manager, m_live->clock, Calendar("UTC"));
    }

    // The result is false if the callback did not run before scheduleNotifications returned, for
    // example while a question is still open.
    bool schedule(const Event &event, ReminderOption option)
    {
        std::optional<bool> result;
        m_service->scheduleNotifications(event, option, [&](bool scheduled) { result = scheduled; });
        return result.value_or(false);
    }

private slots:
    void init()
    {
        m_live = std::make_unique<LiveActivityFixture>(start);
        QVERIFY(m_live->dir.isValid());
        // The centre keeps its files under "app" in the fixture's directory, next to the fixture's
        // own files.
        m_center = std::make_unique<UserNotificationCenter>(
            m_live->dir.filePath("app"), m_live->clock, Calendar("UTC"));
        makeService(Status::authorized);
    }

    void cleanup()
    {
        m_service.reset();
        m_center.reset();
        m_live.reset();
    }

    void permissionFlagsFollowTheStatus_data()
    {
        // Only authorized counts as granted, provisional included among the refusals; every status
        // except notDetermined counts as requested.
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("requested");
        QTest::newRow("not determined") << Status::notDetermined << false << false;
        QTest::newRow("denied") << Status::denied << false << true;
        QTest::newRow("authorized") << Status::authorized << true << true;
        QTest::newRow("provisional") << Status::provisional << false << true;
    }

    void permissionFlagsFollowTheStatus()
    {
        QFETCH(Status, status);
        QFETCH(bool, granted);
        QFETCH(bool, requested);
        makeService(status);
        NotificationPermissionService *permission = m_service->permissionService();
        QCOMPARE(permission->isPermissionGranted(), granted);
        QCOMPARE(permission->isPermissionRequested(), requested);

        // A change made elsewhere shows at the next check, not before.
        QSignalSpy grantedChanged(permission, &NotificationPermissionService::isPermissionGrantedChanged);
        // Always a different status: authorized flips to denied, every other status to authorized,
        // so the granted flag must change exactly once.
        const Status changed = status == Status::authorized ? Status::denied : Status::authorized;
        m_center->setAuthorizationStatus(changed);
        // Still the value read at construction: the service has not checked again yet.
        QCOMPARE(permission->isPermissionGranted(), granted);
        permission->checkPermissionStatus();
        QCOMPARE(permission->isPermissionGranted(), changed == Status::authorized);
        QVERIFY(permission->isPermissionRequested());
        QCOMPARE(grantedChanged.size(), 1);
    }

    void theFirstSchedulingAsksAndARefusalSchedulesNothing()
    {
        AutoAnswerPermissionPrompter prompter(false);
        m_center->setPermissionPrompter(&prompter);
        makeService(Status::notDetermined);
        const Event event = makeEvent(start.addDays(3), ReminderOption::oneDay);
        // Undetermined status makes the first scheduling ask; a refusal schedules nothing and
        // reports false.
        QVERIFY(!schedule(event, ReminderOption::oneDay));
        QCOMPARE(prompter.askCount(), 1);
        QCOMPARE(
            prompter.lastPrompt().title, QStringLiteral("“Dayspark” Would Like to Send You Notifications"));
        QVERIFY(m_center->pendingRequests().isEmpty());
        QVERIFY(!m_service->permissionService()->isPermissionGranted());
        QVERIFY(m_service->permissionService()->isPermissionRequested());

        // Asked once: the answer is remembered.
        QVERIFY(!schedule(event, ReminderOption::oneDay));
        QCOMPARE(prompter.askCount(), 1);
        // The prompter is a local that dies at the end of the test while the centre lives until
        // cleanup, so it is detached here; later tests do the same.
        m_center->setPermissionPrompter(nullptr);
    }

    void anAllowedRequestSchedules()
    {
        AutoAnswerPermissionPrompter prompter(true);
        m_center->setPermissionPrompter(&prompter);
        makeService(Status::notDetermined);
        QSignalSpy finished(
            m_service->permissionService(), &NotificationPermissionService::permissionRequestFinished);
        // A single-option scheduling adds only the day pair, two requests, and no offer.
        QVERIFY(schedule(makeEvent(start.addDays(3), ReminderOption::oneDay), ReminderOption::oneDay));
        QCOMPARE(m_center->pendingRequests().size(), 2);
        QVERIFY(m_service->permissionService()->isPermissionGranted());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        m_center->setPermissionPrompter(nullptr);
    }

    void aQuestionThatCannotBeAskedIsLoggedAndLeavesTheFlags()
    {
        // Without a prompter the centre has no way to ask.
        makeService(Status::notDetermined); // no prompter: the centre cannot ask
        ConsoleCapture capture;
        std::optional<bool> answer;
        m_service->permissionService()->requestPermission([&](bool granted) { answer = granted; });
        // The callback runs before requestPermission returns, with false.
        QCOMPARE(answer, std::optional<bool>(false));
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("Error requesting notification permission: There is no way to ask "
                                         "for notification permission here.") });
        // A question that could not be asked does not count as asked.
        QVERIFY(!m_service->permissionService()->isPermissionRequested());
    }

    void schedulingWaitsForTheAnswerAndKeepsItsOrder()
    {
        PendingPrompter prompter;
        m_center->setPermissionPrompter(&prompter);
        makeService(Status::notDetermined);
        bool done = false;
        // Four requests are involved but only one question is asked; all of them wait for its
        // answer.
        m_service->scheduleAllNotifications(
            makeEvent(start.addDays(10), ReminderOption::oneWeek), [&] { done = true; });
        // Nothing has run yet: the completion and the requests both wait for the answer.
        QVERIFY(!done);
        QCOMPARE(prompter.answers.size(), 1);
        QVERIFY(m_center->pendingRequests().isEmpty());
        prompter.answers.takeFirst()(true);
        QVERIFY(done);
        // Offer first, then the at-date reminder, then the week pair. Ten days ahead leaves the
        // week reminder three days after start, so it is kept.
        QCOMPARE(identifiers(m_center->pendingRequests()),
            (QStringList { "liveActivity_" + idText, "event_" + idText + "_reminder_When Finished",
                "event_" + idText + "_event_1 Week Before", "event_" + idText + "_reminder_1 Week Before" }));
        QVERIFY(prompter.answers.isEmpty());
        m_center->setPermissionPrompter(nullptr);
    }

    // The pending answer must notice that the service no longer exists.
    void aServiceGoneWhileTheQuestionIsOpenSchedulesNothing()
    {
        PendingPrompter prompter;
        m_center->setPermissionPrompter(&prompter);
        makeService(Status::notDetermined);
        std::optional<bool> result;
        m_service->scheduleNotifications(makeEvent(start.addDays(3)), ReminderOption::whenFinished,
            [&](bool scheduled) { result = scheduled; });
        m_service.reset();
        prompter.answers.takeFirst()(true);
        // The callback still runs once, reporting false, and nothing is added to the centre.
        QCOMPARE(result, std::optional<bool>(false));
        QVERIFY(m_center->pendingRequests().isEmpty());
        m_center->setPermissionPrompter(nullptr);
    }

    void updateWithoutAPreviousVersion_data()
    {
        QTest::addColumn<ReminderOption>("reminder");
        QTest::addColumn<QStringList>("expected");
        // Without a previous version every option gets the offer and the at-date reminder; only
        // oneDay and oneWeek add their pair, so none and whenFinished end up the same.
        QTest::newRow("none") << ReminderOption::none
                              << QStringList { "liveActivity_" + idText,
                                     "event_" + idText + "_reminder_When Finished" };
        QTest::newRow("1 Week Before")
            << ReminderOption::oneWeek
            << QStringList { "liveActivity_" + idText, "event_" + idText + "_reminder_When Finished",
                   "event_" + idText + "_event_1 Week Before",
                   "event_" + idText + "_reminder_1 Week Before" };
        QTest::newRow("When Finished")
            << ReminderOption::whenFinished
            << QStringList { "liveActivity_" + idText, "event_" + idText + "_reminder_When Finished" };
    }

    void updateWithoutAPreviousVersion()
    {
        QFETCH(ReminderOption, reminder);
        QFETCH(QStringList, expected);
        // Left over from an earlier option: removed first.
        m_service->scheduleNotifications(
            makeEvent(start.addDays(10), ReminderOption::oneDay), ReminderOption::oneDay);
        // Called with one argument, there is no earlier version to compare with, so everything for
        // the event is rescheduled.
        m_service->updateNotifications(makeEvent(start.addDays(10), reminder));
        QCOMPARE(identifiers(m_center->pendingRequests()), expected);
        // The two notifications at the date are both "starting now".
        for (const auto &request : m_center->pendingRequests()) {
            if (request.identifier.contains(QLatin1String("_event_"))
                || request.identifier.endsWith("When Finished"))
                QCOMPARE(request.content.body, QStringLiteral("Event starting now!"));
        }
    }

    void aTitleChangeReschedulesNothingButUpdatesTheCountdown()
    {
        // Five minutes ahead: too close for an offer, so only the at-date reminder is pending, and
        // near enough for a countdown to start.
        const Event before = makeEvent(start.addSecs(300), ReminderOption::whenFinished);
        m_service->scheduleAllNotifications(before);
        const auto pendingBefore = m_center->pendingRequests();
        QCOMPARE(identifiers(pendingBefore), QStringList { "event_" + idText + "_reminder_When Finished" });
        m_live->manager->startLiveActivity(before);

        Event after = before;
        after.title = QStringLiteral("Liftoff");
        ConsoleCapture capture;
        m_service->updateNotifications(after, before);
        // A title change moves no trigger, so the pending requests keep the old title and are not
        // replaced.
        QCOMPARE(m_center->pendingRequests(), pendingBefore); // still the old title
        QCOMPARE(m_live->manager->activity(eventId)->content.title, QStringLiteral("Liftoff"));
        QCOMPARE(
            capture.lines(), QStringList { QStringLiteral("✅ Live Activity updated for event: Liftoff") });
    }

    // A countdown change that could not be saved never reads as done.
    void anUnsavedCountdownUpdateIsLoggedAsAFailure()
    {
        const Event before = makeEvent(start.addSecs(300), ReminderOption::whenFinished);
        // Started while the file can still be written.
        m_live->manager->startLiveActivity(before);
        // A folder where the countdowns' file is: it can no longer be replaced.
        QVERIFY(QFile::remove(m_live->activities.filePath()));
        // The folder is given a child so it is not empty, and the countdowns' file cannot be
        // written back in its place.
        QVERIFY(QDir().mkpath(m_live->activities.filePath() + QStringLiteral("/in-the-way")));

        Event after = before;
        after.title = QStringLiteral("Liftoff");
        ConsoleCapture capture;
        m_service->updateNotifications(after, before);
        // The unsaved change does not show: the countdown keeps the old title.
        QCOMPARE(m_live->manager->activity(eventId)->content.title, QStringLiteral("Launch"));
        // First the save failure, then the update failure it causes.
        QCOMPARE(capture.lines().size(), 2);
        QVERIFY(capture.lines().at(0).startsWith(QStringLiteral("❌ Failed to save live activities: ")));
        QVERIFY(capture.lines().at(1).startsWith(QStringLiteral("❌ Failed to update Live Activity: ")));
    }

    void aDateChangeReschedulesAndAFailedCountdownUpdateIsLogged()
    {
        const Event before = makeEvent(start.addSecs(300), ReminderOption::none);
        m_service->scheduleAllNotifications(before);
        m_live->manager->startLiveActivity(before);

        Event after = before;
        // One hour ahead: the offer becomes due at 10:50, and the countdown, which allows at most
        // 600 s, can no longer run.
        after.date = start.addSecs(3600);
        ConsoleCapture capture;
        m_service->updateNotifications(after, before);
        QCOMPARE(identifiers(m_center->pendingRequests()),
            (QStringList { "liveActivity_" + idText, "event_" + idText + "_reminder_When Finished" }));
        // The offer comes first in the list; 11:00 minus ten minutes is already a whole minute,
        // 10:50.
        QCOMPARE(m_center->pendingRequests().first().trigger,
            (CalendarNotificationTrigger { 2026, 3, 5, 10, 50 }));
        // Too far away now: the countdown is ended and the failure logged.
        QVERIFY(!m_live->manager->activity(eventId));
        QCOMPARE(capture.lines().last(),
            QStringLiteral("❌ Failed to update Live Activity: ")
                + LiveActivityError::eventTooFarAway().localizedDescription());
    }

    void schedulingAllLeavesARunningCountdownAlone()
    {
        const Event before = makeEvent(start.addSecs(300));
        m_live->manager->startLiveActivity(before);
        Event renamed = before;
        renamed.title = QStringLiteral("Renamed");
        // Scheduling all leaves a running countdown as it is; only updateNotifications changes it.
        m_service->scheduleAllNotifications(renamed);
        QCOMPARE(m_live->manager->activity(eventId)->content.title, QStringLiteral("Launch"));
    }

    // An import or a restore hands over its new and changed events at once: what moved is rescheduled
    // in one change of the pending list, a running countdown of a changed event follows it.
    void aBatchReschedulesWhatMovedAndUpdatesRunningCountdowns()
    {
        // Five minutes ahead, so this event has only its at-date reminder pending, and that is the
        // first pending request.
        const Event renamedBefore = makeEvent(start.addSecs(300), ReminderOption::whenFinished);
        m_service->scheduleAllNotifications(renamedBefore);
        m_live->manager->startLiveActivity(renamedBefore);
        Event renamed = renamedBefore;
        renamed.title = QStringLiteral("Liftoff");

        // A second id, ten days ahead with oneWeek: its week pair and offer are pending before the
        // batch.
        Event movedBefore = makeEvent(start.addDays(10), ReminderOption::oneWeek);
        movedBefore.id = QUuid::createUuid();
        m_service->scheduleAllNotifications(movedBefore);
        Event moved = movedBefore;
        moved.date = start.addDays(3);
        moved.reminderOption = ReminderOption::oneDay;

        // Twenty days ahead with no option: offer and at-date reminder only.
        Event created = makeEvent(start.addDays(20));
        created.id = QUuid::createUuid();
        // The renamed event's request, kept to prove later that the batch did not replace it.
        const QList<NotificationRequest> untouched = m_center->pendingRequests().mid(0, 1);
        QCOMPARE(identifiers(untouched), QStringList { "event_" + idText + "_reminder_When Finished" });

        QSignalSpy changed(m_center.get(), &UserNotificationCenter::pendingRequestsChanged);
        ConsoleCapture capture;
        // New events come first, then pairs of current and previous versions; only pairs whose
        // scheduling changed are rescheduled.
        m_service->scheduleBatch({ created }, { { renamed, renamedBefore }, { moved, movedBefore } });
        QCOMPARE(changed.count(), 1);
        const QString movedId = uuidString(moved.id);
        const QString createdId = uuidString(created.id);
        // The renamed event's request stays first; then come the created event's two and the moved
        // event's four for its new oneDay option, while its old week requests are gone.
        QCOMPARE(identifiers(m_center->pendingRequests()),
            (QStringList { "event_" + idText + "_reminder_When Finished", "liveActivity_" + createdId,
                "event_" + createdId + "_reminder_When Finished", "liveActivity_" + movedId,
                "event_" + movedId + "_reminder_When Finished", "event_" + movedId + "_event_1 Day Before",
                "event_" + movedId + "_reminder_1 Day Before" }));
        QCOMPARE(m_center->pendingRequests().first(), untouched.first()); // the old title: not rescheduled
        QCOMPARE(m_live->manager->activity(eventId)->content.title, QStringLiteral("Liftoff"));
        QVERIFY(capture.lines().contains(QStringLiteral("✅ Live Activity updated for event: Liftoff")));
    }

    // An import or restore without permission asks as a single save does; the events wait, across
    // runs, until permission is granted: at the question, later from the settings, or found granted at
    // the next start. What was deleted or archived meanwhile is not scheduled.
    void aBatchWithoutPermissionAsksAndSchedulesOnceGranted_data()
    {
        QTest::addColumn<QString>("grant");
        QTest::newRow("at the question") << "question";
        QTest::newRow("later, from the settings") << "settings";
        QTest::newRow("at the next start") << "restart";
    }
    void aBatchWithoutPermissionAsksAndSchedulesOnceGranted()
    {
        QFETCH(QString, grant);
        PendingPrompter prompter;
        m_center->setPermissionPrompter(&prompter);
        UserDefaults defaults(m_live->dir.filePath("standard.json"));
        QHash<QUuid, Event> stored;
        // Returns the stored events for the given ids in the order asked, skipping any that are no
        // longer stored; this is how a deleted event drops out.
        const auto lookup = [&stored](const QList<QUuid> &ids) {
            QList<Event> found;
            for (const QUuid &id : ids) {
                if (stored.contains(id))
                    found.append(stored.value(id));
            }
            return found;
        };
        makeService(Status::notDetermined);
        // Owed events are written to these defaults and read back through the lookup when they are
        // finally scheduled.
        m_service->setOwedNotificationStore(&defaults, lookup);

        const Event kept = makeEvent(start.addDays(3), ReminderOption::oneDay);
        Event deleted = makeEvent(start.addDays(4));
        deleted.id = QUuid::createUuid();
        Event archived = makeEvent(start.addDays(5));
        archived.id = QUuid::createUuid();
        for (const Event &event : { kept, deleted, archived })
            stored.insert(event.id, event);
        // The batch asks once, and with no answer yet it keeps all three ids as owed instead of
        // scheduling.
        m_service->scheduleBatch({ kept, deleted, archived }, {});
        QCOMPARE(prompter.answers.size(), 1);
        QVERIFY(m_center->pendingRequests().isEmpty());
        QCOMPARE(m_service->owedEventIds(), (QList<QUuid> { kept.id, deleted.id, archived.id }));
        // Persisted as a string array, so a later run can find the owed events.
        QCOMPARE(defaults.stringArrayValue(NotificationService::owedEventsKey)->size(), 3);

        // Changed after the events were owed: the deleted one is no longer found and the archived
        // one is marked.
        stored.remove(deleted.id);
        stored[archived.id].isArchived = true;
        if (grant == QLatin1String("question")) {
            prompter.answers.takeFirst()(true);
        } else {
            // A refusal keeps every owed id; nothing is lost while permission is missing.
            prompter.answers.takeFirst()(false);
            QVERIFY(m_center->pendingRequests().isEmpty());
            QCOMPARE(m_service->owedEventIds().size(), 3);
            if (grant == QLatin1String("settings")) {
                // Asking again goes through the same prompter, which opens a new question.
                m_service->permissionService()->requestPermissionAgain(nullptr);
                QCOMPARE(prompter.answers.size(), 1);
                prompter.answers.takeFirst()(true);
            } else {
                // Granted while the app was closed; the next run finds the events in its defaults.
                m_service.reset();
                m_center->setAuthorizationStatus(Status::authorized);
                m_service = std::make_unique<NotificationService>(
                    *m_center, *m_live->manager, m_live->clock, Calendar("UTC"));
                QVERIFY(m_center->pendingRequests().isEmpty());
                m_service->setOwedNotificationStore(&defaults, lookup);
                // Read back from the defaults file when the store is set.
                QCOMPARE(m_service->owedEventIds().size(), 3);
                m_service->scheduleOwedNotifications();
            }
        }
        // Only the kept event is scheduled: the deleted one is not found and the archived one is
        // skipped.
        QCOMPARE(identifiers(m_center->pendingRequests()),
            (QStringList { "liveActivity_" + idText, "event_" + idText + "_reminder_When Finished",
                "event_" + idText + "_event_1 Day Before", "event_" + idText + "_reminder_1 Day Before" }));
        QVERIFY(m_service->owedEventIds().isEmpty());
        // Once nothing is owed, the key itself is removed from the defaults.
        QVERIFY(!defaults.contains(NotificationService::owedEventsKey));
        m_center->setPermissionPrompter(nullptr);
    }

    void cancelling()
    {
        const Event event = makeEvent(start.addSecs(300), ReminderOption::whenFinished);
        m_service->scheduleAllNotifications(event);
        m_live->manager->startLiveActivity(event);
        QVERIFY(!m_center->pendingRequests().isEmpty());

        ConsoleCapture capture;
        // Cancelling an event removes its pending requests and ends its running countdown, logging
        // the event's id.
        m_service->cancelNotifications(event);
        QVERIFY(m_center->pendingRequests().isEmpty());
        QVERIFY(!m_live->manager->activity(eventId));
        QCOMPARE(
            capture.lines(), QStringList { QStringLiteral("✅ Live Activity ended for event ID: ") + idText });

        capture.clear();
        // With no countdown left, a second cancel logs that, naming the event by its title.
        m_service->cancelNotifications(event);
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("ℹ️ No active Live Activity found for event: Launch") });

        // By id: the same, without the line.
        m_service->scheduleAllNotifications(event);
        m_live->manager->startLiveActivity(event);
        capture.clear();
        // Cancelling by id does the same as cancelling the event.
        m_service->cancelNotifications(eventId);
        QVERIFY(m_center->pendingRequests().isEmpty());
        QVERIFY(!m_live->manager->activity(eventId));
        // Here, unlike the event form, no countdown left means no line: the capture keeps only the
        // earlier one.
        m_service->cancelNotifications(eventId);
        QCOMPARE(
            capture.lines(), QStringList { QStringLiteral("✅ Live Activity ended for event ID: ") + idText });
    }

    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withPayload");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("line");
        // The payload's date is 600 s ahead, exactly the countdown limit, so starting succeeds;
        // tapping the offer starts too. Tapping a notification with no payload, a reminder, does
        // nothing and logs nothing; an unknown action or a start without a payload is logged.
        QTest::newRow("start") << "START_LIVE_ACTIVITY" << true << true << "   - Activity ID: ";
        QTest::newRow("dismiss") << "DISMISS" << true << false << "Dismissing notification";
        QTest::newRow("tap on the offer")
            << QString::fromLatin1(UserNotificationCenter::defaultActionIdentifier) << true << true
            << "   - Activity ID: ";
        QTest::newRow("tap on a reminder")
            << QString::fromLatin1(UserNotificationCenter::defaultActionIdentifier) << false << false << "";
        QTest::newRow("unknown") << "SNOOZE" << true << false << "Unknown action identifier: SNOOZE";
        QTest::newRow("start without payload")
            << "START_LIVE_ACTIVITY" << false << false << "Invalid event data in notification";
    }

    void actions()
    {
        QFETCH(QString, action);
        QFETCH(bool, withPayload);
        QFETCH(bool, started);
        QFETCH(QString, line);
        ConsoleCapture capture;
        // An empty QJsonObject stands for a notification without a payload, such as a reminder.
        m_service->handleNotificationAction(
            action, withPayload ? offerPayload(start.addSecs(600)) : QJsonObject());
        QCOMPARE(m_live->manager->activity(eventId).has_value(), started);
        if (line.isEmpty())
            QVERIFY(capture.lines().isEmpty());
        else if (started)
            QCOMPARE(capture.lines().last(), line + m_live->activities.activities().first().id);
        else
            QCOMPARE(capture.lines(), QStringList { line });
    }

    void payloadChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is left out
        // An undefined value means the key is removed instead of replaced, as done in
        // payloadChecks.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("id missing") << "eventId" << missing;
        QTest::newRow("id a number") << "eventId" << QJsonValue(5);
        QTest::newRow("id not an id") << "eventId" << QJsonValue("not-an-id");
        // Braces are rejected even around a valid id, and so is one character short; dates must be
        // numbers inside the calendar's range, and colour names must match exactly, in lower case.
        QTest::newRow("id in braces") << "eventId" << QJsonValue("{" + idText + "}");
        QTest::newRow("id too short") << "eventId" << QJsonValue(idText.chopped(1));
        QTest::newRow("title missing") << "eventTitle" << missing;
        QTest::newRow("title a number") << "eventTitle" << QJsonValue(1);
        QTest::newRow("emoji missing") << "eventEmoji" << missing;
        QTest::newRow("emoji null") << "eventEmoji" << QJsonValue(QJsonValue::Null);
        QTest::newRow("date missing") << "eventDate" << missing;
        QTest::newRow("date as text") << "eventDate" << QJsonValue("1772705400");
        QTest::newRow("date a bool") << "eventDate" << QJsonValue(true);
        QTest::newRow("date beyond any calendar") << "eventDate" << QJsonValue(1e300);
        QTest::newRow("date before year 1") << "eventDate" << QJsonValue(-1e12);
        QTest::newRow("colour not one of the five") << "eventColor" << QJsonValue("blue");
        QTest::newRow("colour in another case") << "eventColor" << QJsonValue("Green");
        QTest::newRow("colour a number") << "eventColor" << QJsonValue(2);
        QTest::newRow("colour missing") << "eventColor" << missing;
    }

    void payloadChecks()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject payload = offerPayload(start.addSecs(300));
        if (value.isUndefined())
            payload.remove(key);
        else
            payload.insert(key, value);
        ConsoleCapture capture;
        // Any one bad field rejects the whole payload with the same line, and nothing is saved.
        m_service->startLiveActivityFromNotification(payload);
        QCOMPARE(capture.lines(), QStringList { QStringLiteral("Invalid event data in notification") });
        QVERIFY(m_live->activities.activities().isEmpty());
    }

    void theEventAnOfferDescribes()
    {
        const QDateTime date = start.addMSecs(300'250);
        // Advances the clock so that savedDate and lastModified below prove they come from the
        // clock, not from start.
        m_live->clock.advance(42);
        // 300.25 s ahead of start, so the fraction of a second tests the double conversion.
        const auto event = m_service->eventFromPayload(offerPayload(date));
        QVERIFY(event);
        QCOMPARE(event->id, eventId);
        QCOMPARE(event->title, QStringLiteral("Launch"));
        QCOMPARE(event->emoji, QStringLiteral("🚀"));
        QCOMPARE(event->date, date); // fractions of a second kept
        QCOMPARE(event->color, EventColor::green);
        // Fields the payload does not carry take these values: countdown mode, dynamic display, no
        // reminder, not archived, no tags.
        QCOMPARE(event->countMode, CountMode::countdown);
        QVERIFY(event->timeDisplayMode.isDynamic());
        QCOMPARE(event->reminderOption, ReminderOption::none);
        QVERIFY(!event->isArchived);
        QCOMPARE(event->savedDate, m_live->clock.now());
        QCOMPARE(event->lastModified, m_live->clock.now());
        QVERIFY(event->tags.isEmpty());
        // Lower-case ids, as other writers may send them, are ids.
        QJsonObject lower = offerPayload(date);
        lower.insert("eventId", idText.toLower());
        // Lower-case ids are read as the same id.
        QCOMPARE(m_service->eventFromPayload(lower)->id, eventId);
    }

    void aCountdownThatCannotStartIsLogged()
    {
        ConsoleCapture capture;
        // 645 s ahead is past the 600 s a countdown allows, so the start fails with the
        // too-far-away error.
        m_service->startLiveActivityFromNotification(offerPayload(start.addSecs(645)));
        QCOMPARE(capture.lines().last(),
            QStringLiteral("❌ Failed to start Live Activity from notification: ")
                + LiveActivityError::eventTooFarAway().localizedDescription());
        QVERIFY(m_live->activities.activities().isEmpty());
    }

    void theHandler()
    {
        NotificationHandler handler;
        // The same options are returned for any request, here an empty one.
        QCOMPARE(handler.willPresent({}),
            UserNotificationCenterDelegate::PresentationOption::banner
                | UserNotificationCenterDelegate::PresentationOption::sound
                | UserNotificationCenterDelegate::PresentationOption::badge);

        handler.setNotificationService(m_service.get());
        NotificationResponse response;
        response.actionIdentifier = QStringLiteral("START_LIVE_ACTIVITY");
        response.request.content.userInfo = offerPayload(start.addSecs(300));
        // didReceive only queues the work: nothing is stored when it returns, and QTRY_VERIFY runs
        // the event loop until the countdown exists.
        handler.didReceive(response);
        // Returns at once; the service acts from the event loop.
        QVERIFY(m_live->activities.activities().isEmpty());
        QTRY_VERIFY(m_live->manager->activity(eventId));
    }

    void theHandlerWithTheServiceGone()
    {
        NotificationHandler handler;
        handler.setNotificationService(m_service.get());
        NotificationResponse response;
        response.actionIdentifier = QStringLiteral("START_LIVE_ACTIVITY");
        response.request.content.userInfo = offerPayload(start.addSecs(300));
        ConsoleCapture capture;
        handler.didReceive(response);
        // Destroyed after the response was queued but before the event loop ran it.
        m_service.reset(); // gone before the task runs
        QTRY_COMPARE(capture.lines(), QStringList { QStringLiteral("NotificationService not available") });
        QVERIFY(m_live->activities.activities().isEmpty());
        // The handler no longer reports a service once its service has been destroyed.
        QVERIFY(!handler.notificationService());
    }
};

QTEST_GUILESS_MAIN(TestNotificationService)
#include "tst_notificationservice.moc"
