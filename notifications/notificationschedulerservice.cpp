/*
 * Builds notification requests for an event and hands them to the notification centre. plan()
 * chooses which requests an option needs. reminder(), eventStartNotification() and
 * liveActivityNotification() compute each request's identifier, content and calendar trigger.
 * add() or rescheduleEvents() submits them and logs each refusal after the prefix in its Planned
 * entry. Identifiers are derived from event id, kind and option, so notificationIdentifiers() can
 * list all of them for removal. The injected Clock and Calendar decide both whether a time has
 * passed and which wall-clock minute a trigger names.
 */
#include "notificationschedulerservice.h"

#include "clock.h"
#include "console.h"
#include "platformerror.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// The day and week options have their own text. none and whenFinished fall through to the
// "starting now" text, which the event-start notification also uses.
QString body(ReminderOption option)
{
    switch (option) {
    case ReminderOption::oneDay:
        return QCoreApplication::translate(
            "NotificationSchedulerService", "1 day left before the event starts!");
    case ReminderOption::oneWeek:
        return QCoreApplication::translate(
            "NotificationSchedulerService", "1 week left before the event starts!");
    case ReminderOption::none:
    case ReminderOption::whenFinished:
        break;
    }
    return QCoreApplication::translate("NotificationSchedulerService", "Event starting now!");
}
} // namespace

NotificationSchedulerService::NotificationSchedulerService(
    UserNotificationCenter &notificationCenter, const Clock &clock, Calendar calendar)
    : m_notificationCenter(notificationCenter)
    , m_clock(clock)
    , m_calendar(std::move(calendar))
{
}

// The start action brings the app to the foreground and dismiss is marked destructive. The
// notification service's handleNotificationAction matches these same identifiers when a tap
// arrives.
void NotificationSchedulerService::registerNotificationCategories()
{
    const NotificationAction start {
        QLatin1String(startLiveActivityActionIdentifier),
        QCoreApplication::translate("NotificationSchedulerService", "Start Live Countdown"),
        NotificationAction::Option::foreground,
    };
    const NotificationAction dismiss {
        QLatin1String(dismissActionIdentifier),
        QCoreApplication::translate("NotificationSchedulerService", "Dismiss"),
        NotificationAction::Option::destructive,
    };
    m_notificationCenter.setNotificationCategories(
        { { QLatin1String(liveActivityCategoryIdentifier), { start, dismiss } } });
    console(QStringLiteral("✅ Notification categories registered"));
}

bool NotificationSchedulerService::scheduleNotifications(const Event &event, ReminderOption option)
{
    // Each is attempted: a refused first request does not hold back the second.
    bool all = true;
    // add() sits before the && so it is still called once all is already false.
    for (const Planned &planned : plan(event, option))
        all = add(planned) && all;
    return all;
}

QList<NotificationSchedulerService::Planned> NotificationSchedulerService::plan(
    const Event &event, ReminderOption option) const
{
    QList<Planned> planned;
    // Only the day and week options add the event-start notification. whenFinished adds just the
    // reminder, whose fire time is the event date itself, and none adds nothing.
    if (option == ReminderOption::oneDay || option == ReminderOption::oneWeek)
        planned.append(eventStartNotification(event));
    if (option != ReminderOption::none) {
        if (auto request = reminder(event, option))
            planned.append(*request);
    }
    return planned;
}

// The identifier takes the event's stored reminderOption, not the option being planned.
// notificationIdentifiers() includes the event kind for oneDay, oneWeek and whenFinished.
NotificationSchedulerService::Planned NotificationSchedulerService::eventStartNotification(
    const Event &event) const
{
    // Added even when the date has passed: the centre never fires a trigger in the past.
    return {
        {
            notificationIdentifier(event.id, QStringLiteral("event"), event.reminderOption),
            content(event, body(ReminderOption::whenFinished)),
            trigger(event.date),
        },
        QStringLiteral("Error scheduling notification: "),
    };
}

std::optional<NotificationSchedulerService::Planned> NotificationSchedulerService::reminder(
    const Event &event, ReminderOption option) const
{
    // Example: an event on the 10th at 09:00 with oneWeek fires on the 3rd at 09:00 by the
    // calendar. whenFinished keeps the event date unchanged.
    QDateTime fire = event.date;
    if (option == ReminderOption::oneDay)
        fire = m_calendar.adding(event.date, Calendar::Unit::day, -1);
    else if (option == ReminderOption::oneWeek)
        fire = m_calendar.adding(event.date, Calendar::Unit::day, -7);
    // A fire time equal to now counts as passed, so no reminder is planned for it.
    if (fire <= m_clock.now())
        return std::nullopt;
    return Planned {
        {
            notificationIdentifier(event.id, QStringLiteral("reminder"), option),
            content(event, body(option)),
            trigger(fire),
        },
        QStringLiteral("Error scheduling notification: "),
    };
}

bool NotificationSchedulerService::scheduleLiveActivityNotification(const Event &event)
{
    const auto planned = liveActivityNotification(event);
    // A passed offer time counts as success and returns true without contacting the centre.
    return !planned || add(*planned);
}

