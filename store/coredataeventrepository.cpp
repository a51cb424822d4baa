/*
 * Implements the event repository over a managed object context: the public methods run their work
 * inside m_context.perform, fetch or write EventEntity records, and save. A StoreError is caught
 * and rethrown as a CoreDataError of the matching kind (fetch, save or delete), while an unknown
 * event id becomes EventError::eventNotFound. writeEditedValues and storedTags do no save of their
 * own and expect to run inside a caller's perform. performAsOneSave lets several operations share
 * one transaction that its closing save commits. The clock stamps lastModified on every edit.
 */
#include "coredataeventrepository.h"

#include "clock.h"
#include "errors.h"
#include "managedobjectcontext.h"
#include "storeerror.h"

#include <algorithm>

namespace {
// Callers pass 1 to take just the first match, or 0, the value fetchEvents uses when no limit is
// given.
FetchRequest<EventEntity> requestById(const QUuid &id, int limit)
{
    FetchRequest<EventEntity> request = EventEntity::fetchRequest();
    request.predicate = EventKey::id == id;
    request.fetchLimit = limit;
    return request;
}
} // namespace

CoreDataEventRepository::CoreDataEventRepository(ManagedObjectContext &context, const Clock *clock)
    : m_context(context)
    , m_clock(clock ? *clock : SystemClock::shared())
{
}

