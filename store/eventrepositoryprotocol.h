#pragma once

#include "event.h"
#include "evententity.h"
#include "fetchrequest.h"

#include <QList>
#include <QUuid>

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
    virtual void deleteEvent(const Event &event) = 0;
    virtual void archiveEvent(const Event &event) = 0;
    virtual void unarchiveEvent(const Event &event) = 0;
};
