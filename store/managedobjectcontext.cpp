/*
 * Maps event and tag entities onto SQLite tables and keeps the sync bookkeeping in step with each
 * write. A read builds SQL from a FetchRequest's predicate and sort keys, binds its values and
 * turns rows into entities; an event read also resolves each row's tag keys inside one read
 * transaction. Each write runs after beginWriting, which opens one immediate transaction; save
 * commits it and rollback undoes it, and save does not commit while m_depth is above 1. Unless
 * m_applyingRemote is set, a write that changes what an event uploads bumps its localRevision
 * through markChanged, and deleting a synced event records a tombstone.
 */
#include "managedobjectcontext.h"

#include "sqlitedatabase.h"

#include <QVarLengthArray>

#include <limits>

namespace {
// A NULL reads as an invalid QDateTime, the mirror of toStoreValue writing an invalid date as
// NULL, so "no date" survives a round trip; stored milliseconds come back in UTC.
QDateTime dateFrom(const SqliteStatement &row, int column)
{
    if (row.isNull(column))
        return {};
    return QDateTime::fromMSecsSinceEpoch(row.int64(column), Qt::UTC);
}

// Anything other than exactly 16 bytes, NULL included, reads as the null UUID instead of failing
// the whole read.
QUuid uuidFrom(const SqliteStatement &row, int column)
{
    const QByteArrayView bytes = row.rawText(column);
    return bytes.size() == 16 ? QUuid::fromRfc4122(bytes) : QUuid();
}

void bindValue(SqliteStatement &statement, int index, const StoreValue &value)
{
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.bindNull(index);
            else
                statement.bind(index, v);
        },
        value);
}

void bindValues(SqliteStatement &statement, const QList<StoreValue> &values)
{
    // SQLite numbers parameters from 1, so values[0] goes to the first placeholder; appendSql
    // appends values in the same order as it writes the `?`s.
    for (int i = 0; i < values.size(); ++i)
        bindValue(statement, i + 1, values[i]);
}

// Each key adds "column ASC, " or "column DESC, ", and pk always ends the list. For example,
// [eventDate descending] gives " ORDER BY eventDate DESC, pk", and no keys gives " ORDER BY pk".
template <typename Entity> QByteArray orderBy(const QList<SortDescriptor<Entity>> &keys, const char *prefix)
{
    QByteArray sql = " ORDER BY ";
    for (const SortDescriptor<Entity> &key : keys) {
        sql += prefix;
        sql += Entity::columns[std::size_t(key.column)];
        sql += key.ascending ? " ASC, " : " DESC, ";
    }
    // Ties in the order of storing, so that pages are stable.
    sql += prefix;
    sql += "pk";
    return sql;
}

template <typename Entity>
QByteArray whereClause(const FetchRequest<Entity> &request, QList<StoreValue> &values)
{
    // Without a predicate there is no WHERE clause and no value to bind, so every row is read.
    if (!request.predicate)
        return {};
    QByteArray sql = " WHERE ";
    request.predicate->appendSql(sql, values);
    return sql;
}

// Both lists are built once per process from TagEntity::columns. Any non-empty prefix selects the
// "t." list, whatever its text.
const QByteArray &tagColumns(const char *prefix)
{
    static const QByteArray plain = [] {
        QByteArray sql;
        for (const char *column : TagEntity::columns)
            sql += QByteArray(sql.isEmpty() ? "" : ", ") + column;
        return sql;
    }();
    static const QByteArray prefixed = [] {
        QByteArray sql;
        for (const char *column : TagEntity::columns)
            sql += QByteArray(sql.isEmpty() ? "t." : ", t.") + column;
        return sql;
    }();
    return *prefix ? prefixed : plain;
}

