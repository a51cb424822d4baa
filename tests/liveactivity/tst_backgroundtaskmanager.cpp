#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "console.h"
#include "liveactivitymanager.h"
#include "manualclock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
const QString identifier = QStringLiteral("app.dayspark.liveactivity.cleanup");
} // namespace

class TestBackgroundTaskManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ActivityService> m_service;
    std::unique_ptr<LiveActivityManager> m_manager;
    int m_managerAsked = 0;

    std::unique_ptr<BackgroundTaskManager> makeTaskManager(BackgroundTaskScheduler &scheduler)
    {
        return std::make_unique<BackgroundTaskManager>(
            scheduler, *m_clock, [this]() -> LiveActivityManager & {
                ++m_managerAsked;
                return *m_manager;
            });
    }

    void addActivity(const QString &title, const QDateTime &endDate)
    {
        const CountdownAttributes::ContentState content { endDate, title, QStringLiteral("🎉"),
            QStringLiteral("red"), false, std::nullopt };
        m_service->request(CountdownAttributes { QUuid::createUuid() }.toJson(), content.toJson());
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_unique<ManualClock>(start);
        m_service = std::make_unique<ActivityService>(m_dir->path(), *m_clock);
        m_manager = std::make_unique<LiveActivityManager>(*m_service, *m_clock);
        QCoreApplication::processEvents();
        m_managerAsked = 0;
    }

    void cleanup()
    {
        m_manager.reset();
        m_service.reset();
    }

    void registeringSubmitsTheFirstRequest()
    {
        BackgroundTaskScheduler scheduler({ identifier }, *m_clock);
        auto tasks = makeTaskManager(scheduler);
        tasks->registerBackgroundTasks();
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        QCOMPARE(scheduler.pendingRequests().first().identifier, identifier);
        QCOMPARE(scheduler.pendingRequests().first().earliestBeginDate, start.addSecs(900));
        QCOMPARE(m_managerAsked, 0); // the manager is not needed before a run
    }

    void aRunEndsExpiredCountdownsCompletesAndAsksForTheNext()
    {
        BackgroundTaskScheduler scheduler({ identifier }, *m_clock);
        auto tasks = makeTaskManager(scheduler);
        tasks->registerBackgroundTasks();
        addActivity(QStringLiteral("stale"), start.addSecs(-3600));
        addActivity(QStringLiteral("fresh"), start.addSecs(600));

        m_clock->advance(899'999);
        scheduler.runDueTasks();
        QCOMPARE(m_service->activities().size(), 2); // not before its earliest begin

        std::shared_ptr<BackgroundTask> launched;
        m_clock->setNow(start.addSecs(900));
        ConsoleCapture capture;
        scheduler.runDueTasks();
        // The clean-up hops onto the main thread's event loop: nothing has happened yet.
        QCOMPARE(m_service->activities().size(), 2);
        QVERIFY(scheduler.pendingRequests().isEmpty());
        QTRY_COMPARE(m_service->activities().size(), 1);
        QCOMPARE(capture.lines(),
            QStringList { QStringLiteral("\uFFFD\uFFFD Cleaned up expired Live Activity for event: stale") });
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        QCOMPARE(scheduler.pendingRequests().first().earliestBeginDate, start.addSecs(1800));
        QCOMPARE(m_managerAsked, 1);
    }

    void aRunWithNothingExpiredCompletesWithSuccess()
    {
        BackgroundTaskScheduler scheduler({ identifier }, *m_clock);
        auto tasks = makeTaskManager(scheduler);
        std::shared_ptr<BackgroundTask> launched;
        // The manager's own handler, watched from outside.
        scheduler.registerTask(identifier, [&](const std::shared_ptr<BackgroundTask> &task) {
            launched = task;
            tasks->handleLiveActivityCleanup(task);
        });
        addActivity(QStringLiteral("recent"), start.addSecs(-60));
        tasks->scheduleLiveActivityCleanup();
        m_clock->setNow(start.addSecs(900));
        ConsoleCapture capture;
        scheduler.runDueTasks();
        QVERIFY(launched);
        QVERIFY(!launched->isCompleted());
        QTRY_VERIFY(launched->isCompleted());
        QVERIFY(launched->success());
        QVERIFY(capture.lines().isEmpty());
        QCOMPARE(m_service->activities().size(), 1);
        QCOMPARE(scheduler.pendingRequests().size(), 1);
    }

    void anExpiredRunCompletesWithoutSuccessAndTheCleanupStillFinishes()
    {
        BackgroundTaskScheduler scheduler({ identifier }, *m_clock);
        auto tasks = makeTaskManager(scheduler);
        std::shared_ptr<BackgroundTask> launched;
        scheduler.registerTask(identifier, [&](const std::shared_ptr<BackgroundTask> &task) {
            launched = task;
            tasks->handleLiveActivityCleanup(task);
        });
        addActivity(QStringLiteral("stale"), start.addSecs(-3600));
        tasks->scheduleLiveActivityCleanup();
        m_clock->setNow(start.addSecs(900));
        scheduler.runDueTasks();
        // The run's time is up before the event loop gets to the clean-up.
        m_clock->advance(BackgroundTaskScheduler::runDurationMilliseconds);
        scheduler.runDueTasks();
        QVERIFY(launched->isCompleted());
        QVERIFY(!launched->success());
        // The clean-up still runs and asks for the next run; the task keeps its first completion.
        QTRY_VERIFY(m_service->activities().isEmpty());
        QCOMPARE(scheduler.pendingRequests().size(), 1);
        QVERIFY(!launched->success());
    }

    void aRefusedSubmissionIsLoggedOnce()
    {
        BackgroundTaskScheduler scheduler({}, *m_clock); // the identifier is not permitted
        auto tasks = makeTaskManager(scheduler);
        ConsoleCapture capture;
        tasks->registerBackgroundTasks();
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("❌ Could not schedule background task: ")));
        QVERIFY(scheduler.pendingRequests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundTaskManager)
#include "tst_backgroundtaskmanager.moc"
