/*
 * Tests the background clean-up task with a fake scheduler and a manual clock. The task manager
 * registers a handler and submits a request. The scheduler launches that request only once the
 * clock reaches its earliest begin, and the handler then posts the expired-countdown clean-up onto
 * the event loop. Each test gets a fresh fixture in init, so the clock, activity store and manager
 * never carry over between cases. The task manager reaches the manager through a getter lambda
 * that counts its calls, and console capture checks the exact log lines.
 */
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "console.h"
#include "liveactivityfixture.h"
#include "liveactivitymanager.h"
#include "manualclock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Every test starts from this instant, and the first request is expected 900 s after it.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
// A scheduler that lists this identifier as permitted accepts the request; one built with an empty
// list refuses it.
const QString identifier = QStringLiteral("app.dayspark.liveactivity.cleanup");
} // namespace

class TestBackgroundTaskManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveActivityFixture> m_live;
    // Counts how often the getter lambda hands out the manager; init resets it so each test counts
    // from zero.
    int m_managerAsked = 0;

    // The task manager gets a getter rather than the manager itself, so the tests can see when it
    // is actually fetched. The returned reference points into m_live, so the task manager must be
    // destroyed before cleanup resets the fixture; the tests keep it local for that reason.
    std::unique_ptr<BackgroundTaskManager> makeTaskManager(BackgroundTaskScheduler &scheduler)
    {
        return std::make_unique<BackgroundTaskManager>(
            scheduler, m_live->clock, [this]() -> LiveActivityManager & {
                ++m_managerAsked;
                return *m_live->manager;
            });
    }

    void addActivity(const QString &title, const QDateTime &endDate)
    {
        // A fresh UUID per call keeps activities from ever counting as duplicates; only the title
        // and end date vary.
        m_live->addActivity(QUuid::createUuid(),
            { endDate, title, QStringLiteral("🎉"), QStringLiteral("red"), false, std::nullopt });
    }

    // A run of the manager's own handler, watched from outside, for a countdown that ended at
    // `endDate`: launched at its earliest begin, before the event loop gets to the clean-up.
    std::shared_ptr<BackgroundTask> launchWatchedRun(
        BackgroundTaskScheduler &scheduler, BackgroundTaskManager &tasks, const QDateTime &endDate)
    {
        // The handler outlives this call in the scheduler: it keeps what it sets alive itself.
        auto launched = std::make_shared<std::shared_ptr<BackgroundTask>>();
        // registerBackgroundTasks is never called on this path, so this wrapper is the only
        // handler for the identifier. It records the launched task before passing it on unchanged.
        scheduler.registerTask(identifier, [launched, &tasks](const std::shared_ptr<BackgroundTask> &task) {
            *launched = task;
            tasks.handleLiveActivityCleanup(task);
        });
        addActivity(QStringLiteral("watched"), endDate);
        // Submits the request whose earliest begin is 900 s after start; the next line moves the
        // clock exactly there.
        tasks.scheduleLiveActivityCleanup();
        m_live->clock.setNow(start.addSecs(900));
        // Launches the handler synchronously, but the clean-up it posts waits for the event loop,
        // so the caller sees the task before any removal.
        scheduler.runDueTasks();
        // Stays empty if nothing was launched; callers check it with QVERIFY before using it.
        return *launched;
    }