// The tag keys an event row carries, as the triggers write them ("3,7"). A key too long for 64 bits
// names no row (something else wrote the file) and is left out rather than wrapped onto another tag.
QVarLengthArray<qint64, 4> tagKeysFrom(QByteArrayView text)
{
    // Any character other than a digit or a comma is skipped. For example, "3,7" yields 3 at the
    // comma and 7 after the loop.
    QVarLengthArray<qint64, 4> keys;
    qint64 key = 0;
    bool fits = true;
    for (const char c : text) {
        if (c == ',') {
            if (fits)
                keys.append(key);
            key = 0;
            fits = true;
        } else if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            // key * 10 + digit exceeds the qint64 maximum exactly when key > (max - digit) / 10,
            // and the check comes before the multiplication, so nothing wraps. For example, key
            // 922337203685477580 still takes digit 7 (the result is the maximum) but not digit 8.
            // Once a key overflows, its later digits are ignored until the next comma.
            if (key > (std::numeric_limits<qint64>::max() - digit) / 10)
                fits = false;
            else if (fits)
                key = key * 10 + digit;
        }
    }
    // The last key has no comma after it, so it is appended here.
    if (fits)
        keys.append(key);
    return keys;
}

// Expects the tag columns from `first` on in the order pk, id, name, isSystemTag, createdDate,
// lastModified, orderIndex; the tag SELECTs take their list from TagEntity::columns, so that list
// must keep this order.
TagEntity readTag(const SqliteStatement &row, int first)
{
    TagEntity tag;
    tag.objectId = row.int64(first);
    tag.id = uuidFrom(row, first + 1);
    tag.name = row.text(first + 2);
    tag.isSystemTag = row.int64(first + 3) != 0;
    tag.createdDate = dateFrom(row, first + 4);
    tag.lastModified = dateFrom(row, first + 5);
    // A NULL leaves orderIndex unset; a stored value is narrowed to 32 bits.
    if (!row.isNull(first + 6))
        tag.orderIndex = qint32(row.int64(first + 6));
    return tag;
}

// The stored string of an option, shared with every other read of the same string instead of
// decoded anew for each row.
template <typename Option> QString optionText(const SqliteStatement &row, int column)
{
    // Built once per Option type. texts[i] is the raw value of the enumerator numbered i, so the
    // enumerators must count from 0 in the order of OptionTraits<Option>::rawValues.
    static const auto interned = [] {
        std::array<QString, OptionTraits<Option>::rawValues.size()> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = rawValue(static_cast<Option>(i));
        return texts;
    }();
    // Compares the row's bytes without building a QString. A known text returns the shared string,
    // so many rows with the same colour share one string's data; unknown text is copied as it
    // stands.
    const QByteArrayView raw = row.rawText(column);
    for (std::size_t i = 0; i < interned.size(); ++i) {
        const std::string_view candidate = OptionTraits<Option>::rawValues[i];
        if (raw == QByteArrayView(candidate.data(), qsizetype(candidate.size())))
            return interned[i];
    }
    return row.text(column);
}

QByteArray timeDisplayModeData(const SqliteStatement &row, int column)
{
    static const QByteArray dynamic = TimeDisplayMode::dynamic().toJson();
    // Data equal to dynamic's encoding shares one byte array; any other data is copied from the
    // row.
    if (row.rawText(column) == QByteArrayView(dynamic))
        return dynamic;
    return row.blob(column);
}

// Column positions follow the SELECT in fetchEvents: 0 is pk and 1 to 11 are the attributes.
// linkedTags at 12 is read by the caller, so tags stay empty here.
EventEntity readEvent(const SqliteStatement &row)
{
    EventEntity event;
    event.objectId = row.int64(0);
    event.id = uuidFrom(row, 1);
    event.title = row.text(2);
    event.emoji = row.text(3);
    event.eventDate = dateFrom(row, 4);
    event.colorString = optionText<EventColor>(row, 5);
    event.countMode = optionText<CountMode>(row, 6);
    // A NULL leaves timeDisplayModeData empty, so it reads as dynamic.
    if (!row.isNull(7))
        event.timeDisplayModeData = timeDisplayModeData(row, 7);
    event.reminderOption = optionText<ReminderOption>(row, 8);
    event.isArchived = row.int64(9) != 0;
    event.savedDate = dateFrom(row, 10);
    event.lastModified = dateFrom(row, 11);
    return event;
}

