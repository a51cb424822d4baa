/*
 * Tests CoreDataStack against real SQLite files in one temporary folder, plus an in-memory store,
 * covering the connection settings, refused and untouched files, read-only opening beside a
 * writer, how damaged rows read back, tag links and the tag-key copy on each event row, and
 * conversion from the first schema version. load() returns an empty optional on success or a
 * StoreFailure describing the problem, while the viewContext and persistenceContainer accessors
 * open the store by themselves when load was not called. The path that stops the program is
 * checked by running this same executable again in a child mode chosen in main. Raw SQL goes
 * through storetestsupport helpers to write rows the entity mapping would never produce.
 */
#include "console.h"
#include "coredatastack.h"
#include "evententity.h"
#include "storetestsupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Opening the store, its settings and schema, refusing what it cannot open, and the mapping between
// stored rows and values with every fallback for damaged data.
class TestCoreDataStack : public QObject
{
    Q_OBJECT

private slots:
    void newStoreIsSetUpForSharingAndDurability();
    void reopeningKeepsTheData();
    void unopenableFilesAreLeftUntouched_data();
    void unopenableFilesAreLeftUntouched();
    void failedLoadStopsTheProgramWithItsMessage();
    void readOnlyOpenRefuses_data();
    void readOnlyOpenRefuses();
    void readOnlyOpenReadsWhileTheAppWrites();
    void readOnlyOpenCannotWrite();
    void damagedRowsReadWithFallbacks_data();
    void damagedRowsReadWithFallbacks();
    void valuesRoundTripThroughTheStore_data();
    void valuesRoundTripThroughTheStore();
    void deletingEitherSideRemovesOnlyLinks();
    void damagedTagKeysNameNoOtherTag_data();
    void damagedTagKeysNameNoOtherTag();
    void storeOfTheFirstVersionIsReadThenConverted();
    void failedConversionLeavesTheStoreAsItWas();
    void calendarOriginsGoWithTheirEvent();

private:
    // A single folder is shared by every test, so each test, and each data row through
    // QTest::currentDataTag, uses its own file name to keep stores apart.
    QTemporaryDir m_dir;
};

void TestCoreDataStack::newStoreIsSetUpForSharingAndDurability()
{
    CoreDataStack stack(m_dir.filePath(QStringLiteral("new.sqlite")));
    // Constructing the stack does not open the file; an empty optional from load means it opened
    // and set up the schema.
    QVERIFY(!stack.isLoaded());
    QVERIFY(!stack.load());
    SqliteDatabase &db = stack.persistenceContainer().database();
    QCOMPARE(db.queryText("PRAGMA journal_mode"), QStringLiteral("wal"));
    QCOMPARE(db.queryInt("PRAGMA synchronous"), 2); // FULL
    QCOMPARE(db.queryInt("PRAGMA foreign_keys"), 1);
    // Only a lower bound is required: a writer that holds the lock for a short time must make
    // others wait, not fail at once.
    QVERIFY(db.queryInt("PRAGMA busy_timeout") >= 5000);
    QCOMPARE(db.queryInt("PRAGMA user_version"), PersistentContainer::schemaVersion);
    QCOMPARE(stack.persistenceContainer().name(), QStringLiteral("EventModel"));
    QVERIFY(QFile::exists(stack.storePath()));
}

void TestCoreDataStack::reopeningKeepsTheData()
{
    const QString path = m_dir.filePath(QStringLiteral("reopen.sqlite"));
    // The 7 ms offset on top of the 123 ms in testNow shows any loss of millisecond precision in
    // the stored date.
    const Event event = makeEvent(QStringLiteral("Trip"), testNow().addMSecs(7));
    {
        CoreDataStack stack(path);
        EventEntity entity;
        entity.setValues(event);
        stack.viewContext().insert(entity);
        stack.viewContext().save();
    }
    // The first stack was destroyed with its block, so this open reads only what reached the file;
    // no load call is needed because the context opens the store itself.
    CoreDataStack again(path);
    const QList<EventEntity> stored = again.viewContext().fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toEvent(), event);
}

