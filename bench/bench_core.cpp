// The list's sort and filter over a large loaded list, next to the least any sort by date or any
// title scan over the same events costs. Each BM_x pairs with BM_x_floor.

#include "clock.h"
#include "eventsearchservice.h"
#include "eventsortservice.h"
#include "manualclock.h"
#include "tagfilterservice.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {
// A fixed now, so the generated dates and the sort's clock agree on every run.
const QDateTime now(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);
constexpr int eventCount = 10'000;
// Three letters, to match part of a title; the floor matches it regardless of case.
const QString searchText = QStringLiteral("mee");

struct Loaded
{
    QList<Tag> tags;
    QList<Event> events;
};

// Events as the event service holds them after loading: distinct ids, dates with milliseconds two
// months either side of now, a fifth counting up, one or two of four tags each.
const Loaded &loaded()
{
    // Built on first call and shared, so the generation is never timed.
    static const Loaded data = [] {
        Loaded result;
        for (const char *name : { "work", "family", "health", "travel" })
            result.tags.append(Tag { QUuid::createUuid(), QString::fromLatin1(name), false, now, now });
        const QStringList words { "Team meeting", "Birthday", "Dentist", "Trip to Lisbon", "Anniversary",
            "Product launch", "Concert", "Exam", "Wedding", "Marathon" };
        // A fixed seed gives the same 10,000 events on every run, so results from one run can be
        // compared with the next.
        std::mt19937 random(20260305);
        // Milliseconds either way: 60 × 86,400,000 = 5,184,000,000 ms, which is 60 days.
        std::uniform_int_distribution<qint64> offset(-60LL * 86'400'000, 60LL * 86'400'000);
        for (int i = 0; i < eventCount; ++i) {
            Event event = Event::newEvent(now);
            // The index suffix makes every title different even when words repeat.
            event.title = words[int(random() % words.size())] + QStringLiteral(" %1").arg(i);
            event.date = now.addMSecs(offset(random));
            // About one event in five counts up; the rest count down.
            event.countMode = random() % 5 == 0 ? CountMode::countup : CountMode::countdown;
            event.tags.insert(result.tags[int(random() % 4)]);
            // About one event in three gets a second tag, drawn from the same four, so it can
            // repeat the first.
            if (random() % 3 == 0)
                event.tags.insert(result.tags[int(random() % 4)]);
            result.events.append(event);
        }
        return result;
    }();
    return data;
}

void BM_sortEvents(benchmark::State &state)
{
    // The defaults file lives in a temporary folder that goes away with the benchmark.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("standard.json")));
    // The sort reads time from this fixed clock, not the system one.
    const ManualClock clock(now);
    EventSortService service(defaults, clock);
    const QList<Event> &events = loaded().events;
    for (auto _ : state) {
        QList<Event> sorted = service.sortEvents(events);
        benchmark::DoNotOptimize(sorted.constData());
    }
}
BENCHMARK(BM_sortEvents)->Unit(benchmark::kMillisecond);

void BM_sortEvents_floor(benchmark::State &state)
{
    const QList<Event> &events = loaded().events;
    for (auto _ : state) {
        // The copy is timed here too, because the service returns a new list.
        QList<Event> sorted = events;
        // Sorts by date alone; stable, so equal dates keep their loaded order.
        std::stable_sort(
            sorted.begin(), sorted.end(), [](const Event &a, const Event &b) { return a.date < b.date; });
        benchmark::DoNotOptimize(sorted.constData());
    }
}
BENCHMARK(BM_sortEvents_floor)->Unit(benchmark::kMillisecond);

void BM_filterEvents(benchmark::State &state)
{
    TagFilterService tagFilter;
    // Turns on the first tag, so the filter has a tag to test along with the search text.
    tagFilter.toggleTag(loaded().tags.first());
    EventSearchService search;
    // Even at zero the debounce goes through a Qt timer, so the loop below runs events until the
    // text has been applied.
    search.setDebounceInterval(0);
    search.updateSearchText(searchText);
    while (search.debouncedSearchText() != searchText)
        QCoreApplication::processEvents();
    const QList<Event> &events = loaded().events;
    for (auto _ : state) {
        QList<Event> kept = search.filterEvents(events, tagFilter);
        benchmark::DoNotOptimize(kept.constData());
    }
}
BENCHMARK(BM_filterEvents)->Unit(benchmark::kMillisecond);

// Tests titles only, with no tag check, which is the least any title search over these events
// does.
void BM_filterEvents_floor(benchmark::State &state)
{
    const QList<Event> &events = loaded().events;
    for (auto _ : state) {
        int hits = 0;
        for (const Event &event : events)
            hits += event.title.contains(searchText, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_filterEvents_floor)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // The search's debounce runs on a Qt timer.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Stops with status 1 on an unknown flag instead of running with it ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
