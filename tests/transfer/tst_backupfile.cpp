/*
 * Tests the backup file's JSON writer and reader against each other. A sample backup is written,
 * read back and compared field by field. Copies of its JSON, each edited in one place, must be
 * refused with the exact message a user sees. The helpers rebuild the sample's written JSON as a
 * QJsonObject, apply one edit and serialise it again, so each damaged row differs from a valid
 * file only as its name says. A refused read must hand out no contents, and a file without
 * preferences must still be read.
 */
#include "backupfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// A fixed instant with milliseconds, so the round trip also shows that times are kept to the
// millisecond and not just to the second.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0, 0, 123), Qt::UTC);

// Builds a backup with every part away from its default: two tags, one event with each field set,
// one plain event, and preferences that differ from a default-constructed BackupPreferences.
BackupContents sample()
{
    BackupContents contents;
    contents.createdAt = now;
    const Tag work { QUuid::createUuid(), QStringLiteral("work"), false, now.addDays(-3), now.addDays(-2) };
    const Tag birthdays { QUuid::createUuid(), QStringLiteral("birthdays"), true, now.addDays(-9),
        now.addDays(-9) };
    // This order is the reverse of the event's own tag order below, and list comparison is
    // order-sensitive, so the round trip shows that both orders are kept as written.
    contents.tags = { birthdays, work };
    Event event = Event::newEvent(now);
    event.title = QStringLiteral("Launch");
    event.emoji = QStringLiteral("🚀");
    // Forty days and 7 ms after now, so this date carries milliseconds of its own (123 + 7 = 130)
    // besides those of now.
    event.date = now.addDays(40).addMSecs(7);
    event.color = EventColor::green;
    event.countMode = CountMode::countup;
    // A custom mode with an empty set of units must survive as it is, since the whole event is
    // compared after reading.
    event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits {});
    event.reminderOption = ReminderOption::oneDay;
    event.isArchived = true;
    event.tags = { work, birthdays };
    Event plain = Event::newEvent(now.addSecs(1));
    plain.title = QStringLiteral("Plain");
    plain.emoji = QStringLiteral("🎉");
    contents.events = { event, plain };
    contents.preferences.selectedCardStyle = EventCardStyle::modern;
    contents.preferences.theme = Theme::dark;
    contents.preferences.sortOption = EventSortOption::titleDescending;
    contents.preferences.hapticsEnabled = false;
    contents.preferences.showCompletedEvents = true;
    return contents;
}