void TestCoreDataStack::unopenableFilesAreLeftUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // About 7 KB of plain text, long enough to cover the header a real database file would have.
    QByteArray text = "These are my notes, not a database.\n";
    text = text.repeated(200);
    QTest::newRow("plain text") << text << QStringLiteral("file is not a database");
    // The 16-byte SQLite magic string including its terminating NUL, so the file passes the first
    // check and fails only on the pages after it.
    QByteArray header("SQLite format 3\0", 16);
    QTest::newRow("header then garbage")
        << header + QByteArray(4096, '\x7f') << QStringLiteral("not a database");

    // A store written by a newer version: valid SQLite, but a schema this version does not know.
    QTemporaryDir scratch;
    const QString newer = scratch.filePath(QStringLiteral("newer.sqlite"));
    {
        SqliteDatabase db(newer);
        // With journal mode DELETE, everything is in the main file once closed, so reading that
        // one file captures the whole database.
        db.execute("PRAGMA journal_mode = DELETE; CREATE TABLE Future (x); PRAGMA user_version = 7");
    }
    QFile file(newer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The row carries the bytes, not the path, because the scratch folder is deleted when this
    // function returns.
    QTest::newRow("newer schema") << file.readAll() << QStringLiteral("newer version (schema 7");

    // Another program's database at our path: valid SQLite with tables, but no schema version.
    for (const char *journal : { "DELETE", "WAL" }) {
        const QString foreign = scratch.filePath(QStringLiteral("foreign-%1.sqlite").arg(journal));
        {
            SqliteDatabase db(foreign);
            db.execute(QByteArray("PRAGMA journal_mode = ") + journal
                + "; CREATE TABLE Notes (body TEXT); INSERT INTO Notes VALUES ('milk, eggs')");
        }
        QFile foreignFile(foreign);
        QVERIFY(foreignFile.open(QIODevice::ReadOnly));
        QTest::addRow("another program's database, journal %s", journal)
            << foreignFile.readAll() << QStringLiteral("another program's database");
    }
}

void TestCoreDataStack::unopenableFilesAreLeftUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Each data tag becomes part of the file name, so every row starts from its own freshly
    // written file.
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.sqlite").arg(QTest::currentDataTag()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file closes at the end of the block, so the bytes are on disk before the stack opens
        // it.
        file.write(content);
    }
    CoreDataStack stack(path);
    // load reports the failure as a value, so this test keeps running where the accessor path
    // would have stopped the program.
    const std::optional<StoreFailure> failure = stack.load();
    QVERIFY(failure);
    QVERIFY2(failure->description.contains(message), qPrintable(failure->description));
    QVERIFY(!stack.isLoaded());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte-for-byte equality shows that a refused file is not converted, repaired or truncated.
    QCOMPARE(file.readAll(), content);
    // A write-ahead log may be left behind, but it must hold nothing that could later be
    // checkpointed into the user's file.
    QVERIFY(
        !QFile::exists(path + QStringLiteral("-wal")) || QFile(path + QStringLiteral("-wal")).size() == 0);
}

void TestCoreDataStack::failedLoadStopsTheProgramWithItsMessage()
{
    const QString path = m_dir.filePath(QStringLiteral("notes.sqlite"));
    const QByteArray content = "just some text that is no store\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QProcess child;
    // Runs this same test executable in its child mode, so the stop can happen without ending the
    // test run.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--open-store"), path });
    QVERIFY(child.waitForFinished(20000));
    // Either an abnormal end or a non-zero exit code is accepted, since the test only requires
    // that the program stopped.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QString output = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(output.contains(QStringLiteral("Core Data store failed to load: file is not a database\n")),
        qPrintable(output));
    // The child prints this only after persistenceContainer returns, so its absence shows the stop
    // came before any use of the store.
    QVERIFY(!output.contains(QStringLiteral("opened")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestCoreDataStack::readOnlyOpenRefuses_data()
{
    // An empty optional means no file is created for that row.
    QTest::addColumn<std::optional<QByteArray>>("content"); // none: no file
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << std::optional<QByteArray>() << QStringLiteral("does not exist");
    // A read-only opener must not create a schema, so an empty file is refused rather than set up.
    QTest::newRow("empty file") << std::optional<QByteArray>(QByteArray())
                                << QStringLiteral("has not been set up yet");
    QTemporaryDir scratch;
    const QString newer = scratch.filePath(QStringLiteral("newer.sqlite"));
    {
        SqliteDatabase db(newer);
        db.execute("PRAGMA journal_mode = DELETE; CREATE TABLE Future (x); PRAGMA user_version = 9");
    }
    QFile file(newer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow("newer schema") << std::optional<QByteArray>(file.readAll())
                                  << QStringLiteral("newer version (schema 9");
}

void TestCoreDataStack::readOnlyOpenRefuses()
{
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(QString, message);
    // The path comes from the data tag; for the missing-file row nothing is written there.
    const QString path = m_dir.filePath(QStringLiteral("ro-%1.sqlite").arg(QTest::currentDataTag()));
    if (content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*content);
    }
    CoreDataStack stack(path, CoreDataStack::Access::readOnly);
    const std::optional<StoreFailure> failure = stack.load();
    QVERIFY(failure);
    QVERIFY2(failure->description.contains(message), qPrintable(failure->description));
    QVERIFY(!stack.isLoaded());
    // Read-only opening never creates a file: the path exists only when the row wrote one.
    QCOMPARE(QFile::exists(path), bool(content));
    if (content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), *content);
    }
}

