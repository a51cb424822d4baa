#pragma once

#include "calendarorigin.h"
#include "evententity.h"
#include "fetchrequest.h"
#include "sqlitedatabase.h"
#include "tagentity.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <utility>

// The store's main context: requests, inserts, updates, deletes and relationship changes over one
// connection. Changes are pending until `save()` commits them all at once; until then other
// connections see nothing of them. Store failures throw `StoreError`.
//
// Used on one thread only. Every repository operation runs inside `perform()`, so it either commits
// whole or leaves the store as it was: a failed operation's changes are rolled back rather than left
// pending for a later save to write half of.
class ManagedObjectContext
{
public:
    explicit ManagedObjectContext(SqliteDatabase &database);
    ManagedObjectContext(const ManagedObjectContext &) = delete;
    ManagedObjectContext &operator=(const ManagedObjectContext &) = delete;

    // Events come with their tags, read in the same statement so that a reader never sees an event
    // of one moment with the links of another.
    QList<EventEntity> fetch(const FetchRequest<EventEntity> &request);
    QList<TagEntity> fetch(const FetchRequest<TagEntity> &request);
    // The events that carry `tag`, in the order they were stored.
    QList<EventEntity> events(const TagEntity &tag);

    // Sets `objectId`.
    void insert(EventEntity &event);
    void insert(TagEntity &tag);
    // Writes every attribute (not the links).
    void update(const EventEntity &event);
    void update(const TagEntity &tag);
    // Removes the object and its links; the objects on the other side stay.
    void deleteObject(const EventEntity &event);
    void deleteObject(const TagEntity &tag);
    // Adding a link that exists or removing one that does not changes nothing.
    void addTag(const EventEntity &event, const TagEntity &tag);
    void removeTag(const EventEntity &event, const TagEntity &tag);
    // Links `tag` to every event that carries no tag at all.
    void addTagToUntaggedEvents(const TagEntity &tag);

    // Where the events imported from another calendar came from, by event id.
    QHash<QUuid, CalendarOrigin> calendarOrigins();
    std::optional<CalendarOrigin> calendarOrigin(const EventEntity &event);
    // Keeps `origin` beside the event, or with none ends what was kept.
    void setCalendarOrigin(const EventEntity &event, const std::optional<CalendarOrigin> &origin);

    // Every local change of an event (its values, its tags, its origin) moves the event's local
    // revision on in the same transaction, and deleting an event the calendar server holds leaves a
    // tombstone for the server; that is what a sync uploads. Changes that apply what the server sent
    // are no local change: while one of these lives, writes bump nothing and leave no tombstone.
    class RemoteChanges
    {
    public:
        explicit RemoteChanges(ManagedObjectContext &context)
            : m_context(context)
            , m_outer(context.m_applyingRemote)
        {
            m_context.m_applyingRemote = true;
        }
        ~RemoteChanges() { m_context.m_applyingRemote = m_outer; }
        RemoteChanges(const RemoteChanges &) = delete;
        RemoteChanges &operator=(const RemoteChanges &) = delete;

    private:
        ManagedObjectContext &m_context;
        bool m_outer;
    };

    // A statement writing state kept beside the events, joining the current write (starting it when
    // none runs), so that it commits or rolls back with the events.
    SqliteStatement prepareWrite(const QByteArray &sql);

    bool hasChanges() const { return m_writing; }
    // Commits the pending changes. On failure they are rolled back and the error is thrown. Inside a
    // nested `perform()` the outermost one commits.
    void save();
    void rollback();

    // Runs one operation: whatever it leaves unsaved, by an error or otherwise, is rolled back.
    // Nested operations join the outer one's transaction.
    template <typename Work> decltype(auto) perform(Work &&work)
    {
        struct Depth
        {
            ManagedObjectContext &context;
            explicit Depth(ManagedObjectContext &c)
                : context(c)
            {
                ++context.m_depth;
            }
            ~Depth()
            {
                if (--context.m_depth == 0 && context.hasChanges())
                    context.rollback();
            }
        } depth(*this);
        return std::forward<Work>(work)();
    }

    SqliteDatabase &database() const { return m_database; }

private:
    void beginWriting();
    // One statement of the current write, with object keys bound in order.
    template <typename... Keys> void write(const char *sql, Keys... keys);
    QList<EventEntity> fetchEvents(const QByteArray &where, const QList<StoreValue> &values,
        const QByteArray &order, int limit, int offset);

    SqliteDatabase &m_database;
    void markChanged(qint64 eventKey);
    void reviveFromTombstone(const EventEntity &event);

    bool m_writing = false;
    int m_depth = 0;
    bool m_applyingRemote = false;
};