// Binds parameters 1 to 11 in the column order shared by the INSERT and the UPDATE; update then
// binds pk as 12.
void bindEventAttributes(SqliteStatement &statement, const EventEntity &event)
{
    bindValue(statement, 1, toStoreValue(event.id));
    statement.bind(2, event.title);
    statement.bind(3, event.emoji);
    bindValue(statement, 4, toStoreValue(event.eventDate));
    statement.bind(5, event.colorString);
    statement.bind(6, event.countMode);
    if (event.timeDisplayModeData)
        statement.bind(7, *event.timeDisplayModeData);
    else
        statement.bindNull(7);
    statement.bind(8, event.reminderOption);
    statement.bind(9, qint64(event.isArchived));
    bindValue(statement, 10, toStoreValue(event.savedDate));
    bindValue(statement, 11, toStoreValue(event.lastModified));
}

// Binds parameters 1 to 6 for both tag statements; update then binds pk as 7.
void bindTagAttributes(SqliteStatement &statement, const TagEntity &tag)
{
    bindValue(statement, 1, toStoreValue(tag.id));
    statement.bind(2, tag.name);
    statement.bind(3, qint64(tag.isSystemTag));
    bindValue(statement, 4, toStoreValue(tag.createdDate));
    bindValue(statement, 5, toStoreValue(tag.lastModified));
    if (tag.orderIndex)
        statement.bind(6, qint64(*tag.orderIndex));
    else
        statement.bindNull(6);
}
} // namespace

ManagedObjectContext::ManagedObjectContext(SqliteDatabase &database)
    : m_database(database)
{
}

QList<EventEntity> ManagedObjectContext::fetch(const FetchRequest<EventEntity> &request)
{
    QList<StoreValue> values;
    const QByteArray where = whereClause(request, values);
    return fetchEvents(
        where, values, orderBy(request.sortDescriptors, ""), request.fetchLimit, request.fetchOffset);
}

QList<EventEntity> ManagedObjectContext::events(const TagEntity &tag)
{
    // Every event linked to the tag, matched by the tag's row key, in pk order and unpaged (limit
    // and offset 0).
    return fetchEvents(" WHERE pk IN (SELECT event FROM EventTagLink WHERE tag = ?)", { tag.objectId },
        orderBy(QList<SortDescriptor<EventEntity>>(), ""), 0, 0);
}

