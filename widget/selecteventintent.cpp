/*
 * Implements the widget's configuration types. An entity is built from an event's id text, title
 * and emoji, and the intent supplies translated titles and a summary. The query calls its fetch
 * function on every request, so each answer reflects the store at that moment.
 */
#include "selecteventintent.h"

#include <QCoreApplication>

SelectEventIntentAppEntity SelectEventIntentAppEntity::fromEvent(const Event &event)
{
    // idString() is the same text that entities() matches identifiers against.
    return { event.idString(), event.title, event.emoji };
}

QString SelectEventIntentAppEntity::typeDisplayName()
{
    return QCoreApplication::translate("SelectEventIntentAppEntity", "Event");
}

QString SelectEventIntentAppEntity::displayRepresentation() const
{
    // An empty emoji still leaves a leading space.
    return emoji + QLatin1Char(' ') + title;
}

QString SelectEventIntent::title()
{
    return QCoreApplication::translate("SelectEventIntent", "Select Event");
}

QString SelectEventIntent::eventParameterTitle()
{
    return QCoreApplication::translate("SelectEventIntent", "Event");
}

QString SelectEventIntent::parameterSummary() const
{
    if (!event)
        return QCoreApplication::translate("SelectEventIntent", "Show");
    return QCoreApplication::translate("SelectEventIntent", "Show %1").arg(event->displayRepresentation());
}

SelectEventIntentAppEntityQuery::SelectEventIntentAppEntityQuery(Fetch fetch)
    : m_fetch(std::move(fetch))
{
}

QList<SelectEventIntentAppEntity> SelectEventIntentAppEntityQuery::entities(
    const QStringList &identifiers) const
{
    QList<SelectEventIntentAppEntity> result;
    // Matching is exact and case-sensitive. Results follow fetch order, and a repeated identifier
    // does not repeat an entity.
    for (const Event &event : m_fetch()) {
        const QString id = event.idString();
        if (identifiers.contains(id))
            result.append(SelectEventIntentAppEntity::fromEvent(event));
    }
    return result;
}

QList<SelectEventIntentAppEntity> SelectEventIntentAppEntityQuery::suggestedEntities() const
{
    QList<SelectEventIntentAppEntity> result;
    for (const Event &event : m_fetch())
        result.append(SelectEventIntentAppEntity::fromEvent(event));
    return result;
}

std::optional<SelectEventIntentAppEntity> SelectEventIntentAppEntityQuery::defaultResult() const
{
    const QList<Event> events = m_fetch();
    // No events means no default, and the configuration stays without a chosen event.
    if (events.isEmpty())
        return std::nullopt;
    return SelectEventIntentAppEntity::fromEvent(events.constFirst());
}