void TestCoreDataStack::readOnlyOpenReadsWhileTheAppWrites()
{
    const QString path = m_dir.filePath(QStringLiteral("shared-read.sqlite"));
    CoreDataStack app(path);
    ManagedObjectContext &writer = app.viewContext();
    EventEntity first;
    first.setValues(makeEvent(QStringLiteral("First"), testNow()));
    // The tag is inserted in the same save as the event, and the link between them is made through
    // the context rather than on the entity.
    TagEntity work { 0, QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow(), {} };
    writer.insert(first);
    writer.insert(work);
    writer.addTag(first, work);
    writer.save();

    CoreDataStack widget(path, CoreDataStack::Access::readOnly);
    // A read-only open succeeds on a store the read-write stack has already set up.
    QVERIFY(!widget.load());
    ManagedObjectContext &reader = widget.viewContext();
    QList<EventEntity> seen = reader.fetch(EventEntity::fetchRequest());
    QCOMPARE(seen.size(), 1);
    // Tags are read through the link rows, so the reader sees the tag attached by addTag.
    QCOMPARE(seen.first().toEvent().tags, QSet<Tag> { work.toTag() });

    // The app is in the middle of a save: the reader neither waits for it nor sees half of it.
    EventEntity second;
    second.setValues(makeEvent(QStringLiteral("Second"), testNow().addSecs(1)));
    writer.insert(second);
    writer.addTag(second, work);
    // The writer has not saved yet; the reader returns at once with the last committed state of
    // one event instead of blocking on the writer's lock.
    QCOMPARE(reader.fetch(EventEntity::fetchRequest()).size(), 1);
    writer.save();

    // Each read is its own short transaction: the next one sees the commit.
    seen = reader.fetch(EventEntity::fetchRequest());
    // The commit is visible without reopening, because no read transaction was left open from the
    // earlier fetch.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last().title, QStringLiteral("Second"));
    QCOMPARE(seen.last().tags, QList<TagEntity> { work });
    // An open read transaction would keep the reader on an old snapshot under WAL, so none may be
    // left between fetches.
    QVERIFY(!widget.persistenceContainer().database().inTransaction());
}

