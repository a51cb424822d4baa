/*
 * Stores the bookkeeping for syncing with a calendar server: one account row, a state row per
 * event, tombstones for events deleted here, and values that lost a merge. Every public method
 * runs its SQL inside `m_context.perform`, and every write ends with `m_context.save()`. A
 * StoreError is rethrown as `CoreDataError::fetchFailed` for reads or `saveFailed` for writes.
 * Callers name events by UUID, stored as a 16-byte blob, while state and conflict rows point at
 * the event's internal `pk`. Changes taken from the server are written under a
 * `ManagedObjectContext::RemoteChanges` guard. Whether an event still needs uploading depends on
 * comparing `localRevision` with `serverRevision`.
 */
#include "syncstaterepository.h"

#include "clock.h"
#include "entityrequests.h"
#include "errors.h"
#include "managedobjectcontext.h"
#include "storeerror.h"
#include "textrules.h"

#include <algorithm>

namespace {
// Any blob that is not exactly 16 bytes, NULL included, yields the null UUID instead of a misread
// id.
QUuid uuidFrom(const SqliteStatement &row, int column)
{
    const QByteArray bytes = row.blob(column);
    return bytes.size() == 16 ? QUuid::fromRfc4122(bytes) : QUuid();
}

// Writes the same 16-byte RFC 4122 form that `uuidFrom` reads back.
QByteArray uuidBytes(const QUuid &id)
{
    return id.toRfc4122();
}

// Keeps SQL NULL (nullopt) apart from an empty string, which `text` alone would merge.
std::optional<QString> optionalText(const SqliteStatement &row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.text(column));
}

void bindOptional(SqliteStatement &statement, int index, const std::optional<QString> &text)
{
    if (text)
        statement.bind(index, *text);
    else
        statement.bindNull(index);
}

// The columns of `stateColumns` read from `first` on.
EventSyncState readState(const SqliteStatement &row, int first)
{
    EventSyncState state;
    state.eventId = uuidFrom(row, first);
    // An event without a row (written by a version before sync, or by hand) was never uploaded.
    state.localRevision = row.isNull(first + 1) ? 1 : row.int64(first + 1);
    // A missing server revision reads as 0 and a NULL href as empty. An event without a row
    // therefore reads as pending: local 1 > server 0.
    state.serverRevision = row.isNull(first + 2) ? 0 : row.int64(first + 2);
    state.href = row.text(first + 3);
    state.etag = optionalText(row, first + 4);
    state.base = row.blob(first + 5);
    return state;
}

// The column order must match the offsets `readState` uses from `first`: id, local, server, href,
// etag, base.
constexpr const char *stateColumns = "e.id, s.localRevision, s.serverRevision, s.href, s.etag, s.base";

// The tag an event falls back to when the server names no tag that can be stored.
const QString defaultTagName = QStringLiteral("uncategorized");
} // namespace

// Without a clock, times come from `SystemClock::shared()`.
SyncStateRepository::SyncStateRepository(ManagedObjectContext &context, const Clock *clock)
    : m_context(context)
    , m_clock(clock ? *clock : SystemClock::shared())
{
}