QList<EventEntity> ManagedObjectContext::fetchEvents(
    const QByteArray &where, const QList<StoreValue> &values, const QByteArray &order, int limit, int offset)
{
    // The page and its tags are read in one read transaction, so a reader never sees an event of one
    // moment with the links of another.
    struct ReadTransaction
    {
        SqliteDatabase &database;
        bool own;
        // `own` is true only when no transaction is open. Inside a write transaction the reads
        // join it and neither commit nor roll it back.
        explicit ReadTransaction(SqliteDatabase &db)
            : database(db)
            , own(!db.inTransaction())
        {
            if (own)
                database.prepare("BEGIN").exec();
        }
        void commit()
        {
            if (own)
                database.prepare("COMMIT").exec();
            // Cleared so the destructor, which runs after every commit, leaves the finished
            // transaction alone.
            own = false;
        }
        ~ReadTransaction()
        {
            // Reached with `own` still set only when commit() was not called, that is when a read
            // threw.
            if (!own)
                return;
            try {
                database.execute("ROLLBACK");
            } catch (const StoreError &) {
                // Nothing was written; SQLite ends the read transaction with the connection at worst.
            }
        }
    } transaction(m_database);

    // Each row carries its event's tag keys; the few distinct tags are then read once each.
    QByteArray sql;
    sql.reserve(512);
    sql += "SELECT pk, id, title, emoji, eventDate, colorString, countMode, timeDisplayModeData, "
           "reminderOption, isArchived, savedDate, lastModified, linkedTags FROM EventEntity";
    sql += where;
    sql += order;
    // SQLite needs a LIMIT before an OFFSET, and a negative limit means no bound. For example,
    // limit 0 and offset 20 bind LIMIT -1 OFFSET 20.
    const bool paged = limit > 0 || offset > 0;
    if (paged)
        sql += " LIMIT ? OFFSET ?";

    QList<EventEntity> events;
    QList<QVarLengthArray<qint64, 4>> tagKeys;
    if (limit > 0) {
        events.reserve(limit);
        tagKeys.reserve(limit);
    }
    {
        SqliteStatement statement = m_database.prepare(sql);
        bindValues(statement, values);
        if (paged) {
            // The paging placeholders come after all predicate values, so they take the next two
            // indexes.
            statement.bind(int(values.size()) + 1, qint64(limit > 0 ? limit : -1));
            statement.bind(int(values.size()) + 2, qint64(qMax(offset, 0)));
        }
        while (statement.step()) {
            events.append(readEvent(statement));
            // A NULL linkedTags means the event carries no tags.
            tagKeys.append(
                statement.isNull(12) ? QVarLengthArray<qint64, 4>() : tagKeysFrom(statement.rawText(12)));
        }
    }

    // Maps each tag key to its tag, or to nullopt when no tag row has that key, so each distinct
    // key is queried once per fetch. For example, 50 events all carrying keys 3 and 7 cost two tag
    // queries.
    QHash<qint64, std::optional<TagEntity>> tags;
    for (qsizetype i = 0; i < events.size(); ++i) {
        for (const qint64 key : std::as_const(tagKeys[i])) {
            auto tag = tags.constFind(key);
            if (tag == tags.constEnd()) {
                static const QByteArray byKey = "SELECT " + tagColumns("") + " FROM TagEntity WHERE pk = ?";
                SqliteStatement statement = m_database.prepare(byKey);
                statement.bind(1, key);
                tag = tags.insert(
                    key, statement.step() ? std::optional(readTag(statement, 0)) : std::nullopt);
            }
            // A key without a tag row adds nothing, so that event is returned without the missing
            // tag.
            if (*tag)
                events[i].tags.append(**tag);
        }
    }
    // Committed only after the tag reads, so events and tags come from the same snapshot.
    transaction.commit();
    return events;
}

// A single statement, so unlike the event fetch it needs no explicit read transaction; paging
// works the same way.
QList<TagEntity> ManagedObjectContext::fetch(const FetchRequest<TagEntity> &request)
{
    QList<StoreValue> values;
    QByteArray sql = "SELECT " + tagColumns("") + " FROM TagEntity";
    sql += whereClause(request, values);
    sql += orderBy(request.sortDescriptors, "");
    const bool paged = request.fetchLimit > 0 || request.fetchOffset > 0;
    if (paged)
        sql += " LIMIT ? OFFSET ?";
    SqliteStatement statement = m_database.prepare(sql);
    bindValues(statement, values);
    if (paged) {
        statement.bind(int(values.size()) + 1, qint64(request.fetchLimit > 0 ? request.fetchLimit : -1));
        statement.bind(int(values.size()) + 2, qint64(qMax(request.fetchOffset, 0)));
    }
    QList<TagEntity> tags;
    while (statement.step())
        tags.append(readTag(statement, 0));
    return tags;
}

void ManagedObjectContext::beginWriting()
{
    // Repeated calls within one transaction do nothing, so every write path can call it first.
    if (m_writing)
        return;
    // Taking the write lock up front means a busy store waits (busy timeout) instead of failing at the
    // first write after a read.
    m_database.prepare("BEGIN IMMEDIATE").exec();
    // Set only after BEGIN IMMEDIATE has run; save and rollback clear it again.
    m_writing = true;
}

SqliteStatement ManagedObjectContext::prepareWrite(const QByteArray &sql)
{
    beginWriting();
    return m_database.prepare(sql);
}

