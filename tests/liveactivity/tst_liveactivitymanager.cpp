/*
 * Exercises LiveActivityManager over a file-backed activity service and a manual clock. Starting
 * is checked in order: the permission is checked before anything else, and the active-count limit
 * and the 600 s window each come before the duplicate check. Updates follow the time left. An
 * update inside the window changes the content at once; one at the event's time marks the
 * countdown completed and queues an end 1800 s later; one beyond the window removes it. Failed
 * saves are forced by putting a folder where the service's file lives, and the tests check that
 * only failure lines appear and nothing changes. Clean-up removes only countdowns whose end date
 * lies more than 1800 s back, and leaves entries that are not countdowns alone.
 */
#include "console.h"
#include "eventfixtures.h"
#include "liveactivityfixture.h"
#include "liveactivitymanager.h"
#include "manualclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Wraps sampleEvent with a fixed emoji; the default indigo colour is what appears as the colorName
// "indigo".
Event makeEvent(const QString &title, const QDateTime &date, EventColor color = EventColor::indigo)
{
    return sampleEvent(start, title, QStringLiteral("🎂"), date, color);
}

// Completed states get their end date as completion time too, so the flag and the time always
// agree.
CountdownAttributes::ContentState state(
    const QString &title, const QDateTime &endDate, bool completed = false)
{
    return { endDate, title, QStringLiteral("🎉"), QStringLiteral("green"), completed,
        completed ? std::optional<QDateTime>(endDate) : std::nullopt };
}

QStringList titles(const QList<LiveActivityManager::Activity> &activities)
{
    QStringList result;
    for (const auto &activity : activities)
        result.append(activity.content.title);
    return result;
}

// Maps each error kind to the text failure() returns, so data rows can name the expected error as
// a string.
QString kindName(LiveActivityError::Kind kind)
{
    using K = LiveActivityError::Kind;
    switch (kind) {
    case K::systemError:
        return QStringLiteral("systemError");
    case K::permissionsDisabled:
        return QStringLiteral("permissionsDisabled");
    case K::eventTooFarAway:
        return QStringLiteral("eventTooFarAway");
    case K::maxActivitiesReached:
        return QStringLiteral("maxActivitiesReached");
    case K::activityAlreadyExists:
        return QStringLiteral("activityAlreadyExists");
    case K::activityNotFound:
        return QStringLiteral("activityNotFound");
    }
    return {};
}
} // namespace

class TestLiveActivityManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveActivityFixture> m_live;

    // The kind of error `operation` throws, or "none".
    template <typename Operation> QString failure(Operation operation)
    {
        // Only LiveActivityError is caught; any other exception escapes and fails the test.
        try {
            operation();
        } catch (const LiveActivityError &error) {
            return kindName(error.kind());
        }
        return QStringLiteral("none");
    }

    void addActivity(const QUuid &eventId, const CountdownAttributes::ContentState &content)
    {
        m_live->addActivity(eventId, content);
        // Each activity gets a start date 1 ms later than the previous one, so the service's order
        // matches insertion order and titles() is predictable.
        m_live->clock.advance(1); // keeps the service's order by start date
    }