void TestCoreDataStack::readOnlyOpenCannotWrite()
{
    const QString path = m_dir.filePath(QStringLiteral("no-writes.sqlite"));
    {
        CoreDataStack app(path);
        // Calling viewContext opens the store and creates the schema, so the file has content
        // before it is snapshotted.
        app.viewContext();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // These bytes are compared afterwards to show that the failed write left no trace.
    const QByteArray before = file.readAll();
    file.close();

    CoreDataStack widget(path, CoreDataStack::Access::readOnly);
    ManagedObjectContext &context = widget.viewContext();
    EventEntity event;
    event.setValues(makeEvent(QStringLiteral("Sneaky"), testNow()));
    // The failure may come from insert or from save; either must throw StoreError before anything
    // reaches the file.
    try {
        context.insert(event);
        context.save();
        QFAIL("a read-only store took a write");
    } catch (const StoreError &error) {
        // SQLite's own error text for writing through a read-only connection contains "readonly",
        // and it passes through to the description.
        QVERIFY2(error.localizedDescription().contains(QStringLiteral("readonly")),
            qPrintable(error.localizedDescription()));
    }
    // Without the rollback, the rejected insert would stay pending in the context and could appear
    // in the next fetch.
    context.rollback();
    QVERIFY(context.fetch(EventEntity::fetchRequest()).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestCoreDataStack::damagedRowsReadWithFallbacks_data()
{
    // The first four columns are the raw stored values, and the next four are what they must read
    // as.
    QTest::addColumn<QString>("colorString");
    QTest::addColumn<QString>("countMode");
    QTest::addColumn<QString>("reminderOption");
    QTest::addColumn<QVariant>("timeDisplayModeData"); // invalid: NULL
    QTest::addColumn<EventColor>("color");
    QTest::addColumn<CountMode>("mode");
    QTest::addColumn<ReminderOption>("reminder");
    QTest::addColumn<TimeDisplayMode>("display");
    QTest::addColumn<QString>("consoleLine"); // empty: none

    // An invalid QVariant marks a row whose time display data is stored as NULL.
    const QVariant null;
    const auto bytes = [](const char *text) { return QVariant(QByteArray(text)); };
    const TimeDisplayMode dynamic = TimeDisplayMode::dynamic();
    const QString decode = QStringLiteral("Failed to decode TimeDisplayMode: ");

    QTest::newRow("all valid") << "green"
                               << "Count Up"
                               << "1 Week Before"
                               << bytes(R"({"type":"custom","selectedUnits":["Days","Hours"]})")
                               << EventColor::green << CountMode::countup << ReminderOption::oneWeek
                               << TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::hours })
                               << QString();
    // Colour names match case-sensitively, and any unmatched name falls back to purple without
    // logging.
    QTest::newRow("colour in capitals") << "Green"
                                        << "Countdown"
                                        << "None" << null << EventColor::purple << CountMode::countdown
                                        << ReminderOption::none << dynamic << QString();
    QTest::newRow("unknown colour") << "teal"
                                    << "Countdown"
                                    << "None" << null << EventColor::purple << CountMode::countdown
                                    << ReminderOption::none << dynamic << QString();
    QTest::newRow("empty colour") << ""
                                  << "Countdown"
                                  << "None" << null << EventColor::purple << CountMode::countdown
                                  << ReminderOption::none << dynamic << QString();
    // Count modes also match case-sensitively; an unmatched one reads as countdown.
    QTest::newRow("count mode in lower case") << "red"
                                              << "count up"
                                              << "None" << null << EventColor::red << CountMode::countdown
                                              << ReminderOption::none << dynamic << QString();
    QTest::newRow("count mode in upper case") << "red"
                                              << "COUNT UP"
                                              << "None" << null << EventColor::red << CountMode::countdown
                                              << ReminderOption::none << dynamic << QString();
    // A reminder text that is not known reads as no reminder, without a console line.
    QTest::newRow("unknown reminder") << "red"
                                      << "Countdown"
                                      << "2 Days Before" << null << EventColor::red << CountMode::countdown
                                      << ReminderOption::none << dynamic << QString();
    QTest::newRow("reminder in lower case")
        << "red"
        << "Countdown"
        << "when finished" << null << EventColor::red << CountMode::countdown << ReminderOption::none
        << dynamic << QString();
    // An empty unit array is a valid custom mode with no units, kept apart from the dynamic
    // fallback.
    QTest::newRow("empty custom set")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom","selectedUnits":[]})") << EventColor::red
        << CountMode::countdown << ReminderOption::none << TimeDisplayMode::custom({}) << QString();
    // A well-formed object with an unknown type falls back to dynamic silently, while malformed
    // data below logs a decode line.
    QTest::newRow("unknown type") << "red"
                                  << "Countdown"
                                  << "None" << bytes(R"({"type":"weekly"})") << EventColor::red
                                  << CountMode::countdown << ReminderOption::none << dynamic << QString();
    QTest::newRow("custom without units")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom"})") << EventColor::red << CountMode::countdown
        << ReminderOption::none << dynamic << decode + "no array under the key \"selectedUnits\"";
    // One unknown unit rejects the whole set, not just that entry.
    QTest::newRow("half-valid units")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom","selectedUnits":["Days","Fortnights"]})") << EventColor::red
        << CountMode::countdown << ReminderOption::none << dynamic
        << decode + "\"selectedUnits\" holds a value that is no time unit";
    // Unit names match case-sensitively, like the other stored strings.
    QTest::newRow("unit in lower case")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom","selectedUnits":["days"]})") << EventColor::red
        << CountMode::countdown << ReminderOption::none << dynamic
        << decode + "\"selectedUnits\" holds a value that is no time unit";
    QTest::newRow("no type") << "red"
                             << "Countdown"
                             << "None" << bytes(R"({"selectedUnits":["Days"]})") << EventColor::red
                             << CountMode::countdown << ReminderOption::none << dynamic
                             << decode + "no text under the key \"type\"";
    QTest::newRow("type not text") << "red"
                                   << "Countdown"
                                   << "None" << bytes(R"({"type":1})") << EventColor::red
                                   << CountMode::countdown << ReminderOption::none << dynamic
                                   << decode + "no text under the key \"type\"";
    QTest::newRow("array") << "red"
                           << "Countdown"
                           << "None" << bytes(R"(["custom"])") << EventColor::red << CountMode::countdown
                           << ReminderOption::none << dynamic << decode + "the data is not a JSON object";
    QTest::newRow("truncated JSON") << "red"
                                    << "Countdown"
                                    << "None" << bytes(R"({"type":"cust)") << EventColor::red
                                    << CountMode::countdown << ReminderOption::none << dynamic
                                    << decode
            + "the data is not valid JSON (unterminated string at offset 14)";
    // Three non-text bytes: the parse error and its offset come from Qt's JSON parser and appear
    // in the console line as it reports them.
    QTest::newRow("binary") << "red"
                            << "Countdown"
                            << "None" << QVariant(QByteArray("\x00\xff\x10", 3)) << EventColor::red
                            << CountMode::countdown << ReminderOption::none << dynamic
                            << decode + "the data is not valid JSON (illegal value at offset 1)";
    // Empty data is not treated like NULL: NULL falls back quietly, but an empty value is parsed
    // and logged.
    QTest::newRow("empty data") << "red"
                                << "Countdown"
                                << "None" << bytes("") << EventColor::red << CountMode::countdown
                                << ReminderOption::none << dynamic
                                << decode + "the data is not valid JSON (illegal value at offset 0)";
}