// The sample's JSON with `change` applied to its root object.
QByteArray edited(const std::function<void(QJsonObject &)> &change)
{
    // Each edit starts from exactly what the writer puts out, not from a hand-written file.
    QJsonObject root = QJsonDocument::fromJson(BackupFile::write(sample())).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Sets `key` on the first event to `value`, or removes the key when `value` is
// QJsonValue::Undefined, which is how a row tests a missing field.
void editFirstEvent(QJsonObject &root, const char *key, const QJsonValue &value)
{
    QJsonArray events = root.value(QLatin1String("events")).toArray();
    QJsonObject event = events.at(0).toObject();
    if (value.isUndefined())
        event.remove(QLatin1String(key));
    else
        event.insert(QLatin1String(key), value);
    // QJsonArray and QJsonObject are values, not references into the root, so the edited event
    // must be put back into the array and the array back into the root, or the edit is lost.
    events.replace(0, event);
    root.insert(QStringLiteral("events"), events);
}
} // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEverything()
    {
        const BackupContents original = sample();
        // Written and read in memory, so any difference comes from the JSON format itself and not
        // from file handling.
        const BackupReadResult read = BackupFile::read(BackupFile::write(original));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(read.contents);
        QCOMPARE(read.contents->createdAt, original.createdAt);
        QCOMPARE(read.contents->tags, original.tags);
        QCOMPARE(read.contents->events, original.events); // all twelve fields, tags as whole values
        QVERIFY(read.contents->preferences == original.preferences);
    }

    // Nothing of a file that fails is handed out, and the message says what is wrong.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Cut text, text that is not JSON and JSON without the backup's markings all share this
        // one message.
        const QString notOurs = QStringLiteral("This is not a Dayspark backup, or the file is damaged.");
        const QByteArray whole = BackupFile::write(sample());
        // Half of the written bytes: the JSON stops mid-way and cannot be parsed at all.
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << notOurs;
        QTest::newRow("not json") << QByteArray("BEGIN:VCALENDAR") << notOurs;
        // A root with an events list and nothing else is refused as not a backup. The sample
        // without its version (a later row) gets a message of its own, so the two are told apart
        // by more than the version key.
        QTest::newRow("another program's json") << QByteArray("{\"events\": []}") << notOurs;
        // A version above the writer's asks the user to update, rather than calling the file
        // damaged.
        QTest::newRow("newer version")
            << edited([](QJsonObject &r) { r.insert(QStringLiteral("formatVersion"), 2); })
            << QStringLiteral(
                   "This backup was made by a newer version of Dayspark. Update the app to restore it.");
        QTest::newRow("no version") << edited([](QJsonObject &r) {
            r.remove(QStringLiteral("formatVersion"));
        }) << QStringLiteral("This backup is damaged: its format version is missing.");
        // Builds the JSON of a row whose only change is one field of the first event.
        auto badEvent = [](const char *key, const QJsonValue &value) {
            return edited([=](QJsonObject &r) { editFirstEvent(r, key, value); });
        };
        // Field errors say where the damage is, counting from 1, so index 0 of the events array is
        // reported as "event 1".
        auto fieldError = [](const char *where) {
            return QStringLiteral("This backup is damaged: %1 is missing or not valid.")
                .arg(QString::fromUtf8(where));
        };
        QTest::newRow("colour") << badEvent("color", QStringLiteral("Purple"))
                                << fieldError("event 1 (“color”)");
        QTest::newRow("date") << badEvent("date", QStringLiteral("next Tuesday"))
                              << fieldError("event 1 (“date”)");
        QTest::newRow("no title") << badEvent("title", QJsonValue::Undefined)
                                  << fieldError("event 1 (“title”)");
        // An id that is text but no UUID is refused like a missing one.
        QTest::newRow("id") << badEvent("id", QStringLiteral("1234")) << fieldError("event 1 (“id”)");
        // A custom display mode with no units is refused, unlike the sample's custom mode with an
        // empty set of units, which reads back.
        QTest::newRow("units") << badEvent("timeDisplayMode", QJsonObject { { "type", "custom" } })
                               << fieldError("event 1 (“timeDisplayMode”)");
        // A fresh random id names no tag in the file's tag list.
        QTest::newRow("unknown tag") << badEvent("tags", QJsonArray { uuidString(QUuid::createUuid()) })
                                     << fieldError("event 1 (“tags”)");
        QTest::newRow("archived as text")
            << badEvent("isArchived", QStringLiteral("yes")) << fieldError("event 1 (“isArchived”)");
        // The first event is appended again. The copy is the third event and the first to repeat
        // an id, so the message names event 3 and its id.
        QTest::newRow("same id twice") << edited([](QJsonObject &r) {
            QJsonArray events = r.value(QLatin1String("events")).toArray();
            events.append(events.at(0));
            r.insert(QStringLiteral("events"), events);
        }) << fieldError("event 3 (“id”)");
        // Index 1 of the tag list is reported as "tag 2"; its name gets a punctuation mark the
        // reader refuses.
        QTest::newRow("tag name with punctuation") << edited([](QJsonObject &r) {
            QJsonArray tags = r.value(QLatin1String("tags")).toArray();
            QJsonObject tag = tags.at(1).toObject();
            tag.insert(QStringLiteral("name"), QStringLiteral("work!"));
            tags.replace(1, tag);
            r.insert(QStringLiteral("tags"), tags);
        }) << fieldError("tag 2 (“name”)");
        // Preferences holding only this key and value; the message names the key as the file wrote
        // it.
        QTest::newRow("theme") << edited([](QJsonObject &r) {
            r.insert(QStringLiteral("preferences"), QJsonObject { { "AppTheme", "Sepia" } });
        }) << fieldError("the preference “AppTheme”");
        QTest::newRow("events not a list")
            << edited([](QJsonObject &r) { r.insert(QStringLiteral("events"), QJsonObject()); })
            << fieldError("the list “events”");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const BackupReadResult read = BackupFile::read(json);
        QCOMPARE(read.error, error);
        // Both parts are checked: the message must match exactly, and no partly read contents may
        // reach the caller.
        QVERIFY(!read.contents);
    }

    // An older file without preferences restores the events and leaves preferences alone.
    void preferencesAreOptional()
    {
        const BackupReadResult read
            = BackupFile::read(edited([](QJsonObject &r) { r.remove(QStringLiteral("preferences")); }));
        QVERIFY2(read.contents, qPrintable(read.error));
        // The read preferences must equal a default-constructed BackupPreferences, while the
        // events are still read.
        QVERIFY(read.contents->preferences == BackupPreferences {});
    }
};

QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
