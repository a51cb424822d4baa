/*
 * Checks JsonFile reading and writing in a temporary directory. An intact object round-trips and
 * leaves no extra file. A damaged file reads as the entries that still parse, with a warning, and
 * stays as it was on disk until the next write. That write first copies the damaged file to a
 * numbered path, then replaces it. Distinct damages get successive numbers and a repeated one gets
 * none. When the copy cannot be made, the write returns an error and leaves the file alone.
 * Helpers build the objects, write them indented, and damage the text by cutting it or replacing
 * one byte relative to a marker.
 */
#include "jsonfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Empty when the file cannot be opened, so a missing file compares equal to an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate keeps a shorter damaged text from keeping the old tail; true only if every byte was
// written.
bool writeAll(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// The type/value pair each suite entry is stored as.
QJsonObject entry(const char *type, const QJsonValue &value)
{
    return QJsonObject { { QStringLiteral("type"), QLatin1String(type) },
        { QStringLiteral("value"), value } };
}

// A standard suite as the app leaves it: what a damaged copy of it must not lose.
QJsonObject suite()
{
    // The keys are already in the sorted order in which QJsonObject writes them, so the salvage
    // expectations below follow the order of this list.
    return QJsonObject {
        { QStringLiteral("AppTheme"), entry("string", QStringLiteral("Dark")) },
        { QStringLiteral("hasCompletedOnboarding"), entry("bool", true) },
        { QStringLiteral("live_activity_prompt_queue"), entry("data", QStringLiteral("W3siaWQiOiJBIn1d")) },
        { QStringLiteral("review_request_count"), entry("integer", 2) },
        { QStringLiteral("selectedSortOption"), entry("string", QStringLiteral("Title (A-Z)")) },
    };
}

// Three requests, each holding a nested trigger object, so a cut or a bad byte can fall inside one
// element of a list.
QJsonObject pendingRequests()
{
    QJsonArray requests;
    for (const char *id : { "first", "second", "third" })
        requests.append(QJsonObject { { QStringLiteral("identifier"), QLatin1String(id) },
            { QStringLiteral("trigger"), QJsonObject { { QStringLiteral("minute"), 30 } } } });
    return QJsonObject { { QStringLiteral("requests"), requests } };
}

QByteArray text(const QJsonObject &object)
{
    // Indented output puts each entry on a line of its own with four spaces, which fixed
    // multi-line markers such as the lost-comma one rely on.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// `text` with the byte at the first occurrence of `marker` plus `offset` replaced.
QByteArray flipped(QByteArray text, const char *marker, int offset, char replacement)
{
    const qsizetype at = text.indexOf(marker);
    Q_ASSERT(at >= 0);
    // The offset counts from the marker's first byte: flipped(whole, "true", 1, 'x') turns "true"
    // into "txue".
    text[at + offset] = replacement;
    return text;
}

// `text` cut just before the first occurrence of `marker` plus `offset`.
QByteArray cut(const QByteArray &text, const char *marker, int offset = 0)
{
    const qsizetype at = text.indexOf(marker);
    Q_ASSERT(at >= 0);
    // For example, cut(whole, "AppTheme", 3) keeps the text up to "App", so the file ends inside
    // the first key.
    return text.left(at + offset);
}
} // namespace

class TestJsonFile : public QObject
{
    Q_OBJECT

private slots:
    void intactFileReadsWholeAndIsReplacedWithoutACopy();
    void damagedFileGivesUpItsLegibleEntriesAndIsKept_data();
    void damagedFileGivesUpItsLegibleEntriesAndIsKept();
    void everyDistinctDamageIsKept();
    void damagedFileThatCannotBeKeptIsNotReplaced();
    void missingFileReadsAsNothing();
};

void TestJsonFile::intactFileReadsWholeAndIsReplacedWithoutACopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("standard.json"));
    QCOMPARE(JsonFile::write(path, suite()), QString());
    QCOMPARE(JsonFile::read(path), suite());
    QCOMPARE(JsonFile::write(path, pendingRequests()), QString());
    QCOMPARE(JsonFile::read(path), pendingRequests());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("standard.json") });
}

