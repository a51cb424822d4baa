#pragma once

#include "calendar.h"
#include "event.h"
#include "notificationrequest.h"

#include <QStringList>
#include <QUuid>

#include <optional>

class Clock;
class UserNotificationCenter;

// Turns an event into local notifications: a reminder a day or a week before, "starting now" at its
// date, and ten minutes before it an offer to start the live countdown. Asks for no permission; the
// notification service checks that first.
//
// Main thread only. The centre accepts or refuses each request at once; a refusal is written to the
// console and reported as false, and requests added before it stay.
class NotificationSchedulerService
{
public:
    static constexpr const char *liveActivityCategoryIdentifier = "LIVE_ACTIVITY_CATEGORY";
    static constexpr const char *startLiveActivityActionIdentifier = "START_LIVE_ACTIVITY";
    static constexpr const char *dismissActionIdentifier = "DISMISS";

    // Keys of the live countdown offer's payload.
    static constexpr const char *eventIdKey = "eventId";
    static constexpr const char *eventTitleKey = "eventTitle";
    static constexpr const char *eventEmojiKey = "eventEmoji";
    static constexpr const char *eventDateKey = "eventDate";
    static constexpr const char *eventColorKey = "eventColor";

    // The offer comes this many minutes before the event, at the first whole minute from then on, so
    // that the countdown it offers can start when it arrives.
    static constexpr int liveActivityLeadMinutes = 10;

    // `calendar` is the device's: triggers are its wall-clock minutes.
    NotificationSchedulerService(
        UserNotificationCenter &notificationCenter, const Clock &clock, Calendar calendar = Calendar());

    UserNotificationCenter &notificationCenter() const { return m_notificationCenter; }

    // Sets the centre's categories to exactly the live countdown offer's.
    void registerNotificationCategories();

    // True when every request made was accepted, or there was nothing to schedule.
    bool scheduleNotifications(const Event &event, ReminderOption option);
    bool scheduleLiveActivityNotification(const Event &event);

    // For many events at once (imports, restores): takes off everything pending for each event and adds
    // what scheduleLiveActivityNotification, scheduleNotifications with "When Finished" and, for "1 Day
    // Before" or "1 Week Before", scheduleNotifications with the event's option would, with the same
    // console lines, in one change of the centre's pending requests. Of several versions of one event
    // the last counts. True when every request was accepted.
    bool rescheduleEvents(const QList<Event> &events);

    // Everything that may be pending for an event, to remove it again: per option the reminder, then
    // the event-start notification, then the live countdown offer.
    static QStringList notificationIdentifiers(const QUuid &eventId);

    // "event_<id>_<kind>_<option>" with kind "event" or "reminder".
    static QString notificationIdentifier(const QUuid &eventId, const QString &kind, ReminderOption option);
    static QString liveActivityNotificationIdentifier(const QUuid &eventId);

private:
    // A request to add and what a refusal of it is logged after.
    struct Planned
    {
        NotificationRequest request;
        QString failurePrefix;
    };
    // What scheduleNotifications adds for the option.
    QList<Planned> plan(const Event &event, ReminderOption option) const;
    Planned eventStartNotification(const Event &event) const;
    // Nothing when its time has passed.
    std::optional<Planned> reminder(const Event &event, ReminderOption option) const;
    // Nothing, and a console line, when its time has passed.
    std::optional<Planned> liveActivityNotification(const Event &event) const;
    bool add(const Planned &planned);
    NotificationContent content(const Event &event, const QString &body) const;
    CalendarNotificationTrigger trigger(const QDateTime &instant) const;
    // The minute of the live countdown offer: the first whole minute not before `instant`.
    CalendarNotificationTrigger offerTrigger(const QDateTime &instant) const;

    UserNotificationCenter &m_notificationCenter;
    const Clock &m_clock;
    Calendar m_calendar;
};
