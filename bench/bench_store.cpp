// The store's costs next to what SQLite alone needs for the same rows, on the same connection
// settings (WAL, synchronous=FULL) and the same SQLite build. Each BM_x pairs with BM_x_floor.

#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {
const QDateTime base(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);

// Dates 37 s apart: i = 3 is 111 s after base. They rise with i, so date order is insertion order.
Event benchEvent(int i)
{
    Event event = Event::newEvent(base);
    event.title = QStringLiteral("Event number %1").arg(i);
    event.emoji = QStringLiteral("🎉");
    event.date = base.addSecs(qint64(i) * 37);
    return event;
}

// A store file with its repositories, in a folder that goes away with it.
struct Store
{
    // Declared first, so it is destroyed last: the stack and repositories close the file before
    // the folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<CoreDataStack> stack;
    std::unique_ptr<CoreDataEventRepository> events;
    std::unique_ptr<CoreDataTagRepository> tags;

    Store()
    {
        stack = std::make_unique<CoreDataStack>(dir.filePath(QStringLiteral("EventModel.sqlite")));
        events = std::make_unique<CoreDataEventRepository>(stack->viewContext());
        tags = std::make_unique<CoreDataTagRepository>(stack->viewContext());
        // Gives every store a default tag, which the tag fetches below take as their first row.
        tags->setupDefaultTags();
    }
    // The raw handle is the store's own connection, so the floors run on the same settings as the
    // repository.
    sqlite3 *db() { return stack->persistenceContainer().database().handle(); }
};

// A raw statement, prepared once.
struct Raw
{
    sqlite3_stmt *statement = nullptr;
    Raw(sqlite3 *db, const char *sql)
    {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    }
    // Finalized with the struct, so every statement is released before its store closes, as long
    // as each Raw is declared after its Store.
    ~Raw() { sqlite3_finalize(statement); }
};

// Reads every column of the current row, as any reader of the rows must.
void consumeRow(sqlite3_stmt *statement)
{
    // Integers are read as int64; every other type, text included, is read as a blob.
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
            benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
        else
            benchmark::DoNotOptimize(sqlite3_column_blob(statement, c));
    }
}

// Six placeholders, bound by bindEvent; color, modes, reminder and archive flag are fixed in the
// text.
constexpr const char *insertEventSql
    = "INSERT INTO EventEntity (id, title, emoji, eventDate, colorString, countMode, timeDisplayModeData, "
      "reminderOption, isArchived, savedDate, lastModified) VALUES (?, ?, ?, ?, 'purple', 'Countdown', "
      "CAST('{\"type\":\"dynamic\"}' AS BLOB), 'When Finished', 0, ?, ?)";