private slots:
    void init()
    {
        // A new fixture per test resets the clock to start and gives a fresh activity store and
        // manager.
        m_live = std::make_unique<LiveActivityFixture>(start);
        m_managerAsked = 0;
    }

    void cleanup() { m_live.reset(); }

    void registeringSubmitsTheFirstRequest()
    {
        BackgroundTaskScheduler scheduler({ identifier }, m_live->clock);
        auto tasks = makeTaskManager(scheduler);
        // Registering both installs the handler and submits the first request, yet never calls the
        // getter.
        tasks->registerBackgroundTasks();
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        QCOMPARE(scheduler.pendingRequests().first().identifier, identifier);
        QCOMPARE(scheduler.pendingRequests().first().earliestBeginDate, start.addSecs(900));
        QCOMPARE(m_managerAsked, 0); // the manager is not needed before a run
    }

    void aRunEndsExpiredCountdownsCompletesAndAsksForTheNext()
    {
        BackgroundTaskScheduler scheduler({ identifier }, m_live->clock);
        auto tasks = makeTaskManager(scheduler);
        tasks->registerBackgroundTasks();
        addActivity(QStringLiteral("stale"), start.addSecs(-3600));
        addActivity(QStringLiteral("fresh"), start.addSecs(600));

        // 899'999 ms is one millisecond short of the 900 s earliest begin, so this runDueTasks
        // must leave the request pending.
        m_live->clock.advance(899'999);
        scheduler.runDueTasks();
        QCOMPARE(m_live->activities.activities().size(), 2); // not before its earliest begin

        std::shared_ptr<BackgroundTask> launched;
        m_live->clock.setNow(start.addSecs(900));
        ConsoleCapture capture;
        scheduler.runDueTasks();
        // The clean-up hops onto the main thread's event loop: nothing has happened yet.
        QCOMPARE(m_live->activities.activities().size(), 2);
        // Launching consumes the pending request; the next one is only submitted once the posted
        // clean-up finishes.
        QVERIFY(scheduler.pendingRequests().isEmpty());
        // QTRY_COMPARE spins the event loop until the clean-up has run. Only "stale", which ended
        // an hour before start, is removed; "fresh" ends 600 s after start.
        QTRY_COMPARE(m_live->activities.activities().size(), 1);
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("\uFFFD\uFFFD Cleaned up expired Live Activity for event: stale") });
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        // The next earliest begin is counted from the run: start + 900 s + 900 s = start + 1800 s.
        QCOMPARE(scheduler.pendingRequests().first().earliestBeginDate, start.addSecs(1800));
        // One run means exactly one fetch of the manager.
        QCOMPARE(m_managerAsked, 1);
    }

    void aRunWithNothingExpiredCompletesWithSuccess()
    {
        BackgroundTaskScheduler scheduler({ identifier }, m_live->clock);
        auto tasks = makeTaskManager(scheduler);
        ConsoleCapture capture;
        // The countdown ended only 60 s ago, well inside the 1800 s the manager waits before
        // removing, so the run has nothing to remove.
        const auto launched = launchWatchedRun(scheduler, *tasks, start.addSecs(-60));
        QVERIFY(launched);
        // Completion waits for the posted clean-up, so right after the launch the task is still
        // open.
        QVERIFY(!launched->isCompleted());
        QTRY_VERIFY(launched->isCompleted());
        QVERIFY(launched->success());
        QVERIFY(capture.lines().isEmpty());
        QCOMPARE(m_live->activities.activities().size(), 1);
        // Even a run that removes nothing submits the next request.
        QCOMPARE(scheduler.pendingRequests().size(), 1);
    }

    void anExpiredRunCompletesWithoutSuccessAndTheCleanupStillFinishes()
    {
        BackgroundTaskScheduler scheduler({ identifier }, m_live->clock);
        auto tasks = makeTaskManager(scheduler);
        const auto launched = launchWatchedRun(scheduler, *tasks, start.addSecs(-3600));
        QVERIFY(launched);
        // The run's time is up before the event loop gets to the clean-up.
        m_live->clock.advance(BackgroundTaskScheduler::runDurationMilliseconds);
        scheduler.runDueTasks();
        QVERIFY(launched->isCompleted());
        QVERIFY(!launched->success());
        // The clean-up still runs and asks for the next run; the task keeps its first completion.
        QTRY_VERIFY(m_live->activities.activities().isEmpty());
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        // The clean-up's later completion does not replace the scheduler's earlier unsuccessful
        // one.
        QVERIFY(!launched->success());
    }

    void aRefusedSubmissionIsLoggedOnce()
    {
        // No identifiers are permitted, so every submission is refused.
        BackgroundTaskScheduler scheduler({}, m_live->clock); // the identifier is not permitted
        auto tasks = makeTaskManager(scheduler);
        ConsoleCapture capture;
        tasks->registerBackgroundTasks();
        // The refusal produces exactly one log line, with the scheduler's reason appended after
        // the fixed prefix.
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("❌ Could not schedule background task: ")));
        QVERIFY(scheduler.pendingRequests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundTaskManager)
#include "tst_backgroundtaskmanager.moc"
