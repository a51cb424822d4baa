#pragma once

#include "eventfield.h"
#include "syncstate.h"

#include <QList>

#include <functional>

class Clock;
class ManagedObjectContext;
struct EventEntity;

// The sync engine's state in the store, beside the events and written in the same transactions: the
// account, each event's revisions, href, ETag and base copy, tombstones and the values that lost a
// merge. Each operation is one transaction; failures throw `CoreDataError` (`fetchFailed` for reads,
// `saveFailed` for writes) and leave the store as it was.
class SyncStateRepository
{
public:
    // How long a value that lost a merge can be brought back.
    static constexpr int conflictKeepDays = 30;

    enum class ApplyResult {
        applied,
        // The event changed here after the caller read it: nothing written; merge again.
        changedLocally,
    };
    enum class DeletionResult {
        deleted,
        // Edited here since the server's copy: an edit beats a delete, so the event stays and goes
        // up again as a new one.
        keptLocalEdit,
        // Nothing stored has that href (or only a tombstone had it, now confirmed).
        notFound,
    };

    // `clock` stamps restored values; the system clock when none is given.
    explicit SyncStateRepository(ManagedObjectContext &context, const Clock *clock = nullptr);

    // The operations inside join one transaction, committed at its end or rolled back whole: a first
    // download stores hundreds of events, and a commit for each would wait on the disk for each.
    void performAsOneSave(const std::function<void()> &work);

    std::optional<SyncAccount> account();
    void saveAccount(const SyncAccount &account);
    // Ends syncing: the account, every event's server state, tombstones and kept conflicts go; the
    // events stay, and are all new to a server set up later.
    void forgetSync();
    // The server lost what it held (reset, or its calendar replaced): the account stays, but its token
    // and every event's server copy, tombstone and base go, so that every event goes up again as new.
    void forgetServerCopies();

    std::optional<EventSyncState> state(const QUuid &eventId);
    std::optional<EventSyncState> stateForHref(const QString &href);
    // Every event with a resource on the server (or about to have one), for comparing with a listing.
    QList<EventSyncState> statesWithHref();
    // Events not on the server yet or changed here since, oldest change first; `limit` 0 means all.
    QList<PendingUpload> pendingUploads(int limit = 0);
    // Before the first upload: the event's resource from now on. False when no such event is stored.
    bool assignHref(const QUuid &eventId, const QString &href);
    // The server took revision `sentRevision` (not necessarily the current one). For an event deleted
    // during the upload, only its tombstone learns the ETag.
    void markUploaded(const QUuid &eventId, const QString &href, const std::optional<QString> &etag,
        const QByteArray &base, qint64 sentRevision);

    QList<SyncTombstone> tombstones();
    void confirmDeletion(const QString &href);

    // Stores the server's event (created or updated, with its tags by name, its origin, href, ETag and
    // base): no local change, so it is not pending afterwards unless `stillPending`. A tombstone for
    // the same href goes: an edit on the server beats a deletion here. The merge's lost values are
    // kept as conflicts, stamped with the clock's now.
    ApplyResult applyRemoteEvent(const RemoteEvent &remote);
    // The server deleted the event at `href`.
    DeletionResult applyRemoteDeletion(const QString &href);

    void recordConflicts(const QUuid &eventId, const QList<LostValue> &lost, const QDateTime &when);
    // Newest first.
    QList<SyncConflict> conflicts(const QUuid &eventId);
    // Writes the kept value back to its event as a local change (it goes up at the next sync) and
    // forgets it. False when the conflict is gone or its value no longer fits the field.
    bool restoreConflict(qint64 conflictId);
    // Forgets conflicts older than `conflictKeepDays` before `now`; gives how many.
    int expireConflicts(const QDateTime &now);

private:
    std::optional<EventEntity> storedEvent(const QUuid &id);
    void insertConflicts(qint64 eventKey, const QList<LostValue> &lost, const QDateTime &when);
    // Links the event to the tags of these stored names, creating the missing ones; none means the
    // default tag.
    void linkTagsByName(const EventEntity &event, const QStringList &names);

    ManagedObjectContext &m_context;
    const Clock &m_clock;
};