private slots:
    void init()
    {
        m_live = std::make_unique<LiveActivityFixture>(start);
        QVERIFY(m_live->dir.isValid());
    }

    void cleanup() { m_live.reset(); }

    void startWindow_data()
    {
        QTest::addColumn<qint64>("millisecondsAhead");
        QTest::addColumn<QString>("error");
        // The window is (now, now + 600 s]. 600'000 ms and 1 ms ahead are accepted; 600'001 ms,
        // now itself and the past are refused.
        QTest::newRow("exactly 600 s") << qint64(600'000) << "none";
        QTest::newRow("600.001 s") << qint64(600'001) << "eventTooFarAway";
        QTest::newRow("1 ms") << qint64(1) << "none";
        QTest::newRow("now") << qint64(0) << "eventTooFarAway";
        QTest::newRow("past") << qint64(-5'000) << "eventTooFarAway";
    }

    void startWindow()
    {
        QFETCH(qint64, millisecondsAhead);
        QFETCH(QString, error);
        ConsoleCapture capture;
        // Counts change signals, to check that a successful start emits exactly one.
        QSignalSpy counted(&*m_live->manager, &LiveActivityManager::activeActivitiesCountChanged);
        const Event event = makeEvent(QStringLiteral("Launch"), start.addMSecs(millisecondsAhead));
        QCOMPARE(failure([&] { m_live->manager->startLiveActivity(event); }), error);
        // The starting line is logged before any check, so refused starts log it too.
        QCOMPARE(capture.lines().value(0), QStringLiteral("🔍 Starting Live Activity for event: Launch"));
        if (error != QLatin1String("none")) {
            QVERIFY(m_live->activities.activities().isEmpty());
            QCOMPARE(m_live->manager->activeActivitiesCount(), 0);
            return;
        }
        QCOMPARE(m_live->manager->activeActivitiesCount(), 1);
        QCOMPARE(counted.size(), 1);
        const auto activity = m_live->manager->activity(event.id);
        QVERIFY(activity);
        QCOMPARE(activity->attributes.eventID, event.id);
        // The enum colour becomes its name, and a new countdown is not completed and has no
        // completion time.
        QCOMPARE(activity->content,
            (CountdownAttributes::ContentState { event.date, QStringLiteral("Launch"), QStringLiteral("🎂"),
                QStringLiteral("indigo"), false, std::nullopt }));
    }

    void startReturnsTheNewActivity()
    {
        const Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(300));
        const auto started = m_live->manager->startLiveActivity(event);
        QCOMPARE(m_live->activities.activities().size(), 1);
        QCOMPARE(started.id, m_live->activities.activities().first().id);
        QCOMPARE(started.attributes.eventID, event.id);
    }

    void disabledIsReportedBeforeAnythingElse()
    {
        m_live->activities.setActivitiesEnabled(false);
        // Built after the switch-off, so this manager reads enabled as false.
        LiveActivityManager manager(m_live->activities, m_live->clock);
        QVERIFY(!manager.isLiveActivityEnabled());
        // Far away and would be a duplicate: still the permission decides.
        const Event event = makeEvent(QStringLiteral("Far"), start.addDays(3));
        QCOMPARE(failure([&] { manager.startLiveActivity(event); }), QStringLiteral("permissionsDisabled"));

        // Read once: switching on later is seen by the next manager only.
        m_live->activities.setActivitiesEnabled(true);
        const Event near = makeEvent(QStringLiteral("Near"), start.addSecs(60));
        QCOMPARE(failure([&] { manager.startLiveActivity(near); }), QStringLiteral("permissionsDisabled"));
        // The fixture's manager was created before the switch-off and still reports enabled.
        QVERIFY(m_live->manager->isLiveActivityEnabled());
    }

    void theFourthActivityIsRefused()
    {
        // Both events are 500 s ahead, inside the window.
        for (int i = 0; i < 2; ++i)
            m_live->manager->startLiveActivity(makeEvent(QStringLiteral("E%1").arg(i), start.addSecs(500)));
        // With two listed the third proceeds.
        const Event third = makeEvent(QStringLiteral("E2"), start.addSecs(500));
        QCOMPARE(failure([&] { m_live->manager->startLiveActivity(third); }), QStringLiteral("none"));
        QCOMPARE(m_live->manager->activeActivitiesCount(), 3);
        // Three of ours, all for other events: the limit, not the duplicate check, answers. Even for an
        // event already running the limit comes first.
        const Event fourth = makeEvent(QStringLiteral("E3"), start.addSecs(500));
        QCOMPARE(failure([&] { m_live->manager->startLiveActivity(fourth); }),
            QStringLiteral("maxActivitiesReached"));
        // third is already running, but with three active the limit answers before the duplicate
        // check.
        QCOMPARE(failure([&] { m_live->manager->startLiveActivity(third); }),
            QStringLiteral("maxActivitiesReached"));
        QCOMPARE(m_live->activities.activities().size(), 3);
    }

    void entriesThatAreNotCountdownsAreNotOurs()
    {
        // Two entries that are not ours: one has foreign attributes, and one has valid attributes
        // but content missing required fields. Neither is listed, counted or cleaned up.
        m_live->activities.request({ { "something", "else" } }, { { "title", "x" } });
        m_live->activities.request(
            CountdownAttributes { QUuid::createUuid() }.toJson(), { { "title", "damaged" } });
        QVERIFY(m_live->manager->activities().isEmpty());
        for (int i = 0; i < 3; ++i)
            m_live->manager->startLiveActivity(makeEvent(QStringLiteral("E%1").arg(i), start.addSecs(500)));
        QCOMPARE(m_live->manager->activeActivitiesCount(), 3);
        // An hour later the three countdowns ended 3100 s ago, past the 1800 s cut-off, so
        // clean-up removes all three and leaves the two foreign entries.
        m_live->clock.advance(3'600'000);
        m_live->manager->cleanupExpiredActivities();
        QCOMPARE(m_live->manager->activeActivitiesCount(), 0);
        QCOMPARE(m_live->activities.activities().size(), 2); // left alone
    }

    void startingTwiceForTheSameEvent()
    {
        const Event event = makeEvent(QStringLiteral("Twice"), start.addSecs(120));
        m_live->manager->startLiveActivity(event);
        QCOMPARE(failure([&] { m_live->manager->startLiveActivity(event); }),
            QStringLiteral("activityAlreadyExists"));
        // The window is checked first.
        Event moved = event;
        // A duplicate moved 3600 s ahead is refused as too far away, so the window is checked
        // before the duplicate.
        moved.date = start.addSecs(3600);
        QCOMPARE(
            failure([&] { m_live->manager->startLiveActivity(moved); }), QStringLiteral("eventTooFarAway"));
        QCOMPARE(m_live->activities.activities().size(), 1);
    }

    void aRefusalBecomesASystemErrorWithTheServiceMessage()
    {
        // A folder where the service keeps its file: it can no longer save, so it refuses.
        QVERIFY(QDir(m_live->dir.path()).mkdir(QLatin1String(ActivityService::fileName)));
        ConsoleCapture capture;
        const Event event = makeEvent(QStringLiteral("Refused"), start.addSecs(60));
        try {
            m_live->manager->startLiveActivity(event);
            QFAIL("the start should have failed");
        } catch (const LiveActivityError &error) {
            QCOMPARE(error.kind(), LiveActivityError::Kind::systemError);
            QVERIFY(error.localizedDescription().startsWith(
                QStringLiteral("The live activity could not be saved")));
            // The failure is logged as the second line, after the starting line.
            QCOMPARE(capture.lines().value(1),
                QStringLiteral("❌ Failed to start Live Activity: ") + error.localizedDescription());
        }
        QCOMPARE(capture.lines().size(), 2);
        QCOMPARE(m_live->manager->activeActivitiesCount(), 0);
    }

    void updateFollowsTheTimeLeft()
    {
        Event event = makeEvent(QStringLiteral("Talk"), start.addSecs(400), EventColor::red);
        m_live->manager->startLiveActivity(event);

        // Within the window: new content at once.
        event.title = QStringLiteral("Keynote");
        event.color = EventColor::purple;
        // 500 s ahead, still inside the window, so only the content changes.
        event.date = start.addSecs(500);
        QCOMPARE(failure([&] { m_live->manager->updateLiveActivity(event); }), QStringLiteral("none"));
        auto activity = m_live->manager->activity(event.id);
        QCOMPARE(activity->content.title, QStringLiteral("Keynote"));
        QCOMPARE(activity->content.colorName, QStringLiteral("purple"));
        QCOMPARE(activity->content.endDate, event.date);

        // The event's time has come: completed now, ended half an hour later.
        ConsoleCapture capture;
        // Now equals the event date: with no time left, the update switches to the completion
        // state instead of counting down.
        m_live->clock.setNow(event.date);
        QCOMPARE(failure([&] { m_live->manager->updateLiveActivity(event); }), QStringLiteral("none"));
        activity = m_live->manager->activity(event.id);
        QVERIFY(activity->content.isCompleted);
        QCOMPARE(activity->content.completionTime, std::optional<QDateTime>(event.date));
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("✅ Live Activity updated to completion state for: Keynote") });
        // The delayed end is queued 1800 s after the completion time.
        QCOMPARE(m_live->manager->pendingDelayedEnds(), QList<QDateTime> { event.date.addSecs(1800) });

        // Moved back into the window: counting down again.
        event.date = m_live->clock.now().addSecs(300);
        m_live->manager->updateLiveActivity(event);
        activity = m_live->manager->activity(event.id);
        QVERIFY(!activity->content.isCompleted);
        QVERIFY(!activity->content.completionTime);

        // Moved further away than the window: the countdown is taken away.
        capture.clear();
        // One millisecond past the window: the update ends the activity and still throws
        // eventTooFarAway.
        event.date = m_live->clock.now().addMSecs(600'001);
        QCOMPARE(
            failure([&] { m_live->manager->updateLiveActivity(event); }), QStringLiteral("eventTooFarAway"));
        QVERIFY(!m_live->manager->activity(event.id));
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("✅ Live Activity ended for event ID: ") + event.idString() });
        QCOMPARE(m_live->manager->activeActivitiesCount(), 0);

        // Once it has been removed, a further update finds nothing to change.
        QCOMPARE(
            failure([&] { m_live->manager->updateLiveActivity(event); }), QStringLiteral("activityNotFound"));
    }

    // A change the service could not save is reported to the caller and never followed by a success
    // line: the countdown on screen is still the old one.
    void failedSavesAreNeverAnnouncedAsDone_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("secondsLater");
        QTest::addColumn<QString>("error");
        // Updates report a failed save by throwing, both inside the window and at the event's
        // time.
        QTest::newRow("update") << QStringLiteral("update") << qint64(0) << "systemError";
        QTest::newRow("update at the event's time")
            << QStringLiteral("update") << qint64(300) << "systemError";
        // Completing and ending report failure through their false return instead of a throw.
        QTest::newRow("mark completed") << QStringLiteral("complete") << qint64(300) << "none";
        QTest::newRow("end") << QStringLiteral("end") << qint64(0) << "none";
        // 300 + 1801 s puts the clock 1801 s past the end date, one second over the cut-off, so
        // clean-up tries to remove and fails.
        QTest::newRow("clean up") << QStringLiteral("cleanup") << qint64(300 + 1801) << "none";
    }
    void failedSavesAreNeverAnnouncedAsDone()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, secondsLater);
        QFETCH(QString, error);
        Event event = makeEvent(QStringLiteral("Talk"), start.addSecs(300));
        m_live->manager->startLiveActivity(event);
        const auto before = m_live->manager->activity(event.id);
        // A folder where the file is: from now on no change can be saved.
        QVERIFY(QFile::remove(m_live->activities.filePath()));
        QVERIFY(QDir().mkpath(m_live->activities.filePath() + QStringLiteral("/in-the-way")));
        // The rows give seconds; the clock advances in milliseconds.
        m_live->clock.advance(secondsLater * 1000);
        event.title = QStringLiteral("Keynote");

        ConsoleCapture capture;
        bool reported = false;
        QCOMPARE(failure([&] {
            if (operation == QLatin1String("update"))
                m_live->manager->updateLiveActivity(event);
            else if (operation == QLatin1String("complete"))
                reported = !m_live->manager->markLiveActivityCompleted(event);
            else if (operation == QLatin1String("end"))
                reported = !m_live->manager->endLiveActivity(event.id);
            else
                m_live->manager->cleanupExpiredActivities();
        }),
            error);
        // Only these two operations report through their return value.
        if (operation == QLatin1String("complete") || operation == QLatin1String("end"))
            QVERIFY(reported);
        QVERIFY(!capture.lines().isEmpty());
        // Every line must be a failure line, so no success was announced.
        for (const QString &line : capture.lines())
            QVERIFY2(line.startsWith(QStringLiteral("❌ Failed to save live activities: ")), qPrintable(line));
        // The stored content is unchanged, no end was queued, and the activity is still counted.
        QCOMPARE(m_live->manager->activity(event.id)->content, before->content);
        QVERIFY(m_live->manager->pendingDelayedEnds().isEmpty());
        QCOMPARE(m_live->manager->activeActivitiesCount(), 1);
    }

    void theDelayedEndComesAfterExactly1800Seconds()
    {
        const Event event = makeEvent(QStringLiteral("Done"), start.addSecs(60));
        m_live->manager->startLiveActivity(event);
        // Completed 5 s after the event's time; that moment is the base for the delayed end.
        m_live->clock.setNow(event.date.addSecs(5));
        m_live->manager->markLiveActivityCompleted(event);
        const QDateTime completedAt = m_live->clock.now();
        // Completing twice schedules two ends; the second finds nothing.
        m_live->clock.advance(10'000);
        m_live->manager->markLiveActivityCompleted(event);
        // Each completion queues its own end, 1800 s after its own time, in the order they were
        // made.
        QCOMPARE(m_live->manager->pendingDelayedEnds(),
            (QList<QDateTime> { completedAt.addSecs(1800), completedAt.addSecs(1810) }));

        ConsoleCapture capture;
        // One millisecond short, so the first end is not yet due.
        m_live->clock.setNow(completedAt.addMSecs(1'799'999));
        m_live->manager->runDueDelayedEnds();
        QVERIFY(m_live->manager->activity(event.id));
        QVERIFY(capture.lines().isEmpty());

        m_live->clock.setNow(completedAt.addSecs(1800));
        m_live->manager->runDueDelayedEnds();
        QVERIFY(!m_live->manager->activity(event.id));
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("✅ Live Activity ended for event ID: ") + event.idString() });

        // The second end finds nothing and only logs a warning; once both have run, the queue is
        // empty.
        m_live->clock.setNow(completedAt.addSecs(1810));
        m_live->manager->runDueDelayedEnds();
        QCOMPARE(capture.lines().last(),
            QStringLiteral("⚠️ No active Live Activity found for event ID: ") + event.idString());
        QVERIFY(m_live->manager->pendingDelayedEnds().isEmpty());
    }

    void completingWithoutAnActivityDoesNothing()
    {
        ConsoleCapture capture;
        // Unlike endLiveActivity, completing an event without an activity logs nothing and queues
        // nothing.
        m_live->manager->markLiveActivityCompleted(makeEvent(QStringLiteral("None"), start));
        QVERIFY(capture.lines().isEmpty());
        QVERIFY(m_live->manager->pendingDelayedEnds().isEmpty());
    }

    void endingWithoutAnActivityOnlyLogs()
    {
        const Event other = makeEvent(QStringLiteral("Other"), start.addSecs(60));
        m_live->manager->startLiveActivity(other);
        ConsoleCapture capture;
        const QUuid missing = QUuid::createUuid();
        // Ending an unknown ID logs a warning and leaves the other event's activity in place.
        m_live->manager->endLiveActivity(missing);
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("⚠️ No active Live Activity found for event ID: ")
                + uuidString(missing) });
        QCOMPARE(m_live->activities.activities().size(), 1);
    }

    void cleanupTakesOnlyWhatEndedMoreThan1800SecondsAgo()
    {
        // The cut-off is strict: an end exactly 1800 s ago stays, while 1800.001 s ago is removed.
        addActivity(QUuid::createUuid(), state(QStringLiteral("exactly 1800 s"), start.addSecs(-1800)));
        addActivity(QUuid::createUuid(), state(QStringLiteral("1800.001 s"), start.addMSecs(-1'800'001)));
        // The end date decides, not the completed flag.
        addActivity(QUuid::createUuid(), state(QStringLiteral("still counting"), start.addSecs(-3600)));
        // Completed, but it ended only 60 s ago, so it stays.
        addActivity(QUuid::createUuid(), state(QStringLiteral("completed early"), start.addSecs(-60), true));
        // addActivity moved the clock 4 ms; resetting it to start makes the distances exact.
        m_live->clock.setNow(start);

        ConsoleCapture capture;
        m_live->manager->cleanupExpiredActivities();
        QCOMPARE(titles(m_live->manager->activities()),
            (QStringList { QStringLiteral("exactly 1800 s"), QStringLiteral("completed early") }));
        QCOMPARE(capture.lines(),
            (QStringList {
                QStringLiteral("\uFFFD\uFFFD Cleaned up expired Live Activity for event: 1800.001 s"),
                QStringLiteral("\uFFFD\uFFFD Cleaned up expired Live Activity for event: still counting") }));
        // The count is recomputed from what is left.
        QCOMPARE(m_live->manager->activeActivitiesCount(), 2);
    }

    void cleanupOfAnEmptyListOnlyRecounts()
    {
        const Event event = makeEvent(QStringLiteral("Dismissed"), start.addSecs(60));
        const auto started = m_live->manager->startLiveActivity(event);
        QCOMPARE(m_live->manager->activeActivitiesCount(), 1);
        // The user took it away on the lock screen; the manager learns it at the next count.
        QCOMPARE(
            m_live->activities.end(started.id, {}, ActivityService::DismissalPolicy::immediate), QString());
        ConsoleCapture capture;
        // Nothing has expired and nothing is logged, but the count is refreshed from the service:
        // 1 becomes 0 because the entry was already ended there.
        m_live->manager->cleanupExpiredActivities();
        QCOMPARE(m_live->manager->activeActivitiesCount(), 0);
        QVERIFY(capture.lines().isEmpty());
    }

    void cleanupRunsAtCreationAndAtEveryActivation()
    {
        addActivity(QUuid::createUuid(), state(QStringLiteral("old"), start.addSecs(-7200)));
        // Construction starts a clean-up as a separate task, which runs only once the event loop
        // turns.
        LiveActivityManager manager(m_live->activities, m_live->clock);
        // A task of its own: the creator carries on first.
        QCOMPARE(m_live->activities.activities().size(), 1);
        QTRY_VERIFY(m_live->activities.activities().isEmpty());

        addActivity(QUuid::createUuid(), state(QStringLiteral("older"), start.addSecs(-7200)));
        // Becoming active starts the same deferred clean-up again.
        manager.handleAppDidBecomeActive();
        QCOMPARE(m_live->activities.activities().size(), 1);
        QTRY_VERIFY(m_live->activities.activities().isEmpty());
        QCOMPARE(manager.activeActivitiesCount(), 0);
    }

    void descriptionsNameTheReason()
    {
        // A systemError returns the given message unchanged as its description.
        QCOMPARE(LiveActivityError::systemError(QStringLiteral("refused")).localizedDescription(),
            QStringLiteral("refused"));
        QStringList texts;
        for (const auto &error : { LiveActivityError::permissionsDisabled(),
                 LiveActivityError::eventTooFarAway(), LiveActivityError::maxActivitiesReached(),
                 LiveActivityError::activityAlreadyExists(), LiveActivityError::activityNotFound() }) {
            QVERIFY(!error.localizedDescription().isEmpty());
            texts.append(error.localizedDescription());
        }
        texts.removeDuplicates();
        // The other five kinds each have their own non-empty text, so no two share a description.
        QCOMPARE(texts.size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestLiveActivityManager)
#include "tst_liveactivitymanager.moc"