void TestJsonFile::damagedFileGivesUpItsLegibleEntriesAndIsKept_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QJsonObject>("salvaged");

    const QJsonObject all = suite();
    const QByteArray whole = text(all);
    // Builds an expected salvage from the chosen keys of the full suite, with the values as they
    // stand there.
    const auto only = [&](const QStringList &keys) {
        QJsonObject kept;
        for (const QString &key : keys)
            kept.insert(key, all.value(key));
        return kept;
    };
    const QString theme = QStringLiteral("AppTheme");
    const QString onboarded = QStringLiteral("hasCompletedOnboarding");
    const QString queue = QStringLiteral("live_activity_prompt_queue");
    const QString reviews = QStringLiteral("review_request_count");
    const QString sort = QStringLiteral("selectedSortOption");

    QTest::newRow("cut inside the first key") << cut(whole, "AppTheme", 3) << QJsonObject();
    QTest::newRow("cut inside the third key")
        << cut(whole, "live_activity_prompt_queue", 6) << only({ theme, onboarded });
    QTest::newRow("cut inside the third value") << cut(whole, "W3siaWQ", 4) << only({ theme, onboarded });
    QTest::newRow("cut inside the last value")
        << cut(whole, "Title (A-Z)", 5) << only({ theme, onboarded, queue, reviews });
    // Only the closing brace is missing: all five entries are complete and kept.
    QTest::newRow("cut before the closing brace")
        << whole.left(whole.lastIndexOf('}')) << only({ theme, onboarded, queue, reviews, sort });
    // "2" might have been "25": a number that reaches the end is not trusted.
    QTest::newRow("cut right after a number at the end")
        << QByteArray(R"({"AppTheme": "Dark", "review_request_count": 2)")
        << QJsonObject { { theme, QStringLiteral("Dark") } };
    // A stray quote turns what follows inside out: only what stands before it can be trusted.
    QTest::newRow("quote inside the last value")
        << flipped(whole, "Title (A-Z)", 1, '"') << only({ theme, onboarded, queue, reviews });
    QTest::newRow("quote inside a key")
        << flipped(whole, "review_request_count", 3, '"') << only({ theme, onboarded, queue });
    // Offset 1 past the first entry's closing brace is its comma; with it gone, the first two
    // entries are lost and the last three kept.
    QTest::newRow("comma between entries lost")
        << flipped(whole, "},\n    \"hasCompletedOnboarding", 1, 'x') << only({ queue, reviews, sort });
    QTest::newRow("invalid UTF-8 inside a value")
        << flipped(whole, "Title (A-Z)", 2, '\xff') << only({ theme, onboarded, queue, reviews });
    // Unlike a bad byte in a value, a bad byte in a key costs only that entry: the sort option
    // after it survives.
    QTest::newRow("invalid UTF-8 inside a key")
        << flipped(whole, "review_request_count", 3, '\xfe') << only({ theme, onboarded, queue, sort });
    // Offset 24 is the colon after the 22-letter key and its two quotes; only that entry is lost.
    QTest::newRow("colon after a key lost")
        << flipped(whole, "\"hasCompletedOnboarding\":", 24, ' ') << only({ theme, queue, reviews, sort });
    QTest::newRow("a bool misspelt") << flipped(whole, "true", 1, 'x')
                                     << only({ theme, queue, reviews, sort });
    QTest::newRow("garbage appended")
        << whole + QByteArray("\x00\x13garbage{", 10) << only({ theme, onboarded, queue, reviews, sort });
    // An empty file and binary junk both read as an empty object, not as nullopt.
    QTest::newRow("empty file") << QByteArray("") << QJsonObject();
    QTest::newRow("binary junk") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00\xff\xd8{\"a", 13)
                                 << QJsonObject();
    QTest::newRow("a list instead of an object") << QByteArray(R"([{"AppTheme": "Dark"}])") << QJsonObject();

    // A list keeps its complete elements; half an element is no element.
    const QByteArray requests = text(pendingRequests());
    QJsonObject firstRequest = pendingRequests();
    firstRequest.insert(QStringLiteral("requests"),
        QJsonArray { firstRequest.value(QStringLiteral("requests")).toArray().first() });
    // The cut ends inside the second identifier, so the third element, lying beyond the cut, goes
    // with it.
    QTest::newRow("list cut inside its second element") << cut(requests, "second", 3) << firstRequest;
    QJsonObject withoutSecond = pendingRequests();
    QJsonArray list = withoutSecond.value(QStringLiteral("requests")).toArray();
    list.removeAt(1);
    withoutSecond.insert(QStringLiteral("requests"), list);
    // A bad byte inside the second element drops only that element; the third still parses.
    QTest::newRow("list with a damaged element") << flipped(requests, "second", 2, '\xff') << withoutSecond;
}

