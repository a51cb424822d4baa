/*
 * Exercises the time-display calculations through Qt Test: splitting the span between an event's
 * date and now into years to seconds, picking the displayed units, the refresh interval, the
 * display content and the progress fraction. Most slots read rows from a matching _data slot. Many
 * rows run once per zone, in UTC and in Europe/Berlin, so that wall-clock steps across the
 * clock-change nights can be told apart from elapsed time. Helpers turn units into names and
 * breakdowns into lists. Two slots fix no rows and instead check the per-unit walk and the
 * dynamic-unit and leading-unit shortcuts against the full breakdown.
 */
#include "calendar.h"
#include "testfixtures.h"
#include "timedisplay.h"

#include <QTest>

using Amounts = QList<qint64>;

// Rows write instants as ISO 8601 with an explicit offset, so each says which instant it means
// whatever the zone under test.
static constexpr qint64 minute = 60;
// Both constants are seconds of elapsed time for use with addSecs, so across a clock change in
// Berlin now.addSecs(day) differs from now.addDays(1).
static constexpr qint64 hour = 3600;
static constexpr qint64 day = 86'400;

// Names read better than numbers when a comparison fails.
static QStringList names(TimeUnits units)
{
    // Converts each unit through rawValue in the order that iterating TimeUnits yields, so two
    // lists compare equal only when they hold the same units.
    QStringList result;
    for (TimeUnit unit : units)
        result.append(rawValue(unit));
    return result;
}

// Flattens the six fields years first, so one QCOMPARE checks the whole breakdown and a failure
// prints all six numbers.
static Amounts amounts(const TimeBreakdown &b)
{
    return { b.years, b.months, b.days, b.hours, b.minutes, b.seconds };
}

// Keeps whatever Event::newEvent fills in for the date and overrides only the count mode and the
// display mode; callers that need another field, such as savedDate, set it afterwards.
static Event makeEvent(
    const QDateTime &date, CountMode countMode, TimeDisplayMode mode = TimeDisplayMode::dynamic())
{
    Event event = Event::newEvent(date);
    event.countMode = countMode;
    event.timeDisplayMode = mode;
    return event;
}

// QtTest runs each private slot as a test, and a slot named X_data supplies the rows that slot X
// then fetches with QFETCH.
class TestTimeDisplay : public QObject
{
    Q_OBJECT

private slots:
    void fullBreakdown_data();
    void fullBreakdown();
    void unitBreakdown_data();
    void unitBreakdown();
    void unitBreakdownOfAllUnitsIsTheFullBreakdown();
    void shortcutsAgreeWithTheFullBreakdown();
    void dynamicUnits_data();
    void dynamicUnits();
    void displayedUnitsAndUnitValue_data();
    void displayedUnitsAndUnitValue();
    void refreshInterval_data();
    void refreshInterval();
    void refreshIntervalOfDisplayedUnits_data();
    void refreshIntervalOfDisplayedUnits();
    void timeDisplayContent_data();
    void timeDisplayContent();
    void progressFraction_data();
    void progressFraction();
    void unitAmountsHoldOnlyWhatWasInserted();
};

