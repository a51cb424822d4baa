#pragma once

#include "managedobjectcontext.h"
#include "sqlitedatabase.h"

#include <QString>

// The opened store: one SQLite connection set up for sharing the file with another process, and the
// main context over it. Opening throws `StoreError` and never writes to a file that is not a store
// of ours.
class PersistentContainer
{
public:
    // The schema version this build reads and writes (PRAGMA user_version).
    static constexpr int schemaVersion = 1;
    // The in-memory store: nothing reaches the disk.
    static constexpr const char *inMemoryPath = ":memory:";

    PersistentContainer(const QString &name, const QString &storePath);
    PersistentContainer(const PersistentContainer &) = delete;
    PersistentContainer &operator=(const PersistentContainer &) = delete;

    QString name() const { return m_name; }
    QString storePath() const { return m_storePath; }
    ManagedObjectContext &viewContext() { return m_viewContext; }
    SqliteDatabase &database() { return m_database; }

private:
    void configure();
    void createOrCheckSchema();

    QString m_name;
    QString m_storePath;
    SqliteDatabase m_database;
    ManagedObjectContext m_viewContext;
};
