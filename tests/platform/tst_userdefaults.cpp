/*
 * Tests UserDefaults, a key-value store kept as one JSON file in which each entry is an object
 * holding a type name and a value. Each test builds a store on a path inside a QTemporaryDir,
 * writes through the setters, and then opens a second instance on the same path to check what
 * reached the disk. Together the tests expect typed round trips, getters that answer only for the
 * stored type, damaged files that keep their legible entries and set unparsable bytes aside, a
 * write on every set that merges with keys other instances wrote, and refusals that leave the file
 * unchanged.
 */
#include "jsonfile.h"
#include "userdefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TestUserDefaults : public QObject
{
    Q_OBJECT

private slots:
    void everyTypeRoundTripsThroughTheFile();
    void gettersAnswerFromTheStoredType();
    void damagedFilesKeepTheirLegibleEntries_data();
    void damagedFilesKeepTheirLegibleEntries();
    void unreadableFileReadsAsEmpty();
    void everySetWritesThroughAtOnce();
    void aSetKeepsKeysAnotherInstanceWrote();
    void valuesJsonCannotHoldAreRefused();
    void failedWriteIsReported();

private:
    // Writes raw bytes over whatever is at path. QVERIFY inside a helper returns only from the
    // helper, so a failed open skips the write but the calling test goes on.
    static void writeFile(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
};

// Writes one entry through each setter, using edge values, from an instance that is destroyed
// before a second instance reads the file. Every value checked must therefore have come back from
// disk.
void TestUserDefaults::everyTypeRoundTripsThroughTheFile()
{
    QTemporaryDir dir;
    // Neither folder exists yet, so the first set has to create the parent path before it can
    // succeed.
    const QString path = dir.filePath(QStringLiteral("nested/folder/suite.json"));
    // 2^62 + 1 needs 63 significant bits and a double keeps only 53, so a value that passed
    // through double would read back as 2^62 and fail the comparison.
    const qint64 big = (qint64(1) << 62) + 1; // beyond what a double holds exactly
    // The explicit length of 11 keeps the leading zero byte and everything after it. The const
    // char* constructor alone would stop at the first zero.
    const QByteArray bytes("\x00\x01\xfe\xff binary", 11);
    // A local time with milliseconds, to show dates come back as the same instant, in UTC.
    const QDateTime date(QDate(2026, 3, 5), QTime(9, 30, 15, 123), Qt::OffsetFromUTC, 3600);
    // A null QString sits in the middle, so the test also checks that an empty element keeps its
    // place and is not dropped, and that non-ASCII text survives the file.
    const QStringList list { QStringLiteral("a"), QString(), QStringLiteral("🎉 Ünïcode") };
    {
        // Scoped so that the writer is gone before the reader opens. Each set returns true only
        // when its write succeeded, which failedWriteIsReported relies on.
        UserDefaults writer(path);
        QVERIFY(writer.setBool(QStringLiteral("bool"), true));
        QVERIFY(writer.setBool(QStringLiteral("false"), false));
        QVERIFY(writer.setInteger(QStringLiteral("int"), big));
        QVERIFY(writer.setInteger(QStringLiteral("negative"), -42));
        QVERIFY(writer.setDouble(QStringLiteral("double"), 0.1));
        QVERIFY(writer.setDouble(QStringLiteral("wholeDouble"), 3.0));
        QVERIFY(writer.setString(QStringLiteral("string"), QStringLiteral("Gradient ✨")));
        // A null string is stored as a string entry. It reads back as an empty QString rather than
        // as a missing key.
        QVERIFY(writer.setString(QStringLiteral("empty"), QString()));
        QVERIFY(writer.setData(QStringLiteral("data"), bytes));
        QVERIFY(writer.setDate(QStringLiteral("date"), date));
        QVERIFY(writer.setStringArray(QStringLiteral("list"), list));
        QVERIFY(writer.setStringArray(QStringLiteral("emptyList"), {}));
    }

    const UserDefaults reader(path);
    // Twelve setters ran, including the two with empty values, so twelve keys means no entry was
    // lost and no bookkeeping key was added.
    QCOMPARE(reader.keys().size(), 12);
    QCOMPARE(reader.object(QStringLiteral("bool")), QVariant(true));
    QCOMPARE(reader.object(QStringLiteral("false")), QVariant(false));
    QCOMPARE(reader.integerValue(QStringLiteral("int")), big);
    QCOMPARE(reader.integerValue(QStringLiteral("negative")), -42);
    QCOMPARE(reader.doubleValue(QStringLiteral("double")), 0.1);
    // A double that happens to be whole stays a double, not an integer.
    QCOMPARE(reader.type(QStringLiteral("wholeDouble")), UserDefaults::Type::real);
    QCOMPARE(reader.doubleValue(QStringLiteral("wholeDouble")), 3.0);
    QCOMPARE(reader.stringValue(QStringLiteral("string")), QStringLiteral("Gradient ✨"));
    QCOMPARE(reader.stringValue(QStringLiteral("empty")), QString());
    QCOMPARE(reader.dataValue(QStringLiteral("data")), bytes);
    // dateValue returns an optional, so readDate is checked before it is dereferenced.
    const auto readDate = reader.dateValue(QStringLiteral("date"));
    QVERIFY(readDate);
    QCOMPARE(*readDate, date);
    // QDateTime equality compares instants, so the spec is checked on its own. The +3600-second
    // input at 09:30:15.123 must come back as UTC 08:30:15.123, with the milliseconds kept.
    QCOMPARE(readDate->timeSpec(), Qt::UTC);
    QCOMPARE(readDate->time().msec(), 123);
    QCOMPARE(reader.stringArrayValue(QStringLiteral("list")), list);
    QCOMPARE(reader.stringArrayValue(QStringLiteral("emptyList")), QStringList());

    // The type is in the file itself, readable by anyone.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parses the raw bytes with QJsonDocument, apart from UserDefaults' own reader, so the on-disk
    // layout of {type, value} objects is checked directly.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(json.value(QStringLiteral("bool")).toObject().value(QStringLiteral("type")).toString(),
        QStringLiteral("bool"));
    QCOMPARE(json.value(QStringLiteral("list")).toObject().value(QStringLiteral("type")).toString(),
        QStringLiteral("stringArray"));
}