void TestTimeDisplay::fullBreakdown_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<CountMode>("countMode");
    QTest::addColumn<Amounts>("expected");

    // A May instant, when Berlin is on summer time, so the rows in the loop expect the same
    // amounts in both zones.
    const QDateTime now = at("2026-05-10T08:00:00Z");
    for (const QByteArray &zone : { QByteArray("UTC"), QByteArray("Europe/Berlin") }) {
        // Returns a pointer to the new row so that it can be dereferenced and streamed into;
        // prefixing the zone keeps row names distinct between the two passes.
        auto row = [&](const char *name) { return &QTest::newRow(zone + ": " + name); };
        *row("2 d 3 h 4 min 5 s ahead") << zone << now << now.addSecs(2 * day + 3 * hour + 4 * minute + 5)
                                        << CountMode::countdown << Amounts { 0, 0, 2, 3, 4, 5 };
        *row("3 days past, counting down")
            << zone << now << now.addSecs(-3 * day) << CountMode::countdown << Amounts { 0, 0, 3, 0, 0, 0 };
        *row("count-up 10 d 5 h in the future") << zone << now << now.addSecs(10 * day + 5 * hour)
                                                << CountMode::countup << Amounts { 0, 0, 10, 5, 0, 0 };
        *row("count-up 1 y 2 mo ago") << zone << at("2026-10-10T08:00:00Z") << at("2025-08-10T08:00:00Z")
                                      << CountMode::countup << Amounts { 1, 2, 0, 0, 0, 0 };
        *row("half a second ahead") << zone << now << now.addMSecs(500) << CountMode::countdown
                                    << Amounts { 0, 0, 0, 0, 0, 0 };
        *row("exactly now") << zone << now << now << CountMode::countdown << Amounts { 0, 0, 0, 0, 0, 0 };
        *row("a day less 0.2 s") << zone << at("2026-01-01T10:00:00.500Z") << at("2026-01-02T10:00:00.300Z")
                                 << CountMode::countdown << Amounts { 0, 0, 0, 23, 59, 59 };
        *row("1 y 11 mo ahead") << zone << now << at("2028-04-10T08:00:00Z") << CountMode::countdown
                                << Amounts { 1, 11, 0, 0, 0, 0 };
        // Month ends: 31 January plus one month is the last day of February.
        *row("31 Jan to 29 Feb") << zone << at("2024-01-31T10:00:00Z") << at("2024-02-29T10:00:00Z")
                                 << CountMode::countdown << Amounts { 0, 1, 0, 0, 0, 0 };
        *row("31 Jan to 28 Feb") << zone << at("2023-01-31T10:00:00Z") << at("2023-02-28T10:00:00Z")
                                 << CountMode::countdown << Amounts { 0, 1, 0, 0, 0, 0 };
        *row("31 Jan to 1 Mar") << zone << at("2023-01-31T10:00:00Z") << at("2023-03-01T10:00:00Z")
                                << CountMode::countdown << Amounts { 0, 1, 1, 0, 0, 0 };
        *row("31 Jan to 27 Feb") << zone << at("2023-01-31T10:00:00Z") << at("2023-02-27T10:00:00Z")
                                 << CountMode::countdown << Amounts { 0, 0, 27, 0, 0, 0 };
        // Leap days: a year after 29 February is 28 February.
        *row("since 29 Feb, a year on") << zone << at("2025-02-28T12:00:00Z") << at("2024-02-29T12:00:00Z")
                                        << CountMode::countup << Amounts { 1, 0, 0, 0, 0, 0 };
        *row("since 29 Feb, to 1 Mar") << zone << at("2025-03-01T12:00:00Z") << at("2024-02-29T12:00:00Z")
                                       << CountMode::countup << Amounts { 1, 0, 1, 0, 0, 0 };
        *row("to 29 Feb, from 29 Jan") << zone << at("2028-01-29T12:00:00Z") << at("2028-02-29T12:00:00Z")
                                       << CountMode::countdown << Amounts { 0, 1, 0, 0, 0, 0 };
    }

    // The nights the clocks change: a calendar day is 23 or 25 hours in Berlin, 24 in UTC.
    const QDateTime beforeSpring = at("2026-03-28T12:00:00+01:00");
    // 28 March 12:00+01 to 29 March 12:00+02 is 23 hours elapsed: Berlin reaches the same wall
    // time and counts 1 d, while UTC counts 23 h.
    const QDateTime afterSpring = at("2026-03-29T12:00:00+02:00");
    QTest::newRow("Berlin: day over spring-forward")
        << QByteArray("Europe/Berlin") << beforeSpring << afterSpring << CountMode::countdown
        << Amounts { 0, 0, 1, 0, 0, 0 };
    QTest::newRow("UTC: same span") << QByteArray("UTC") << beforeSpring << afterSpring
                                    << CountMode::countdown << Amounts { 0, 0, 0, 23, 0, 0 };
    // The same two instants under count-up give the same 1 d, so the count mode does not change
    // the amounts here.
    QTest::newRow("Berlin: count-up back over spring-forward")
        << QByteArray("Europe/Berlin") << beforeSpring << afterSpring << CountMode::countup
        << Amounts { 0, 0, 1, 0, 0, 0 };
    const QDateTime beforeFall = at("2026-10-25T00:30:00+02:00");
    // 22:30Z on 24 October to 22:45Z on 25 October is 24 h 15 min elapsed. Berlin sees no whole
    // wall-clock day (00:30 to 23:45 on one date), so it reports 0 d 24 h 15 min, whereas UTC
    // reports 1 d 0 h 15 min.
    const QDateTime afterFall = at("2026-10-25T23:45:00+01:00");
    QTest::newRow("Berlin: the 25-hour day") << QByteArray("Europe/Berlin") << beforeFall << afterFall
                                             << CountMode::countdown << Amounts { 0, 0, 0, 24, 15, 0 };
    QTest::newRow("UTC: same span, fall") << QByteArray("UTC") << beforeFall << afterFall
                                          << CountMode::countdown << Amounts { 0, 0, 1, 0, 15, 0 };
    QTest::newRow("Berlin: a month over spring-forward")
        << QByteArray("Europe/Berlin") << at("2026-03-01T09:00:00+01:00") << at("2026-04-01T09:00:00+02:00")
        << CountMode::countdown << Amounts { 0, 1, 0, 0, 0, 0 };
    // In UTC the span runs from 08:00Z on 1 March to 07:00Z on 1 April; one month on is 08:00Z, an
    // hour past the date, so no month completes and 30 d 23 h remain.
    QTest::newRow("UTC: a month less an hour")
        << QByteArray("UTC") << at("2026-03-01T09:00:00+01:00") << at("2026-04-01T09:00:00+02:00")
        << CountMode::countdown << Amounts { 0, 0, 30, 23, 0, 0 };
}