void TestCoreDataStack::damagedRowsReadWithFallbacks()
{
    QFETCH(QString, colorString);
    QFETCH(QString, countMode);
    QFETCH(QString, reminderOption);
    QFETCH(QVariant, timeDisplayModeData);
    QFETCH(EventColor, color);
    QFETCH(CountMode, mode);
    QFETCH(ReminderOption, reminder);
    QFETCH(TimeDisplayMode, display);
    QFETCH(QString, consoleLine);

    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    // Raw SQL bypasses the entity mapping so that values it would never write can be stored. The
    // event date 5 reads back as 5 ms after the epoch, which shows dates are stored in
    // milliseconds.
    SqliteStatement insert = stack.persistenceContainer().database().prepare(
        "INSERT INTO EventEntity (id, title, emoji, eventDate, colorString, countMode, timeDisplayModeData, "
        "reminderOption, isArchived, savedDate, lastModified) VALUES (?, 'Old', 'x', 5, ?, ?, ?, ?, 0, 1, "
        "2)");
    const QUuid id = QUuid::createUuid();
    // The id is bound as its 16 RFC 4122 bytes, the form the read side must turn back into the
    // same QUuid.
    insert.bind(1, id.toRfc4122());
    insert.bind(2, colorString);
    insert.bind(3, countMode);
    // NULL and an empty blob take different read paths, so each is bound exactly as the row gives
    // it.
    if (timeDisplayModeData.isValid())
        insert.bind(4, timeDisplayModeData.toByteArray());
    else
        insert.bindNull(4);
    insert.bind(5, reminderOption);
    insert.exec();

    // The capture starts before the fetch because the decode messages are written while rows are
    // read.
    ConsoleCapture capture;
    const QList<EventEntity> stored = stack.viewContext().fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 1);
    const Event event = stored.first().toEvent();
    QCOMPARE(event.id, id);
    QCOMPARE(event.color, color);
    QCOMPARE(event.countMode, mode);
    QCOMPARE(event.reminderOption, reminder);
    QCOMPARE(event.timeDisplayMode, display);
    QVERIFY(event.tags.isEmpty()); // an event with no tags reads with an empty set
    QCOMPARE(event.date, QDateTime::fromMSecsSinceEpoch(5, Qt::UTC));
    // Either exactly the expected line or no line at all: a second message, or one for a valid
    // row, fails the test.
    QCOMPARE(capture.lines(), consoleLine.isEmpty() ? QStringList() : QStringList { consoleLine });
}

