#include "coredatatagrepository.h"

#include "clock.h"
#include "entityrequests.h"
#include "errors.h"
#include "managedobjectcontext.h"
#include "storeerror.h"
#include "textrules.h"

#include <QCoreApplication>

namespace {
const QString uncategorizedName = QStringLiteral("uncategorized");
} // namespace

CoreDataTagRepository::CoreDataTagRepository(ManagedObjectContext &context, const Clock *clock)
    : m_context(context)
    , m_clock(clock ? *clock : SystemClock::shared())
{
}

QList<Tag> CoreDataTagRepository::fetchTags()
{
    return m_context.perform([&] {
        FetchRequest<TagEntity> request = TagEntity::fetchRequest();
        request.sortDescriptors = { sortKey(TagKey::name, true) };
        QList<TagEntity> entities;
        try {
            entities = m_context.fetch(request);
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        QList<Tag> tags;
        tags.reserve(entities.size());
        for (const TagEntity &entity : std::as_const(entities))
            tags.append(entity.toTag());
        return tags;
    });
}

std::optional<Tag> CoreDataTagRepository::fetchTag(const QString &name)
{
    return m_context.perform([&]() -> std::optional<Tag> {
        QList<TagEntity> entities;
        try {
            entities = m_context.fetch(tagByName(name.toLower()));
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        if (entities.isEmpty())
            return std::nullopt;
        return entities.constFirst().toTag();
    });
}

Tag CoreDataTagRepository::createTag(const Tag &tag)
{
    return m_context.perform([&] {
        if (!isStorableTagName(tag.name))
            throw TagError::invalidTagName(tag.name);

        const QString lowered = tag.name.toLower();
        QList<TagEntity> existing;
        try {
            existing = m_context.fetch(TagEntity::fetchRequest());
        } catch (const StoreError &) {
            // Without the list the duplicate check is skipped; the insert below still runs.
        }
        for (const TagEntity &stored : std::as_const(existing)) {
            if (stored.name.toLower() == lowered)
                throw TagError::tagAlreadyExists(tag.name);
        }

        TagEntity entity;
        entity.id = QUuid::createUuid();
        entity.name = lowered;
        entity.isSystemTag = tag.isSystemTag;
        entity.createdDate = tag.createdDate;
        entity.lastModified = tag.lastModified;
        try {
            m_context.insert(entity);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
        return entity.toTag();
    });
}

void CoreDataTagRepository::deleteTag(const Tag &tag)
{
    m_context.perform([&] {
        QList<TagEntity> found;
        try {
            found = m_context.fetch(tagById(tag.id));
        } catch (const StoreError &error) {
            throw CoreDataError::deleteFailed(error.failure());
        }
        if (found.isEmpty())
            throw TagError::tagNotFound(uuidString(tag.id));
        const TagEntity stored = found.constFirst();
        if (stored.isSystemTag)
            throw TagError::systemTagDeletionNotAllowed();

        // From here on the store's own errors go to the caller as they are (a `StoreError`), except
        // for a tag that no event carries: its failing deletion is a `deleteFailed`.
        const Tag defaultTag = getDefaultTag();
        const QList<TagEntity> defaults = m_context.fetch(tagById(defaultTag.id));
        const QList<EventEntity> events = m_context.events(stored);
        for (const EventEntity &event : events) {
            m_context.removeTag(event, stored);
            if (!defaults.isEmpty())
                m_context.addTag(event, defaults.constFirst());
        }
        try {
            m_context.deleteObject(stored);
            m_context.save();
        } catch (const StoreError &error) {
            if (events.isEmpty())
                throw CoreDataError::deleteFailed(error.failure());
            throw;
        }
    });
}

void CoreDataTagRepository::assignTag(const Tag &tag, const Event &event)
{
    changeLink(tag, event, LinkChange::add);
}

void CoreDataTagRepository::removeTag(const Tag &tag, const Event &event)
{
    changeLink(tag, event, LinkChange::remove);
}

void CoreDataTagRepository::changeLink(const Tag &tag, const Event &event, LinkChange change)
{
    m_context.perform([&] {
        try {
            const QList<EventEntity> events = m_context.fetch(eventById(event.id));
            const QList<TagEntity> tags = m_context.fetch(tagById(tag.id));
            if (events.isEmpty() || tags.isEmpty())
                throw CoreDataError::entityNotFound(
                    QCoreApplication::translate("CoreDataTagRepository", "Event or Tag"));
            if (change == LinkChange::add)
                m_context.addTag(events.constFirst(), tags.constFirst());
            else
                m_context.removeTag(events.constFirst(), tags.constFirst());
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

Tag CoreDataTagRepository::getDefaultTag()
{
    return m_context.perform([&] {
        QList<TagEntity> found;
        try {
            found = m_context.fetch(tagByName(uncategorizedName));
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        if (found.isEmpty())
            throw TagError::tagNotFound(QStringLiteral("Uncategorized"));
        return found.constFirst().toTag();
    });
}

void CoreDataTagRepository::setupDefaultTags()
{
    // The default tag first and in a transaction of its own, so that whatever stops a later system
    // tag, every event can still be given it. The others are created one by one; the first error
    // stops them and is thrown.
    setupDefaultTag();
    for (SystemTagKind kind : allSystemTagKinds) {
        if (kind == SystemTagKind::uncategorized || fetchTag(storedName(kind)))
            continue;
        const QDateTime now = m_clock.now();
        createTag(Tag { QUuid::createUuid(), storedName(kind), true, now, now });
    }
}

void CoreDataTagRepository::setupDefaultTag()
{
    m_context.perform([&] {
        QList<TagEntity> found;
        try {
            found = m_context.fetch(tagByName(uncategorizedName));
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
        try {
            TagEntity entity;
            if (found.isEmpty()) {
                // Inserted here rather than through createTag: a tag of another program or version may
                // hold the name in other letters ("Uncategorized"), which createTag would refuse as a
                // duplicate, and without this tag no event could be tagged again.
                const QDateTime now = m_clock.now();
                entity = TagEntity { 0, QUuid::createUuid(), uncategorizedName, true, now, now, {} };
                m_context.insert(entity);
            } else {
                entity = found.constFirst();
            }
            // Events left without any tag (an interrupted save of an older version) get the default.
            m_context.addTagToUntaggedEvents(entity);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}
