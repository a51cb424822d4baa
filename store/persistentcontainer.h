#pragma once

#include "managedobjectcontext.h"
#include "sqlitedatabase.h"

#include <QString>

// The opened store: one SQLite connection set up for sharing the file with another process, and the
// main context over it. Opening throws `StoreError` and never writes to a file that is not a store
// of ours.
//
// The app opens it for writing and creates it when it is new; the widget host opens it read-only and
// then never creates, converts or writes the file.
class PersistentContainer
{
public:
    enum class Access { readWrite, readOnly };

    // The schema version this build reads and writes (PRAGMA user_version). Opening for writing
    // converts a store of an earlier version; a read-only open reads it as it is.
    static constexpr int schemaVersion = 3;
    // The in-memory store: nothing reaches the disk.
    static constexpr const char *inMemoryPath = ":memory:";
    // How long a connection waits for another one's lock before it reports a busy store.
    static constexpr int busyTimeoutMs = 5000;

    PersistentContainer(const QString &name, const QString &storePath, Access access = Access::readWrite);
    PersistentContainer(const PersistentContainer &) = delete;
    PersistentContainer &operator=(const PersistentContainer &) = delete;

    QString name() const { return m_name; }
    QString storePath() const { return m_storePath; }
    Access access() const { return m_access; }
    ManagedObjectContext &viewContext() { return m_viewContext; }
    SqliteDatabase &database() { return m_database; }

private:
    // What the file holds, read in one snapshot.
    struct Contents
    {
        qint64 version = 0; // PRAGMA user_version
        qint64 objects = 0; // tables, indexes and triggers of any kind
    };

    void configure();
    Contents contents();
    // Throws when the file is no store this version may open; true when it holds our schema of this or
    // an earlier version.
    bool checkContents(const Contents &contents) const;
    void switchToWriteAheadLog();
    void createSchema();

    QString m_name;
    QString m_storePath;
    Access m_access;
    SqliteDatabase m_database;
    ManagedObjectContext m_viewContext;
};
