#pragma once

#include "eventrepositoryprotocol.h"

// Events held in a list, for previews: no store, no sorting or filtering, no lower-casing.
class MockEventRepository final : public EventRepositoryProtocol
{
public:
    QList<Event> events;

    // All events in the order they were added; the arguments are ignored.
    QList<Event> fetchEvents(const std::optional<EventPredicate> &predicate = std::nullopt,
        const std::optional<QList<EventSortDescriptor>> &sortDescriptors = std::nullopt,
        std::optional<int> limit = std::nullopt, std::optional<int> offset = std::nullopt) override;
    // The first event with the id; `CoreDataError::entityNotFound` with an empty text when none has it.
    Event fetchEvent(const QUuid &id) override;
    // Appends the event as it is, tags included.
    Event createEvent(const Event &event) override;
    // Replaces the first event with the same id; nothing when there is none.
    void updateEvent(const Event &event) override;
    // As createEvent and updateEvent: the links live in the tag repository, whose in-memory variant
    // keeps none, so the event is stored as it is and `tags` is not used.
    Event createEventWithTags(const Event &event, const QList<Tag> &tags) override;
    void updateEventWithTags(const Event &event, const QList<Tag> &tags) override;
    // Removes every event with the id.
    void deleteEvent(const Event &event) override;
    // Only the flag changes, on the first event with the id; `lastModified` stays.
    void archiveEvent(const Event &event) override;
    void unarchiveEvent(const Event &event) override;
    // Kept in `origins`; an event that is not in the list is not refused.
    QHash<QUuid, CalendarOrigin> fetchCalendarOrigins() override { return origins; }
    void setCalendarOrigin(const QUuid &eventId, const std::optional<CalendarOrigin> &origin) override;

    QHash<QUuid, CalendarOrigin> origins;

private:
    void setArchived(const QUuid &id, bool archived);
};
