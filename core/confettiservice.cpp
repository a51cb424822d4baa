/*
 * Keeps an in-memory set of event ids that have already had confetti and decides whether an event
 * still qualifies. shouldShowConfetti reads the clock and the calendar. claimConfetti checks and
 * records in one step, so a second claim for the same event returns false. QML sees the set as
 * sorted id strings.
 */
#include "confettiservice.h"

#include "clock.h"
#include "qmlinstance.h"

ConfettiService::ConfettiService(const Clock &clock, const Calendar &calendar, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_calendar(calendar)
{
}

ConfettiService *ConfettiService::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<ConfettiService>::create(qmlEngine, jsEngine);
}

QStringList ConfettiService::confettiShownEventIds() const
{
    QStringList ids;
    ids.reserve(m_confettiShownEvents.size());
    for (const QUuid &id : m_confettiShownEvents)
        ids.append(uuidString(id));
    // Sorted so that QML gets a stable order, which the set's iteration order does not give.
    ids.sort();
    return ids;
}

void ConfettiService::insertConfettiShownEvent(const QUuid &eventId)
{
    // A duplicate emits nothing, so listeners hear only real additions.
    if (m_confettiShownEvents.contains(eventId))
        return;
    m_confettiShownEvents.insert(eventId);
    emit confettiShownEventsChanged();
}

void ConfettiService::insertConfettiShownEvent(const QString &eventId)
{
    const QUuid id(eventId);
    // A string that QUuid cannot parse gives a null id and is dropped.
    if (!id.isNull())
        insertConfettiShownEvent(id);
}

bool ConfettiService::claimConfetti(const EventValue &event)
{
    if (!shouldShowConfetti(event))
        return false;
    insertConfettiShownEvent(event.event().id);
    return true;
}

bool ConfettiService::shouldShowConfetti(const EventValue &event) const
{
    return event.isValid() && shouldShowConfetti(event.event());
}

bool ConfettiService::shouldShowConfetti(const Event &event) const
{
    const QDateTime now = m_clock.now();
    if (now < event.date)
        return false;
    const qint64 elapsedMs = event.date.msecsTo(now);
    // For example, an event at 23:00 yesterday checked at 08:00 today is on another day. It is 9
    // h, or 32,400,000 ms, old, which is within 86,400,000, so it counts as recent. An event two
    // days old does not.
    const bool recent
        = m_calendar.isSameDay(event.date, now) || (elapsedMs >= 0 && elapsedMs <= recentSeconds * 1000);
    if (!recent)
        return false;
    return !m_confettiShownEvents.contains(event.id);
}
