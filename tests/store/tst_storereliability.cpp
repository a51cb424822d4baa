#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "storetestsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <unistd.h>

// The store under a writer that is killed at random moments, and under a reader in another process
// while the app writes. Real files, real processes.
//
// The writer creates events and then updates each of them, changing several fields at once; a
// reader must only ever see an event as created or as updated, never a mix.

namespace {
constexpr qint64 dateBase = 1'800'000'000'000; // ms since the epoch

Event createdState(const QString &name, int i)
{
    Event event = Event::newEvent(QDateTime::fromMSecsSinceEpoch(dateBase + i, Qt::UTC));
    event.title = name;
    event.emoji = QStringLiteral("⏳");
    event.color = EventColor::purple;
    event.date = QDateTime::fromMSecsSinceEpoch(dateBase + 1000LL * i + 1, Qt::UTC);
    return event;
}

// What an update makes of a created event: title, colour, count mode and units together.
Event updatedState(Event event)
{
    event.title += QStringLiteral(" (updated)");
    event.color = EventColor::green;
    event.countMode = CountMode::countup;
    event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::hours });
    return event;
}

void report(const QByteArray &line)
{
    const QByteArray text = line + '\n';
    // Straight to the pipe: a reported operation is one that has returned.
    qsizetype written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.constData() + written, size_t(text.size() - written));
        if (n <= 0)
            std::_Exit(3);
        written += n;
    }
}

// Creates events with their tag and then updates them until killed (or `count` events are done), as
// the app saves a new event and then edits it, reporting each operation that returned as "C <id>" or
// "U <id>". The update also moves the event between its two tags, so that links change in it too.
int runWriter(const QString &path, const QString &prefix, int count)
{
    CoreDataStack stack(path);
    CoreDataEventRepository repository(stack.viewContext());
    CoreDataTagRepository tags(stack.viewContext());
    tags.setupDefaultTags();
    const Tag uncategorized = tags.getDefaultTag();
    const Tag birthdays = *tags.fetchTag(QStringLiteral("birthdays"));
    for (int i = 0; count == 0 || i < count; ++i) {
        const Event event = createdState(QStringLiteral("%1-%2").arg(prefix).arg(i), i);
        repository.createEventWithTags(event, { uncategorized });
        report("C " + event.idString().toLatin1());
        repository.updateEventWithTags(updatedState(event), { birthdays });
        report("U " + event.idString().toLatin1());
    }
    return 0;
}

enum Progress { created = 0, updated = 1 };

// True when `stored` is exactly the created state of its own title's event with the "uncategorized"
// tag, or the updated state with the "birthdays" tag, and has got at least as far as `reached`. An
// event without a tag is never whole.
bool isWhole(const Event &stored, Progress reached)
{
    if (stored.tags.size() != 1)
        return false;
    const QString tag = stored.tags.begin()->name;
    QString name = stored.title;
    const bool updated = name.endsWith(QStringLiteral(" (updated)"));
    if (updated)
        name.chop(10);
    if (tag != (updated ? QLatin1StringView("birthdays") : QLatin1StringView("uncategorized")))
        return false;
    const int i = name.section(QLatin1Char('-'), -1).toInt();
    Event expected = createdState(name, i);
    expected.id = stored.id;
    if (updated)
        expected = updatedState(expected);
    // `lastModified` is stamped by the update; every other field must match one state exactly.
    expected.lastModified = stored.lastModified;
    expected.tags = stored.tags;
    return stored == expected && (updated || reached < Progress::updated);
}
} // namespace

class TestStoreReliability : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNothingThatReturned();
    void readerInAnotherProcessSeesOnlyWholeEvents();
};

void TestStoreReliability::killedWriterLosesNothingThatReturned()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventModel.sqlite"));
    QHash<QUuid, Progress> reported; // id -> the last operation reported for it
    QRandomGenerator random(20260313);
    QElapsedTimer elapsed;
    elapsed.start();
    int rounds = 0;
    while (rounds < 40 && elapsed.elapsed() < 15000) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--writer"), path, QStringLiteral("r%1").arg(rounds) });
        QVERIFY(writer.waitForStarted());
        QThread::msleep(random.bounded(10, 250)); // a random moment into its writing
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        ++rounds;

        for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
            if (line.size() != 38)
                continue; // the empty tail, or a line cut by the kill
            const QUuid id = QUuid::fromString(QLatin1StringView(line.mid(2)));
            QVERIFY(!id.isNull());
            const Progress progress = line.startsWith('U') ? updated : created;
            reported[id] = qMax(reported.value(id, created), progress);
        }
    }

    CoreDataStack stack(path);
    QCOMPARE(
        stack.persistenceContainer().database().queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(stack.persistenceContainer().database().queryInt("PRAGMA foreign_key_check"), 0);
    QCOMPARE(linkedTagsOutOfStep(stack), 0);
    QCOMPARE(stack.persistenceContainer().database().queryInt(
                 "SELECT count(*) FROM EventEntity WHERE pk NOT IN (SELECT event FROM EventTagLink)"),
        0); // no event without a tag, whenever the writer was killed
    CoreDataEventRepository repository(stack.viewContext());
    const QList<Event> stored = repository.fetchEvents();
    QHash<QUuid, Event> byId;
    for (const Event &event : stored) {
        QVERIFY2(isWhole(event, created), qPrintable(event.title));
        byId.insert(event.id, event);
    }
    QVERIFY2(reported.size() > rounds, "the writer got too little done to test anything");
    for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
        QVERIFY2(byId.contains(it.key()), qPrintable(it.key().toString()));
        QVERIFY(isWhole(byId.value(it.key()), it.value()));
    }
    qInfo("%d kills, %lld events with a reported operation, %lld events stored", rounds,
        qlonglong(reported.size()), qlonglong(stored.size()));
}

void TestStoreReliability::readerInAnotherProcessSeesOnlyWholeEvents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventModel.sqlite"));
    CoreDataStack stack(path);
    CoreDataEventRepository reader(stack.viewContext());
    reader.fetchEvents(); // the store exists before the writer starts

    constexpr int count = 1000;
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--writer"), path, QStringLiteral("bulk"), QString::number(count) });
    QVERIFY(writer.waitForStarted());

    int passes = 0;
    qsizetype eventsRead = 0;
    while (writer.state() != QProcess::NotRunning) {
        for (int offset = 0;; offset += 20) {
            QList<Event> page;
            try {
                page = reader.fetchEvents(std::nullopt, std::nullopt, 20, offset);
            } catch (const AppError &error) {
                QFAIL(qPrintable(error.localizedDescription()));
            }
            for (const Event &event : std::as_const(page))
                QVERIFY2(isWhole(event, created), qPrintable(event.title));
            eventsRead += page.size();
            if (page.size() < 20)
                break;
        }
        ++passes;
        writer.waitForFinished(1);
    }
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    const QList<Event> all = reader.fetchEvents();
    QCOMPARE(all.size(), count);
    for (const Event &event : all)
        QVERIFY(isWhole(event, updated));
    QVERIFY2(passes > 1, "the reader never overlapped the writer");
    qInfo("%d reading passes over %lld events while the writer ran", passes, qlonglong(eventsRead));
}

int main(int argc, char **argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
            argc >= 5 ? std::atoi(argv[4]) : 0);
    QCoreApplication app(argc, argv);
    TestStoreReliability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storereliability.moc"
