#pragma once

#include "eventrepositoryprotocol.h"

class Clock;
class ManagedObjectContext;

// The event repository over the store's main context. Each operation is one transaction.
class CoreDataEventRepository final : public EventRepositoryProtocol
{
public:
    // `clock` stamps `lastModified` on updates; the system clock when none is given.
    explicit CoreDataEventRepository(ManagedObjectContext &context, const Clock *clock = nullptr);

    QList<Event> fetchEvents(const std::optional<EventPredicate> &predicate = std::nullopt,
        const std::optional<QList<EventSortDescriptor>> &sortDescriptors = std::nullopt,
        std::optional<int> limit = std::nullopt, std::optional<int> offset = std::nullopt) override;
    Event fetchEvent(const QUuid &id) override;
    Event createEvent(const Event &event) override;
    void updateEvent(const Event &event) override;
    Event createEventWithTags(const Event &event, const QList<Tag> &tags) override;
    void updateEventWithTags(const Event &event, const QList<Tag> &tags) override;
    void deleteEvent(const Event &event) override;
    void archiveEvent(const Event &event) override;
    void unarchiveEvent(const Event &event) override;
    QHash<QUuid, CalendarOrigin> fetchCalendarOrigins() override;
    void setCalendarOrigin(const QUuid &eventId, const std::optional<CalendarOrigin> &origin) override;
    void performAsOneSave(const std::function<void()> &work) override;

    ManagedObjectContext &context() const { return m_context; }

private:
    void setArchived(const Event &event, bool archived);
    // The stored event with the edited values written, inside the caller's transaction.
    EventEntity writeEditedValues(const Event &event);
    // The stored tags for `tags`, in their order.
    QList<TagEntity> storedTags(const QList<Tag> &tags);

    ManagedObjectContext &m_context;
    const Clock &m_clock;
};
