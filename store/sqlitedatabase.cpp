/*
 * Wraps one SQLite connection and its prepared statements. `SqliteDatabase::prepare` returns a
 * `SqliteStatement` that either borrows an idle cached statement or owns a fresh one when the
 * cached one is still mid-step. When the statement object goes away, a borrowed statement is reset
 * and cleared for reuse, and an owned one is finalized. Opening, binding and stepping report
 * SQLite failures by throwing `StoreError` with SQLite's message and extended result code.
 * Statement objects hold raw pointers into the database and its cache, so they must be gone before
 * the database that finalizes them.
 */
#include "sqlitedatabase.h"

#include <QStringDecoder>

#include <sqlite3.h>

SqliteStatement::SqliteStatement(SqliteDatabase *database, sqlite3_stmt *statement, bool owned)
    : m_database(database)
    , m_statement(statement)
    , m_owned(owned)
{
}

// Nulling the source's statement turns its destructor into a no-op, so the statement is reset or
// finalized exactly once.
SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_database(other.m_database)
    , m_statement(other.m_statement)
    , m_owned(other.m_owned)
{
    other.m_statement = nullptr;
}

SqliteStatement::~SqliteStatement()
{
    if (!m_statement)
        return;
    // An owned statement is not in the cache, so nothing else would finalize it.
    if (m_owned) {
        sqlite3_finalize(m_statement);
        return;
    }
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

// `fail` always throws, so any bind result other than SQLITE_OK leaves the caller by exception.
void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        m_database->fail(rc);
}

void SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_statement, index));
}

void SqliteStatement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, index, value));
}

void SqliteStatement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // `SQLITE_TRANSIENT` makes SQLite copy the bytes, which is needed because `utf8` is destroyed
    // when this method returns.
    check(sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bind(int index, const QByteArray &blob)
{
    // A null pointer would bind SQL NULL; an empty value is an empty blob.
    static const char empty = 0;
    check(sqlite3_bind_blob(
        m_statement, index, blob.isEmpty() ? &empty : blob.constData(), int(blob.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is reported by the step; a reset makes the statement usable again.
    const StoreError error(StoreFailure { QString::fromUtf8(sqlite3_errmsg(m_database->handle())) },
        sqlite3_extended_errcode(m_database->handle()));
    sqlite3_reset(m_statement);
    throw error;
}

void SqliteStatement::exec()
{
    // Any rows the statement yields are stepped past and discarded; an error still throws from
    // `step`.
    while (step()) { }
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // A SQL NULL gives a null pointer and zero bytes, which comes back as an empty string.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    const QByteArrayView bytes(data, sqlite3_column_bytes(m_statement, column));
    // QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops it; a stored title or
    // emoji must come back with every character it was stored with.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // `ConvertInitialBom` keeps a leading U+FEFF as a character instead of dropping it.
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

QByteArrayView SqliteStatement::rawText(int column) const
{
    // The bytes are read as stored, with no conversion to a QString.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

QByteArray SqliteStatement::blob(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    // A NULL or empty column gives an empty array.
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}

SqliteDatabase::SqliteDatabase(const QString &path, OpenMode mode)
{
    // Read-only mode never creates the file; the other mode creates it when it is missing.
    // `SQLITE_OPEN_NOMUTEX` drops the connection's own locking, so only one thread may use the
    // connection at a time.
    const int flags
        = (mode == OpenMode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a handle. Its message is preferred when it exists,
        // otherwise the generic text for `rc` is used, and the handle is closed before throwing.
        const StoreError error(StoreFailure { m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                                   : QString::fromUtf8(sqlite3_errstr(rc)) },
            rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw error;
    }
    // With extended codes enabled, `StoreError::code` receives the finer SQLite result codes.
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteDatabase::~SqliteDatabase()
{
    for (sqlite3_stmt *statement : std::as_const(m_cache))
        sqlite3_finalize(statement);
    // Cached statements are finalized first. An open transaction is then rolled back explicitly,
    // discarding uncommitted changes before the close.
    if (m_db && sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

// `rc` is ignored, and the error takes the connection's latest message and code. It must therefore
// be called right after the SQLite call that failed.
void SqliteDatabase::fail(int rc) const
{
    Q_UNUSED(rc);
    throw StoreError(
        StoreFailure { QString::fromUtf8(sqlite3_errmsg(m_db)) }, sqlite3_extended_errcode(m_db));
}

SqliteStatement SqliteDatabase::prepare(const QByteArray &sql)
{
    // A cached statement is lent only when `sqlite3_stmt_busy` reports it idle. A statement that
    // has returned a row and not yet been reset stays with the caller that is reading it.
    sqlite3_stmt *statement = m_cache.value(sql);
    if (statement && !sqlite3_stmt_busy(statement))
        return SqliteStatement(this, statement, false);

    sqlite3_stmt *fresh = nullptr;
    // `SQLITE_PREPARE_PERSISTENT` tells SQLite the statement will be kept and reused many times.
    const int rc = sqlite3_prepare_v3(
        m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &fresh, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    // A statement still stepping further up the stack is left alone; this use gets its own copy.
    if (statement)
        return SqliteStatement(this, fresh, true);
    // The statements are a handful of fixed shapes; the bound keeps a run of unusual ones in check.
    if (m_cache.size() >= 256) {
        // At 256 cached entries, every idle statement is finalized and dropped. Statements still
        // mid-step stay, so the cache can remain above 256.
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            if (sqlite3_stmt_busy(it.value())) {
                ++it;
            } else {
                sqlite3_finalize(it.value());
                it = m_cache.erase(it);
            }
        }
    }
    m_cache.insert(sql, fresh);
    return SqliteStatement(this, fresh, false);
}

void SqliteDatabase::execute(const QByteArray &sql)
{
    char *message = nullptr;
    // `sqlite3_exec` runs each semicolon-separated statement in turn and stops at the first error.
    // Its message is allocated by SQLite and freed here after being copied.
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw StoreError(StoreFailure { text }, sqlite3_extended_errcode(m_db));
    }
}

qint64 SqliteDatabase::queryInt(const QByteArray &sql)
{
    SqliteStatement statement = prepare(sql);
    // No row gives 0 rather than an error, so 0 cannot tell an empty result from a stored zero.
    return statement.step() ? statement.int64(0) : 0;
}

QString SqliteDatabase::queryText(const QByteArray &sql)
{
    SqliteStatement statement = prepare(sql);
    // No row gives a null QString.
    return statement.step() ? statement.text(0) : QString();
}

bool SqliteDatabase::inTransaction() const
{
    // The connection leaves autocommit mode only while a BEGIN is open.
    return sqlite3_get_autocommit(m_db) == 0;
}

qint64 SqliteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int SqliteDatabase::changes() const
{
    // Counts the rows changed by the most recent INSERT, UPDATE or DELETE on this connection, so
    // it must be read before another statement runs.
    return sqlite3_changes(m_db);
}
