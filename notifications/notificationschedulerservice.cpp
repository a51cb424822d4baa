#include "notificationschedulerservice.h"

#include "clock.h"
#include "console.h"
#include "platformerror.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>

namespace {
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
    switch (option) {
    case ReminderOption::none:
        return true;
    case ReminderOption::oneDay:
    case ReminderOption::oneWeek: {
        // Both are attempted: a refused first request does not hold back the second.
        const bool eventStart = scheduleEventStartNotification(event);
        const bool reminder = scheduleReminder(event, option);
        return eventStart && reminder;
    }
    case ReminderOption::whenFinished:
        return scheduleReminder(event, option);
    }
    return true;
}

bool NotificationSchedulerService::scheduleEventStartNotification(const Event &event)
{
    // Added even when the date has passed: the centre never fires a trigger in the past.
    const NotificationRequest request {
        notificationIdentifier(event.id, QStringLiteral("event"), event.reminderOption),
        content(event, body(ReminderOption::whenFinished)),
        trigger(event.date),
    };
    return add(request, QStringLiteral("Error scheduling notification: "));
}

bool NotificationSchedulerService::scheduleReminder(const Event &event, ReminderOption option)
{
    QDateTime fire = event.date;
    if (option == ReminderOption::oneDay)
        fire = m_calendar.adding(event.date, Calendar::Unit::day, -1);
    else if (option == ReminderOption::oneWeek)
        fire = m_calendar.adding(event.date, Calendar::Unit::day, -7);
    if (fire <= m_clock.now())
        return true;
    const NotificationRequest request {
        notificationIdentifier(event.id, QStringLiteral("reminder"), option),
        content(event, body(option)),
        trigger(fire),
    };
    return add(request, QStringLiteral("Error scheduling notification: "));
}

bool NotificationSchedulerService::scheduleLiveActivityNotification(const Event &event)
{
    const QDateTime fire = m_calendar.adding(event.date, Calendar::Unit::minute, -liveActivityLeadMinutes);
    if (fire <= m_clock.now()) {
        console(
            QStringLiteral("Live Activity notification time has already passed for event: ") + event.title);
        return true;
    }
    NotificationRequest request {
        liveActivityNotificationIdentifier(event.id),
        content(event,
            QCoreApplication::translate(
                "NotificationSchedulerService", "Start Live Countdown to track your event in real-time!")),
        offerTrigger(fire),
    };
    request.content.categoryIdentifier = QLatin1String(liveActivityCategoryIdentifier);
    request.content.userInfo = QJsonObject {
        { QLatin1String(eventIdKey), event.idString() },
        { QLatin1String(eventTitleKey), event.title },
        { QLatin1String(eventEmojiKey), event.emoji },
        { QLatin1String(eventDateKey), double(event.date.toMSecsSinceEpoch()) / 1000.0 },
        { QLatin1String(eventColorKey), rawValue(event.color) },
    };
    return add(request, QStringLiteral("Error scheduling Live Activity notification: "));
}

bool NotificationSchedulerService::add(const NotificationRequest &request, const QString &failurePrefix)
{
    try {
        m_notificationCenter.add(request);
    } catch (const PlatformError &error) {
        console(failurePrefix + error.localizedDescription());
        return false;
    }
    return true;
}

NotificationContent NotificationSchedulerService::content(const Event &event, const QString &body) const
{
    NotificationContent content;
    content.title = event.emoji + QLatin1Char(' ') + event.title;
    content.body = body;
    content.sound = true;
    return content;
}

CalendarNotificationTrigger NotificationSchedulerService::trigger(const QDateTime &instant) const
{
    // Seconds are dropped: the notification fires at the start of the minute holding the instant.
    const Calendar::Components c = m_calendar.components(instant);
    return { c.year, c.month, c.day, c.hour, c.minute };
}

CalendarNotificationTrigger NotificationSchedulerService::offerTrigger(const QDateTime &instant) const
{
    // A countdown starts no earlier than ten minutes before its event, so an offer that came at the
    // start of its minute, up to a minute early, could not be acted on. It comes at the start of the
    // next minute instead, unless the instant is a whole minute itself.
    const Calendar::Components c = m_calendar.components(instant);
    const bool wholeMinute = c.second == 0 && instant.toMSecsSinceEpoch() % 1000 == 0;
    return trigger(wholeMinute ? instant : m_calendar.adding(instant, Calendar::Unit::second, 60 - c.second));
}

QStringList NotificationSchedulerService::notificationIdentifiers(const QUuid &eventId)
{
    QStringList identifiers;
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
    return QStringLiteral("event_%1_%2_%3").arg(uuidString(eventId), kind, rawValue(option));
}

QString NotificationSchedulerService::liveActivityNotificationIdentifier(const QUuid &eventId)
{
    return QStringLiteral("liveActivity_") + uuidString(eventId);
}