std::optional<SyncAccount> SyncStateRepository::account()
{
    return m_context.perform([&]() -> std::optional<SyncAccount> {
        try {
            SqliteStatement row = m_context.database().prepare(
                "SELECT serverUrl, userName, principalUrl, calendarUrl, calendarName, syncToken, ctag, "
                "capabilities, firstSyncDone, lastSync, lastError, serverDropsProperties FROM SyncAccount");
            // Only the first row is read; `saveAccount` always writes id 1, so at most one row
            // exists.
            if (!row.step())
                return std::nullopt;
            SyncAccount account;
            account.serverUrl = row.text(0);
            account.userName = row.text(1);
            account.principalUrl = row.text(2);
            account.calendarUrl = row.text(3);
            account.calendarName = row.text(4);
            account.syncToken = row.text(5);
            account.ctag = row.text(6);
            account.capabilities = row.int64(7);
            // Flags are stored as integers, and any nonzero value reads as true.
            account.firstSyncDone = row.int64(8) != 0;
            // lastSync is stored as UTC milliseconds since the epoch; NULL leaves it unset.
            if (!row.isNull(9))
                account.lastSync = QDateTime::fromMSecsSinceEpoch(row.int64(9), Qt::UTC);
            account.lastError = row.text(10);
            account.serverDropsProperties = row.int64(11) != 0;
            return account;
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

void SyncStateRepository::saveAccount(const SyncAccount &account)
{
    m_context.perform([&] {
        try {
            // INSERT OR REPLACE on the fixed id 1 rewrites the whole row, so every column is
            // bound, with an unset lastSync written as NULL.
            SqliteStatement statement = m_context.prepareWrite(
                "INSERT OR REPLACE INTO SyncAccount (id, serverUrl, userName, principalUrl, calendarUrl, "
                "calendarName, syncToken, ctag, capabilities, firstSyncDone, lastSync, lastError, "
                "serverDropsProperties) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            statement.bind(1, account.serverUrl);
            statement.bind(2, account.userName);
            statement.bind(3, account.principalUrl);
            statement.bind(4, account.calendarUrl);
            statement.bind(5, account.calendarName);
            statement.bind(6, account.syncToken);
            statement.bind(7, account.ctag);
            statement.bind(8, account.capabilities);
            statement.bind(9, qint64(account.firstSyncDone));
            if (account.lastSync)
                statement.bind(10, account.lastSync->toMSecsSinceEpoch());
            else
                statement.bindNull(10);
            statement.bind(11, account.lastError);
            statement.bind(12, qint64(account.serverDropsProperties));
            statement.exec();
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void SyncStateRepository::forgetSync()
{
    m_context.perform([&] {
        try {
            // The local revisions stay: they count changes, and no server holds any of them now.
            m_context.prepareWrite("DELETE FROM SyncAccount").exec();
            // Clearing every href makes all events pending again, so a later account uploads each
            // of them.
            m_context
                .prepareWrite("UPDATE EventSyncState SET serverRevision = 0, href = NULL, etag = NULL, "
                              "base = NULL")
                .exec();
            // Tombstones and conflicts concern the forgotten server, so they go with the account.
            m_context.prepareWrite("DELETE FROM SyncTombstone").exec();
            m_context.prepareWrite("DELETE FROM SyncConflict").exec();
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void SyncStateRepository::forgetServerCopies()
{
    // Unlike `forgetSync`, this keeps the account and the conflicts and clears only what was known
    // of the server's copies.
    m_context.perform([&] {
        try {
            // A full listing next: the old token speaks of items that are gone.
            m_context.prepareWrite("UPDATE SyncAccount SET syncToken = '', ctag = '', firstSyncDone = 0")
                .exec();
            // With no etag or base left, the next upload of each event has nothing to patch
            // against.
            m_context
                .prepareWrite("UPDATE EventSyncState SET serverRevision = 0, href = NULL, etag = NULL, "
                              "base = NULL")
                .exec();
            // Deleted here and gone there already: nothing left to confirm.
            m_context.prepareWrite("DELETE FROM SyncTombstone").exec();
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

std::optional<EventSyncState> SyncStateRepository::state(const QUuid &eventId)
{
    return m_context.perform([&]() -> std::optional<EventSyncState> {
        try {
            // The LEFT JOIN returns a row for any stored event, even one without sync state.
            // nullopt therefore means only that the event itself is missing.
            SqliteStatement row = m_context.database().prepare(QByteArray("SELECT ") + stateColumns
                + " FROM EventEntity e LEFT JOIN EventSyncState s ON s.event = e.pk WHERE e.id = ? LIMIT 1");
            row.bind(1, uuidBytes(eventId));
            if (!row.step())
                return std::nullopt;
            return readState(row, 0);
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

void SyncStateRepository::performAsOneSave(const std::function<void()> &work)
{
    // `work` and a single save run inside one perform. Errors thrown by `work` pass through
    // unwrapped; only the save's StoreError becomes saveFailed.
    m_context.perform([&] {
        work();
        try {
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

std::optional<EventSyncState> SyncStateRepository::stateForHref(const QString &href)
{
    return m_context.perform([&]() -> std::optional<EventSyncState> {
        try {
            // The inner JOIN skips state rows whose event is gone, and only the first matching row
            // is read.
            SqliteStatement row = m_context.database().prepare(QByteArray("SELECT ") + stateColumns
                + " FROM EventSyncState s JOIN EventEntity e ON e.pk = s.event WHERE s.href = ?");
            row.bind(1, href);
            if (!row.step())
                return std::nullopt;
            return readState(row, 0);
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

QList<EventSyncState> SyncStateRepository::statesWithHref()
{
    return m_context.perform([&] {
        try {
            QList<EventSyncState> states;
            // Events never uploaded, with a NULL href, are left out.
            SqliteStatement row = m_context.database().prepare(QByteArray("SELECT ") + stateColumns
                + " FROM EventSyncState s JOIN EventEntity e ON e.pk = s.event WHERE s.href IS NOT NULL");
            while (row.step())
                states.append(readState(row, 0));
            return states;
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

QList<PendingUpload> SyncStateRepository::pendingUploads(int limit)
{
    return m_context.perform([&] {
        try {
            QList<EventSyncState> states;
            {
                // The same test as `isPending`, run in SQL: no state row, no href, or a local
                // revision ahead of the server's. Results run oldest lastModified first, with pk
                // breaking ties.
                SqliteStatement row = m_context.database().prepare(QByteArray("SELECT ") + stateColumns
                    + " FROM EventEntity e LEFT JOIN EventSyncState s ON s.event = e.pk "
                      "WHERE s.event IS NULL OR s.href IS NULL OR s.localRevision > s.serverRevision "
                      "ORDER BY e.lastModified, e.pk LIMIT ?");
                // SQLite treats a negative LIMIT as no limit, so a `limit` of 0 or less returns
                // every pending event.
                row.bind(1, qint64(limit > 0 ? limit : -1));
                while (row.step())
                    states.append(readState(row, 0));
            }
            QList<PendingUpload> pending;
            pending.reserve(states.size());
            for (const EventSyncState &state : std::as_const(states)) {
                const QList<EventEntity> found = m_context.fetch(eventById(state.eventId));
                // An event deleted between the select and this fetch is skipped.
                if (found.isEmpty())
                    continue;
                // The state carries the revision read now, which `markUploaded` receives back as
                // the one sent.
                pending.append(
                    { found.constFirst().toEvent(), m_context.calendarOrigin(found.constFirst()), state });
            }
            return pending;
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

// Has no perform or error wrapping of its own; every caller here calls it inside one. Returns the
// first match for the UUID.
std::optional<EventEntity> SyncStateRepository::storedEvent(const QUuid &id)
{
    const QList<EventEntity> found = m_context.fetch(eventById(id));
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

bool SyncStateRepository::assignHref(const QUuid &eventId, const QString &href)
{
    return m_context.perform([&] {
        try {
            const auto event = storedEvent(eventId);
            // When the event is gone, nothing is written and false is returned.
            if (!event)
                return false;
            // No local change: the row exists with revision 1 when nothing wrote one before.
            SqliteStatement statement = m_context.prepareWrite(
                "INSERT INTO EventSyncState (event, localRevision, href) VALUES (?, 1, ?) "
                "ON CONFLICT (event) DO UPDATE SET href = excluded.href");
            // On an existing row only href changes; its revisions, etag and base stay as they
            // were.
            statement.bind(1, event->objectId);
            statement.bind(2, href);
            statement.exec();
            m_context.save();
            return true;
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void SyncStateRepository::markUploaded(const QUuid &eventId, const QString &href,
    const std::optional<QString> &etag, const QByteArray &base, qint64 sentRevision)
{
    m_context.perform([&] {
        try {
            if (const auto event = storedEvent(eventId)) {
                // A new row gets local = server = sentRevision. An existing row keeps its
                // localRevision, so an edit made during the upload (local 4 after sending 3)
                // leaves 4 > 3 and the event stays pending.
                SqliteStatement statement = m_context.prepareWrite(
                    "INSERT INTO EventSyncState (event, localRevision, serverRevision, href, etag, base) "
                    "VALUES (?1, ?2, ?2, ?3, ?4, ?5) ON CONFLICT (event) DO UPDATE SET "
                    "serverRevision = ?2, href = ?3, etag = ?4, base = ?5");
                statement.bind(1, event->objectId);
                statement.bind(2, sentRevision);
                statement.bind(3, href);
                bindOptional(statement, 4, etag);
                statement.bind(5, base);
                statement.exec();
            } else {
                // Deleted while its upload was in flight: the deletion needs the new ETag.
                SqliteStatement statement = m_context.prepareWrite(
                    "INSERT INTO SyncTombstone (href, eventId, etag) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (href) DO UPDATE SET etag = ?3");
                statement.bind(1, href);
                statement.bind(2, uuidBytes(eventId));
                bindOptional(statement, 3, etag);
                statement.exec();
            }
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

QList<SyncTombstone> SyncStateRepository::tombstones()
{
    return m_context.perform([&] {
        try {
            SqliteStatement row
                = m_context.database().prepare("SELECT href, eventId, etag FROM SyncTombstone ORDER BY href");
            QList<SyncTombstone> found;
            while (row.step())
                found.append({ row.text(0), uuidFrom(row, 1), optionalText(row, 2) });
            return found;
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

void SyncStateRepository::confirmDeletion(const QString &href)
{
    m_context.perform([&] {
        try {
            // Deleting an href that has no tombstone changes nothing and is not an error.
            SqliteStatement statement = m_context.prepareWrite("DELETE FROM SyncTombstone WHERE href = ?");
            statement.bind(1, href);
            statement.exec();
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

// Runs inside the caller's perform and save. Names are lowercased and matched against stored tags
// by name. An unknown name becomes a new tag unless `isStorableTagName` rejects it. The event ends
// up linked to exactly the wanted set, or to "uncategorized" when no usable name is left and that
// tag exists.
void SyncStateRepository::linkTagsByName(const EventEntity &event, const QStringList &names)
{
    QList<TagEntity> wanted;
    for (const QString &given : names) {
        const QString name = given.toLower();
        // A duplicate is checked after lowercasing, so ["Work", "work"] links one tag.
        if (std::any_of(wanted.cbegin(), wanted.cend(), [&](const TagEntity &t) { return t.name == name; }))
            continue;
        QList<TagEntity> found = m_context.fetch(tagByName(name));
        if (found.isEmpty()) {
            // Another device's tag: made here too, as a user tag of the same name.
            if (!isStorableTagName(name))
                continue;
            const QDateTime now = m_clock.now();
            TagEntity tag { 0, QUuid::createUuid(), name, false, now, now, {} };
            m_context.insert(tag);
            found.append(tag);
        }
        wanted.append(found.constFirst());
    }
    // Both an empty `names` and names that were all rejected end here.
    if (wanted.isEmpty()) {
        const QList<TagEntity> fallback = m_context.fetch(tagByName(defaultTagName));
        if (!fallback.isEmpty())
            wanted.append(fallback.constFirst());
    }
    // Links are compared by objectId, and any link outside the wanted set is removed.
    for (const TagEntity &tag : event.tags) {
        if (!std::any_of(wanted.cbegin(), wanted.cend(),
                [&](const TagEntity &w) { return w.objectId == tag.objectId; }))
            m_context.removeTag(event, tag);
    }
    // Every wanted tag is added, whether or not it is already linked.
    for (const TagEntity &tag : std::as_const(wanted))
        m_context.addTag(event, tag);
}

SyncStateRepository::ApplyResult SyncStateRepository::applyRemoteEvent(const RemoteEvent &remote)
{
    return m_context.perform([&] {
        try {
            std::optional<EventEntity> entity = storedEvent(remote.event.id);
            qint64 revision = 0;
            // `state` cannot be empty here: its LEFT JOIN finds any stored event, and an event
            // without a state row counts as revision 1.
            if (entity)
                revision = state(remote.event.id)->localRevision;
            // A caller that merged against revision 2 gets `changedLocally`, with nothing written,
            // if the event has since moved to 3. An expectation of 0 matches only when no event is
            // stored.
            if (remote.expectedLocalRevision && *remote.expectedLocalRevision != revision)
                return ApplyResult::changedLocally;

            // The guard lives until the lambda returns, so it covers every write below and the
            // save.
            const ManagedObjectContext::RemoteChanges remoteChanges(m_context);
            if (entity) {
                // savedDate and the tag links are kept from the stored entity across `setValues`;
                // the tags are relinked from `tagNames` below.
                const QDateTime savedDate = entity->savedDate;
                const QList<TagEntity> tags = entity->tags;
                entity->setValues(remote.event);
                entity->savedDate = savedDate;
                entity->tags = tags;
                m_context.update(*entity);
            } else {
                entity.emplace();
                entity->setValues(remote.event);
                m_context.insert(*entity);
                // A new event starts at revision 1.
                revision = 1;
            }
            linkTagsByName(*entity, remote.tagNames);
            m_context.setCalendarOrigin(*entity, remote.origin);

            SqliteStatement statement = m_context.prepareWrite(
                "INSERT OR REPLACE INTO EventSyncState (event, localRevision, serverRevision, href, etag, "
                "base) VALUES (?, ?, ?, ?, ?, ?)");
            statement.bind(1, entity->objectId);
            // The server now holds `revision`. With `stillPending`, the local revision goes one
            // ahead (server 5, local 6), so the merged result is uploaded again.
            statement.bind(2, remote.stillPending ? revision + 1 : revision);
            statement.bind(3, revision);
            statement.bind(4, remote.href);
            bindOptional(statement, 5, remote.etag);
            statement.bind(6, remote.base);
            statement.exec();

            // Receiving the resource clears any tombstone left for its href.
            SqliteStatement tombstone = m_context.prepareWrite("DELETE FROM SyncTombstone WHERE href = ?");
            tombstone.bind(1, remote.href);
            tombstone.exec();
            // Lost values go into the same save, stamped with the clock's current time.
            insertConflicts(entity->objectId, remote.lost, m_clock.now());
            m_context.save();
            return ApplyResult::applied;
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

SyncStateRepository::DeletionResult SyncStateRepository::applyRemoteDeletion(const QString &href)
{
    return m_context.perform([&] {
        try {
            // Deleted on both sides: nothing left to tell the server.
            SqliteStatement tombstone = m_context.prepareWrite("DELETE FROM SyncTombstone WHERE href = ?");
            tombstone.bind(1, href);
            tombstone.exec();

            const std::optional<EventSyncState> found = stateForHref(href);
            // `notFound` stays when no state row has this href.
            DeletionResult result = DeletionResult::notFound;
            // An event with unsent local edits (local 4 against server 3) survives: its server
            // link is cleared so that it uploads again as a new resource.
            if (found && found->localRevision > found->serverRevision) {
                SqliteStatement statement = m_context.prepareWrite(
                    "UPDATE EventSyncState SET serverRevision = 0, href = NULL, etag = NULL, base = NULL "
                    "WHERE href = ?");
                statement.bind(1, href);
                statement.exec();
                result = DeletionResult::keptLocalEdit;
            } else if (found) {
                // Otherwise the event is deleted under the remote guard.
                const ManagedObjectContext::RemoteChanges remoteChanges(m_context);
                if (const auto event = storedEvent(found->eventId))
                    m_context.deleteObject(*event);
                result = DeletionResult::deleted;
            }
            m_context.save();
            return result;
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void SyncStateRepository::recordConflicts(
    const QUuid &eventId, const QList<LostValue> &lost, const QDateTime &when)
{
    m_context.perform([&] {
        try {
            // When the event is gone, this does nothing and raises no error; `when` stamps every
            // value.
            const auto event = storedEvent(eventId);
            if (!event)
                return;
            insertConflicts(event->objectId, lost, when);
            m_context.save();
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

void SyncStateRepository::insertConflicts(
    qint64 eventKey, const QList<LostValue> &lost, const QDateTime &when)
{
    // One row per lost value, named by `EventFields::name`, so the same field lost twice becomes
    // two conflicts. There is no perform or save here: callers wrap it.
    for (const LostValue &value : lost) {
        SqliteStatement statement = m_context.prepareWrite(
            "INSERT INTO SyncConflict (event, field, value, recordedAt) VALUES (?, ?, ?, ?)");
        statement.bind(1, eventKey);
        statement.bind(2, EventFields::name(value.field));
        statement.bind(3, value.value);
        statement.bind(4, when.toMSecsSinceEpoch());
        statement.exec();
    }
}

QList<SyncConflict> SyncStateRepository::conflicts(const QUuid &eventId)
{
    return m_context.perform([&] {
        try {
            SqliteStatement row = m_context.database().prepare(
                "SELECT c.pk, e.id, c.field, c.value, c.recordedAt FROM SyncConflict c "
                "JOIN EventEntity e ON e.pk = c.event WHERE e.id = ? ORDER BY c.recordedAt DESC, c.pk DESC");
            row.bind(1, uuidBytes(eventId));
            QList<SyncConflict> found;
            while (row.step()) {
                const auto field = EventFields::fromName(row.text(2));
                if (!field)
                    continue; // a field a later version knows
                found.append({ row.int64(0), uuidFrom(row, 1), *field, row.text(3),
                    QDateTime::fromMSecsSinceEpoch(row.int64(4), Qt::UTC) });
            }
            return found;
        } catch (const StoreError &error) {
            throw CoreDataError::fetchFailed(error.failure());
        }
    });
}

bool SyncStateRepository::restoreConflict(qint64 conflictId)
{
    return m_context.perform([&] {
        try {
            QUuid eventId;
            std::optional<EventField> field;
            QString value;
            {
                SqliteStatement row = m_context.database().prepare(
                    "SELECT e.id, c.field, c.value FROM SyncConflict c JOIN EventEntity e ON e.pk = c.event "
                    "WHERE c.pk = ?");
                row.bind(1, conflictId);
                if (!row.step())
                    return false;
                eventId = uuidFrom(row, 0);
                field = EventFields::fromName(row.text(1));
                value = row.text(2);
            }
            auto event = storedEvent(eventId);
            // Returns false, changing nothing, when the stored field name is unknown or the event
            // cannot be found.
            if (!field || !event)
                return false;

            // A tags value is parsed back into names and relinked. Any other field is written
            // through a full Event copy, with the tag links kept.
            if (*field == EventField::tags) {
                linkTagsByName(*event, EventFields::tagNamesFrom(value));
            } else {
                Event values = event->toEvent();
                // A value that `setValue` rejects leaves both the event and the conflict
                // untouched.
                if (!EventFields::setValue(values, *field, value))
                    return false;
                const QList<TagEntity> tags = event->tags;
                event->setValues(values);
                event->tags = tags;
            }
            // Unlike an applied server copy, this update runs without a RemoteChanges guard.
            event->lastModified = m_clock.now();
            m_context.update(*event);

            // The conflict row is removed once its value is restored.
            SqliteStatement forget = m_context.prepareWrite("DELETE FROM SyncConflict WHERE pk = ?");
            forget.bind(1, conflictId);
            forget.exec();
            m_context.save();
            return true;
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}

int SyncStateRepository::expireConflicts(const QDateTime &now)
{
    return m_context.perform([&] {
        try {
            SqliteStatement statement
                = m_context.prepareWrite("DELETE FROM SyncConflict WHERE recordedAt < ?");
            // With `conflictKeepDays` at 30, a conflict recorded more than 30 days before `now` is
            // removed.
            statement.bind(1, now.addDays(-conflictKeepDays).toMSecsSinceEpoch());
            statement.exec();
            // `changes` is read right after the DELETE and before the save, so it counts the
            // expired rows.
            const int expired = m_context.database().changes();
            m_context.save();
            return expired;
        } catch (const StoreError &error) {
            throw CoreDataError::saveFailed(error.failure());
        }
    });
}
