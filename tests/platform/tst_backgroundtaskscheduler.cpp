/*
 * Tests BackgroundTaskScheduler on a ManualClock, so time moves only when a test sets or advances
 * it. Apart from the one test that waits for the scheduler's own timer, runDueTasks is called by
 * hand. An identifier must be in the permitted list given to the constructor and registered once
 * with a handler before requests for it are accepted. A request pairs the identifier with its
 * earliest begin date, and a new request for the same identifier replaces the pending one. The
 * handler gets a shared BackgroundTask to complete with success or failure; it expires once
 * runDurationMilliseconds pass uncompleted, and a handler's exception ends it unsuccessfully and
 * is logged.
 */
#include "backgroundtaskscheduler.h"
#include "console.h"
#include "manualclock.h"
#include "platformerror.h"

#include <QTest>

#include <functional>

namespace {
const QString cleanup = QStringLiteral("app.dayspark.liveactivity.cleanup");
// A fixed UTC instant, so every expected date in the asserts is exact.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
} // namespace

class TestBackgroundTaskScheduler : public QObject
{
    Q_OBJECT

    // Counts the runs of the clean-up task in `runs`, each completed at once, then doing `alsoDo`.
    static void countRuns(BackgroundTaskScheduler &scheduler, int &runs, std::function<void()> alsoDo = {})
    {
        // runs is captured by reference and must outlive the scheduler's calls; alsoDo is copied
        // into the handler.
        scheduler.registerTask(cleanup, [&runs, alsoDo](const std::shared_ptr<BackgroundTask> &task) {
            ++runs;
            task->setTaskCompleted(true);
            if (alsoDo)
                alsoDo();
        });
    }

private slots:
    void registrationOnlyForPermittedIdentifiersAndOnlyOnce()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        auto handler = [](const std::shared_ptr<BackgroundTask> &) {};
        // An identifier outside the permitted set is refused with false, not with an exception.
        QVERIFY(!scheduler.registerTask(QStringLiteral("app.dayspark.other"), handler));
        QVERIFY(scheduler.registerTask(cleanup, handler));
        // A second registration of the same identifier is refused as well.
        QVERIFY(!scheduler.registerTask(cleanup, handler));
    }

    void submissionsAreRefusedForUnknownIdentifiers_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("permitted, not registered") << cleanup;
        QTest::newRow("not permitted") << QStringLiteral("app.dayspark.other");
    }
    void submissionsAreRefusedForUnknownIdentifiers()
    {
        QFETCH(QString, identifier);
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        // Both cases throw PlatformError, whether the identifier isn't permitted or is permitted
        // but has no handler yet, and neither leaves a pending request.
        QVERIFY_THROWS_EXCEPTION(PlatformError, scheduler.submit({ identifier, start.addSecs(900) }));
        QVERIFY(scheduler.pendingRequests().isEmpty());
    }

    void aRunStartsNoEarlierThanItsDateAndOnlyOnce()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        QList<QDateTime> runs;
        scheduler.registerTask(cleanup, [&](const std::shared_ptr<BackgroundTask> &task) {
            QCOMPARE(task->identifier(), cleanup);
            runs.append(clock.now());
            task->setTaskCompleted(true);
        });
        scheduler.submit({ cleanup, start.addSecs(900) });
        // A second submission replaces the first.
        scheduler.submit({ cleanup, start.addSecs(1200) });
        QCOMPARE(scheduler.pendingRequests().size(), 1);

        // One millisecond before 1200 s the first date, 900 s, is long past, so no run here proves
        // the first request was replaced.
        clock.setNow(start.addSecs(1200).addMSecs(-1));
        scheduler.runDueTasks();
        QVERIFY(runs.isEmpty());
        clock.setNow(start.addSecs(1200));
        scheduler.runDueTasks();
        // The second call finds nothing pending, so a request runs only once.
        scheduler.runDueTasks();
        QCOMPARE(runs, QList<QDateTime> { start.addSecs(1200) });
        QVERIFY(scheduler.pendingRequests().isEmpty());
    }

    void eachRunCanAskForTheNext()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        int runs = 0;
        // Each run submits the next request 900 s after the current clock, from inside the
        // handler, so a finished request is followed by a fresh one.
        countRuns(scheduler, runs, [&] { scheduler.submit({ cleanup, clock.now().addSecs(900) }); });
        scheduler.submit({ cleanup, start.addSecs(900) });
        for (int i = 1; i <= 3; ++i) {
            // 900'000 ms is 900 s, so each step lands exactly on the next due date: 900, 1800 and
            // 2700 s after start.
            clock.advance(900'000);
            scheduler.runDueTasks();
            QCOMPARE(runs, i);
        }
        // After the third run at 2700 s, the pending request is due 900 s later, at 3600 s.
        QCOMPARE(scheduler.pendingRequests().first().earliestBeginDate, clock.now().addSecs(900));
    }

    void aRunThatTakesTooLongExpiresAndCountsItsFirstCompletion()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        std::shared_ptr<BackgroundTask> running;
        int expirations = 0;
        scheduler.registerTask(cleanup, [&](const std::shared_ptr<BackgroundTask> &task) {
            running = task;
            // The expiration handler holds its own shared_ptr to the task and completes it with
            // false.
            task->setExpirationHandler([&expirations, task] {
                ++expirations;
                task->setTaskCompleted(false);
            });
        });
        scheduler.submit({ cleanup, start });
        scheduler.runDueTasks();
        QVERIFY(running);
        // The limit is counted from the run's start; one millisecond short of it, nothing has
        // expired yet.
        clock.advance(BackgroundTaskScheduler::runDurationMilliseconds - 1);
        scheduler.runDueTasks();
        QCOMPARE(expirations, 0);
        clock.advance(1);
        scheduler.runDueTasks();
        // The repeated call shows that expiry fires only once.
        scheduler.runDueTasks();
        QCOMPARE(expirations, 1);
        // The work finishes later on its own; the expired completion stands.
        running->setTaskCompleted(true);
        QVERIFY(running->isCompleted());
        QVERIFY(!running->success());
    }

    void aCompletedRunNeverExpires()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        int expirations = 0;
        scheduler.registerTask(cleanup, [&](const std::shared_ptr<BackgroundTask> &task) {
            task->setExpirationHandler([&] { ++expirations; });
            task->setTaskCompleted(true);
        });
        scheduler.submit({ cleanup, start });
        scheduler.runDueTasks();
        // Twice the run duration passes with the task already completed.
        clock.advance(BackgroundTaskScheduler::runDurationMilliseconds * 2);
        scheduler.runDueTasks();
        QCOMPARE(expirations, 0);
    }

    void theTimerRunsADueRequest()
    {
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        int runs = 0;
        countRuns(scheduler, runs);
        // A date one second in the past is already due.
        scheduler.submit({ cleanup, start.addSecs(-1) });
        QCOMPARE(runs, 0); // not from inside submit
        // QTRY_COMPARE spins the event loop until the scheduler's timer has run the task, or until
        // its default timeout.
        QTRY_COMPARE(runs, 1);
    }

    void aThrowingHandlerIsContained()
    {
        // ConsoleCapture collects what the scheduler logs; exactly one line is expected, and it
        // carries the exception's message.
        ConsoleCapture capture;
        ManualClock clock(start);
        BackgroundTaskScheduler scheduler({ cleanup }, clock);
        std::shared_ptr<BackgroundTask> running;
        scheduler.registerTask(cleanup, [&](const std::shared_ptr<BackgroundTask> &task) {
            running = task;
            throw PlatformError(QStringLiteral("boom"));
        });
        scheduler.submit({ cleanup, start });
        scheduler.runDueTasks();
        // running was set before the throw, so it isn't null; the scheduler completed the task
        // unsuccessfully on the handler's behalf.
        QVERIFY(running->isCompleted());
        QVERIFY(!running->success());
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().contains(QLatin1String("boom")));
    }
};

QTEST_GUILESS_MAIN(TestBackgroundTaskScheduler)
#include "tst_backgroundtaskscheduler.moc"
