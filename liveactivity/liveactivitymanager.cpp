/*
 * Manages the app's live countdowns on top of the activity service, reading the service's list
 * afresh for every decision. Starting checks permission, the ten-minute window, the cap and
 * duplicates before it requests. Updating refreshes the countdown, completes it once its time has
 * passed, or ends it when the event moved too far away. Completing queues a delayed end, sorted by
 * due time, and one single-shot timer armed for the earliest entry ends those countdowns when
 * their time on screen runs out. Starts, ends and clean-ups recount the list and signal only a
 * change in count.
 */
#include "liveactivitymanager.h"

#include "clock.h"
#include "console.h"
#include "platformerror.h"

#include <QMetaObject>

#include <algorithm>

namespace {
CountdownAttributes::ContentState countingDownState(const Event &event)
{
    return { event.date.toUTC(), event.title, event.emoji, rawValue(event.color), false, std::nullopt };
}
} // namespace

LiveActivityManager::LiveActivityManager(ActivityService &service, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_clock(clock)
{
    // Single-shot because each run re-arms it for whichever end is now first; precise, so a
    // completed countdown is not held noticeably past its retention.
    m_delayedEndTimer.setSingleShot(true);
    m_delayedEndTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_delayedEndTimer, &QTimer::timeout, this, &LiveActivityManager::runDueDelayedEnds);

    // Read only here, so a later change of the user's setting is not seen by this manager.
    m_isLiveActivityEnabled = m_service.areActivitiesEnabled();
    // Queued, so the first clean-up runs only after construction has finished and the event loop
    // is running.
    scheduleCleanupTask();
}

QList<LiveActivityManager::Activity> LiveActivityManager::activities() const
{
    QList<Activity> result;
    for (const ActivityService::Activity &activity : m_service.activities()) {
        // An entry whose attributes or content do not parse is skipped rather than failing the
        // whole list.
        const auto attributes = CountdownAttributes::fromJson(activity.attributes);
        const auto content = CountdownAttributes::ContentState::fromJson(activity.content);
        if (attributes && content)
            result.append({ activity.id, *attributes, *content });
    }
    return result;
}

std::optional<LiveActivityManager::Activity> LiveActivityManager::activity(const QUuid &eventId) const
{
    const QList<Activity> list = activities();
    const auto it = std::find_if(
        list.cbegin(), list.cend(), [&](const Activity &a) { return a.attributes.eventID == eventId; });
    if (it == list.cend())
        return std::nullopt;
    return *it;
}

LiveActivityManager::Activity LiveActivityManager::startLiveActivity(const Event &event)
{
    console(QStringLiteral("🔍 Starting Live Activity for event: ") + event.title);
    if (!m_isLiveActivityEnabled)
        throw LiveActivityError::permissionsDisabled();
    // An event 9 minutes away gives 540000, inside the window; one already started gives zero or
    // less and is refused with the same error.
    const qint64 untilEvent = m_clock.now().msecsTo(event.date);
    if (untilEvent <= 0 || untilEvent > startWindowMilliseconds)
        throw LiveActivityError::eventTooFarAway();
    const QList<Activity> current = activities();
    // With three running, a fourth is refused before the service is asked.
    if (current.size() >= maxConcurrentActivities)
        throw LiveActivityError::maxActivitiesReached();
    if (std::any_of(current.cbegin(), current.cend(),
            [&](const Activity &a) { return a.attributes.eventID == event.id; }))
        throw LiveActivityError::activityAlreadyExists();

    const CountdownAttributes attributes { event.id };
    const CountdownAttributes::ContentState content = countingDownState(event);
    QString id;
    try {
        id = m_service.request(attributes.toJson(), content.toJson());
    } catch (const PlatformError &error) {
        console(QStringLiteral("❌ Failed to start Live Activity: ") + error.localizedDescription());
        throw LiveActivityError::systemError(error.localizedDescription());
    }
    // Recounted only after a successful request, so the count signal includes the new countdown.
    countActivities();
    return { id, attributes, content };
}

void LiveActivityManager::updateLiveActivity(const Event &event)
{
    const auto current = activity(event.id);
    if (!current)
        throw LiveActivityError::activityNotFound();
    const qint64 untilEvent = m_clock.now().msecsTo(event.date);
    if (untilEvent > startWindowMilliseconds) {
        // The event moved further away than a countdown may run: it loses its countdown.
        endLiveActivity(event.id);
        throw LiveActivityError::eventTooFarAway();
    }
    // Once the event time has come, an update becomes a completion, which also plans the delayed
    // end.
    if (untilEvent <= 0) {
        if (const QString error = complete(*current, event); !error.isEmpty())
            throw LiveActivityError::systemError(error);
        return;
    }
    if (const QString error = m_service.update(current->id, countingDownState(event).toJson());
        !error.isEmpty())
        throw LiveActivityError::systemError(error);
}

