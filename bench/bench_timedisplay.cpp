// Each operation runs next to its floor: the bare ICU calls that produce the same answer, on an ICU
// calendar created once outside the loop. The ratio of the two is the cost of everything of ours.
//
// What an operation needs from ICU: years, months and days are calendar fields (setTime, then one
// fieldDifference each); hours, minutes and seconds are fixed lengths of elapsed time, so once the
// cursor is read back (getTime) they are plain division and need no ICU call at all.

#include "calendar.h"
#include "timedisplay.h"
#include "timezonesource.h"
#include "widgettimedisplayservice.h"

#include <benchmark/benchmark.h>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>

namespace {

const char *const zone = "Europe/Berlin";

// A few spans a display meets: far enough for years, a few days, under an hour.
struct Span
{
    QDateTime now;
    QDateTime date;
};

Span span(int index)
{
    const QDateTime now
        = QDateTime::fromString(QStringLiteral("2026-03-20T09:41:07.250Z"), Qt::ISODateWithMs);
    switch (index) {
    case 0:
        return { now, now.addYears(1).addMonths(2).addDays(3).addSecs(4 * 3600 + 5 * 60 + 6) };
    case 1:
        return { now, now.addDays(12).addSecs(7 * 3600 + 13 * 60 + 2) };
    default:
        return { now, now.addSecs(47 * 60 + 11) };
    }
}

std::unique_ptr<icu::Calendar> icuCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)), icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        std::abort();
    return calendar;
}

// The floor of a breakdown over every unit.
void icuBreakdown(icu::Calendar &calendar, UDate from, UDate to, std::array<int64_t, 6> &out)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(from, status);
    out[0] = calendar.fieldDifference(to, UCAL_YEAR, status);
    out[1] = calendar.fieldDifference(to, UCAL_MONTH, status);
    out[2] = calendar.fieldDifference(to, UCAL_DATE, status);
    int64_t rest = int64_t(to - calendar.getTime(status));
    out[3] = rest / 3'600'000;
    rest -= out[3] * 3'600'000;
    out[4] = rest / 60'000;
    out[5] = (rest - out[4] * 60'000) / 1000;
}

void floorBenchmark(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    auto calendar = icuCalendar();
    const UDate from = UDate(s.now.toMSecsSinceEpoch());
    const UDate to = UDate(s.date.toMSecsSinceEpoch());
    std::array<int64_t, 6> out {};
    for (auto _ : state) {
        icuBreakdown(*calendar, from, to, out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_fullBreakdown(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    const Calendar calendar(zone);
    for (auto _ : state)
        benchmark::DoNotOptimize(fullBreakdown(s.date, s.now, CountMode::countdown, calendar));
}

// The app's displays use the device's calendar, which looks at the zone source before every operation.
void BM_fullBreakdownFollowingZone(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    const Calendar calendar(std::make_shared<TimeZoneSource>(zone));
    for (auto _ : state)
        benchmark::DoNotOptimize(fullBreakdown(s.date, s.now, CountMode::countdown, calendar));
}

void BM_unitBreakdown(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    const Calendar calendar(zone);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            unitBreakdown(s.date, s.now, CountMode::countdown, TimeUnits::all(), calendar));
}

void BM_dynamicUnits(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    const Calendar calendar(zone);
    for (auto _ : state)
        benchmark::DoNotOptimize(dynamicUnits(s.date, s.now, CountMode::countdown, calendar));
}

void BM_widgetTimeDisplay(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    const WidgetTimeDisplayService service { Calendar(zone) };
    Event event = Event::newEvent(s.now);
    event.date = s.date;
    for (auto _ : state)
        benchmark::DoNotOptimize(service.widgetTimeDisplay(event, s.now));
}

// For reference only: asking ICU for hours, minutes and seconds as well, as a naive breakdown would.
void BM_icuSixFieldDifferences(benchmark::State &state)
{
    const Span s = span(int(state.range(0)));
    auto calendar = icuCalendar();
    const UDate from = UDate(s.now.toMSecsSinceEpoch());
    const UDate to = UDate(s.date.toMSecsSinceEpoch());
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(from, status);
        for (UCalendarDateFields field :
            { UCAL_YEAR, UCAL_MONTH, UCAL_DATE, UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND })
            benchmark::DoNotOptimize(calendar->fieldDifference(to, field, status));
    }
}

} // namespace

#define DAYSPARK_BENCH_WITH_FLOOR(name)                                                                      \
    BENCHMARK(name)->DenseRange(0, 2);                                                                       \
    BENCHMARK(floorBenchmark)->Name(#name "_floor")->DenseRange(0, 2);

DAYSPARK_BENCH_WITH_FLOOR(BM_fullBreakdown)
DAYSPARK_BENCH_WITH_FLOOR(BM_fullBreakdownFollowingZone)
DAYSPARK_BENCH_WITH_FLOOR(BM_unitBreakdown)
DAYSPARK_BENCH_WITH_FLOOR(BM_dynamicUnits)
DAYSPARK_BENCH_WITH_FLOOR(BM_widgetTimeDisplay)
BENCHMARK(BM_icuSixFieldDifferences)->DenseRange(0, 2);

BENCHMARK_MAIN();