void bindEvent(sqlite3_stmt *insert, const Event &event)
{
    // The 16-byte RFC 4122 form, bound as a blob of length 16.
    const QByteArray id = event.id.toRfc4122();
    const QByteArray title = event.title.toUtf8();
    const QByteArray emoji = event.emoji.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since these QByteArrays are gone when
    // bindEvent returns.
    sqlite3_bind_blob(insert, 1, id.constData(), 16, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, title.constData(), int(title.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, emoji.constData(), int(emoji.size()), SQLITE_TRANSIENT);
    // Dates are stored as milliseconds since the epoch.
    sqlite3_bind_int64(insert, 4, event.date.toMSecsSinceEpoch());
    sqlite3_bind_int64(insert, 5, event.savedDate.toMSecsSinceEpoch());
    sqlite3_bind_int64(insert, 6, event.lastModified.toMSecsSinceEpoch());
}

// 100,000 events, each carrying the default tag, written in one transaction.
Store &largeStore()
{
    // Built once and never deleted, so the 100,000-row store lasts through every benchmark that
    // asks for it.
    static Store *store = [] {
        auto *s = new Store;
        sqlite3 *db = s->db();
        // The first tag row, the one setupDefaultTags made.
        const qint64 tag = s->stack->viewContext().fetch(TagEntity::fetchRequest()).constFirst().objectId;
        // One transaction around the 100,000 inserts, so they share a single commit.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        Raw insert(db, insertEventSql);
        Raw link(db, "INSERT INTO EventTagLink (event, tag) VALUES (?, ?)");
        for (int i = 0; i < 100'000; ++i) {
            bindEvent(insert.statement, benchEvent(i));
            if (sqlite3_step(insert.statement) != SQLITE_DONE)
                qFatal("fixture insert failed: %s", sqlite3_errmsg(db));
            sqlite3_reset(insert.statement);
            // Links the tag to the event row just inserted, read before the next insert changes
            // it.
            sqlite3_bind_int64(link.statement, 1, sqlite3_last_insert_rowid(db));
            sqlite3_bind_int64(link.statement, 2, tag);
            sqlite3_step(link.statement);
            sqlite3_reset(link.statement);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Folds the WAL into the main file, so the reads start without a large log to consult.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        return s;
    }();
    return *store;
}

// Repository create with a tag, read back: what saving a new event costs (one durable commit).
void BM_createEventWithTag(benchmark::State &state)
{
    // A fresh store per benchmark, so the inserts start from an empty table.
    Store store;
    const QList<Tag> tags { store.tags->getDefaultTag() };
    int i = 0;
    for (auto _ : state) {
        // i++ gives each iteration a new event with a later date.
        const Event created = store.events->createEventWithTags(benchEvent(i++), tags);
        // The read back is timed too, as part of the cost of saving.
        benchmark::DoNotOptimize(store.events->fetchEvent(created.id));
    }
}
BENCHMARK(BM_createEventWithTag)->Unit(benchmark::kMicrosecond);

// One raw transaction inserting the event row, its sync state (a new event waits for upload) and its
// tag link.
void BM_createEventWithTag_floor(benchmark::State &state)
{
    Store store;
    sqlite3 *db = store.db();
    const qint64 tag = store.stack->viewContext().fetch(TagEntity::fetchRequest()).constFirst().objectId;
    // IMMEDIATE takes the write lock when the transaction begins rather than at the first insert.
    Raw begin(db, "BEGIN IMMEDIATE");
    Raw commit(db, "COMMIT");
    Raw insert(db, insertEventSql);
    Raw syncState(db, "INSERT INTO EventSyncState (event, localRevision) VALUES (?, 1)");
    Raw link(db, "INSERT INTO EventTagLink (event, tag) VALUES (?, ?)");
    int i = 0;
    for (auto _ : state) {
        sqlite3_step(begin.statement);
        sqlite3_reset(begin.statement);
        bindEvent(insert.statement, benchEvent(i++));
        if (sqlite3_step(insert.statement) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert.statement);
        const qint64 event = sqlite3_last_insert_rowid(db);
        sqlite3_bind_int64(syncState.statement, 1, event);
        sqlite3_step(syncState.statement);
        sqlite3_reset(syncState.statement);
        sqlite3_bind_int64(link.statement, 1, event);
        sqlite3_bind_int64(link.statement, 2, tag);
        sqlite3_step(link.statement);
        sqlite3_reset(link.statement);
        // With synchronous=FULL, this commit is the durable write that the repository's save also
        // pays.
        if (sqlite3_step(commit.statement) != SQLITE_DONE)
            state.SkipWithError("commit failed");
        sqlite3_reset(commit.statement);
    }
}
BENCHMARK(BM_createEventWithTag_floor)->Unit(benchmark::kMicrosecond);

// A page of 20 in date order, at offset 0 and 10,000 of a 100,000-event store.
void BM_fetchEventsPage(benchmark::State &state)
{
    Store &store = largeStore();
    const int offset = int(state.range(0));
    for (auto _ : state) {
        // No bounds on either side, a limit of 20 and the offset from the benchmark argument.
        const QList<Event> page = store.events->fetchEvents(std::nullopt, std::nullopt, 20, offset);
        if (page.size() != 20)
            state.SkipWithError("short page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_fetchEventsPage)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_fetchEventsPage_floor(benchmark::State &state)
{
    Store &store = largeStore();
    Raw select(store.db(), "SELECT * FROM EventEntity ORDER BY eventDate LIMIT 20 OFFSET ?");
    for (auto _ : state) {
        // Rebound each iteration, because reset leaves the binding in place but costs nothing to
        // refresh.
        sqlite3_bind_int64(select.statement, 1, state.range(0));
        int rows = 0;
        while (sqlite3_step(select.statement) == SQLITE_ROW) {
            consumeRow(select.statement);
            ++rows;
        }
        sqlite3_reset(select.statement);
        if (rows != 20)
            state.SkipWithError("short page");
    }
}
BENCHMARK(BM_fetchEventsPage_floor)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// One event by id.
void BM_fetchEventById(benchmark::State &state)
{
    Store &store = largeStore();
    // The event 54,321st in date order, deep enough into the table that the lookup is not of an
    // early row.
    const QList<Event> some = store.events->fetchEvents(std::nullopt, std::nullopt, 1, 54'321);
    const QUuid id = some.constFirst().id;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.events->fetchEvent(id));
}
BENCHMARK(BM_fetchEventById)->Unit(benchmark::kMicrosecond);

void BM_fetchEventById_floor(benchmark::State &state)
{
    Store &store = largeStore();
    const QByteArray id
        = store.events->fetchEvents(std::nullopt, std::nullopt, 1, 54'321).constFirst().id.toRfc4122();
    Raw select(store.db(), "SELECT * FROM EventEntity WHERE id = ? LIMIT 1");
    for (auto _ : state) {
        // SQLITE_STATIC is enough here, since id outlives every step of the loop.
        sqlite3_bind_blob(select.statement, 1, id.constData(), 16, SQLITE_STATIC);
        if (sqlite3_step(select.statement) != SQLITE_ROW)
            state.SkipWithError("not found");
        consumeRow(select.statement);
        sqlite3_reset(select.statement);
    }
}
BENCHMARK(BM_fetchEventById_floor)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
