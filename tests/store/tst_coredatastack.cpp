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
    void damagedRowsReadWithFallbacks_data();
    void damagedRowsReadWithFallbacks();
    void valuesRoundTripThroughTheStore_data();
    void valuesRoundTripThroughTheStore();
    void deletingEitherSideRemovesOnlyLinks();

private:
    QTemporaryDir m_dir;
};

void TestCoreDataStack::newStoreIsSetUpForSharingAndDurability()
{
    CoreDataStack stack(m_dir.filePath(QStringLiteral("new.sqlite")));
    QVERIFY(!stack.isLoaded());
    QVERIFY(!stack.load());
    SqliteDatabase &db = stack.persistenceContainer().database();
    QCOMPARE(db.queryText("PRAGMA journal_mode"), QStringLiteral("wal"));
    QCOMPARE(db.queryInt("PRAGMA synchronous"), 2); // FULL
    QCOMPARE(db.queryInt("PRAGMA foreign_keys"), 1);
    QVERIFY(db.queryInt("PRAGMA busy_timeout") >= 5000);
    QCOMPARE(db.queryInt("PRAGMA user_version"), PersistentContainer::schemaVersion);
    QCOMPARE(stack.persistenceContainer().name(), QStringLiteral("EventModel"));
    QVERIFY(QFile::exists(stack.storePath()));
}

void TestCoreDataStack::reopeningKeepsTheData()
{
    const QString path = m_dir.filePath(QStringLiteral("reopen.sqlite"));
    const Event event = makeEvent(QStringLiteral("Trip"), testNow().addMSecs(7));
    {
        CoreDataStack stack(path);
        EventEntity entity;
        entity.setValues(event);
        stack.viewContext().insert(entity);
        stack.viewContext().save();
    }
    CoreDataStack again(path);
    const QList<EventEntity> stored = again.viewContext().fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toEvent(), event);
}

void TestCoreDataStack::unopenableFilesAreLeftUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QByteArray text = "These are my notes, not a database.\n";
    text = text.repeated(200);
    QTest::newRow("plain text") << text << QStringLiteral("file is not a database");
    QByteArray header("SQLite format 3\0", 16);
    QTest::newRow("header then garbage")
        << header + QByteArray(4096, '\x7f') << QStringLiteral("not a database");

    // A store written by a newer version: valid SQLite, but a schema this version does not know.
    QTemporaryDir scratch;
    const QString newer = scratch.filePath(QStringLiteral("newer.sqlite"));
    {
        SqliteDatabase db(newer);
        db.execute("PRAGMA journal_mode = DELETE; CREATE TABLE Future (x); PRAGMA user_version = 7");
    }
    QFile file(newer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow("newer schema") << file.readAll() << QStringLiteral("newer version (schema 7");
}

