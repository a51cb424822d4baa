#include "backgroundtaskmanager.h"

#include "backgroundtaskscheduler.h"
#include "clock.h"
#include "console.h"
#include "liveactivitymanager.h"
#include "platformerror.h"

#include <QMetaObject>
#include <QPointer>

BackgroundTaskManager::BackgroundTaskManager(BackgroundTaskScheduler &scheduler, const Clock &clock,
    std::function<LiveActivityManager &()> liveActivityManager, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_clock(clock)
    , m_liveActivityManager(std::move(liveActivityManager))
{
}

void BackgroundTaskManager::registerBackgroundTasks()
{
    QPointer<BackgroundTaskManager> self(this);
    m_scheduler.registerTask(
        QLatin1String(liveActivityCleanupIdentifier), [self](const std::shared_ptr<BackgroundTask> &task) {
            if (self)
                self->handleLiveActivityCleanup(task);
            else
                task->setTaskCompleted(false);
        });
    // Nothing runs before a request exists, and each run only asks for the next: without a first
    // request here the clean-up would never run at all.
    scheduleLiveActivityCleanup();
}

void BackgroundTaskManager::scheduleLiveActivityCleanup()
{
    const BackgroundTaskScheduler::Request request {
        QLatin1String(liveActivityCleanupIdentifier),
        m_clock.now().addSecs(earliestBeginDelay),
    };
    try {
        m_scheduler.submit(request);
    } catch (const PlatformError &error) {
        console(QStringLiteral("❌ Could not schedule background task: ") + error.localizedDescription());
    }
}

void BackgroundTaskManager::handleLiveActivityCleanup(const std::shared_ptr<BackgroundTask> &task)
{
    // The task is handed in by reference from the handler; the expiration handler must not own it, or
    // the two would keep each other alive.
    std::weak_ptr<BackgroundTask> weakTask = task;
    task->setExpirationHandler([weakTask] {
        if (const auto expired = weakTask.lock())
            expired->setTaskCompleted(false);
    });
    // The live activity manager lives on the main thread: the clean-up runs there as a task of its own,
    // whichever thread the scheduler launched us on.
    QPointer<BackgroundTaskManager> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, task] {
            if (!self)
                return;
            self->m_liveActivityManager().cleanupExpiredActivities();
            task->setTaskCompleted(true);
            self->scheduleLiveActivityCleanup();
        },
        Qt::QueuedConnection);
}