// Each getter answers only when the stored type matches. The string "true" and the integer 1 are
// not bools, and a mismatched or missing key gives false, 0, 0.0 or nullopt depending on the
// getter.
void TestUserDefaults::gettersAnswerFromTheStoredType()
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("suite.json")));
    defaults.setString(QStringLiteral("text"), QStringLiteral("true"));
    defaults.setInteger(QStringLiteral("one"), 1);
    defaults.setBool(QStringLiteral("flag"), true);

    QCOMPARE(defaults.object(QStringLiteral("missing")), std::nullopt);
    QVERIFY(!defaults.boolValue(QStringLiteral("missing")));
    QVERIFY(!defaults.boolValue(QStringLiteral("text")));
    QVERIFY(!defaults.boolValue(QStringLiteral("one")));
    QVERIFY(defaults.boolValue(QStringLiteral("flag")));
    // object() keeps the stored QVariant type, so the bool comes back as QMetaType::Bool rather
    // than as a number.
    QCOMPARE(defaults.object(QStringLiteral("flag"))->typeId(), QMetaType::Bool);
    QCOMPARE(defaults.stringValue(QStringLiteral("flag")), std::nullopt);
    QCOMPARE(defaults.integerValue(QStringLiteral("flag")), 0);
    QCOMPARE(defaults.doubleValue(QStringLiteral("one")), 0.0);
    QCOMPARE(defaults.stringArrayValue(QStringLiteral("text")), std::nullopt);
    QCOMPARE(defaults.dateValue(QStringLiteral("text")), std::nullopt);

    // Setting another type replaces the entry, type and all.
    defaults.setString(QStringLiteral("flag"), QStringLiteral("on"));
    QVERIFY(!defaults.boolValue(QStringLiteral("flag")));
    QCOMPARE(defaults.type(QStringLiteral("flag")), UserDefaults::Type::string);

    // remove returns true for a present key and also for a key that was never stored.
    QVERIFY(defaults.remove(QStringLiteral("flag")));
    QVERIFY(!defaults.contains(QStringLiteral("flag")));
    QVERIFY(defaults.remove(QStringLiteral("never there")));
}