void TestCoreDataStack::unopenableFilesAreLeftUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.sqlite").arg(QTest::currentDataTag()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    CoreDataStack stack(path);
    const std::optional<StoreFailure> failure = stack.load();
    QVERIFY(failure);
    QVERIFY2(failure->description.contains(message), qPrintable(failure->description));
    QVERIFY(!stack.isLoaded());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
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
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--open-store"), path });
    QVERIFY(child.waitForFinished(20000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QString output = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(output.contains(QStringLiteral("Core Data store failed to load: file is not a database\n")),
        qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("opened")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestCoreDataStack::damagedRowsReadWithFallbacks_data()
{
    QTest::addColumn<QString>("colorString");
    QTest::addColumn<QString>("countMode");
    QTest::addColumn<QString>("reminderOption");
    QTest::addColumn<QVariant>("timeDisplayModeData"); // invalid: NULL
    QTest::addColumn<EventColor>("color");
    QTest::addColumn<CountMode>("mode");
    QTest::addColumn<ReminderOption>("reminder");
    QTest::addColumn<TimeDisplayMode>("display");
    QTest::addColumn<QString>("consoleLine"); // empty: none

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
    QTest::newRow("count mode in lower case") << "red"
                                              << "count up"
                                              << "None" << null << EventColor::red << CountMode::countdown
                                              << ReminderOption::none << dynamic << QString();
    QTest::newRow("count mode in upper case") << "red"
                                              << "COUNT UP"
                                              << "None" << null << EventColor::red << CountMode::countdown
                                              << ReminderOption::none << dynamic << QString();
    QTest::newRow("unknown reminder") << "red"
                                      << "Countdown"
                                      << "2 Days Before" << null << EventColor::red << CountMode::countdown
                                      << ReminderOption::none << dynamic << QString();
    QTest::newRow("reminder in lower case")
        << "red"
        << "Countdown"
        << "when finished" << null << EventColor::red << CountMode::countdown << ReminderOption::none
        << dynamic << QString();
    QTest::newRow("empty custom set")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom","selectedUnits":[]})") << EventColor::red
        << CountMode::countdown << ReminderOption::none << TimeDisplayMode::custom({}) << QString();
    QTest::newRow("unknown type") << "red"
                                  << "Countdown"
                                  << "None" << bytes(R"({"type":"weekly"})") << EventColor::red
                                  << CountMode::countdown << ReminderOption::none << dynamic << QString();
    QTest::newRow("custom without units")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom"})") << EventColor::red << CountMode::countdown
        << ReminderOption::none << dynamic << decode + "no array under the key \"selectedUnits\"";
    QTest::newRow("half-valid units")
        << "red"
        << "Countdown"
        << "None" << bytes(R"({"type":"custom","selectedUnits":["Days","Fortnights"]})") << EventColor::red
        << CountMode::countdown << ReminderOption::none << dynamic
        << decode + "\"selectedUnits\" holds a value that is no time unit";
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
    QTest::newRow("binary") << "red"
                            << "Countdown"
                            << "None" << QVariant(QByteArray("\x00\xff\x10", 3)) << EventColor::red
                            << CountMode::countdown << ReminderOption::none << dynamic
                            << decode + "the data is not valid JSON (illegal value at offset 1)";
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
    SqliteStatement insert = stack.persistenceContainer().database().prepare(
        "INSERT INTO EventEntity (id, title, emoji, eventDate, colorString, countMode, timeDisplayModeData, "
        "reminderOption, isArchived, savedDate, lastModified) VALUES (?, 'Old', 'x', 5, ?, ?, ?, ?, 0, 1, "
        "2)");
    const QUuid id = QUuid::createUuid();
    insert.bind(1, id.toRfc4122());
    insert.bind(2, colorString);
    insert.bind(3, countMode);
    if (timeDisplayModeData.isValid())
        insert.bind(4, timeDisplayModeData.toByteArray());
    else
        insert.bindNull(4);
    insert.bind(5, reminderOption);
    insert.exec();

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
    QCOMPARE(capture.lines(), consoleLine.isEmpty() ? QStringList() : QStringList { consoleLine });
}

void TestCoreDataStack::valuesRoundTripThroughTheStore_data()
{
    QTest::addColumn<Event>("event");
    Event plain = makeEvent(QStringLiteral("Plain"), testNow().addMSecs(1));
    QTest::newRow("defaults") << plain;

    Event every = makeEvent(
        QStringLiteral("Everything"), QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 999), Qt::UTC));
    every.color = EventColor::indigo;
    every.countMode = CountMode::countup;
    every.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::years, TimeUnit::seconds });
    every.reminderOption = ReminderOption::oneDay;
    every.isArchived = true;
    every.savedDate = testNow().addMSecs(-1);
    every.lastModified = testNow().addMSecs(999);
    QTest::newRow("every field set, date before 1970") << every;

    Event empty = plain;
    empty.timeDisplayMode = TimeDisplayMode::custom({});
    QTest::newRow("custom with no units") << empty;
}

void TestCoreDataStack::valuesRoundTripThroughTheStore()
{
    QFETCH(Event, event);
    CoreDataStack stack(m_dir.filePath(QStringLiteral("roundtrip-%1.sqlite").arg(QTest::currentDataTag())));
    EventEntity entity;
    entity.setValues(event);
    stack.viewContext().insert(entity);
    stack.viewContext().save();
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
    context.addTag(second, work); // twice: still one link
    context.save();
    QCOMPARE(context.events(work).size(), 2);
    QCOMPARE(linkedTagsOutOfStep(stack), 0);
    context.removeTag(first, home);
    context.save();
    QCOMPARE(context.fetch(EventEntity::fetchRequest()).first().tags, QList<TagEntity> { work });
    context.addTag(first, home);
    context.save();
    QCOMPARE(linkedTagsOutOfStep(stack), 0);

    context.deleteObject(work);
    context.deleteObject(first);
    context.save();

    const QList<EventEntity> events = context.fetch(EventEntity::fetchRequest());
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().title, QStringLiteral("Second"));
    QVERIFY(events.first().tags.isEmpty());
    const QList<TagEntity> tags = context.fetch(TagEntity::fetchRequest());
    QCOMPARE(tags, QList<TagEntity> { home });
    QVERIFY(context.events(home).isEmpty());
    QCOMPARE(stack.persistenceContainer().database().queryInt("SELECT count(*) FROM EventTagLink"), 0);
    QCOMPARE(linkedTagsOutOfStep(stack), 0);
}

int main(int argc, char **argv)
{
    // Child mode: open a store through the stopping path, as a program would at start.
    if (argc == 3 && std::strcmp(argv[1], "--open-store") == 0) {
        CoreDataStack stack(QString::fromLocal8Bit(argv[2]));
        stack.persistenceContainer();
        console(QStringLiteral("opened"));
        return 0;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dayspark-test"));
    TestCoreDataStack test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coredatastack.moc"
