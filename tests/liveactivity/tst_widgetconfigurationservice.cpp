/*
 * Tests how WidgetConfigurationService keeps a list of UUIDs under the "WidgetEvents" key of a
 * UserDefaults suite stored as a JSON file. init() gives every test function a new temporary
 * directory and suite, so no record carries over from one test to the next. The tests check
 * several behaviours. The record is a data value holding a JSON array of ids in the order they
 * were added. A repeated add writes nothing, while a remove always writes. Unreadable or wrongly
 * typed records read as empty and are replaced at the next add. A cut-off suite file is recovered,
 * a failed save is logged, and a null suite keeps nothing.
 */
#include "console.h"
#include "userdefaults.h"
#include "widgetconfigurationservice.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The service and the tests use this one key, so record() and the type checks look at the same
// entry the service writes.
const QString key = QStringLiteral("WidgetEvents");
const QUuid first = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
const QUuid second = QUuid::fromString(QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));

// Returns the inode number of the path, or 0 when stat fails. Comparing two calls therefore shows
// whether the file was replaced in between.
ino_t inode(const QString &path)
{
    // Value-initialised so every field is zero before stat fills it.
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

class TestWidgetConfigurationService : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The test owns the suite; each service only receives a raw pointer to it.
    std::unique_ptr<UserDefaults> m_suite;

    // Raw bytes stored under the key, or an empty array when dataValue yields no value.
    QByteArray record() const { return m_suite->dataValue(key).value_or(QByteArray()); }

private slots:
    // QTest runs init before each test function. Replacing m_dir destroys the previous
    // QTemporaryDir, which deletes that test's folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_suite = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("group.json")));
    }

    void theRecordIsAJsonArrayOfCanonicalIdsInTheOrderAdded()
    {
        WidgetConfigurationService service(m_suite.get());
        QVERIFY(service.getWidgetEvents().isEmpty());
        service.addWidgetEvent(second);
        service.addWidgetEvent(first);
        // The list keeps insertion order rather than sorting: second was added before first.
        QCOMPARE(service.getWidgetEvents(), (QList<QUuid> { second, first }));
        // The record is stored as the data type, not as a string; aValueOfAnotherTypeReadsAsEmpty
        // relies on this.
        QCOMPARE(m_suite->type(key), std::optional(UserDefaults::Type::data));
        // Each id is written in upper case without braces.
        QCOMPARE(QJsonDocument::fromJson(record()).array(),
            (QJsonArray { "7C9E6679-7425-40DE-944B-E07FC1F90AE7", "0F8FAD5B-D9CB-469F-A165-70867728950E" }));

        // Another suite object over the same file reads the same record.
        UserDefaults reopened(m_suite->filePath());
        QCOMPARE(WidgetConfigurationService(&reopened).getWidgetEvents(), (QList<QUuid> { second, first }));
    }

    void addingTwiceKeepsOneEntryAndWritesNothing()
    {
        WidgetConfigurationService service(m_suite.get());
        service.addWidgetEvent(first);
        // Every write of the suite replaces its file by a rename, so a new inode shows a write.
        const ino_t before = inode(m_suite->filePath());
        service.addWidgetEvent(first);
        QCOMPARE(service.getWidgetEvents(), QList<QUuid> { first });
        // The same inode means the duplicate add did not rewrite the file.
        QCOMPARE(inode(m_suite->filePath()), before);
        service.addWidgetEvent(second);
        // A new id does rewrite, which shows that the inode check can detect a write at all.
        QVERIFY(inode(m_suite->filePath()) != before);
    }

    void removingTakesEveryOccurrenceAndAlwaysRewrites()
    {
        WidgetConfigurationService service(m_suite.get());
        // saveWidgetEvents stores the list as given, duplicates included, so the removal must drop
        // both copies of first.
        service.saveWidgetEvents({ first, second, first });
        service.removeWidgetEvent(first);
        QCOMPARE(service.getWidgetEvents(), QList<QUuid> { second });

        // Not listed: the record is written again, unchanged.
        m_suite->remove(key);
        service.saveWidgetEvents({ second });
        // Snapshot of the bytes written for { second } alone, to compare after removing an id that
        // is not listed.
        const QByteArray before = record();
        service.removeWidgetEvent(first);
        QCOMPARE(record(), before);
        QCOMPARE(service.getWidgetEvents(), QList<QUuid> { second });

        // With no record at all, removing writes an empty list.
        m_suite->remove(key);
        service.removeWidgetEvent(first);
        // The key now exists even though nothing was removed: the service wrote an empty array.
        QVERIFY(m_suite->contains(key));
        QCOMPARE(QJsonDocument::fromJson(record()).array(), QJsonArray());
    }

    // Each row must read as an empty list as a whole. In "a number in the list" and "not an id",
    // the valid first id is not kept either.
    void unreadableRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not json") << QByteArray("not json");
        QTest::newRow("an object") << QByteArray(R"({"ids":[]})");
        QTest::newRow("a number in the list") << QByteArray(R"(["0F8FAD5B-D9CB-469F-A165-70867728950E", 5])");
        QTest::newRow("not an id") << QByteArray(R"(["0F8FAD5B-D9CB-469F-A165-70867728950E", "nope"])");
        // The braced form of a valid id is rejected; only the form without braces reads back.
        QTest::newRow("braces") << QByteArray(R"(["{0F8FAD5B-D9CB-469F-A165-70867728950E}"])");
    }

    void unreadableRecords()
    {
        QFETCH(QByteArray, bytes);
        // setData stores the bytes as they are, bypassing the service's own encoding.
        m_suite->setData(key, bytes);
        WidgetConfigurationService service(m_suite.get());
        QVERIFY(service.getWidgetEvents().isEmpty());
        // The next add replaces it with a record holding only the new id.
        service.addWidgetEvent(second);
        QCOMPARE(service.getWidgetEvents(), QList<QUuid> { second });
    }

    void aValueOfAnotherTypeReadsAsEmpty()
    {
        // Valid JSON text stored as a string still reads as empty, because only a data value is
        // read.
        m_suite->setString(key, QStringLiteral("[\"0F8FAD5B-D9CB-469F-A165-70867728950E\"]"));
        QVERIFY(WidgetConfigurationService(m_suite.get()).getWidgetEvents().isEmpty());
    }

    // The suite as the widget record leaves it after a power cut: the other entries of the shared suite
    // survive the next add, and the damaged file is kept beside the new one.
    void aDamagedSuiteLosesNothingLegibleAtTheNextAdd()
    {
        const QString path = m_suite->filePath();
        m_suite->setData(key, R"(["0F8FAD5B-D9CB-469F-A165-70867728950E"])");
        m_suite->setString(QStringLiteral("other"), QStringLiteral("kept"));
        // Another entry is written after the widget record so the cut can land inside it, away
        // from the record and from "other".
        m_suite->setString(QStringLiteral("zLast"), QStringLiteral("cut away"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        // Cut inside the last entry of the file.
        const QByteArray damaged = whole.left(whole.lastIndexOf("zLast") + 2);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        UserDefaults reopened(path);
        // The add goes through a suite loaded from the damaged file; both first and "other" must
        // survive the rewrite.
        WidgetConfigurationService(&reopened).addWidgetEvent(second);
        UserDefaults reread(path);
        QCOMPARE(WidgetConfigurationService(&reread).getWidgetEvents(), (QList<QUuid> { first, second }));
        QCOMPARE(reread.stringValue(QStringLiteral("other")), QStringLiteral("kept"));
        // The damaged bytes are kept unchanged beside the file, under the same name plus
        // ".damaged".
        QFile kept(path + QStringLiteral(".damaged"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
    }

    void aRecordThatCannotBeSavedIsReported()
    {
        // A folder where the suite's file is: nothing can replace it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("group.json"));
        // Makes group.json a non-empty directory, so renaming a new file onto that path cannot
        // succeed.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/in-the-way")));
        UserDefaults suite(path);
        // Collects the console lines written while it is alive, so only this add's output is
        // compared.
        ConsoleCapture capture;
        WidgetConfigurationService(&suite).addWidgetEvent(first);
        QCOMPARE(
            capture.lines(), QStringList { QStringLiteral("❌ Failed to save preference: WidgetEvents") });
    }

    void withoutASuiteNothingIsKept()
    {
        // With a null suite every call runs without effect and reads return an empty list.
        WidgetConfigurationService service(nullptr);
        service.addWidgetEvent(first);
        service.saveWidgetEvents({ first, second });
        service.removeWidgetEvent(first);
        QVERIFY(service.getWidgetEvents().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWidgetConfigurationService)
#include "tst_widgetconfigurationservice.moc"
