/*
 * Runs registered handlers for submitted background requests from one single-shot timer. submit()
 * queues a request for a permitted, registered identifier. runDueTasks() first expires running
 * tasks past their expiration date, then launches every due request as a BackgroundTask. After
 * each change, scheduleTimer() re-arms the timer for the earliest pending begin date or running
 * expiration.
 */
#include "backgroundtaskscheduler.h"

#include "console.h"
#include "platformerror.h"

#include <exception>
#include <utility>

void BackgroundTask::setTaskCompleted(bool success)
{
    // Only the first completion counts; later calls change nothing.
    if (m_completed)
        return;
    m_completed = true;
    m_success = success;
    // Handlers usually capture their task; letting go of it here breaks that cycle.
    m_expirationHandler = nullptr;
}

void BackgroundTask::expire()
{
    // A task expires at most once, and never after completing.
    if (m_completed || m_expired)
        return;
    m_expired = true;
    // Taken out first: the handler completes the task, which would otherwise destroy it mid-call.
    const auto handler = std::exchange(m_expirationHandler, nullptr);
    if (handler)
        handler();
}

BackgroundTaskScheduler::BackgroundTaskScheduler(
    QStringList permittedIdentifiers, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_permitted(std::move(permittedIdentifiers))
    , m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BackgroundTaskScheduler::runDueTasks);
}

bool BackgroundTaskScheduler::registerTask(const QString &identifier, LaunchHandler launchHandler)
{
    // Fails for an identifier that is not permitted, one already registered, or an empty handler;
    // the first handler stays.
    if (!m_permitted.contains(identifier) || m_handlers.contains(identifier) || !launchHandler)
        return false;
    m_handlers.insert(identifier, std::move(launchHandler));
    return true;
}

void BackgroundTaskScheduler::submit(const Request &request)
{
    if (!m_permitted.contains(request.identifier))
        throw PlatformError(QStringLiteral("The background task identifier \"%1\" is not permitted.")
                                .arg(request.identifier));
    if (!m_handlers.contains(request.identifier))
        throw PlatformError(QStringLiteral("No launch handler is registered for the background task \"%1\".")
                                .arg(request.identifier));
    // Keeps at most one pending request per identifier: a new submit replaces the older one.
    cancel(request.identifier);
    m_pending.append(request);
    scheduleTimer();
}

void BackgroundTaskScheduler::cancel(const QString &identifier)
{
    m_pending.removeIf([&](const Request &r) { return r.identifier == identifier; });
    scheduleTimer();
}

void BackgroundTaskScheduler::runDueTasks()
{
    const QDateTime now = m_clock.now();

    // Expire first: a handler launched below must not be expired in the same pass.
    const auto running = m_running;
    for (const auto &task : running) {
        if (!task->isCompleted() && task->expirationDate() <= now)
            task->expire();
    }
    // An expired task is dropped even if its handler never completed it.
    m_running.removeIf(
        [](const std::shared_ptr<BackgroundTask> &task) { return task->isCompleted() || task->isExpired(); });

    QList<Request> due;
    for (const Request &request : std::as_const(m_pending)) {
        // An invalid begin date means as soon as possible.
        if (!request.earliestBeginDate.isValid() || request.earliestBeginDate <= now)
            due.append(request);
    }
    // Removed before launching, so a handler that submits its identifier again queues a request
    // for a later pass instead of losing it here.
    m_pending.removeIf(
        [&](const Request &r) { return !r.earliestBeginDate.isValid() || r.earliestBeginDate <= now; });

    for (const Request &request : std::as_const(due)) {
        auto task
            = std::make_shared<BackgroundTask>(request.identifier, now.addMSecs(runDurationMilliseconds));
        m_running.append(task);
        // The handler runs from a timer: nothing it throws may escape into the event loop.
        try {
            m_handlers.value(request.identifier)(task);
        } catch (const std::exception &error) {
            console(QStringLiteral("❌ Background task %1 failed: %2")
                        .arg(request.identifier, QString::fromUtf8(error.what())));
            // A throwing handler leaves its task completed as failed.
            task->setTaskCompleted(false);
        }
    }
    scheduleTimer();
}

void BackgroundTaskScheduler::scheduleTimer()
{
    std::optional<QDateTime> next;
    for (const Request &request : std::as_const(m_pending)) {
        const QDateTime date
            = request.earliestBeginDate.isValid() ? request.earliestBeginDate : m_clock.now();
        if (!next || date < *next)
            next = date;
    }
    for (const auto &task : std::as_const(m_running)) {
        // Completed tasks need no wake-up; expired ones were already removed.
        if (!task->isCompleted() && (!next || task->expirationDate() < *next))
            next = task->expirationDate();
    }
    if (!next) {
        m_timer.stop();
        return;
    }
    m_timer.start(m_clock.timerInterval(*next));
}