bool LiveActivityManager::markLiveActivityCompleted(const Event &event)
{
    const auto current = activity(event.id);
    // A missing countdown counts as success: there is nothing left that could show the old state.
    return !current || complete(*current, event).isEmpty();
}

QString LiveActivityManager::complete(const Activity &current, const Event &event)
{
    // One clock reading serves as both the shown completion time and the start of the retention,
    // so the two agree.
    const QDateTime now = m_clock.now().toUTC();
    CountdownAttributes::ContentState completed = countingDownState(event);
    completed.isCompleted = true;
    completed.completionTime = now;
    // Nothing changed on screen, so there is nothing to announce and no end to plan; the next update
    // or the clean-up tries again.
    if (const QString error = m_service.update(current.id, completed.toJson()); !error.isEmpty())
        return error;
    console(QStringLiteral("✅ Live Activity updated to completion state for: ") + event.title);

    // Never cancelled: completing twice ends twice, and the second end finds nothing.
    const auto retention = qint64(completionRetentionDuration * 1000);
    // Completing at a given moment queues an end due 1800 × 1000 = 1800000 ms later.
    m_delayedEnds.append({ now.addMSecs(retention), event.id });
    // Keeping the queue sorted means the timer only needs the first entry; equal due times keep
    // their order of arrival.
    std::stable_sort(m_delayedEnds.begin(), m_delayedEnds.end(),
        [](const DelayedEnd &a, const DelayedEnd &b) { return a.due < b.due; });
    scheduleDelayedEndTimer();
    return {};
}

bool LiveActivityManager::endLiveActivity(const QUuid &eventId)
{
    const auto current = activity(eventId);
    // Already gone counts as success: the user or the system ended it.
    if (!current) {
        console(QStringLiteral("⚠️ No active Live Activity found for event ID: ") + uuidString(eventId));
        return true;
    }
    // The last content is sent unchanged with immediate dismissal, so the countdown leaves the
    // screen at once.
    const QString error
        = m_service.end(current->id, current->content.toJson(), ActivityService::DismissalPolicy::immediate);
    if (error.isEmpty())
        console(QStringLiteral("✅ Live Activity ended for event ID: ") + uuidString(eventId));
    // Recounted even when the end failed, since only the service's list tells what is running.
    countActivities();
    return error.isEmpty();
}

void LiveActivityManager::cleanupExpiredActivities()
{
    // endDate.msecsTo(now) is how long ago the event was: an event 31 minutes past gives 1860000
    // ms, over the retention, and is ended; events still ahead give negative values and stay.
    const QDateTime now = m_clock.now();
    const auto retention = qint64(completionRetentionDuration * 1000);
    for (const Activity &activity : activities()) {
        // Strictly more: a countdown whose event is exactly half an hour past stays.
        if (activity.content.endDate.msecsTo(now) <= retention)
            continue;
        const QString error = m_service.end(
            activity.id, activity.content.toJson(), ActivityService::DismissalPolicy::immediate);
        if (error.isEmpty())
            console(QStringLiteral("\uFFFD\uFFFD Cleaned up expired Live Activity for event: ")
                + activity.content.title);
    }
    countActivities();
}

QList<QDateTime> LiveActivityManager::pendingDelayedEnds() const
{
    QList<QDateTime> dates;
    for (const DelayedEnd &end : m_delayedEnds)
        dates.append(end.due);
    return dates;
}

void LiveActivityManager::runDueDelayedEnds()
{
    const QDateTime now = m_clock.now();
    QList<QUuid> due;
    // Due entries leave the queue before any end runs, so an end that fails is not retried by the
    // timer.
    m_delayedEnds.removeIf([&](const DelayedEnd &end) {
        if (end.due > now)
            return false;
        due.append(end.eventId);
        return true;
    });
    for (const QUuid &eventId : std::as_const(due))
        endLiveActivity(eventId);
    // Re-arms for the earliest remaining entry, or stops when none is left.
    scheduleDelayedEndTimer();
}

void LiveActivityManager::handleAppDidBecomeActive()
{
    scheduleCleanupTask();
}

void LiveActivityManager::countActivities()
{
    const auto count = int(activities().size());
    // Repeated recounts with an unchanged number stay silent.
    if (count == m_activeActivitiesCount)
        return;
    m_activeActivitiesCount = count;
    emit activeActivitiesCountChanged();
}

void LiveActivityManager::scheduleCleanupTask()
{
    // From the event loop, as a task of its own: whoever asked carries on first.
    QMetaObject::invokeMethod(this, &LiveActivityManager::cleanupExpiredActivities, Qt::QueuedConnection);
}

void LiveActivityManager::scheduleDelayedEndTimer()
{
    if (m_delayedEnds.isEmpty()) {
        m_delayedEndTimer.stop();
        return;
    }
    // The queue is sorted, so first() is the earliest due time; the clock turns it into the
    // timer's interval.
    m_delayedEndTimer.start(m_clock.timerInterval(m_delayedEnds.first().due));
}
