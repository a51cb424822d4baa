#include "coredatastack.h"
#include "storetestsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Two programs opening the same new store at the same moment, as the app and the widget host do at
// first login. Real processes (the `storeopener` program) on real files.
class TestStoreOpening : public QObject
{
    Q_OBJECT

private slots:
    void twoProgramsOpenANewStoreAtOnce_data();
    void twoProgramsOpenANewStoreAtOnce();
};

void TestStoreOpening::twoProgramsOpenANewStoreAtOnce_data()
{
    QTest::addColumn<bool>("secondReadsOnly");
    QTest::newRow("two writers") << false;
    // The widget host may come before the app has made the store, but never finds it locked.
    QTest::newRow("a writer and a reader") << true;
}

void TestStoreOpening::twoProgramsOpenANewStoreAtOnce()
{
    QFETCH(bool, secondReadsOnly);
    constexpr int rounds = 100;
    // Memory-backed when the system has such a folder: no disk flushes, so more rounds in the time.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
            ? shm + QStringLiteral("/dayspark-opening-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/dayspark-opening-XXXXXX"));
    QVERIFY(dir.isValid());
    QElapsedTimer elapsed;
    elapsed.start();
    int round = 0;
    for (; round < rounds && elapsed.elapsed() < 10000; ++round) {
        const QString path = dir.filePath(QStringLiteral("round-%1/EventModel.sqlite").arg(round));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QProcess first, second;
        first.start(QStringLiteral(STORE_OPENER), { path });
        second.start(QStringLiteral(STORE_OPENER),
            secondReadsOnly ? QStringList { path, QStringLiteral("--read-only") } : QStringList { path });
        QVERIFY(first.waitForStarted());
        QVERIFY(second.waitForStarted());
        // Both are running and waiting: let them go together. QProcess writes only when asked to
        // wait for it, so both writes are pushed out at once before either is waited for.
        first.write("g");
        second.write("g");
        QVERIFY(first.waitForBytesWritten());
        QVERIFY(second.waitForBytesWritten());
        for (QProcess *opener : { &first, &second }) {
            QVERIFY(opener->waitForFinished(15000));
            QCOMPARE(opener->exitStatus(), QProcess::NormalExit);
            const QString failure = QString::fromUtf8(opener->readAllStandardError());
            const bool early = opener == &second && secondReadsOnly
                && (failure.contains(QStringLiteral("does not exist"))
                    || failure.contains(QStringLiteral("has not been set up yet")));
            QVERIFY2(opener->exitCode() == 0 || early,
                qPrintable(QStringLiteral("round %1: %2").arg(round).arg(failure)));
        }
        CoreDataStack stack(path);
        QCOMPARE(stack.persistenceContainer().database().queryInt("PRAGMA user_version"),
            PersistentContainer::schemaVersion);
        QCOMPARE(
            stack.persistenceContainer().database().queryText("PRAGMA journal_mode"), QStringLiteral("wal"));
    }
    QVERIFY2(round >= 20, "too few rounds to mean anything");
    qInfo("%d rounds of two programs opening a new store", round);
}

QTEST_GUILESS_MAIN(TestStoreOpening)
#include "tst_storeopening.moc"
