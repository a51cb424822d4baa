/*
 * Coordinates permission, scheduling and live countdowns for events. Scheduling first goes through
 * withPermission, which asks the permission service only when permission is not yet granted, and
 * then hands the event to the owned NotificationSchedulerService. Because the answer can come
 * later, callbacks capture a guarded pointer to this service. Events batched without permission
 * are recorded as owed ids, persisted through UserDefaults when a store is set, and scheduled by
 * scheduleOwedNotifications when the granted flag changes. A tap arrives in
 * handleNotificationAction, which rebuilds an event from the payload and starts a live countdown.
 */
#include "notificationservice.h"

#include "clock.h"
#include "console.h"
#include "jsonstring.h"
#include "liveactivitymanager.h"
#include "notificationpermissionservice.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"

#include <QPointer>

#include <cmath>

namespace {
// Dates a payload may carry: years 1 to 9999. Anything beyond is no date of an event, and keeps the
// conversion to milliseconds far from overflowing.
constexpr double earliestPayloadDate = -62135596800.0;
constexpr double latestPayloadDate = 253402300799.0;
} // namespace

NotificationService::NotificationService(UserNotificationCenter &notificationCenter,
    LiveActivityManager &liveActivityManager, const Clock &clock, Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_notificationCenter(notificationCenter)
    , m_clock(clock)
    , m_permissionService(new NotificationPermissionService(notificationCenter, this))
    , m_schedulerService(notificationCenter, clock, std::move(calendar))
    , m_liveActivityManager(liveActivityManager)
{
    // Settings → Enable, the onboarding, a single save's question, or a check that finds it granted.
    connect(m_permissionService, &NotificationPermissionService::isPermissionGrantedChanged, this,
        &NotificationService::scheduleOwedNotifications);
}

NotificationService::~NotificationService() = default;

void NotificationService::withPermission(std::function<void(bool)> next)
{
    // When permission is already granted, next runs before this returns. Otherwise it runs
    // whenever the centre answers.
    if (m_permissionService->isPermissionGranted()) {
        next(true);
        return;
    }
    m_permissionService->requestPermission(std::move(next));
}

void NotificationService::scheduleNotifications(
    const Event &event, ReminderOption option, Completion completion)
{
    QPointer<NotificationService> self(this);
    withPermission([self, event, option, completion = std::move(completion)](bool granted) {
        // If this service was destroyed before the answer, or permission was refused, nothing is
        // scheduled and completion gets false.
        const bool scheduled
            = self && granted && self->m_schedulerService.scheduleNotifications(event, option);
        if (completion)
            completion(scheduled);
    });
}

void NotificationService::scheduleLiveActivityNotification(const Event &event, Completion completion)
{
    QPointer<NotificationService> self(this);
    withPermission([self, event, completion = std::move(completion)](bool granted) {
        const bool scheduled
            = self && granted && self->m_schedulerService.scheduleLiveActivityNotification(event);
        if (completion)
            completion(scheduled);
    });
}

void NotificationService::scheduleAllNotifications(const Event &event, std::function<void()> done)
{
    reschedule(event, std::move(done));
}

void NotificationService::updateNotifications(
    const Event &event, const std::optional<Event> &previous, std::function<void()> done)
{
    QPointer<NotificationService> self(this);
    // The running countdown is updated whether or not the requests are rescheduled, so a change to
    // the title or color alone still reaches it.
    auto finish = [self, event, done = std::move(done)] {
        if (self)
            self->updateRunningLiveActivity(event);
        if (done)
            done();
    };
    // A matching date and reminder option mean the pending requests still fit, so nothing is
    // removed or added. With no previous version, the event is always rescheduled.
    if (previous && previous->date == event.date && previous->reminderOption == event.reminderOption) {
        finish();
        return;
    }
    reschedule(event, std::move(finish));
}

void NotificationService::reschedule(const Event &event, std::function<void()> done)
{
    // One after another, so a permission question asked by the first waits for its answer before the
    // next request is made. Their results are not reported.
    removePendingNotifications(event.id);
    QPointer<NotificationService> self(this);
    scheduleLiveActivityNotification(event, [self, event, done](bool) {
        if (!self) {
            if (done)
                done();
            return;
        }
        self->scheduleNotifications(event, ReminderOption::whenFinished, [self, event, done](bool) {
            // Only the day and week options need a third call. Other options end after the
            // whenFinished request.
            const bool withReminder = event.reminderOption == ReminderOption::oneDay
                || event.reminderOption == ReminderOption::oneWeek;
            if (!self || !withReminder) {
                if (done)
                    done();
                return;
            }
            self->scheduleNotifications(event, event.reminderOption, [done](bool) {
                if (done)
                    done();
            });
        });
    });
}

void NotificationService::scheduleBatch(
    const QList<Event> &created, const QList<std::pair<Event, Event>> &updated)
{
    // Created events are always rescheduled, while updated ones are rescheduled only when their
    // date or reminder option changed. If an event appears twice, rescheduleEvents keeps the last
    // version.
    QList<Event> rescheduled = created;
    for (const auto &[event, previous] : updated) {
        if (previous.date != event.date || previous.reminderOption != event.reminderOption)
            rescheduled.append(event);
    }
    if (!rescheduled.isEmpty()) {
        if (m_permissionService->isPermissionGranted()) {
            m_schedulerService.rescheduleEvents(rescheduled);
        } else {
            // Remembered before asking: the answer may come in a later run, or from the settings.
            QList<QUuid> owed = m_owed;
            // Example: owed [A] and rescheduled [A, B] give [A, B].
            for (const Event &event : std::as_const(rescheduled)) {
                if (!owed.contains(event.id))
                    owed.append(event.id);
            }
            setOwed(owed);
            // A grant reaches scheduleOwedNotifications through the permission flag.
            m_permissionService->requestPermission(nullptr);
        }
    }
    // A running live countdown follows its event whether or not notifications are allowed.
    for (const auto &[event, previous] : updated)
        updateRunningLiveActivity(event);
}

void NotificationService::setOwedNotificationStore(UserDefaults *defaults, EventLookup lookup)
{
    m_owedStore = defaults;
    m_lookup = std::move(lookup);
    QList<QUuid> owed = m_owed;
    // Ids already owed in memory come first, then those stored by an earlier run. Stored strings
    // that do not parse as a uuid are dropped. setOwed then writes the merged list back. This
    // method does not itself call scheduleOwedNotifications.
    if (m_owedStore) {
        for (const QString &text :
            m_owedStore->stringArrayValue(QLatin1String(owedEventsKey)).value_or(QStringList())) {
            const auto id = uuidFromString(text);
            if (id && !owed.contains(*id))
                owed.append(*id);
        }
    }
    setOwed(owed);
}

void NotificationService::scheduleOwedNotifications()
{
    // Without owed ids, a lookup or permission, the ids simply stay owed.
    if (m_owed.isEmpty() || !m_lookup || !m_permissionService->isPermissionGranted())
        return;
    QList<Event> found;
    try {
        found = m_lookup(m_owed);
    } catch (...) {
        return; // the store could not be read: they wait for the next grant or start
    }
    QList<Event> due;
    for (const Event &event : std::as_const(found)) {
        // An archived event has no notifications; one deleted since is not looked up at all.
        if (!event.isArchived)
            due.append(event);
    }
    if (!due.isEmpty() && !m_schedulerService.rescheduleEvents(due))
        return; // kept for the next grant or start; what was accepted stays scheduled
    // Archived events and ids the lookup did not return are cleared along with the rest.
    setOwed({});
}

void NotificationService::setOwed(const QList<QUuid> &ids)
{
    m_owed = ids;
    if (!m_owedStore)
        return;
    // An empty list removes the key instead of storing an empty array.
    if (ids.isEmpty()) {
        m_owedStore->remove(QLatin1String(owedEventsKey));
        return;
    }
    QStringList texts;
    for (const QUuid &id : ids)
        texts.append(uuidString(id));
    m_owedStore->setStringArray(QLatin1String(owedEventsKey), texts);
}

void NotificationService::updateRunningLiveActivity(const Event &event)
{
    // Only an event with a running countdown is touched. Errors from the manager are logged and
    // not passed on.
    if (!m_liveActivityManager.activity(event.id))
        return;
    try {
        m_liveActivityManager.updateLiveActivity(event);
        console(QStringLiteral("✅ Live Activity updated for event: ") + event.title);
    } catch (const AppError &error) {
        console(QStringLiteral("❌ Failed to update Live Activity: ") + error.localizedDescription());
    }
}

void NotificationService::removePendingNotifications(const QUuid &eventId)
{
    m_notificationCenter.removePendingRequests(
        NotificationSchedulerService::notificationIdentifiers(eventId));
}

void NotificationService::cancelNotifications(const Event &event)
{
    removePendingNotifications(event.id);
    // This overload logs when no countdown runs, while the id overload below stays silent.
    if (m_liveActivityManager.activity(event.id))
        m_liveActivityManager.endLiveActivity(event.id);
    else
        console(QStringLiteral("ℹ️ No active Live Activity found for event: ") + event.title);
}

void NotificationService::cancelNotifications(const QUuid &eventId)
{
    removePendingNotifications(eventId);
    if (m_liveActivityManager.activity(eventId))
        m_liveActivityManager.endLiveActivity(eventId);
}

void NotificationService::handleNotificationAction(
    const QString &actionIdentifier, const QJsonObject &payload)
{
    // These identifiers are compared against the scheduler's constants, which
    // registerNotificationCategories also registers.
    if (actionIdentifier == QLatin1String(NotificationSchedulerService::startLiveActivityActionIdentifier)) {
        startLiveActivityFromNotification(payload);
    } else if (actionIdentifier == QLatin1String(NotificationSchedulerService::dismissActionIdentifier)) {
        console(QStringLiteral("Dismissing notification"));
    } else if (actionIdentifier == QLatin1String(UserNotificationCenter::defaultActionIdentifier)) {
        // Tapping the offer itself starts the countdown; tapping a reminder only opens the app.
        if (payload.contains(QLatin1String(NotificationSchedulerService::eventIdKey)))
            startLiveActivityFromNotification(payload);
    } else {
        console(QStringLiteral("Unknown action identifier: ") + actionIdentifier);
    }
}

std::optional<Event> NotificationService::eventFromPayload(const QJsonObject &payload) const
{
    using S = NotificationSchedulerService;
    // Every field must be present with the right type: the id as parseable uuid text, the date as
    // a JSON number, and the color as a known raw value. Any miss gives nothing.
    const auto idText = jsonString(payload.value(QLatin1String(S::eventIdKey)));
    const auto id = idText ? uuidFromString(*idText) : std::nullopt;
    const auto title = jsonString(payload.value(QLatin1String(S::eventTitleKey)));
    const auto emoji = jsonString(payload.value(QLatin1String(S::eventEmojiKey)));
    const QJsonValue dateValue = payload.value(QLatin1String(S::eventDateKey));
    const auto colorText = jsonString(payload.value(QLatin1String(S::eventColorKey)));
    const auto color = colorText ? fromRawValue<EventColor>(*colorText) : std::nullopt;
    if (!id || !title || !emoji || !dateValue.isDouble() || !color)
        return std::nullopt;
    const double seconds = dateValue.toDouble();
    if (!std::isfinite(seconds) || seconds < earliestPayloadDate || seconds > latestPayloadDate)
        return std::nullopt;

    const QDateTime now = m_clock.now();
    Event event;
    event.id = *id;
    event.title = *title;
    event.emoji = *emoji;
    // Seconds are rounded to whole milliseconds: 1700000000.0004 seconds gives 1700000000000 ms.
    event.date = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
    event.color = *color;
    // Fields the payload does not carry get fixed values: a countdown with dynamic display, no
    // reminder, not archived, and both timestamps set to now.
    event.countMode = CountMode::countdown;
    event.timeDisplayMode = TimeDisplayMode::dynamic();
    event.reminderOption = ReminderOption::none;
    event.isArchived = false;
    event.savedDate = now;
    event.lastModified = now;
    return event;
}

void NotificationService::startLiveActivityFromNotification(const QJsonObject &payload)
{
    const auto event = eventFromPayload(payload);
    if (!event) {
        console(QStringLiteral("Invalid event data in notification"));
        return;
    }
    try {
        // Starting is left to the manager. An AppError it throws is logged, and the tap then has
        // no other effect.
        const LiveActivityManager::Activity activity = m_liveActivityManager.startLiveActivity(*event);
        console(QStringLiteral("   - Activity ID: ") + activity.id);
    } catch (const AppError &error) {
        console(QStringLiteral("❌ Failed to start Live Activity from notification: ")
            + error.localizedDescription());
    }
}