void TestTimeDisplay::fullBreakdown()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, date);
    QFETCH(CountMode, countMode);
    QFETCH(Amounts, expected);

    const Calendar calendar(zone);
    // The leading :: picks the free function, because the slot itself is named fullBreakdown.
    QCOMPARE(amounts(::fullBreakdown(date, now, countMode, calendar)), expected);
}

void TestTimeDisplay::unitBreakdown_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<CountMode>("countMode");
    // Rows list units out of order on purpose; TimeUnits iterates largest first, which is why
    // {seconds, days} pairs with expected {1, 7384} (days 1, then 2 h 3 min 4 s = 7384 s).
    QTest::addColumn<TimeUnits>("units");
    QTest::addColumn<Amounts>("expected"); // largest unit first

    // Row arithmetic: 2 d 5 h as {hours} is 53; 1 mo 2 h 3 min as {months, minutes} is 1 and 123;
    // 1 y 10 d as {days} is 375 from a common year and 376 from a leap year.
    const QDateTime now = at("2026-05-10T08:00:00Z");
    for (const QByteArray &zone : { QByteArray("UTC"), QByteArray("Europe/Berlin") }) {
        auto row = [&](const char *name) { return &QTest::newRow(zone + ": " + name); };
        *row("{days, seconds} of 1 d 2 h 3 min 4 s")
            << zone << now << now.addSecs(day + 2 * hour + 3 * minute + 4) << CountMode::countdown
            << TimeUnits { TimeUnit::seconds, TimeUnit::days } << Amounts { 1, 7384 };
        *row("{hours} of 2 d 5 h") << zone << now << now.addSecs(2 * day + 5 * hour) << CountMode::countdown
                                   << TimeUnits { TimeUnit::hours } << Amounts { 53 };
        *row("count-up {months} of 1 y 2 mo")
            << zone << now << at("2025-03-10T08:00:00Z") << CountMode::countup
            << TimeUnits { TimeUnit::months } << Amounts { 14 };
        *row("{days} of 1 y 10 d, common year")
            << zone << at("2025-01-01T12:00:00Z") << at("2026-01-11T12:00:00Z") << CountMode::countdown
            << TimeUnits { TimeUnit::days } << Amounts { 375 };
        *row("{days} of 1 y 10 d, leap year")
            << zone << at("2024-01-01T12:00:00Z") << at("2025-01-11T12:00:00Z") << CountMode::countdown
            << TimeUnits { TimeUnit::days } << Amounts { 376 };
        *row("{days} of 1 d 23 h truncates")
            << zone << now << now.addSecs(day + 23 * hour) << CountMode::countdown
            << TimeUnits { TimeUnit::days } << Amounts { 1 };
        *row("{days} of an event 3 days past") << zone << now << now.addSecs(-3 * day) << CountMode::countdown
                                               << TimeUnits { TimeUnit::days } << Amounts { 3 };
        *row("{years} of 11 months") << zone << now << at("2027-04-10T08:00:00Z") << CountMode::countdown
                                     << TimeUnits { TimeUnit::years } << Amounts { 0 };
        *row("{months, minutes} of 1 mo 2 h 3 min")
            << zone << now << at("2026-06-10T10:03:00Z") << CountMode::countdown
            << TimeUnits { TimeUnit::minutes, TimeUnit::months } << Amounts { 1, 123 };
        *row("{seconds} of half a second") << zone << now << now.addMSecs(-500) << CountMode::countup
                                           << TimeUnits { TimeUnit::seconds } << Amounts { 0 };
        *row("{months, days} 31 Jan to 29 Feb")
            << zone << at("2024-01-31T10:00:00Z") << at("2024-02-29T10:00:00Z") << CountMode::countdown
            << TimeUnits { TimeUnit::months, TimeUnit::days } << Amounts { 1, 0 };
        *row("empty set") << zone << now << now.addSecs(5 * day) << CountMode::countdown << TimeUnits {}
                          << Amounts {};
    }
    const QDateTime beforeSpring = at("2026-03-27T12:00:00+01:00");
    // Elapsed span: 11:00Z on the 27th to 15:00Z on the 29th, which is 52 hours.
    const QDateTime afterSpring = at("2026-03-29T17:00:00+02:00"); // 2 days 5 hours on the wall clock
    // With hours as the largest unit the count is elapsed time, 52, not the 53 the wall clock
    // suggests.
    QTest::newRow("Berlin: {hours} over spring-forward")
        << QByteArray("Europe/Berlin") << beforeSpring << afterSpring << CountMode::countdown
        << TimeUnits { TimeUnit::hours } << Amounts { 52 };
    // With days present, two wall-clock days bring the walk to 12:00+02 on the 29th, and 5 hours
    // remain; UTC on the next row gives 2 d 4 h for the same instants.
    QTest::newRow("Berlin: {days, hours} over spring-forward")
        << QByteArray("Europe/Berlin") << beforeSpring << afterSpring << CountMode::countdown
        << TimeUnits { TimeUnit::days, TimeUnit::hours } << Amounts { 2, 5 };
    QTest::newRow("UTC: {days, hours} same span")
        << QByteArray("UTC") << beforeSpring << afterSpring << CountMode::countdown
        << TimeUnits { TimeUnit::days, TimeUnit::hours } << Amounts { 2, 4 };
    // 10:00Z on the 24th to 11:30Z on the 25th is 25 h 30 min elapsed; one Berlin day ends at
    // 12:00+01, leaving 30 min.
    QTest::newRow("Berlin: {days, minutes} over fall-back")
        << QByteArray("Europe/Berlin") << at("2026-10-24T12:00:00+02:00") << at("2026-10-25T12:30:00+01:00")
        << CountMode::countdown << TimeUnits { TimeUnit::days, TimeUnit::minutes } << Amounts { 1, 30 };
}