// Each row pairs raw file bytes with the keys expected to survive loading. The withGood rows put
// one well-formed bool entry named good beside one malformed entry named bad, so each row tests
// one way an entry can be unreadable while its neighbour still loads.
void TestUserDefaults::damagedFilesKeepTheirLegibleEntries_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("surviving");

    const QStringList none;
    const QStringList good { QStringLiteral("good") };
    const QByteArray goodEntry = R"("good": {"type": "bool", "value": true})";
    // Builds an object holding good followed by bad. With "true" the result is {"good": {...},
    // "bad": true}.
    auto withGood = [&](const QByteArray &bad) { return "{" + goodEntry + ", \"bad\": " + bad + "}"; };

    QTest::newRow("empty file") << QByteArray() << none;
    QTest::newRow("not json") << QByteArray("selectedCardStyle=Simple") << none;
    // Cut short after a whole entry: that entry is still legible.
    QTest::newRow("truncated") << QByteArray("{" + goodEntry) << good;
    QTest::newRow("truncated inside the second entry")
        << QByteArray("{" + goodEntry + ", \"bad\": {\"type\": \"bo") << good;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5) << none;
    // mid(7) drops the seven bytes "good": and keeps the space and the entry object. A legible
    // entry inside a top-level array still yields no keys.
    QTest::newRow("top-level array") << QByteArray("[" + goodEntry.mid(7) + "]") << none;
    QTest::newRow("top-level string") << QByteArray("\"hello\"") << none;
    QTest::newRow("empty object") << QByteArray("{}") << none;
    QTest::newRow("bare value") << withGood("true") << good;
    QTest::newRow("entry is an array") << withGood(R"(["bool", true])") << good;
    QTest::newRow("no type") << withGood(R"({"value": true})") << good;
    QTest::newRow("no value") << withGood(R"({"type": "bool"})") << good;
    QTest::newRow("null value") << withGood(R"({"type": "string", "value": null})") << good;
    QTest::newRow("type not a string") << withGood(R"({"type": 1, "value": true})") << good;
    QTest::newRow("unknown type") << withGood(R"({"type": "url", "value": "https://x"})") << good;
    QTest::newRow("type in other case") << withGood(R"({"type": "Bool", "value": true})") << good;
    QTest::newRow("bool as string") << withGood(R"({"type": "bool", "value": "yes"})") << good;
    QTest::newRow("bool as number") << withGood(R"({"type": "bool", "value": 1})") << good;
    // 1.5 is not whole, and 1e30 is far beyond qint64, so neither row counts as an integer even
    // though both are JSON numbers.
    QTest::newRow("fractional integer") << withGood(R"({"type": "integer", "value": 1.5})") << good;
    QTest::newRow("integer too large") << withGood(R"({"type": "integer", "value": 1e30})") << good;
    QTest::newRow("integer as string") << withGood(R"({"type": "integer", "value": "3"})") << good;
    QTest::newRow("double as string") << withGood(R"({"type": "double", "value": "0.5"})") << good;
    QTest::newRow("string as number") << withGood(R"({"type": "string", "value": 5})") << good;
    QTest::newRow("data not base64") << withGood(R"({"type": "data", "value": "@@not base64@@"})") << good;
    QTest::newRow("date not a date") << withGood(R"({"type": "date", "value": "yesterday"})") << good;
    // A numeric date is refused like any other value of the wrong JSON kind.
    QTest::newRow("date as number") << withGood(R"({"type": "date", "value": 1700000000})") << good;
    QTest::newRow("array with a number") << withGood(R"({"type": "stringArray", "value": ["a", 2]})") << good;
    QTest::newRow("array as string") << withGood(R"({"type": "stringArray", "value": "a"})") << good;
}

// Loads each damaged file, checks that only good survives, then writes once more to show the store
// recovers from the damage.
void TestUserDefaults::damagedFilesKeepTheirLegibleEntries()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, surviving);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suite.json"));
    writeFile(path, contents);

    UserDefaults defaults(path);
    QCOMPARE(defaults.keys(), surviving);
    QVERIFY(!defaults.contains(QStringLiteral("bad")));
    // good holds true, so boolValue is true exactly when the row expects good to survive.
    QCOMPARE(defaults.boolValue(QStringLiteral("good")), !surviving.isEmpty());

    // The suite stays usable: the next write replaces the damage with a clean file, keeping a file that
    // did not parse beside it.
    QVERIFY(defaults.setString(QStringLiteral("after"), QStringLiteral("ok")));
    const UserDefaults reread(path);
    QCOMPARE(reread.stringValue(QStringLiteral("after")), QStringLiteral("ok"));
    QCOMPARE(reread.keys().size(), surviving.size() + 1);
    // damagedCopyPath(path, 1) names the first copy set aside. It must exist exactly when the
    // bytes did not parse as a JSON object, and it must then hold them unchanged. An object with
    // bad entries is simply rewritten, with no copy.
    QFile kept(JsonFile::damagedCopyPath(path, 1));
    QCOMPARE(kept.exists(), !QJsonDocument::fromJson(contents).isObject());
    if (kept.exists()) {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);
    }
}

