#pragma once

#include "calendar.h"
#include "event.h"
#include "notificationschedulerservice.h"

#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

class Clock;
class LiveActivityManager;
class NotificationPermissionService;
class UserDefaults;
class UserNotificationCenter;

// What the rest of the app calls about notifications: schedules an event's notifications once the
// user allows them, reschedules or cancels them when the event changes, keeps the event's live
// countdown in step, and acts on what the user does with a delivered notification.
//
// Main thread only. Asking for permission may wait for the user's answer in a dialog, so the
// scheduling operations finish through their completions (which may run before they return). Nothing
// here throws: failures are written to the console, as are payloads that cannot be read.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NotificationPermissionService *permissionService READ permissionService CONSTANT)
    Q_MOC_INCLUDE("notificationpermissionservice.h")

public:
    using Completion = std::function<void(bool succeeded)>;

    // `calendar` is the device's; `liveActivityManager` is the process's shared one in the app.
    NotificationService(UserNotificationCenter &notificationCenter, LiveActivityManager &liveActivityManager,
        const Clock &clock, Calendar calendar = Calendar(), QObject *parent = nullptr);
    ~NotificationService() override;

    NotificationPermissionService *permissionService() const { return m_permissionService; }
    NotificationSchedulerService &schedulerService() { return m_schedulerService; }
    LiveActivityManager &liveActivityManager() const { return m_liveActivityManager; }

    // False without permission (after asking, if it was never asked) or when a request was refused.
    void scheduleNotifications(const Event &event, ReminderOption option, Completion completion = {});
    void scheduleLiveActivityNotification(const Event &event, Completion completion = {});

    // A new event: removes whatever is pending for it, then schedules the live countdown offer, the
    // "starting now" notification and the chosen reminder.
    void scheduleAllNotifications(const Event &event, std::function<void()> done = {});
    // A changed event: reschedules only when its date or reminder option changed (or `previous` is
    // unknown), then brings a running live countdown up to date.
    void updateNotifications(const Event &event, const std::optional<Event> &previous = std::nullopt,
        std::function<void()> done = {});

    // Many events at once, as an import or a restore stores them: each new event as by
    // scheduleAllNotifications and each changed one (with its version from before) as by
    // updateNotifications, with one change of the pending requests for the lot. Without permission it
    // asks, as a single save does, and remembers the events: they are scheduled as soon as permission
    // is granted, in this run or a later one (see setOwedNotificationStore).
    void scheduleBatch(const QList<Event> &created, const QList<std::pair<Event, Event>> &updated);

    // The stored versions of the events with these ids; those no longer stored are left out. May
    // throw when the store cannot be read.
    using EventLookup = std::function<QList<Event>(const QList<QUuid> &ids)>;
    // Where the events a batch could not schedule yet are remembered across runs (not owned; it
    // outlives the service), and how their current versions are found when permission comes. Until
    // it is set they are remembered for this run only, and wait for a lookup.
    void setOwedNotificationStore(UserDefaults *defaults, EventLookup lookup);
    // Schedules what waits for permission, if it is granted; the app calls it at start, and it runs
    // whenever permission is granted later.
    void scheduleOwedNotifications();
    // The events whose notifications wait for permission.
    QList<QUuid> owedEventIds() const { return m_owed; }
    static constexpr const char *owedEventsKey = "notificationsAwaitingPermission";

    // A deleted or archived event: removes its notifications and ends its live countdown.
    void cancelNotifications(const Event &event);
    void cancelNotifications(const QUuid &eventId);

    // What the user did with a delivered notification: `actionIdentifier` is one of the offer's actions
    // or the centre's default action; `payload` is the notification's, from outside, unchecked.
    void handleNotificationAction(const QString &actionIdentifier, const QJsonObject &payload);
    void startLiveActivityFromNotification(const QJsonObject &payload);

    // The event a live countdown offer's payload describes; nothing unless every entry is there with
    // the right type and a valid value.
    std::optional<Event> eventFromPayload(const QJsonObject &payload) const;

private:
    void withPermission(std::function<void(bool granted)> next);
    void reschedule(const Event &event, std::function<void()> done);
    void updateRunningLiveActivity(const Event &event);
    void removePendingNotifications(const QUuid &eventId);
    void setOwed(const QList<QUuid> &ids);

    UserNotificationCenter &m_notificationCenter;
    const Clock &m_clock;
    NotificationPermissionService *m_permissionService;
    NotificationSchedulerService m_schedulerService;
    LiveActivityManager &m_liveActivityManager;
    UserDefaults *m_owedStore = nullptr;
    EventLookup m_lookup;
    QList<QUuid> m_owed;
};
