#pragma once

#include "calendarorigin.h"
#include "event.h"
#include "evententity.h"
#include "fetchrequest.h"
#include "tag.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

// Reads and writes events. Synchronous, main thread; failures throw `AppError`s (`EventError`,
// `CoreDataError`).
class EventRepositoryProtocol
{
public:
    using EventPredicate = Predicate<EventEntity>;
    using EventSortDescriptor = SortDescriptor<EventEntity>;

    virtual ~EventRepositoryProtocol() = default;

    // No sort keys means by event date, earliest first. A limit of 0 (or none) means no limit.
    virtual QList<Event> fetchEvents(const std::optional<EventPredicate> &predicate = std::nullopt,
        const std::optional<QList<EventSortDescriptor>> &sortDescriptors = std::nullopt,
        std::optional<int> limit = std::nullopt, std::optional<int> offset = std::nullopt)
        = 0;
    virtual Event fetchEvent(const QUuid &id) = 0;
    // Stores the event without its tags and gives it back as stored.
    virtual Event createEvent(const Event &event) = 0;
    virtual void updateEvent(const Event &event) = 0;
    // Stores the event linked to `tags` (matched by id) as one save: when any part fails, nothing of
    // it is stored. A tag that is not stored fails it with `CoreDataError::entityNotFound("Event or
    // Tag")`, a store failure with `CoreDataError::saveFailed`. Gives the event back as stored.
    virtual Event createEventWithTags(const Event &event, const QList<Tag> &tags) = 0;
    // Writes the edited values as `updateEvent` does and makes `tags` the event's only tags, as one
    // save: when any part fails, the stored event and its links stay as they were.
    virtual void updateEventWithTags(const Event &event, const QList<Tag> &tags) = 0;
    // Deletes the event with its calendar origin.
    virtual void deleteEvent(const Event &event) = 0;
    virtual void archiveEvent(const Event &event) = 0;
    virtual void unarchiveEvent(const Event &event) = 0;
    // Where the stored events imported from another calendar came from, by event id. An update that
    // gives an event a new date ends its origin (it is then a plain timed event of ours); one that
    // keeps the date (a new title, colour, archiving) keeps it.
    virtual QHash<QUuid, CalendarOrigin> fetchCalendarOrigins() = 0;
    // Keeps `origin` beside the stored event with `eventId`, or with none ends it; joins the current
    // save. `EventError::eventNotFound` when no such event is stored.
    virtual void setCalendarOrigin(const QUuid &eventId, const std::optional<CalendarOrigin> &origin) = 0;
    // Runs `work` (calls on this repository and the tag repository of the same store) as one save:
    // when it throws, nothing it wrote is stored. A repository without a store of its own just runs it.
    virtual void performAsOneSave(const std::function<void()> &work) { work(); }
};