void TestJsonFile::damagedFileGivesUpItsLegibleEntriesAndIsKept()
{
    QFETCH(QByteArray, damaged);
    QFETCH(QJsonObject, salvaged);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("standard.json"));
    QVERIFY(writeAll(path, damaged));

    // QTest fails the test if this warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("standard.json is damaged")));
    const std::optional<QJsonObject> read = JsonFile::read(path);
    QVERIFY(read);
    QCOMPARE(*read, salvaged);
    // Reading alone changes nothing on disk.
    QCOMPARE(readAll(path), damaged);
    // Copy number 1 must not exist yet: only a write makes one.
    QVERIFY(!QFile::exists(JsonFile::damagedCopyPath(path, 1)));

    // The extra key makes the written object differ from what was salvaged.
    QJsonObject next = *read;
    next.insert(QStringLiteral("hasCreatedFirstEvent"), true);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("kept the damaged .*standard.json as")));
    QCOMPARE(JsonFile::write(path, next), QString());
    // The copy holds the damaged bytes exactly, taken before the file was replaced.
    QCOMPARE(readAll(JsonFile::damagedCopyPath(path, 1)), damaged);
    QCOMPARE(JsonFile::read(path), next);
}

void TestJsonFile::everyDistinctDamageIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live-activities.json"));
    // The text cut just before "review", so it ends after the queue entry.
    const QByteArray first = cut(text(suite()), "review");
    const QByteArray second = QByteArray("\x00\x00\x00", 3);
    // Three damaged writes but only two expected warnings: the repeat of the first damage makes no
    // copy.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept the damaged")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept the damaged")));

    QVERIFY(writeAll(path, first));
    QCOMPARE(JsonFile::write(path, suite()), QString());
    QVERIFY(writeAll(path, second));
    QCOMPARE(JsonFile::write(path, suite()), QString());
    // The same damage once more is kept already.
    QVERIFY(writeAll(path, first));
    QCOMPARE(JsonFile::write(path, suite()), QString());

    QCOMPARE(readAll(JsonFile::damagedCopyPath(path, 1)), first);
    QCOMPARE(readAll(JsonFile::damagedCopyPath(path, 2)), second);
    // Copies are numbered in order of first appearance, and the repeat adds no third.
    QVERIFY(!QFile::exists(JsonFile::damagedCopyPath(path, 3)));
    QCOMPARE(JsonFile::read(path), suite());
}

void TestJsonFile::damagedFileThatCannotBeKeptIsNotReplaced()
{
    QTemporaryDir dir;
    // A name the file system takes, but not with ".damaged" added: the copy cannot be made, whoever
    // runs the test.
    const QString path = dir.filePath(QString(250, QLatin1Char('s')));
    const QByteArray damaged = cut(text(suite()), "review");
    QVERIFY(writeAll(path, damaged));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be kept")));
    const QString error = JsonFile::write(path, suite());
    // The write reports the failure instead of replacing a damaged file it could not keep, and the
    // bytes on disk stay the same.
    QVERIFY2(error.contains(QStringLiteral("could not be kept")), qPrintable(error));
    QCOMPARE(readAll(path), damaged);
}

void TestJsonFile::missingFileReadsAsNothing()
{
    QTemporaryDir dir;
    // A missing file reads as nullopt, unlike an empty or damaged one, which reads as an object.
    QCOMPARE(JsonFile::read(dir.filePath(QStringLiteral("absent.json"))), std::nullopt);
}

QTEST_GUILESS_MAIN(TestJsonFile)
#include "tst_jsonfile.moc"
