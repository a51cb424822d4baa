#include "widgetstoreaccess.h"

#include "console.h"
#include "coredatastack.h"
#include "evententity.h"
#include "storeerror.h"

namespace {
void reportFailure(const QString &description)
{
    console(QStringLiteral("Error fetching events for widget: ") + description);
}

// The events not archived that also meet `predicate`, by date, at most `limit` (0: all).
QList<Event> fetchWidgetEvents(
    CoreDataStack &stack, std::optional<Predicate<EventEntity>> predicate, int limit)
{
    if (const std::optional<StoreFailure> failure = stack.load()) {
        reportFailure(failure->description);
        return {};
    }
    FetchRequest<EventEntity> request = EventEntity::fetchRequest();
    request.predicate
        = predicate ? (EventKey::isArchived == false) && *predicate : EventKey::isArchived == false;
    request.sortDescriptors = { sortKey(EventKey::eventDate, true) };
    request.fetchLimit = limit;
    QList<EventEntity> entities;
    try {
        entities = stack.viewContext().fetch(request);
    } catch (const StoreError &error) {
        reportFailure(error.localizedDescription());
        return {};
    }
    QList<Event> events;
    events.reserve(entities.size());
    for (const EventEntity &entity : std::as_const(entities))
        events.append(entity.toEvent());
    return events;
}
} // namespace

QList<Event> fetchEventsForWidget(CoreDataStack &stack)
{
    return fetchWidgetEvents(stack, std::nullopt, 0);
}

DialfaceTimelineProvider::Reads widgetStoreReads(CoreDataStack &stack)
{
    DialfaceTimelineProvider::Reads reads;
    reads.event = [&stack](const QUuid &id) -> std::optional<Event> {
        const QList<Event> events = fetchWidgetEvents(stack, EventKey::id == id, 1);
        return events.isEmpty() ? std::nullopt : std::optional<Event>(events.constFirst());
    };
    reads.candidates = [&stack](const QDateTime &date, int limit) {
        // A count-down event that began more than an hour before `date` is over, a count-up event
        // never is then: the earliest count-up event before that hour comes first if there is one,
        // then every event from that hour on.
        const QDateTime hourBefore = date.addSecs(-3600);
        QList<Event> events = fetchWidgetEvents(stack,
            (EventKey::countMode == rawValue(CountMode::countup)) && (EventKey::eventDate < hourBefore), 1);
        events.append(
            fetchWidgetEvents(stack, EventKey::eventDate >= hourBefore, limit - int(events.size())));
        return events;
    };
    return reads;
}
