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
} // namespace

QList<Event> fetchEventsForWidget(CoreDataStack &stack)
{
    if (const std::optional<StoreFailure> failure = stack.load()) {
        reportFailure(failure->description);
        return {};
    }
    FetchRequest<EventEntity> request = EventEntity::fetchRequest();
    request.predicate = EventKey::isArchived == false;
    request.sortDescriptors = { sortKey(EventKey::eventDate, true) };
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