void ManagedObjectContext::insert(EventEntity &event)
{
    // markChanged and reviveFromTombstone below both need the new row key, which is read right
    // after the insert.
    beginWriting();
    SqliteStatement statement = m_database.prepare(
        "INSERT INTO EventEntity (id, title, emoji, eventDate, colorString, countMode, timeDisplayModeData, "
        "reminderOption, isArchived, savedDate, lastModified) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindEventAttributes(statement, event);
    statement.exec();
    event.objectId = m_database.lastInsertRowId();
    markChanged(event.objectId);
    if (!m_applyingRemote)
        reviveFromTombstone(event);
}

void ManagedObjectContext::reviveFromTombstone(const EventEntity &event)
{
    // An event deleted and then brought back (a restored backup) is still the server's copy: it goes up
    // as an update of that copy rather than a deletion and a new event.
    //
    // Looked up first and written only when found: nearly every insert is a new event, and an UPDATE
    // reading the tombstone through a subquery in FROM builds and drops a temporary table each time,
    // which cost more than the rest of creating the event.
    const StoreValue id = toStoreValue(event.id);
    // found[0] holds the href and found[1] the etag; a NULL stays nullopt and is written back as
    // NULL.
    std::optional<QString> found[2];
    {
        SqliteStatement tombstone
            = m_database.prepare("SELECT href, etag FROM SyncTombstone WHERE eventId = ? LIMIT 1");
        bindValue(tombstone, 1, id);
        // Without a tombstone nothing else is written, which is the usual path.
        if (!tombstone.step())
            return;
        for (int column = 0; column < 2; ++column) {
            if (!tombstone.isNull(column))
                found[column] = tombstone.text(column);
        }
    }
    SqliteStatement revive
        = m_database.prepare("UPDATE EventSyncState SET href = ?, etag = ? WHERE event = ?");
    for (int column = 0; column < 2; ++column) {
        if (found[column])
            revive.bind(column + 1, *found[column]);
        else
            revive.bindNull(column + 1);
    }
    revive.bind(3, event.objectId);
    revive.exec();
    // When no EventSyncState row was updated, the tombstone is kept, so the server copy's href and
    // etag are not lost.
    if (m_database.changes() == 0)
        return;
    SqliteStatement forget = m_database.prepare("DELETE FROM SyncTombstone WHERE eventId = ?");
    bindValue(forget, 1, id);
    forget.exec();
}

void ManagedObjectContext::insert(TagEntity &tag)
{
    beginWriting();
    SqliteStatement statement
        = m_database.prepare("INSERT INTO TagEntity (id, name, isSystemTag, createdDate, "
                             "lastModified, orderIndex) VALUES (?, ?, ?, ?, ?, ?)");
    bindTagAttributes(statement, tag);
    statement.exec();
    // A new tag has no links yet, so no event is marked changed.
    tag.objectId = m_database.lastInsertRowId();
}

void ManagedObjectContext::update(const EventEntity &event)
{
    // Rewrites every attribute, id included, of the row found by objectId, then bumps the event's
    // revision.
    beginWriting();
    SqliteStatement statement = m_database.prepare(
        "UPDATE EventEntity SET id = ?, title = ?, emoji = ?, eventDate = ?, colorString = ?, countMode = ?, "
        "timeDisplayModeData = ?, reminderOption = ?, isArchived = ?, savedDate = ?, lastModified = ? "
        "WHERE pk = ?");
    bindEventAttributes(statement, event);
    statement.bind(12, event.objectId);
    statement.exec();
    markChanged(event.objectId);
}

void ManagedObjectContext::update(const TagEntity &tag)
{
    beginWriting();
    SqliteStatement statement
        = m_database.prepare("UPDATE TagEntity SET id = ?, name = ?, isSystemTag = ?, "
                             "createdDate = ?, lastModified = ?, orderIndex = ? WHERE pk = ?");
    bindTagAttributes(statement, tag);
    statement.bind(7, tag.objectId);
    statement.exec();
    // Remote changes already match the server, so carriers are not marked.
    if (m_applyingRemote)
        return;
    // A renamed tag changes the categories of every event that carries it.
    SqliteStatement carriers = m_database.prepare(
        "INSERT INTO EventSyncState (event, localRevision) SELECT event, 1 FROM EventTagLink "
        "WHERE tag = ? ON CONFLICT (event) DO UPDATE SET localRevision = localRevision + 1");
    carriers.bind(1, tag.objectId);
    carriers.exec();
}

// Binds each key as a 64-bit integer to placeholders 1, 2, and so on, in argument order.
template <typename... Keys> void ManagedObjectContext::write(const char *sql, Keys... keys)
{
    beginWriting();
    SqliteStatement statement = m_database.prepare(sql);
    int index = 0;
    (statement.bind(++index, qint64(keys)), ...);
    statement.exec();
}

void ManagedObjectContext::markChanged(qint64 eventKey)
{
    if (m_applyingRemote)
        return;
    // An event without a sync row starts at revision 1; any other has its revision raised by one,
    // for example 4 to 5.
    write("INSERT INTO EventSyncState (event, localRevision) VALUES (?, 1) "
          "ON CONFLICT (event) DO UPDATE SET localRevision = localRevision + 1",
        eventKey);
}

void ManagedObjectContext::deleteObject(const EventEntity &event)
{
    if (!m_applyingRemote) {
        // The server keeps its copy until it confirms the deletion; without this the next sync would
        // bring the event back.
        beginWriting();
        // Copies the href and etag of an event that has reached the server (href not NULL) into a
        // tombstone under the event's id. An event never uploaded gets none. This runs before the
        // delete, while the event's sync row can still be read.
        SqliteStatement statement = m_database.prepare(
            "INSERT OR REPLACE INTO SyncTombstone (href, eventId, etag) "
            "SELECT href, ?, etag FROM EventSyncState WHERE event = ? AND href IS NOT NULL");
        bindValue(statement, 1, toStoreValue(event.id));
        statement.bind(2, event.objectId);
        statement.exec();
    }
    write("DELETE FROM EventEntity WHERE pk = ?", event.objectId);
}

void ManagedObjectContext::deleteObject(const TagEntity &tag)
{
    // Unlike renaming, deleting a tag here raises no revision of the events that carried it.
    write("DELETE FROM TagEntity WHERE pk = ?", tag.objectId);
}

void ManagedObjectContext::addTag(const EventEntity &event, const TagEntity &tag)
{
    write("INSERT OR IGNORE INTO EventTagLink (event, tag) VALUES (?, ?)", event.objectId, tag.objectId);
    // INSERT OR IGNORE changes nothing when the link exists, so changes() is 0 and adding the tag
    // again does not mark the event.
    if (m_database.changes() > 0)
        markChanged(event.objectId);
}

void ManagedObjectContext::removeTag(const EventEntity &event, const TagEntity &tag)
{
    // Removing a link that does not exist deletes no row and leaves the event unmarked.
    write("DELETE FROM EventTagLink WHERE event = ? AND tag = ?", event.objectId, tag.objectId);
    if (m_database.changes() > 0)
        markChanged(event.objectId);
}

void ManagedObjectContext::addTagToUntaggedEvents(const TagEntity &tag)
{
    // Marks the untagged events before linking them; after the link insert, the NOT EXISTS test no
    // longer finds them.
    if (!m_applyingRemote) {
        beginWriting();
        m_database
            .prepare("INSERT INTO EventSyncState (event, localRevision) SELECT pk, 1 FROM EventEntity "
                     "WHERE NOT EXISTS (SELECT 1 FROM EventTagLink WHERE event = EventEntity.pk) "
                     "ON CONFLICT (event) DO UPDATE SET localRevision = localRevision + 1")
            .exec();
    }
    // Links only events that have no link at all; an event carrying any tag keeps its tags
    // unchanged.
    write("INSERT INTO EventTagLink (event, tag) SELECT pk, ? FROM EventEntity "
          "WHERE NOT EXISTS (SELECT 1 FROM EventTagLink WHERE event = EventEntity.pk)",
        tag.objectId);
}

namespace {
// Exdates and rdates are stored joined by this comma. Splitting skips empty parts, so empty text
// reads as an empty list and "a,,b" as [a, b].
constexpr QChar listSeparator(u',');

CalendarOrigin readOrigin(const SqliteStatement &row, int first)
{
    CalendarOrigin origin;
    origin.uid = row.text(first);
    origin.allDay = row.int64(first + 1) != 0;
    origin.start = row.text(first + 2);
    origin.rrule = row.text(first + 3);
    origin.exdates = row.text(first + 4).split(listSeparator, Qt::SkipEmptyParts);
    origin.rdates = row.text(first + 5).split(listSeparator, Qt::SkipEmptyParts);
    return origin;
}
} // namespace

QHash<QUuid, CalendarOrigin> ManagedObjectContext::calendarOrigins()
{
    // The inner join returns only origins whose event row exists, keyed by that event's UUID.
    SqliteStatement statement
        = m_database.prepare("SELECT e.id, o.uid, o.allDay, o.start, o.rrule, o.exdates, o.rdates "
                             "FROM EventCalendarOrigin o JOIN EventEntity e ON e.pk = o.event");
    QHash<QUuid, CalendarOrigin> origins;
    while (statement.step())
        origins.insert(uuidFrom(statement, 0), readOrigin(statement, 1));
    return origins;
}

std::optional<CalendarOrigin> ManagedObjectContext::calendarOrigin(const EventEntity &event)
{
    SqliteStatement statement = m_database.prepare(
        "SELECT uid, allDay, start, rrule, exdates, rdates FROM EventCalendarOrigin WHERE event = ?");
    statement.bind(1, event.objectId);
    if (!statement.step())
        return std::nullopt;
    return readOrigin(statement, 0);
}

void ManagedObjectContext::setCalendarOrigin(
    const EventEntity &event, const std::optional<CalendarOrigin> &origin)
{
    // The origin decides how the event goes out (its UID, a day, a series): a change of it is one
    // to upload.
    if (!origin) {
        // Bumps the revision only when an origin row was actually removed.
        write("DELETE FROM EventCalendarOrigin WHERE event = ?", event.objectId);
        if (m_database.changes() > 0)
            markChanged(event.objectId);
        return;
    }
    // Setting the origin the event already has writes nothing and raises no revision.
    if (calendarOrigin(event) == origin)
        return;
    beginWriting();
    // OR REPLACE overwrites any origin the event already has.
    SqliteStatement statement = m_database.prepare(
        "INSERT OR REPLACE INTO EventCalendarOrigin (event, uid, allDay, start, rrule, exdates, rdates) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    statement.bind(1, event.objectId);
    statement.bind(2, origin->uid);
    statement.bind(3, qint64(origin->allDay));
    statement.bind(4, origin->start);
    statement.bind(5, origin->rrule);
    statement.bind(6, origin->exdates.join(listSeparator));
    statement.bind(7, origin->rdates.join(listSeparator));
    statement.exec();
    markChanged(event.objectId);
}

void ManagedObjectContext::save()
{
    // Nothing to commit when no write began. With m_depth above 1 the transaction stays open, and
    // a later save at depth 1 or below commits it.
    if (!m_writing || m_depth > 1)
        return;
    try {
        m_database.prepare("COMMIT").exec();
    } catch (const StoreError &) {
        // A failed COMMIT is rolled back before it is rethrown, so the context is no longer
        // writing and the next write opens a new transaction.
        rollback();
        throw;
    }
    // Cleared only after a successful commit.
    m_writing = false;
}

void ManagedObjectContext::rollback()
{
    // Cleared first, so the next write begins a new transaction even when the ROLLBACK below
    // fails.
    m_writing = false;
    if (m_database.inTransaction()) {
        try {
            m_database.prepare("ROLLBACK").exec();
        } catch (const StoreError &) {
            // SQLite may already have rolled back on its own (e.g. after a full disk).
        }
    }
}