void TestCoreDataStack::valuesRoundTripThroughTheStore_data()
{
    QTest::addColumn<Event>("event");
    Event plain = makeEvent(QStringLiteral("Plain"), testNow().addMSecs(1));
    QTest::newRow("defaults") << plain;

    // A date before 1970 is a negative millisecond count, with a 999 ms part that a wrong rounding
    // would move.
    Event every = makeEvent(
        QStringLiteral("Everything"), QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 999), Qt::UTC));
    every.color = EventColor::indigo;
    every.countMode = CountMode::countup;
    every.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::years, TimeUnit::seconds });
    every.reminderOption = ReminderOption::oneDay;
    every.isArchived = true;
    // Offsets of −1 and +999 ms check that each of the two bookkeeping dates keeps its own
    // milliseconds.
    every.savedDate = testNow().addMSecs(-1);
    every.lastModified = testNow().addMSecs(999);
    QTest::newRow("every field set, date before 1970") << every;

    Event empty = plain;
    // An empty custom set must not read back as the dynamic mode.
    empty.timeDisplayMode = TimeDisplayMode::custom({});
    QTest::newRow("custom with no units") << empty;
}

void TestCoreDataStack::valuesRoundTripThroughTheStore()
{
    QFETCH(Event, event);
    // A file store, unlike the in-memory one, lets a second stack read what the first committed.
    CoreDataStack stack(m_dir.filePath(QStringLiteral("roundtrip-%1.sqlite").arg(QTest::currentDataTag())));
    EventEntity entity;
    entity.setValues(event);
    stack.viewContext().insert(entity);
    stack.viewContext().save();
    // The first stack is still open; the second sees the saved row through the shared file.
    CoreDataStack other(stack.storePath());
    const QList<EventEntity> stored = other.viewContext().fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toEvent(), event);
}

void TestCoreDataStack::deletingEitherSideRemovesOnlyLinks()
{
    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    ManagedObjectContext &context = stack.viewContext();
    EventEntity first, second;
    first.setValues(makeEvent(QStringLiteral("First"), testNow()));
    second.setValues(makeEvent(QStringLiteral("Second"), testNow()));
    TagEntity work { 0, QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow(), {} };
    TagEntity home { 0, QUuid::createUuid(), QStringLiteral("home"), false, testNow(), testNow(), 3 };
    context.insert(first);
    context.insert(second);
    context.insert(work);
    context.insert(home);
    context.addTag(first, work);
    context.addTag(first, home);
    context.addTag(second, work);
    // A second addTag for the same pair leaves a single link, so work ends with exactly two
    // events.
    context.addTag(second, work); // twice: still one link
    context.save();
    QCOMPARE(context.events(work).size(), 2);
    // The tag-key copy on each event row must match the link table after every save.
    QCOMPARE(linkedTagsOutOfStep(stack), 0);
    // After removing one link, only the remaining tag reads back on the event.
    context.removeTag(first, home);
    context.save();
    QCOMPARE(context.fetch(EventEntity::fetchRequest()).first().tags, QList<TagEntity> { work });
    context.addTag(first, home);
    context.save();
    QCOMPARE(linkedTagsOutOfStep(stack), 0);

    // Deleting a tag and an event in one save removes their link rows but leaves the other side of
    // each link in place.
    context.deleteObject(work);
    context.deleteObject(first);
    context.save();

    const QList<EventEntity> events = context.fetch(EventEntity::fetchRequest());
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().title, QStringLiteral("Second"));
    // Its only link was to the deleted tag, so the remaining event reads with no tags and is not
    // deleted with it.
    QVERIFY(events.first().tags.isEmpty());
    const QList<TagEntity> tags = context.fetch(TagEntity::fetchRequest());
    QCOMPARE(tags, QList<TagEntity> { home });
    QVERIFY(context.events(home).isEmpty());
    // The link from the deleted event to home went with it, and both links to work went with the
    // tag.
    QCOMPARE(stack.persistenceContainer().database().queryInt("SELECT count(*) FROM EventTagLink"), 0);
    QCOMPARE(linkedTagsOutOfStep(stack), 0);
}

void TestCoreDataStack::damagedTagKeysNameNoOtherTag_data()
{
    QTest::addColumn<QByteArray>("linkedTags"); // the event row's copy of its tag keys
    QTest::addColumn<QStringList>("tags");
    // Keys 1 and 2 are the two tags inserted in the test, so an intact copy names both.
    QTest::newRow("as the triggers write it") << QByteArray("1,2") << QStringList { "home", "work" };
    // 2^64 + 1: wrapped around it would name the first tag.
    QTest::newRow("key past 64 bits") << QByteArray("18446744073709551617") << QStringList();
    // The largest signed 64-bit key parses but names no existing tag.
    QTest::newRow("largest key") << QByteArray("9223372036854775807") << QStringList();
    // A key too large to parse is skipped, and the keys after it are still read.
    QTest::newRow("overlong key, then a real one")
        << QByteArray("99999999999999999999999999999999999999,2") << QStringList { "home" };
    // 20,000 repeats of key 1 and then key 2 collapse into a set of two tags, showing that long
    // lists are read in full.
    QTest::newRow("long list") << QByteArray("1,").repeated(20000) + "2" << QStringList { "home", "work" };
}