// A directory standing at the file path makes reading fail. The test expects an empty store that
// answers false, not an error.
void TestUserDefaults::unreadableFileReadsAsEmpty()
{
    QTemporaryDir dir;
    // A folder where the file should be can be neither read nor replaced.
    const QString path = dir.filePath(QStringLiteral("suite.json"));
    QVERIFY(QDir().mkpath(path));
    UserDefaults defaults(path);
    QVERIFY(defaults.keys().isEmpty());
    QVERIFY(!defaults.boolValue(QStringLiteral("anything")));
}

// Each change is read back at once through a fresh instance, with no save or flush call. Every
// setter and remove must therefore be on disk by the time it returns.
void TestUserDefaults::everySetWritesThroughAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/dayspark/standard.json"));
    UserDefaults defaults(path);
    QVERIFY(!QFile::exists(path)); // reading alone creates nothing

    defaults.setBool(QStringLiteral("showCompletedEvents"), false);
    // The temporary UserDefaults reads the file as it is at this moment. The defaults instance
    // itself is never asked.
    QCOMPARE(UserDefaults(path).object(QStringLiteral("showCompletedEvents")), QVariant(false));

    defaults.setInteger(QStringLiteral("review_request_count"), 2);
    QCOMPARE(UserDefaults(path).integerValue(QStringLiteral("review_request_count")), 2);

    defaults.setStringArray(QStringLiteral("queue"), { QStringLiteral("A") });
    QCOMPARE(
        UserDefaults(path).stringArrayValue(QStringLiteral("queue")), QStringList { QStringLiteral("A") });

    defaults.remove(QStringLiteral("showCompletedEvents"));
    const UserDefaults reread(path);
    QVERIFY(!reread.contains(QStringLiteral("showCompletedEvents")));
    // Two keys remain: the integer and the queue.
    QCOMPARE(reread.keys().size(), 2);

    // The atomic write leaves no temporary file behind.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("config/dayspark"))).entryList(QDir::Files),
        QStringList { QStringLiteral("standard.json") });
}

// Both instances are opened before either writes. The file ends up with a, b and c, so a set keeps
// keys that another instance wrote after this instance loaded.
void TestUserDefaults::aSetKeepsKeysAnotherInstanceWrote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suite.json"));
    UserDefaults first(path);
    UserDefaults second(path);
    first.setBool(QStringLiteral("a"), true);
    second.setBool(QStringLiteral("b"), true);
    first.setBool(QStringLiteral("c"), true);

    const UserDefaults reread(path);
    QCOMPARE(reread.keys(), (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
}

// NaN and infinity have no JSON number form, and a null QDateTime has no instant. Each set returns
// false, and the earlier 1.5 stays on disk untouched.
void TestUserDefaults::valuesJsonCannotHoldAreRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("suite.json"));
    UserDefaults defaults(path);
    defaults.setDouble(QStringLiteral("x"), 1.5);
    QVERIFY(!defaults.setDouble(QStringLiteral("x"), std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!defaults.setDouble(QStringLiteral("x"), std::numeric_limits<double>::infinity()));
    QVERIFY(!defaults.setDate(QStringLiteral("d"), QDateTime()));
    QCOMPARE(UserDefaults(path).doubleValue(QStringLiteral("x")), 1.5);
    QVERIFY(!UserDefaults(path).contains(QStringLiteral("d")));
}

// A regular file named blocker stands where the folder for suite.json would have to be created, so
// the write fails. The set returns false, yet this instance still answers true from memory.
void TestUserDefaults::failedWriteIsReported()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    writeFile(blocker, "a file where a folder should be");
    UserDefaults defaults(blocker + QStringLiteral("/suite.json"));
    QVERIFY(!defaults.setBool(QStringLiteral("flag"), true));
    QVERIFY(defaults.boolValue(QStringLiteral("flag")));
}

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