void TestTimeDisplay::unitBreakdown()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, date);
    QFETCH(CountMode, countMode);
    QFETCH(TimeUnits, units);
    QFETCH(Amounts, expected);

    const Calendar calendar(zone);
    const TimeUnitAmounts result = ::unitBreakdown(date, now, countMode, units, calendar);
    // Checks that the result holds exactly the requested units, neither more nor fewer; the
    // empty-set row expects an empty result.
    QCOMPARE(names(result.units()), names(units));
    Amounts actual;
    for (TimeUnit unit : units)
        actual.append(result.value(unit, -1));
    QCOMPARE(actual, expected);
}

// The two walks are written differently (years and months together, then one unit at a time); over
// every unit they must agree.
void TestTimeDisplay::unitBreakdownOfAllUnitsIsTheFullBreakdown()
{
    const Calendar calendar("Europe/Berlin");
    // A quarter second before 01:00Z, the moment Berlin springs forward on 29 March; the second
    // date falls in the repeated hour of the fall-back night (01:30Z is 02:30+01).
    const QDateTime now = at("2026-03-29T00:59:59.750Z");
    for (const QDateTime &date : { at("2024-02-29T23:30:00Z"), at("2026-10-25T01:30:00Z"),
             at("2027-01-31T10:00:00.100Z"), at("2026-03-28T02:30:00+01:00") }) {
        for (CountMode mode : { CountMode::countdown, CountMode::countup }) {
            const TimeBreakdown full = ::fullBreakdown(date, now, mode, calendar);
            // TimeUnits::all() requests every unit, so each unit's amount must equal the matching
            // field of the full breakdown.
            const TimeUnitAmounts each = ::unitBreakdown(date, now, mode, TimeUnits::all(), calendar);
            for (TimeUnit unit : TimeUnits::all())
                QCOMPARE(each.value(unit, -1), full.value(unit));
        }
    }
}