std::optional<NotificationSchedulerService::Planned> NotificationSchedulerService::liveActivityNotification(
    const Event &event) const
{
    // An event at 09:00:30 gives 08:50:30 here, and offerTrigger then moves it to 08:51.
    const QDateTime fire = m_calendar.adding(event.date, Calendar::Unit::minute, -liveActivityLeadMinutes);
    if (fire <= m_clock.now()) {
        console(
            QStringLiteral("Live Activity notification time has already passed for event: ") + event.title);
        return std::nullopt;
    }
    NotificationRequest request {
        liveActivityNotificationIdentifier(event.id),
        content(event,
            QCoreApplication::translate(
                "NotificationSchedulerService", "Start Live Countdown to track your event in real-time!")),
        offerTrigger(fire),
    };
    request.content.categoryIdentifier = QLatin1String(liveActivityCategoryIdentifier);
    // eventFromPayload in the notification service reads these back: the id as text, the date as
    // seconds since the epoch in a double, and the color by its raw value.
    request.content.userInfo = QJsonObject {
        { QLatin1String(eventIdKey), event.idString() },
        { QLatin1String(eventTitleKey), event.title },
        { QLatin1String(eventEmojiKey), event.emoji },
        { QLatin1String(eventDateKey), double(event.date.toMSecsSinceEpoch()) / 1000.0 },
        { QLatin1String(eventColorKey), rawValue(event.color) },
    };
    return Planned { request, QStringLiteral("Error scheduling Live Activity notification: ") };
}

bool NotificationSchedulerService::rescheduleEvents(const QList<Event> &events)
{
    // Rescheduling an event takes off all it had, so only its last version leaves anything behind.
    QHash<QUuid, qsizetype> last;
    // Inserting an id again overwrites its index, so each id maps to its last position. For ids A,
    // B, A the map holds A at 2 and B at 1, and index 0 is skipped.
    for (qsizetype i = 0; i < events.size(); ++i)
        last.insert(events.at(i).id, i);

    QStringList identifiers;
    QList<Planned> planned;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const Event &event = events.at(i);
        if (last.value(event.id) != i)
            continue;
        // Every identifier the event may have pending is removed, not only those planned now, so
        // reminders left from another option go too.
        identifiers.append(notificationIdentifiers(event.id));
        if (auto offer = liveActivityNotification(event))
            planned.append(*offer);
        planned.append(plan(event, ReminderOption::whenFinished));
        if (event.reminderOption == ReminderOption::oneDay || event.reminderOption == ReminderOption::oneWeek)
            planned.append(plan(event, event.reminderOption));
    }
    QList<NotificationRequest> requests;
    requests.reserve(planned.size());
    // planned and requests stay aligned by index, which the refusal loop below relies on.
    for (const Planned &p : std::as_const(planned))
        requests.append(p.request);

    QStringList refused;
    try {
        // Each entry of refused is read as the outcome of the request at the same index, with
        // empty meaning accepted. A thrown PlatformError fails the whole change and returns false
        // at once.
        refused = m_notificationCenter.replacePendingRequests(identifiers, requests);
    } catch (const PlatformError &error) {
        console(QStringLiteral("Error scheduling notification: ") + error.localizedDescription());
        return false;
    }
    bool all = true;
    for (qsizetype i = 0; i < refused.size(); ++i) {
        if (refused.at(i).isEmpty())
            continue;
        console(planned.at(i).failurePrefix + refused.at(i));
        all = false;
    }
    return all;
}

bool NotificationSchedulerService::add(const Planned &planned)
{
    try {
        m_notificationCenter.add(planned.request);
    } catch (const PlatformError &error) {
        console(planned.failurePrefix + error.localizedDescription());
        return false;
    }
    return true;
}

NotificationContent NotificationSchedulerService::content(const Event &event, const QString &body) const
{
    NotificationContent content;
    // An emoji "🎉" and a title "Launch" give the title "🎉 Launch".
    content.title = event.emoji + QLatin1Char(' ') + event.title;
    content.body = body;
    content.sound = true;
    return content;
}

CalendarNotificationTrigger NotificationSchedulerService::trigger(const QDateTime &instant) const
{
    // Seconds are dropped: the notification fires at the start of the minute holding the instant.
    const Calendar::Components c = m_calendar.components(instant);
    // Only year through minute reach the trigger, read in the calendar's time zone, so 09:00:45
    // and 09:00:00 give the same trigger.
    return { c.year, c.month, c.day, c.hour, c.minute };
}

CalendarNotificationTrigger NotificationSchedulerService::offerTrigger(const QDateTime &instant) const
{
    // A countdown starts no earlier than ten minutes before its event, so an offer that came at the
    // start of its minute, up to a minute early, could not be acted on. It comes at the start of the
    // next minute instead, unless the instant is a whole minute itself.
    const Calendar::Components c = m_calendar.components(instant);
    // Both the seconds field and the milliseconds must be zero. 08:50:00.500 is not whole, so 60
    // seconds are added and the trigger is 08:51.
    const bool wholeMinute = c.second == 0 && instant.toMSecsSinceEpoch() % 1000 == 0;
    return trigger(wholeMinute ? instant : m_calendar.adding(instant, Calendar::Unit::second, 60 - c.second));
}

QStringList NotificationSchedulerService::notificationIdentifiers(const QUuid &eventId)
{
    QStringList identifiers;
    // Yields seven identifiers: a reminder and an event identifier for each of the three options,
    // then the offer.
    for (ReminderOption option :
        { ReminderOption::oneDay, ReminderOption::oneWeek, ReminderOption::whenFinished }) {
        identifiers.append(notificationIdentifier(eventId, QStringLiteral("reminder"), option));
        identifiers.append(notificationIdentifier(eventId, QStringLiteral("event"), option));
    }
    identifiers.append(liveActivityNotificationIdentifier(eventId));
    return identifiers;
}

QString NotificationSchedulerService::notificationIdentifier(
    const QUuid &eventId, const QString &kind, ReminderOption option)
{
    // The text comes from uuidString and rawValue. If either changes, the identifiers of requests
    // already pending no longer match what removal lists.
    return QStringLiteral("event_%1_%2_%3").arg(uuidString(eventId), kind, rawValue(option));
}

QString NotificationSchedulerService::liveActivityNotificationIdentifier(const QUuid &eventId)
{
    return QStringLiteral("liveActivity_") + uuidString(eventId);
}
