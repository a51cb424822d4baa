#include "persistentcontainer.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <iterator>

#include <sqlite3.h>

namespace {
// Dates are milliseconds since the epoch (UTC); ids are the 16 bytes of the UUID. Events and tags are
// linked through EventTagLink; deleting either side removes only its links.
//
// EventEntity.linkedTags repeats the event's tag keys ("3,7") so that a page of events comes with its
// links in one index scan; the triggers keep it equal to EventTagLink in the same transaction, and
// no code writes it.
constexpr const char *schema = R"sql(
CREATE TABLE EventEntity (
    pk INTEGER PRIMARY KEY,
    id BLOB NOT NULL,
    title TEXT NOT NULL,
    emoji TEXT NOT NULL,
    eventDate INTEGER NOT NULL,
    colorString TEXT NOT NULL,
    countMode TEXT NOT NULL,
    timeDisplayModeData BLOB,
    reminderOption TEXT NOT NULL,
    isArchived INTEGER NOT NULL,
    savedDate INTEGER NOT NULL,
    lastModified INTEGER NOT NULL,
    linkedTags TEXT
) STRICT;
CREATE INDEX EventEntity_id ON EventEntity (id);
CREATE INDEX EventEntity_eventDate ON EventEntity (eventDate);
CREATE INDEX EventEntity_isArchived_eventDate ON EventEntity (isArchived, eventDate);
CREATE INDEX EventEntity_title ON EventEntity (title);
CREATE TABLE TagEntity (
    pk INTEGER PRIMARY KEY,
    id BLOB NOT NULL,
    name TEXT NOT NULL,
    isSystemTag INTEGER NOT NULL,
    createdDate INTEGER NOT NULL,
    lastModified INTEGER NOT NULL,
    orderIndex INTEGER
) STRICT;
CREATE INDEX TagEntity_id ON TagEntity (id);
CREATE INDEX TagEntity_name ON TagEntity (name);
CREATE TABLE EventTagLink (
    event INTEGER NOT NULL REFERENCES EventEntity (pk) ON DELETE CASCADE,
    tag INTEGER NOT NULL REFERENCES TagEntity (pk) ON DELETE CASCADE,
    PRIMARY KEY (event, tag)
) STRICT, WITHOUT ROWID;
CREATE INDEX EventTagLink_tag ON EventTagLink (tag, event);
CREATE TRIGGER EventTagLink_added AFTER INSERT ON EventTagLink BEGIN
    UPDATE EventEntity SET linkedTags = (SELECT group_concat(tag) FROM EventTagLink WHERE event = NEW.event)
    WHERE pk = NEW.event;
END;
CREATE TRIGGER EventTagLink_removed AFTER DELETE ON EventTagLink BEGIN
    UPDATE EventEntity SET linkedTags = (SELECT group_concat(tag) FROM EventTagLink WHERE event = OLD.event)
    WHERE pk = OLD.event;
END;
)sql";

// Each entry brings the schema from the version before it to the next one, in the same transaction
// as the version number: a store of an older version is converted whole or not at all.
//
// 2: where an event imported from another calendar came from (one row per such event, gone with the
// event), beside the event rather than in it, as the calendar's own state of the event.
constexpr const char *migrations[] = {
    R"sql(
CREATE TABLE EventCalendarOrigin (
    event INTEGER PRIMARY KEY REFERENCES EventEntity (pk) ON DELETE CASCADE,
    uid TEXT NOT NULL,
    allDay INTEGER NOT NULL,
    start TEXT NOT NULL,
    rrule TEXT NOT NULL,
    exdates TEXT NOT NULL,
    rdates TEXT NOT NULL
) STRICT;
)sql",
    // 3: what syncing with a calendar server needs to survive a crash, written in the same transactions
    // as the events. Every event carries a local revision from here on (bumped by each local change)
    // and the revision the server holds, so that an edit made while its upload is in flight stays
    // pending. Events of an older store were never uploaded: they start one revision ahead of the
    // server. The account never holds a password.
    R"sql(
CREATE TABLE SyncAccount (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    serverUrl TEXT NOT NULL,
    userName TEXT NOT NULL,
    principalUrl TEXT NOT NULL,
    calendarUrl TEXT NOT NULL,
    calendarName TEXT NOT NULL,
    syncToken TEXT NOT NULL,
    ctag TEXT NOT NULL,
    capabilities INTEGER NOT NULL,
    firstSyncDone INTEGER NOT NULL,
    lastSync INTEGER,
    lastError TEXT NOT NULL,
    serverDropsProperties INTEGER NOT NULL
) STRICT;
CREATE TABLE EventSyncState (
    event INTEGER PRIMARY KEY REFERENCES EventEntity (pk) ON DELETE CASCADE,
    localRevision INTEGER NOT NULL,
    serverRevision INTEGER NOT NULL DEFAULT 0,
    href TEXT,
    etag TEXT,
    base BLOB
) STRICT;
CREATE UNIQUE INDEX EventSyncState_href ON EventSyncState (href) WHERE href IS NOT NULL;
CREATE TABLE SyncTombstone (
    href TEXT PRIMARY KEY,
    eventId BLOB NOT NULL,
    etag TEXT
) STRICT;
CREATE TABLE SyncConflict (
    pk INTEGER PRIMARY KEY,
    event INTEGER NOT NULL REFERENCES EventEntity (pk) ON DELETE CASCADE,
    field TEXT NOT NULL,
    value TEXT NOT NULL,
    recordedAt INTEGER NOT NULL
) STRICT;
CREATE INDEX SyncConflict_event ON SyncConflict (event, recordedAt);
INSERT INTO EventSyncState (event, localRevision) SELECT pk, 1 FROM EventEntity;
)sql",
};
static_assert(std::size(migrations) == PersistentContainer::schemaVersion - 1);