// dynamicUnits and leadingUnit stop the walk early; over spans around month ends, leap days and both
// clock-change nights they must still agree with the full breakdown they are defined by.
void TestTimeDisplay::shortcutsAgreeWithTheFullBreakdown()
{
    const QList<QDateTime> nows { at("2026-03-29T00:59:59.750Z"), at("2026-10-25T00:30:00Z"),
        at("2024-01-31T23:00:00Z"), at("2024-02-29T12:00:00.500Z") };
    // Offsets sit on and beside unit boundaries (3'599'999 ms is one short of an hour; 30 and 31
    // days, 364 to 366 days). The qint64 casts keep the products out of int: 30 × 86'400'000 =
    // 2'592'000'000 exceeds the int maximum of 2'147'483'647.
    const QList<qint64> offsetsMs { 0, 500, 59'000, 59 * 60'000, 3'599'999, 3'600'000, 23 * 3'600'000,
        86'400'000, 7 * 86'400'000 + 23 * 3'600'000, 8 * 86'400'000, 30 * qint64(86'400'000),
        31 * qint64(86'400'000), 45 * qint64(86'400'000), 364 * qint64(86'400'000), 365 * qint64(86'400'000),
        366 * qint64(86'400'000), 400 * qint64(86'400'000), 800 * qint64(86'400'000) };
    for (const QByteArray &zone : { QByteArray("UTC"), QByteArray("Europe/Berlin") }) {
        const Calendar calendar(zone);
        for (const QDateTime &now : nows) {
            for (qint64 offset : offsetsMs) {
                // Each offset is applied both before and after now, and under both count modes, so
                // past and future dates are covered.
                for (qint64 sign : { 1, -1 }) {
                    for (CountMode mode : { CountMode::countdown, CountMode::countup }) {
                        const QDateTime date = now.addMSecs(sign * offset);
                        const TimeBreakdown b = ::fullBreakdown(date, now, mode, calendar);

                        // The selection rule restated from the breakdown: one year or more shows
                        // years and months; more than 30 days or any month shows months and days;
                        // under 8 days with at least an hour shows days, hours and minutes; under
                        // an hour shows hours, minutes and seconds; 8 to 30 days show days and
                        // hours. For example, 7 d 23 h takes the third branch.
                        TimeUnits expected;
                        if (b.years >= 1)
                            expected = { TimeUnit::years, TimeUnit::months };
                        else if (b.days > 30 || b.months >= 1)
                            expected = { TimeUnit::months, TimeUnit::days };
                        else if (b.days < 8 && (b.days > 0 || b.hours >= 1))
                            expected = { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes };
                        else if (b.days < 8)
                            expected = { TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds };
                        else
                            expected = { TimeUnit::days, TimeUnit::hours };
                        QCOMPARE(names(::dynamicUnits(date, now, mode, calendar)), names(expected));

                        // The leading unit is the first in all() order, years first, whose amount
                        // is at least 1; for spans under a second, such as the 0 and 500 ms
                        // offsets, no unit qualifies and the expected result is empty.
                        std::optional<LeadingUnit> leading;
                        for (TimeUnit unit : TimeUnits::all()) {
                            if (b.value(unit) >= 1) {
                                leading = LeadingUnit { unit, b.value(unit) };
                                break;
                            }
                        }
                        QCOMPARE(::leadingUnit(date, now, mode, calendar), leading);
                    }
                }
            }
        }
    }
}

void TestTimeDisplay::dynamicUnits_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<CountMode>("countMode");
    QTest::addColumn<TimeUnits>("expected");

    const TimeUnits yearsMonths { TimeUnit::years, TimeUnit::months };
    const TimeUnits monthsDays { TimeUnit::months, TimeUnit::days };
    const TimeUnits daysHours { TimeUnit::days, TimeUnit::hours };
    const TimeUnits daysHoursMinutes { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes };
    const TimeUnits hoursMinutesSeconds { TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds };

    // A January instant: Berlin is on winter time there and at each date the loop rows reach, so
    // both zones should agree. Jan 1 + 30 days is Jan 31, short of a month and not over 30 days,
    // hence days and hours; 31 days reaches Feb 1 and one month.
    const QDateTime now = at("2026-01-01T12:00:00Z");
    for (const QByteArray &zone : { QByteArray("UTC"), QByteArray("Europe/Berlin") }) {
        auto row = [&](const char *name) { return &QTest::newRow(zone + ": " + name); };
        *row("400 days") << zone << now << now.addDays(400) << CountMode::countdown << yearsMonths;
        *row("exactly a year") << zone << now << now.addYears(1) << CountMode::countdown << yearsMonths;
        *row("45 days") << zone << now << now.addDays(45) << CountMode::countdown << monthsDays;
        *row("a calendar month (31 days)")
            << zone << now << now.addDays(31) << CountMode::countdown << monthsDays;
        *row("30 days, no month yet") << zone << now << now.addDays(30) << CountMode::countdown << daysHours;
        *row("20 days") << zone << now << now.addDays(20) << CountMode::countdown << daysHours;
        *row("8 days") << zone << now << now.addDays(8) << CountMode::countdown << daysHours;
        *row("7 days 23 hours") << zone << now << now.addSecs(7 * day + 23 * hour) << CountMode::countdown
                                << daysHoursMinutes;
        *row("3 days") << zone << now << now.addDays(3) << CountMode::countdown << daysHoursMinutes;
        *row("2 hours") << zone << now << now.addSecs(2 * hour) << CountMode::countdown << daysHoursMinutes;
        *row("1 hour") << zone << now << now.addSecs(hour) << CountMode::countdown << daysHoursMinutes;
        *row("59 minutes") << zone << now << now.addSecs(59 * minute) << CountMode::countdown
                           << hoursMinutesSeconds;
        *row("exactly now") << zone << now << now << CountMode::countdown << hoursMinutesSeconds;
        *row("3 days past, counting down")
            << zone << now << now.addDays(-3) << CountMode::countdown << daysHoursMinutes;
        *row("count-up 400 days ago")
            << zone << now << now.addDays(-400) << CountMode::countup << yearsMonths;
        *row("count-up 45 days in the future")
            << zone << now << now.addDays(45) << CountMode::countup << monthsDays;
    }
    // Eight wall-clock days in Berlin are 7 days 23 hours of elapsed time.
    const QDateTime before = at("2026-03-21T12:00:00+01:00");
    const QDateTime after = at("2026-03-29T12:00:00+02:00");
    // Berlin's 8 wall-clock days meet the 8-day threshold and show days and hours, while UTC's 7 d
    // 23 h stays below it and adds minutes.
    QTest::newRow("Berlin: 8 days over spring-forward")
        << QByteArray("Europe/Berlin") << before << after << CountMode::countdown << daysHours;
    QTest::newRow("UTC: same span") << QByteArray("UTC") << before << after << CountMode::countdown
                                    << daysHoursMinutes;
    // Past midnight of the 25-hour day the wall clock has not yet made a day: 0 days, 24 hours.
    QTest::newRow("Berlin: 24 h 15 min over fall-back")
        << QByteArray("Europe/Berlin") << at("2026-10-25T00:30:00+02:00") << at("2026-10-25T23:45:00+01:00")
        << CountMode::countdown << daysHoursMinutes;
}

