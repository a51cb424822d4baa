// Dialface's costs next to their floors. The timeline (four entries) over 10 and 10,000 events next to
// four raw fetches of the same rows; `Dialface --render` from start to PNG next to a bare Qt Quick
// program of ours that renders one text to PNG, in time and peak memory (ru_maxrss of the child).

#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "dialfacetimelineprovider.h"
#include "widgetstoreaccess.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {
const QDateTime now(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

// A shared folder holding a store of `count` events, half of them over, as the app writes it.
struct Container
{
    QTemporaryDir home;
    QString folder;
    std::unique_ptr<CoreDataStack> reader;

    explicit Container(int count)
    {
        folder = home.filePath(QStringLiteral("data/group.app.dayspark.appgroup"));
        QDir().mkpath(folder);
        {
            CoreDataStack writer(storePath());
            CoreDataEventRepository events(writer.viewContext());
            writer.viewContext().perform([&] {
                for (int i = 0; i < count; ++i) {
                    Event event = Event::newEvent(now);
                    event.title = QStringLiteral("Event number %1").arg(i);
                    event.emoji = QStringLiteral("🎉");
                    event.date = now.addSecs(qint64(i - count / 2) * 7200 + 60);
                    events.createEvent(event);
                }
                // One commit for the lot: the repository's own saves join this operation.
                writer.viewContext().save();
                return 0;
            });
        }
        reader = std::make_unique<CoreDataStack>(storePath(), CoreDataStack::Access::readOnly);
        reader->load();
    }
    QString storePath() const { return QDir(folder).filePath(QStringLiteral("EventModel.sqlite")); }
};

Container &container(int count)
{
    static std::map<int, std::unique_ptr<Container>> containers;
    auto &slot = containers[count];
    if (!slot)
        slot = std::make_unique<Container>(count);
    return *slot;
}

void runTimeline(benchmark::State &state, const DialfaceTimelineProvider &provider)
{
    for (auto _ : state) {
        const DialfaceTimeline timeline = provider.timeline({}, now);
        if (timeline.entries.size() != 4 || timeline.entries.constFirst().isError)
            state.SkipWithError("unexpected timeline");
        benchmark::DoNotOptimize(timeline);
    }
}

// As Dialface builds it: the store's reads stop at the few events around each entry's date.
void BM_widgetTimeline(benchmark::State &state)
{
    Container &store = container(int(state.range(0)));
    runTimeline(state, DialfaceTimelineProvider(widgetStoreReads(*store.reader), Calendar("UTC")));
}
BENCHMARK(BM_widgetTimeline)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The same timeline chosen from one read of every event, as it was built before the store could be
// asked for a date range: what the reads above save.
void BM_widgetTimelineReadingAll(benchmark::State &state)
{
    Container &store = container(int(state.range(0)));
    runTimeline(state,
        DialfaceTimelineProvider([&] { return fetchEventsForWidget(*store.reader); }, Calendar("UTC")));
}
BENCHMARK(BM_widgetTimelineReadingAll)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_widgetTimeline_floor(benchmark::State &state)
{
    Container &store = container(int(state.range(0)));
    sqlite3 *db = store.reader->persistenceContainer().database().handle();
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v3(db, "SELECT * FROM EventEntity WHERE isArchived IS 0 ORDER BY eventDate", -1,
        SQLITE_PREPARE_PERSISTENT, &select, nullptr);
    for (auto _ : state) {
        for (int fetch = 0; fetch < 4; ++fetch) {
            qint64 rows = 0;
            while (sqlite3_step(select) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(select); ++c) {
                    if (sqlite3_column_type(select, c) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_column_text(select, c));
                    else
                        benchmark::DoNotOptimize(sqlite3_column_int64(select, c));
                }
                ++rows;
            }
            sqlite3_reset(select);
            if (rows != state.range(0))
                state.SkipWithError("short fetch");
        }
    }
    sqlite3_finalize(select);
}
BENCHMARK(BM_widgetTimeline_floor)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Runs a program to its end; its peak resident memory in kilobytes, or -1 when it failed.
long runChild(const QStringList &arguments, const QString &home)
{
    QList<QByteArray> argumentBytes;
    for (const QString &argument : arguments)
        argumentBytes.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);

    QList<QByteArray> environmentBytes { "QT_QPA_PLATFORM=offscreen", "TZ=UTC", "LANG=C.UTF-8",
        "XDG_DATA_HOME=" + QDir(home).filePath(QStringLiteral("data")).toLocal8Bit(),
        "XDG_CONFIG_HOME=" + QDir(home).filePath(QStringLiteral("config")).toLocal8Bit(),
        "XDG_RUNTIME_DIR=" + QDir(home).filePath(QStringLiteral("runtime")).toLocal8Bit() };
    std::vector<char *> envp;
    for (QByteArray &bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void renderBenchmark(benchmark::State &state, const QStringList &command)
{
    Container &store = container(10);
    QDir(store.home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(store.home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    long peak = 0;
    for (auto _ : state) {
        const long rss = runChild(command, store.home.path());
        if (rss < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        peak = std::max(peak, rss);
    }
    state.counters["peak_rss_kb"] = double(peak);
}

void BM_dialfaceRender(benchmark::State &state)
{
    Container &store = container(10);
    renderBenchmark(state,
        { QStringLiteral(DIALFACE_PATH), QStringLiteral("--render"),
            store.home.filePath(QStringLiteral("w.png")), QStringLiteral("--now"),
            now.toString(Qt::ISODate) });
}
BENCHMARK(BM_dialfaceRender)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_dialfaceRender_floor(benchmark::State &state)
{
    Container &store = container(10);
    renderBenchmark(
        state, { QStringLiteral(RENDER_FLOOR_PATH), store.home.filePath(QStringLiteral("f.png")) });
}
BENCHMARK(BM_dialfaceRender_floor)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

BENCHMARK_MAIN();
