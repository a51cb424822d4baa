/*
 * Keeps events in the public `events` list and origins in the public `origins` hash, matching
 * events by `id` alone. Lookups and edits go through std::find_if and touch the first match, while
 * a delete drops every match, so duplicate ids added by createEvent stay apart on edits. The
 * tag-taking variants and the archive pair reduce to these same list operations.
 */
#include "mockeventrepository.h"

#include "errors.h"

#include <algorithm>

QList<Event> MockEventRepository::fetchEvents(const std::optional<EventPredicate> &,
    const std::optional<QList<EventSortDescriptor>> &, std::optional<int>, std::optional<int>)
{
    return events;
}

Event MockEventRepository::fetchEvent(const QUuid &id)
{
    const auto it = std::find_if(events.cbegin(), events.cend(), [&](const Event &e) { return e.id == id; });
    // An unknown id throws rather than returning a default event.
    if (it == events.cend())
        throw CoreDataError::entityNotFound(QString());
    return *it;
}

Event MockEventRepository::createEvent(const Event &event)
{
    // No id check: appending an id already present leaves two entries.
    events.append(event);
    return event;
}

void MockEventRepository::updateEvent(const Event &event)
{
    const auto it
        = std::find_if(events.begin(), events.end(), [&](const Event &e) { return e.id == event.id; });
    if (it != events.end())
        *it = event;
}

Event MockEventRepository::createEventWithTags(const Event &event, const QList<Tag> &)
{
    return createEvent(event);
}

void MockEventRepository::updateEventWithTags(const Event &event, const QList<Tag> &)
{
    updateEvent(event);
}

void MockEventRepository::deleteEvent(const Event &event)
{
    events.removeIf([&](const Event &e) { return e.id == event.id; });
}

void MockEventRepository::archiveEvent(const Event &event)
{
    setArchived(event.id, true);
}

void MockEventRepository::unarchiveEvent(const Event &event)
{
    setArchived(event.id, false);
}

// Shared by archive and unarchive; an unknown id changes nothing.
void MockEventRepository::setArchived(const QUuid &id, bool archived)
{
    const auto it = std::find_if(events.begin(), events.end(), [&](const Event &e) { return e.id == id; });
    if (it != events.end())
        it->isArchived = archived;
}

void MockEventRepository::setCalendarOrigin(const QUuid &eventId, const std::optional<CalendarOrigin> &origin)
{
    // Inserting over an existing id replaces its origin; removing an absent one does nothing.
    if (origin)
        origins.insert(eventId, *origin);
    else
        origins.remove(eventId);
}