void TestTimeDisplay::dynamicUnits()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, date);
    QFETCH(CountMode, countMode);
    QFETCH(TimeUnits, expected);

    const Calendar calendar(zone);
    QCOMPARE(names(::dynamicUnits(date, now, countMode, calendar)), names(expected));
}

void TestTimeDisplay::displayedUnitsAndUnitValue_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<TimeUnits>("expectedUnits");
    QTest::addColumn<Amounts>("expectedValues"); // every unit, years first

    const QDateTime now = at("2026-05-10T08:00:00Z");
    // Worked values: 365 days to 10 May 2027 plus 64 days to 13 July give 429 days, and 4 h 5 min
    // 6 s give 14706 seconds.
    const QDateTime span = at("2027-07-13T12:05:06Z"); // 1 y 2 mo 3 d 4 h 5 min 6 s ahead
    // In dynamic mode only years and months are displayed, yet unitValue still returns every field
    // of the breakdown, including the hidden ones.
    QTest::newRow("dynamic: the breakdown's fields")
        << makeEvent(span, CountMode::countdown) << now << TimeUnits { TimeUnit::years, TimeUnit::months }
        << Amounts { 1, 2, 3, 4, 5, 6 };
    // In custom mode the rows expect 0 for each unit outside the chosen set, and the set comes
    // back largest first.
    QTest::newRow("custom {seconds, days}")
        << makeEvent(
               span, CountMode::countdown, TimeDisplayMode::custom({ TimeUnit::seconds, TimeUnit::days }))
        << now << TimeUnits { TimeUnit::days, TimeUnit::seconds } << Amounts { 0, 0, 429, 0, 0, 14706 };
    QTest::newRow("custom {months}, count-up")
        << makeEvent(
               at("2025-03-10T08:00:00Z"), CountMode::countup, TimeDisplayMode::custom({ TimeUnit::months }))
        << now << TimeUnits { TimeUnit::months } << Amounts { 0, 14, 0, 0, 0, 0 };
    QTest::newRow("custom {days}, event 3 days past")
        << makeEvent(now.addDays(-3), CountMode::countdown, TimeDisplayMode::custom({ TimeUnit::days }))
        << now << TimeUnits { TimeUnit::days } << Amounts { 0, 0, 3, 0, 0, 0 };
    // An empty custom set displays nothing, and every unit value is 0.
    QTest::newRow("custom, empty") << makeEvent(span, CountMode::countdown, TimeDisplayMode::custom({}))
                                   << now << TimeUnits {} << Amounts { 0, 0, 0, 0, 0, 0 };
}

void TestTimeDisplay::displayedUnitsAndUnitValue()
{
    QFETCH(Event, event);
    QFETCH(QDateTime, now);
    QFETCH(TimeUnits, expectedUnits);
    QFETCH(Amounts, expectedValues);

    const Calendar calendar("UTC");
    QCOMPARE(names(::displayedUnits(event, now, calendar)), names(expectedUnits));
    Amounts values;
    for (TimeUnit unit : TimeUnits::all())
        values.append(::unitValue(event, unit, now, calendar));
    QCOMPARE(values, expectedValues);
}