void TestCoreDataStack::damagedTagKeysNameNoOtherTag()
{
    QFETCH(QByteArray, linkedTags);
    QFETCH(QStringList, tags);
    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    ManagedObjectContext &context = stack.viewContext();
    TagEntity work { 0, QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow(), {} };
    TagEntity home { 0, QUuid::createUuid(), QStringLiteral("home"), false, testNow(), testNow(), {} };
    EventEntity event;
    event.setValues(makeEvent(QStringLiteral("Damaged"), testNow()));
    context.insert(work);
    context.insert(home);
    context.insert(event);
    context.save();
    // Keys follow insertion order, which the data rows depend on when they name 1 and 2.
    QCOMPARE(work.objectId, 1);
    QCOMPARE(home.objectId, 2);
    // Only the copy on the event row is overwritten. The link table has no rows here, so any tag
    // names read back come from that copy.
    SqliteStatement damage = stack.persistenceContainer().database().prepare(
        "UPDATE EventEntity SET linkedTags = ? WHERE pk = ?");
    damage.bind(1, QString::fromLatin1(linkedTags));
    damage.bind(2, event.objectId);
    damage.exec();

    const QList<EventEntity> stored = context.fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 1);
    QStringList names;
    for (const Tag &tag : stored.first().toEvent().tags)
        names.append(tag.name);
    names.sort();
    QCOMPARE(names, tags);
}

namespace {
// A store file as the first version of the schema wrote it, two events and a tag.
void writeFirstVersionStore(const QString &path, const QByteArray &alsoSql = {})
{
    // FIXTURES is a path given at build time to the folder that holds the SQL script.
    QFile fixture(QStringLiteral(FIXTURES "/store-v1.sql"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    SqliteDatabase db(path);
    // The whole script runs as one batch; the database closes when the function returns, so the
    // file is complete before anyone opens it.
    db.execute(fixture.readAll());
    if (!alsoSql.isEmpty())
        db.execute(alsoSql);
}

// The result is 0 or 1 and shows whether the conversion added the origin table.
qint64 originTables(SqliteDatabase &db)
{
    return db.queryInt("SELECT count(*) FROM sqlite_schema WHERE name = 'EventCalendarOrigin'");
}

CalendarOrigin birthdaySeries()
{
    return { QStringLiteral("anna-1985@example.org"), true, QStringLiteral("19850412"),
        QStringLiteral("FREQ=YEARLY"), { QStringLiteral("20200412") }, {} };
}
} // namespace

void TestCoreDataStack::storeOfTheFirstVersionIsReadThenConverted()
{
    const QString path = m_dir.filePath(QStringLiteral("first-version.sqlite"));
    writeFirstVersionStore(path);
    // QVERIFY inside the helper returns only from the helper, so a failure there is checked for
    // here before the file is used.
    if (QTest::currentTestFailed())
        return;
    {
        // The widget host runs beside an app not yet updated: it reads the older store as it is.
        CoreDataStack widget(path, CoreDataStack::Access::readOnly);
        QVERIFY(!widget.load());
        const QList<EventEntity> events = widget.viewContext().fetch(EventEntity::fetchRequest());
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).title, QStringLiteral("Anna birthday"));
        QCOMPARE(events.at(0).tags.size(), 1);
        QCOMPARE(events.at(1).title, QStringLiteral("Launch"));
        // The read-only open leaves the first-version store as it is: no version change and no new
        // table.
        QCOMPARE(widget.persistenceContainer().database().queryInt("PRAGMA user_version"), 1);
        QCOMPARE(originTables(widget.persistenceContainer().database()), 0);
    }
    QList<EventEntity> before;
    {
        CoreDataStack app(path);
        // A read-write load converts the store: it raises the version and creates the origin
        // table.
        QVERIFY(!app.load());
        SqliteDatabase &db = app.persistenceContainer().database();
        QCOMPARE(db.queryInt("PRAGMA user_version"), PersistentContainer::schemaVersion);
        QCOMPARE(originTables(db), 1);
        before = app.viewContext().fetch(EventEntity::fetchRequest());
        QCOMPARE(before.size(), 2);
        QCOMPARE(before.at(0).title, QStringLiteral("Anna birthday"));
        QCOMPARE(before.at(0).tags.first().name, QStringLiteral("birthdays"));
        // A converted store starts without origins; the one set next must be written to the new
        // table.
        QVERIFY(app.viewContext().calendarOrigins().isEmpty());
        app.viewContext().setCalendarOrigin(before.at(0), birthdaySeries());
        app.viewContext().save();
    }
    // Converted once: the next open finds the current version and the kept origin.
    CoreDataStack again(path);
    // The events fetched after reopening equal those fetched right after conversion, so the
    // conversion changed no data.
    QCOMPARE(again.viewContext().fetch(EventEntity::fetchRequest()), before);
    // The origin is found by the event's id after reopening.
    QCOMPARE(again.viewContext().calendarOrigins().value(before.at(0).id), birthdaySeries());
    CoreDataStack widget(path, CoreDataStack::Access::readOnly);
    // After conversion, the read-only opener reads the current version too.
    QVERIFY(!widget.load());
    QCOMPARE(widget.viewContext().fetch(EventEntity::fetchRequest()), before);
}