// The path to open, after making sure a read-only open has a file to read: SQLite would refuse a
// missing one too, but only with "unable to open database file".
QString existingFileFor(const QString &storePath, PersistentContainer::Access access)
{
    if (access == PersistentContainer::Access::readOnly
        && storePath != QLatin1StringView(PersistentContainer::inMemoryPath) && !QFileInfo::exists(storePath))
        throw StoreError(StoreFailure { QStringLiteral("The store file does not exist: %1").arg(storePath) });
    return storePath;
}

bool isBusy(const StoreError &error)
{
    return (error.code() & 0xff) == SQLITE_BUSY;
}
} // namespace

PersistentContainer::PersistentContainer(const QString &name, const QString &storePath, Access access)
    : m_name(name)
    , m_storePath(storePath)
    , m_access(access)
    , m_database(existingFileFor(storePath, access),
          access == Access::readOnly ? SqliteDatabase::OpenMode::readOnly
                                     : SqliteDatabase::OpenMode::readWriteCreate)
    , m_viewContext(m_database)
{
    configure();
}

void PersistentContainer::configure()
{
    // Before anything touches the file: the app and the widget host open it at the same moment at
    // first login, and each must wait for the other's lock rather than fail.
    sqlite3_busy_timeout(m_database.handle(), busyTimeoutMs);
    m_database.execute("PRAGMA foreign_keys = ON");

    // Nothing is written before the file is known to be ours: another program's database, or a store
    // of a newer version, is refused exactly as it was found.
    const bool setUp = checkContents(contents());
    if (m_access == Access::readOnly) {
        // An older schema reads as it is: the widgets need nothing a later version added, and the
        // app converts the file the next time it opens it.
        if (!setUp)
            throw StoreError(StoreFailure { QStringLiteral("The store has not been set up yet") });
        return;
    }

    switchToWriteAheadLog();
    // A user's entry must survive a power cut, not only a crash.
    m_database.execute("PRAGMA synchronous = FULL");
    createSchema();
}

PersistentContainer::Contents PersistentContainer::contents()
{
    // One statement, so both come from the same moment even while another program creates the store.
    SqliteStatement statement = m_database.prepare(
        "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    Contents contents;
    if (statement.step()) {
        contents.version = statement.int64(0);
        contents.objects = statement.int64(1);
    }
    return contents;
}

bool PersistentContainer::checkContents(const Contents &contents) const
{
    if (contents.version > schemaVersion)
        throw StoreError(StoreFailure {
            QStringLiteral("The store was written by a newer version (schema %1, this version reads %2)")
                .arg(contents.version)
                .arg(schemaVersion) });
    // Our schema always comes with its version in the same transaction: tables without it belong to
    // someone else.
    if (contents.version == 0 && contents.objects > 0)
        throw StoreError(StoreFailure { QStringLiteral("The file is another program's database, not an event "
                                                       "store (it has tables but no schema version)") });
    return contents.version > 0;
}

void PersistentContainer::switchToWriteAheadLog()
{
    if (m_storePath == QLatin1StringView(inMemoryPath))
        return;
    // Converting a new file needs it to itself for a moment, and SQLite reports a busy file there at
    // once instead of calling the busy handler: wait as the busy timeout would.
    QDeadlineTimer deadline(busyTimeoutMs);
    QString journalMode;
    for (int pause = 1;; pause = qMin(pause * 2, 32)) {
        try {
            journalMode = m_database.queryText("PRAGMA journal_mode = WAL");
            break;
        } catch (const StoreError &error) {
            if (!isBusy(error) || deadline.hasExpired())
                throw;
        }
        sqlite3_sleep(pause);
    }
    if (journalMode != QLatin1StringView("wal"))
        throw StoreError(StoreFailure {
            QStringLiteral("The store cannot use write-ahead logging (journal mode %1)").arg(journalMode) });
}

void PersistentContainer::createSchema()
{
    if (contents().version == schemaVersion)
        return;

    // Another program may be creating it at the same moment: the write lock decides who does, and the
    // other finds it done.
    m_database.execute("BEGIN IMMEDIATE");
    try {
        const Contents found = contents();
        qint64 version = found.version;
        if (!checkContents(found)) {
            m_database.execute(schema);
            version = 1;
        }
        for (; version < schemaVersion; ++version)
            m_database.execute(migrations[version - 1]);
        m_database.execute(QByteArray("PRAGMA user_version = ") + QByteArray::number(schemaVersion));
        m_database.execute("COMMIT");
    } catch (...) {
        if (m_database.inTransaction())
            sqlite3_exec(m_database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