void TestTimeDisplay::refreshInterval_data()
{
    QTest::addColumn<TimeUnits>("units");
    QTest::addColumn<double>("expected");

    // The expected interval is the length in seconds of the smallest displayed unit, but never
    // longer than a day: years, months and days all give 86'400, and an empty set gives 86'400 as
    // well.
    QTest::newRow("{years}") << TimeUnits { TimeUnit::years } << 86'400.0;
    QTest::newRow("{years, months, days}")
        << TimeUnits { TimeUnit::years, TimeUnit::months, TimeUnit::days } << 86'400.0;
    QTest::newRow("{days, minutes}") << TimeUnits { TimeUnit::days, TimeUnit::minutes } << 60.0;
    QTest::newRow("{hours}") << TimeUnits { TimeUnit::hours } << 3600.0;
    QTest::newRow("{years, seconds}") << TimeUnits { TimeUnit::years, TimeUnit::seconds } << 1.0;
    QTest::newRow("all") << TimeUnits::all() << 1.0;
    QTest::newRow("none") << TimeUnits {} << 86'400.0;
}

void TestTimeDisplay::refreshInterval()
{
    QFETCH(TimeUnits, units);
    QFETCH(double, expected);
    QCOMPARE(::refreshInterval(units), expected);
}

void TestTimeDisplay::refreshIntervalOfDisplayedUnits_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<double>("expected");

    const QDateTime now = at("2026-05-10T08:00:00Z");
    // The row dates are built from the same instant the slot passes as now, so the dynamic rows
    // resolve to h/m/s (1 s), d/h/m (60 s), d/h (3600 s) and months/days (86'400 s).
    QTest::newRow("dynamic, 50 minutes ahead")
        << makeEvent(now.addSecs(50 * minute), CountMode::countdown) << 1.0;
    QTest::newRow("dynamic, 3 days ahead") << makeEvent(now.addDays(3), CountMode::countdown) << 60.0;
    QTest::newRow("dynamic, 20 days ahead") << makeEvent(now.addDays(20), CountMode::countdown) << 3600.0;
    QTest::newRow("dynamic, 45 days ago, count-up")
        << makeEvent(now.addDays(-45), CountMode::countup) << 86'400.0;
    QTest::newRow("custom {years}, 50 minutes ahead") << makeEvent(
        now.addSecs(50 * minute), CountMode::countdown, TimeDisplayMode::custom({ TimeUnit::years }))
                                                      << 86'400.0;
    QTest::newRow("custom, empty") << makeEvent(
        now.addSecs(50 * minute), CountMode::countdown, TimeDisplayMode::custom({}))
                                   << 86'400.0;
}

void TestTimeDisplay::refreshIntervalOfDisplayedUnits()
{
    QFETCH(Event, event);
    QFETCH(double, expected);
    const Calendar calendar("Europe/Berlin");
    QCOMPARE(::refreshInterval(::displayedUnits(event, at("2026-05-10T08:00:00Z"), calendar)), expected);
}

void TestTimeDisplay::timeDisplayContent_data()
{
    QTest::addColumn<CountMode>("countMode");
    // Negative values mean the date is still ahead.
    QTest::addColumn<qint64>("elapsedMs"); // now minus the event's date
    QTest::addColumn<bool>("isEditable");
    QTest::addColumn<TimeDisplayContent>("expected");

    const CountMode down = CountMode::countdown;
    // For a countdown that is not editable, the rows expect badges before the date, started from
    // the date up to and including 3600 s after it, and completed beyond that.
    QTest::newRow("a second ahead") << down << qint64(-1000) << false << TimeDisplayContent::badges;
    QTest::newRow("half a second ahead") << down << qint64(-500) << false << TimeDisplayContent::badges;
    QTest::newRow("exactly at the date") << down << qint64(0) << false << TimeDisplayContent::started;
    QTest::newRow("3600 s after") << down << qint64(3'600'000) << false << TimeDisplayContent::started;
    // Half a second past 3600 s already counts as completed, so the boundary is compared at
    // millisecond precision, not in whole seconds.
    QTest::newRow("3600.5 s after") << down << qint64(3'600'500) << false << TimeDisplayContent::completed;
    QTest::newRow("3601 s after") << down << qint64(3'601'000) << false << TimeDisplayContent::completed;
    QTest::newRow("a year after") << down << qint64(365) * 86'400'000 << false
                                  << TimeDisplayContent::completed;
    // Being editable, or counting up, keeps the badges regardless of where now lies.
    QTest::newRow("editable, 3 days past")
        << down << qint64(3) * 86'400'000 << true << TimeDisplayContent::badges;
    QTest::newRow("editable, at the date") << down << qint64(0) << true << TimeDisplayContent::badges;
    QTest::newRow("count-up, at the date")
        << CountMode::countup << qint64(0) << false << TimeDisplayContent::badges;
    QTest::newRow("count-up, 2 hours after")
        << CountMode::countup << qint64(7'200'000) << false << TimeDisplayContent::badges;
    QTest::newRow("count-up, in the future")
        << CountMode::countup << qint64(-86'400'000) << false << TimeDisplayContent::badges;
}

