#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class BackgroundTask;
class BackgroundTaskScheduler;
class Clock;
class LiveActivityManager;

// Owns the background run that ends expired live countdowns when the app is not in front. Each run
// asks for the next one; registering also asks for the first, so the clean-up recurs about every
// 15 minutes or later from the program's start on.
class BackgroundTaskManager : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *liveActivityCleanupIdentifier = "app.dayspark.liveactivity.cleanup";
    // The earliest start of a run after its request, in seconds.
    static constexpr qint64 earliestBeginDelay = 900;

    // `liveActivityManager` is asked for only when a run needs it, so a program that never runs the
    // clean-up never creates the manager.
    BackgroundTaskManager(BackgroundTaskScheduler &scheduler, const Clock &clock,
        std::function<LiveActivityManager &()> liveActivityManager, QObject *parent = nullptr);

    // Once per program start, before any run can be delivered: registers the launch handler and
    // submits the first request.
    void registerBackgroundTasks();
    // Submits a request for the next run; a refusal is written to the console and not retried.
    void scheduleLiveActivityCleanup();
    // The launch handler's work.
    void handleLiveActivityCleanup(const std::shared_ptr<BackgroundTask> &task);

private:
    BackgroundTaskScheduler &m_scheduler;
    const Clock &m_clock;
    std::function<LiveActivityManager &()> m_liveActivityManager;
};
