#include "persistentcontainer.h"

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
} // namespace

PersistentContainer::PersistentContainer(const QString &name, const QString &storePath)
    : m_name(name)
    , m_storePath(storePath)
    , m_database(storePath)
    , m_viewContext(m_database)
{
    configure();
    createOrCheckSchema();
}

void PersistentContainer::configure()
{
    // The app writes while Dialface reads: readers wait for a writer's commit rather than failing.
    sqlite3_busy_timeout(m_database.handle(), 5000);
    m_database.execute("PRAGMA foreign_keys = ON");
    // The first statement that reads the file: a file that is not a store, or a store of a newer
    // version, fails here, before anything is written to it.
    const qint64 version = m_database.queryInt("PRAGMA user_version");
    if (version > schemaVersion)
        throw StoreError(StoreFailure {
            QStringLiteral("The store was written by a newer version (schema %1, this version reads %2)")
                .arg(version)
                .arg(schemaVersion) });
    const QString journalMode = m_database.queryText("PRAGMA journal_mode = WAL");
    if (journalMode != QLatin1StringView("wal") && m_storePath != QLatin1StringView(inMemoryPath))
        throw StoreError(StoreFailure {
            QStringLiteral("The store cannot use write-ahead logging (journal mode %1)").arg(journalMode) });
    // A user's entry must survive a power cut, not only a crash.
    m_database.execute("PRAGMA synchronous = FULL");
}

void PersistentContainer::createOrCheckSchema()
{
    if (m_database.queryInt("PRAGMA user_version") == schemaVersion)
        return;

    // Another process may be creating it at the same moment: the write lock decides who does.
    m_database.execute("BEGIN IMMEDIATE");
    try {
        const qint64 current = m_database.queryInt("PRAGMA user_version");
        if (current < schemaVersion) {
            m_database.execute(schema);
            m_database.execute(QByteArray("PRAGMA user_version = ") + QByteArray::number(schemaVersion));
        }
        m_database.execute("COMMIT");
    } catch (...) {
        if (m_database.inTransaction())
            sqlite3_exec(m_database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