void TestCoreDataStack::failedConversionLeavesTheStoreAsItWas()
{
    // A table of the new version's name that is not ours makes the conversion fail half way.
    const QString path = m_dir.filePath(QStringLiteral("failed-conversion.sqlite"));
    // The extra table makes the conversion fail after it has started, so its failure must leave
    // the store unchanged.
    writeFirstVersionStore(path, "CREATE TABLE EventCalendarOrigin (x)");
    if (QTest::currentTestFailed())
        return;
    {
        CoreDataStack app(path);
        const std::optional<StoreFailure> failure = app.load();
        QVERIFY(failure);
        // The failure names the conflicting table.
        QVERIFY2(failure->description.contains(QStringLiteral("EventCalendarOrigin")),
            qPrintable(failure->description));
    }
    SqliteDatabase db(path);
    // Version, rows and the foreign table are all as before, so no part of the failed conversion
    // was kept.
    QCOMPARE(db.queryInt("PRAGMA user_version"), 1);
    QCOMPARE(db.queryInt("SELECT count(*) FROM EventEntity"), 2);
    QCOMPARE(db.queryText("SELECT sql FROM sqlite_schema WHERE name = 'EventCalendarOrigin'"),
        QStringLiteral("CREATE TABLE EventCalendarOrigin (x)"));
}

void TestCoreDataStack::calendarOriginsGoWithTheirEvent()
{
    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    ManagedObjectContext &context = stack.viewContext();
    EventEntity kept, deleted;
    kept.setValues(makeEvent(QStringLiteral("Kept"), testNow()));
    deleted.setValues(makeEvent(QStringLiteral("Deleted"), testNow()));
    context.insert(kept);
    context.insert(deleted);
    // An origin with no recurrence, stored next to a recurring one, to show each row is kept
    // apart.
    const CalendarOrigin day { QStringLiteral("day@example.org"), true, QStringLiteral("20270407"), {}, {},
        {} };
    context.setCalendarOrigin(kept, day);
    context.setCalendarOrigin(deleted, birthdaySeries());
    context.save();
    QCOMPARE(context.calendarOrigins().size(), 2);

    // Deleting the event removes its origin row in the same save.
    context.deleteObject(deleted);
    context.save();
    QCOMPARE(context.calendarOrigins(), (QHash<QUuid, CalendarOrigin> { { kept.id, day } }));
    // Both the context's map and the table hold only the origin of the kept event.
    QCOMPARE(stack.persistenceContainer().database().queryInt("SELECT count(*) FROM EventCalendarOrigin"), 1);

    // Setting nullopt removes the origin, and after the save calendarOrigin returns nothing for
    // that event.
    context.setCalendarOrigin(kept, std::nullopt);
    context.save();
    QVERIFY(!context.calendarOrigin(kept));
}

int main(int argc, char **argv)
{
    // Child mode: open a store through the stopping path, as a program would at start.
    if (argc == 3 && std::strcmp(argv[1], "--open-store") == 0) {
        CoreDataStack stack(QString::fromLocal8Bit(argv[2]));
        // persistenceContainer opens the store and stops the program if that fails, so reaching
        // the next line means the open worked.
        stack.persistenceContainer();
        console(QStringLiteral("opened"));
        return 0;
    }
    // Outside child mode, this runs the normal test run with a QCoreApplication, which the test
    // object needs.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dayspark-test"));
    TestCoreDataStack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coredatastack.moc"