QList<Event> CoreDataEventRepository::fetchEvents(const std::optional<EventPredicate> &predicate,
    const std::optional<QList<EventSortDescriptor>> &sortDescriptors, std::optional<int> limit,
    std::optional<int> offset)
{
    return m_context.perform([&] {
        FetchRequest<EventEntity> request = EventEntity::fetchRequest();
        request.predicate = predicate;
        // Events are ordered by eventDate when no descriptors are given.
        request.sortDescriptors = sortDescriptors.value_or(QList { sortKey(EventKey::eventDate, true) });
        // A negative or absent limit or offset becomes 0; limit -5 gives fetchLimit 0, the same as
        // giving no limit.
        request.fetchLimit = qMax(limit.value_or(0), 0);
        request.fetchOffset = qMax(offset.value_or(0), 0);
        QList<EventEntity> entities;
        try {
            entities = m_context.fetch(request);
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        QList<Event> events;
        events.reserve(entities.size());
        for (const EventEntity &entity : std::as_const(entities))
            events.append(entity.toEvent());
        return events;
    });
}

Event CoreDataEventRepository::fetchEvent(const QUuid &id)
{
    return m_context.perform([&] {
        QList<EventEntity> entities;
        try {
            entities = m_context.fetch(requestById(id, 1));
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        // An id with no stored event throws rather than returning an empty Event.
        if (entities.isEmpty())
            throw EventError::eventNotFound(id);
        return entities.constFirst().toEvent();
    });
}

Event CoreDataEventRepository::createEvent(const Event &event)
{
    return m_context.perform([&] {
        EventEntity entity;
        // The Event returned is rebuilt from the entity after the insert and save.
        entity.setValues(event);
        try {
            m_context.insert(entity);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
        return entity.toEvent();
    });
}

void CoreDataEventRepository::updateEvent(const Event &event)
{
    m_context.perform([&] {
        try {
            // Both a StoreError and eventNotFound from writeEditedValues come before the save;
            // only the StoreError becomes saveFailed.
            writeEditedValues(event);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

EventEntity CoreDataEventRepository::writeEditedValues(const Event &event)
{
    // Only the first match is edited.
    QList<EventEntity> entities = m_context.fetch(requestById(event.id, 0));
    if (entities.isEmpty())
        throw EventError::eventNotFound(event.id);
    EventEntity &entity = entities.first();
    // A day or a series of another calendar ends where the user sets a date of their own.
    if (entity.eventDate != event.date)
        m_context.setCalendarOrigin(entity, std::nullopt);
    // The date comparison above must run before eventDate is overwritten here, or the origin would
    // never be cleared.
    entity.title = event.title;
    entity.emoji = event.emoji;
    entity.eventDate = event.date;
    entity.setColor(event.color);
    entity.countMode = rawValue(event.countMode);
    entity.setTimeDisplayMode(event.timeDisplayMode);
    entity.reminderOption = rawValue(event.reminderOption);
    entity.isArchived = event.isArchived;
    // lastModified comes from the clock, not from the incoming Event, so the stamp setArchived
    // puts on its copy is replaced here by a fresh reading.
    entity.lastModified = m_clock.now();
    m_context.update(entity);
    return entity;
}

QList<TagEntity> CoreDataEventRepository::storedTags(const QList<Tag> &tags)
{
    QList<TagEntity> stored;
    stored.reserve(tags.size());
    // One fetch per tag, in the given order; a tag given twice yields its entity twice.
    for (const Tag &tag : tags) {
        FetchRequest<TagEntity> request = TagEntity::fetchRequest();
        request.predicate = TagKey::id == tag.id;
        request.fetchLimit = 1;
        const QList<TagEntity> found = m_context.fetch(request);
        // A single unknown tag id aborts the whole list, before the caller's save runs; the error
        // is no StoreError, so callers pass it through unchanged.
        if (found.isEmpty())
            throw CoreDataError::entityNotFound(QStringLiteral("Event or Tag"));
        stored.append(found.constFirst());
    }
    return stored;
}

Event CoreDataEventRepository::createEventWithTags(const Event &event, const QList<Tag> &tags)
{
    return m_context.perform([&] {
        EventEntity entity;
        entity.setValues(event);
        try {
            m_context.insert(entity);
            for (const TagEntity &tag : storedTags(tags)) {
                m_context.addTag(entity, tag);
                // The local list is kept in step with the link so that toEvent below includes the
                // tags; the contains check keeps a tag given twice from being listed twice.
                if (!entity.tags.contains(tag))
                    entity.tags.append(tag);
            }
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
        return entity.toEvent();
    });
}

void CoreDataEventRepository::updateEventWithTags(const Event &event, const QList<Tag> &tags)
{
    m_context.perform([&] {
        try {
            const EventEntity entity = writeEditedValues(event);
            const QList<TagEntity> wanted = storedTags(tags);
            // Walks the tags the entity had when fetched and unlinks each one not among the
            // wanted, matched by objectId. With stored {A, B} and wanted {B, C}: A is removed,
            // then B and C are added, with B staying as it was.
            for (const TagEntity &tag : entity.tags) {
                if (!std::any_of(wanted.cbegin(), wanted.cend(),
                        [&](const TagEntity &w) { return w.objectId == tag.objectId; }))
                    m_context.removeTag(entity, tag);
            }
            for (const TagEntity &tag : wanted)
                m_context.addTag(entity, tag); // one already there stays as it is
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void CoreDataEventRepository::deleteEvent(const Event &event)
{
    m_context.perform([&] {
        try {
            // The fetch, delete and save share one catch, so a failed fetch is also reported as
            // deleteFailed; only the first match is deleted.
            const QList<EventEntity> entities = m_context.fetch(requestById(event.id, 0));
            if (entities.isEmpty())
                throw EventError::eventNotFound(event.id);
            m_context.deleteObject(entities.constFirst());
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::deleteFailed(error.failure());
        }
    });
}

void CoreDataEventRepository::archiveEvent(const Event &event)
{
    setArchived(event, true);
}

void CoreDataEventRepository::unarchiveEvent(const Event &event)
{
    setArchived(event, false);
}

void CoreDataEventRepository::setArchived(const Event &event, bool archived)
{
    // Goes through updateEvent, so archiving also rewrites every edited field from `event` and
    // clears the calendar origin if its date differs from the stored one.
    Event copy = event;
    copy.isArchived = archived;
    copy.lastModified = m_clock.now();
    updateEvent(copy);
}

QHash<QUuid, CalendarOrigin> CoreDataEventRepository::fetchCalendarOrigins()
{
    return m_context.perform([&] {
        try {
            return m_context.calendarOrigins();
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

void CoreDataEventRepository::setCalendarOrigin(
    const QUuid &eventId, const std::optional<CalendarOrigin> &origin)
{
    m_context.perform([&] {
        try {
            const QList<EventEntity> entities = m_context.fetch(requestById(eventId, 1));
            if (entities.isEmpty())
                throw EventError::eventNotFound(eventId);
            // Unlike an edit through writeEditedValues, setting the origin here leaves
            // lastModified untouched.
            m_context.setCalendarOrigin(entities.constFirst(), origin);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void CoreDataEventRepository::performAsOneSave(const std::function<void()> &work)
{
    // The operations inside join this one's transaction; only the save here commits.
    m_context.perform([&] {
        // An exception from `work` reaches the caller unchanged and skips the save; only a
        // StoreError from the save itself becomes saveFailed.
        work();
        try {
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}
