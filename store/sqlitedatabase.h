#pragma once

#include "storeerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class SqliteDatabase;

// A prepared statement borrowed from the connection's cache. Going out of scope resets it and clears
// its bindings so the next user starts clean. Every value reaches SQLite as a bound parameter.
class SqliteStatement
{
public:
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&) = delete;
    SqliteStatement(const SqliteStatement &) = delete;
    ~SqliteStatement();

    // Parameters count from 1, as in SQLite.
    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, const QString &text);
    void bind(int index, const QByteArray &blob);

    // Steps once: true when a row is ready, false when the statement has finished.
    bool step();
    // Runs a statement that returns no rows.
    void exec();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    // The column's bytes as SQLite holds them, valid until the next step or column access.
    QByteArrayView rawText(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(SqliteDatabase *database, sqlite3_stmt *statement, bool owned);
    void check(int rc) const;

    SqliteDatabase *m_database;
    sqlite3_stmt *m_statement;
    bool m_owned; // not from the cache: finalized when done
};

// One SQLite connection with a cache of prepared statements. Failures throw `StoreError` carrying
// SQLite's message.
class SqliteDatabase
{
public:
    enum class OpenMode { readWriteCreate, readOnly };

    SqliteDatabase(const QString &path, OpenMode mode = OpenMode::readWriteCreate);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // The statement for `sql`, prepared once per connection and reused afterwards.
    SqliteStatement prepare(const QByteArray &sql);
    // Runs one or more statements that return no rows (no parameters).
    void execute(const QByteArray &sql);
    // The first column of the first row of a statement without parameters.
    qint64 queryInt(const QByteArray &sql);
    QString queryText(const QByteArray &sql);

    bool inTransaction() const;
    qint64 lastInsertRowId() const;
    int changes() const;

    sqlite3 *handle() const { return m_db; }
    [[noreturn]] void fail(int rc) const;

private:
    sqlite3 *m_db = nullptr;
    QHash<QByteArray, sqlite3_stmt *> m_cache;
};