void TestTimeDisplay::timeDisplayContent()
{
    QFETCH(CountMode, countMode);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, isEditable);
    QFETCH(TimeDisplayContent, expected);

    const QDateTime date = at("2026-03-29T00:30:00Z");
    // The event's date is fixed and now is derived by adding elapsedMs, so each row states only
    // the offset.
    QCOMPARE(
        ::timeDisplayContent(makeEvent(date, countMode), date.addMSecs(elapsedMs), isEditable), expected);
}

void TestTimeDisplay::progressFraction_data()
{
    QTest::addColumn<CountMode>("countMode");
    // Countdown rows expect (now − savedDate) / (date − savedDate) clamped to [0, 1], and 1 when
    // date does not lie after savedDate; for example, 5 days into 10 gives 0.5.
    QTest::addColumn<qint64>("savedToDate"); // seconds from savedDate to date
    QTest::addColumn<qint64>("savedToNow"); // seconds from savedDate to now
    QTest::addColumn<double>("expected");

    const CountMode down = CountMode::countdown;
    QTest::newRow("saved at its date") << down << qint64(0) << qint64(0) << 1.0;
    QTest::newRow("saved at its date, before it") << down << qint64(0) << qint64(-100) << 1.0;
    QTest::newRow("date before savedDate") << down << qint64(-day) << qint64(0) << 1.0;
    QTest::newRow("halfway") << down << qint64(10 * day) << qint64(5 * day) << 0.5;
    QTest::newRow("just saved") << down << qint64(10 * day) << qint64(0) << 0.0;
    QTest::newRow("before savedDate, clamped") << down << qint64(10 * day) << qint64(-day) << 0.0;
    QTest::newRow("at the date") << down << qint64(10 * day) << qint64(10 * day) << 1.0;
    QTest::newRow("past the date, clamped") << down << qint64(10 * day) << qint64(20 * day) << 1.0;
    // Count-up: savedDate plays no part, a fixed 365-day year does.
    QTest::newRow("count-up, 182.5 days after")
        << CountMode::countup << qint64(0) << qint64(182 * day + 12 * hour) << 0.5;
    QTest::newRow("count-up, 365 days after") << CountMode::countup << qint64(0) << qint64(365 * day) << 1.0;
    QTest::newRow("count-up, 400 days after") << CountMode::countup << qint64(0) << qint64(400 * day) << 1.0;
    QTest::newRow("count-up, in the future") << CountMode::countup << qint64(0) << qint64(-day) << 0.0;
    // The date is 182.5 days before savedDate and now equals savedDate, so the elapsed span is
    // measured from the date, not from savedDate, and is again 0.5.
    QTest::newRow("count-up, date after savedDate")
        << CountMode::countup << qint64(-(182 * day + 12 * hour)) << qint64(0) << 0.5;
}

void TestTimeDisplay::progressFraction()
{
    QFETCH(CountMode, countMode);
    QFETCH(qint64, savedToDate);
    QFETCH(qint64, savedToNow);
    QFETCH(double, expected);

    const QDateTime saved = at("2026-03-20T12:00:00Z");
    Event e = makeEvent(saved.addSecs(savedToDate), countMode);
    // Set after makeEvent, which overrides whatever Event::newEvent stored, so savedDate is
    // exactly the instant the row offsets count from.
    e.savedDate = saved;
    QCOMPARE(::progressFraction(e, saved.addSecs(savedToNow)), expected);
}

void TestTimeDisplay::unitAmountsHoldOnlyWhatWasInserted()
{
    // A zero amount is kept as an entry (days → 0 counts towards size 2), a missing unit returns
    // the supplied default, and units() lists largest first whatever the insertion order.
    TimeUnitAmounts a;
    QVERIFY(a.isEmpty());
    a.insert(TimeUnit::seconds, 7);
    a.insert(TimeUnit::days, 0);
    QCOMPARE(a.size(), 2);
    QVERIFY(a.contains(TimeUnit::days));
    QVERIFY(!a.contains(TimeUnit::hours));
    QCOMPARE(a.value(TimeUnit::hours, -1), -1);
    QCOMPARE(names(a.units()), (QStringList { "Days", "Seconds" }));

    TimeUnitAmounts b;
    b.insert(TimeUnit::days, 0);
    b.insert(TimeUnit::hours, 3);
    // After the remove, b still lacks seconds, so it differs from a; once seconds is added the two
    // compare equal even though their insertions came in a different order.
    b.remove(TimeUnit::hours);
    QVERIFY(a != b);
    b.insert(TimeUnit::seconds, 7);
    QVERIFY(a == b);
}

// Starts the tests without creating an application object; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestTimeDisplay)
#include "tst_timedisplay.moc"
