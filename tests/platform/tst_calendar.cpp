/*
 * Tests Calendar, which computes with instants in one named time zone. It covers differences in a
 * chosen list of units, adding an amount of one unit, the start of the local day, same-day and
 * weekday checks, and conversion between an instant and wall-clock components. Most results are
 * compared as milliseconds since the epoch, so only the instant matters, not the time spec it
 * arrives in; one test checks the UTC spec directly. Many rows cover Berlin's 2026 clock changes
 * on 29 March, when 02:00 jumps to 03:00, and on 25 October, when the 02:00 hour repeats, along
 * with month ends and leap days.
 */
#include "calendar.h"
#include "testfixtures.h"

#include <QTest>

#include <array>

using Unit = Calendar::Unit;
using Amounts = QList<qint64>;
using Units = QList<Unit>;

// Lets the unit enum be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Calendar::Unit)

// Rows write instants as ISO 8601 with an explicit offset ("2026-03-29T03:30:00+02:00") so that each
// says which instant it means, whatever zone the calendar under test uses.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void difference_data();
    void difference();
    void singleUnitDifferenceMatchesMultiUnitCursor();
    void adding_data();
    void adding();
    void addingReturnsUtcInstants();
    void addingOutOfRangeLeavesInstantUnchanged();
    void startOfDay_data();
    void startOfDay();
    void isSameDay_data();
    void isSameDay();
    void dayOfWeek_data();
    void dayOfWeek();
    void componentsAndInstantRoundTrip_data();
    void componentsAndInstantRoundTrip();
    void skippedWallTimeMovesForward();
    void unknownZoneFallsBackToUtc();
    void copiesAreIndependent();
};

void TestCalendar::difference_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<Units>("units");
    QTest::addColumn<Amounts>("expected");

    // Largest unit first; each amount is what remains after the larger units have been taken out.
    const Units all { Unit::year, Unit::month, Unit::day, Unit::hour, Unit::minute, Unit::second };

    // 2024-01-15 10:00 plus 1 year is 2025-01-15, plus 2 months is 2025-03-15, plus 5 days is
    // 2025-03-20 10:00, leaving 2 h 30 min 45 s.
    QTest::newRow("all units, largest first")
        << QByteArray("UTC") << at("2024-01-15T10:00:00Z") << at("2025-03-20T12:30:45Z") << all
        << Amounts { 1, 2, 5, 2, 30, 45 };
    // With the ends swapped, every amount is negated.
    QTest::newRow("negative direction")
        << QByteArray("UTC") << at("2025-03-20T12:30:45Z") << at("2024-01-15T10:00:00Z") << all
        << Amounts { -1, -2, -5, -2, -30, -45 };
    QTest::newRow("same instant") << QByteArray("Europe/Berlin") << at("2026-03-29T01:00:00Z")
                                  << at("2026-03-29T01:00:00Z") << all << Amounts { 0, 0, 0, 0, 0, 0 };
    // 999 ms never makes a second; the fraction is dropped.
    QTest::newRow("sub-second span") << QByteArray("UTC") << at("2026-01-01T00:00:00.000Z")
                                     << at("2026-01-01T00:00:00.999Z") << all << Amounts { 0, 0, 0, 0, 0, 0 };
    // Backwards the fraction also truncates toward zero, giving 0 rather than -1.
    QTest::newRow("sub-second backwards")
        << QByteArray("UTC") << at("2026-01-01T00:00:00.999Z") << at("2026-01-01T00:00:00.000Z")
        << Units { Unit::second } << Amounts { 0 };
    // The 0.2 s missing to a whole day is dropped from every unit rather than rounding up.
    QTest::newRow("a day less 0.2 s")
        << QByteArray("UTC") << at("2026-01-01T10:00:00.500Z") << at("2026-01-02T10:00:00.300Z") << all
        << Amounts { 0, 0, 0, 23, 59, 59 };
    QTest::newRow("a day less 0.2 s, backwards")
        << QByteArray("UTC") << at("2026-01-02T10:00:00.300Z") << at("2026-01-01T10:00:00.500Z") << all
        << Amounts { 0, 0, 0, -23, -59, -59 };
    // 2025 has 365 days, and 1 to 11 January adds 10, giving 375 when days is the largest unit
    // asked for.
    QTest::newRow("only days over a year")
        << QByteArray("UTC") << at("2025-01-01T00:00:00Z") << at("2026-01-11T00:00:00Z")
        << Units { Unit::day } << Amounts { 375 };
    // With hours and minutes left out, the remaining 2 h 3 min 4 s go into seconds: 7200 + 180 + 4
    // = 7384.
    QTest::newRow("days and seconds")
        << QByteArray("UTC") << at("2026-05-01T00:00:00Z") << at("2026-05-02T02:03:04Z")
        << Units { Unit::day, Unit::second } << Amounts { 1, 7384 };
    // A month from 31 Jan clamps to the last day of February, so 29 Feb is exactly one month away
    // and no days remain.
    QTest::newRow("31 Jan to 29 Feb, leap year")
        << QByteArray("UTC") << at("2024-01-31T09:00:00Z") << at("2024-02-29T09:00:00Z")
        << Units { Unit::month, Unit::day } << Amounts { 1, 0 };
    QTest::newRow("31 Jan to 28 Feb, common year")
        << QByteArray("UTC") << at("2023-01-31T09:00:00Z") << at("2023-02-28T09:00:00Z")
        << Units { Unit::month, Unit::day } << Amounts { 1, 0 };
    // One month would reach 28 Feb, past the 27th, so months stay 0 and all 27 days count.
    QTest::newRow("31 Jan to 27 Feb")
        << QByteArray("UTC") << at("2023-01-31T09:00:00Z") << at("2023-02-27T09:00:00Z")
        << Units { Unit::month, Unit::day } << Amounts { 0, 27 };
    // 29 Feb plus one year clamps to 28 Feb 2025, so the span is exactly one year.
    QTest::newRow("29 Feb to 28 Feb next year")
        << QByteArray("UTC") << at("2024-02-29T00:00:00Z") << at("2025-02-28T00:00:00Z")
        << Units { Unit::year, Unit::day } << Amounts { 1, 0 };
    // 23 hours of elapsed time, but one calendar day: the day keeps the wall time.
    QTest::newRow("Berlin spring-forward day")
        << QByteArray("Europe/Berlin") << at("2026-03-28T12:00:00+01:00") << at("2026-03-29T12:00:00+02:00")
        << Units { Unit::day, Unit::hour } << Amounts { 1, 0 };
    // Asked for hours only, the count is elapsed time: 11:00 UTC to 10:00 UTC the next day is 23
    // h.
    QTest::newRow("Berlin spring-forward hours")
        << QByteArray("Europe/Berlin") << at("2026-03-28T12:00:00+01:00") << at("2026-03-29T12:00:00+02:00")
        << Units { Unit::hour } << Amounts { 23 };
    QTest::newRow("Berlin fall-back day")
        << QByteArray("Europe/Berlin") << at("2026-10-25T00:00:00+02:00") << at("2026-10-26T00:00:00+01:00")
        << Units { Unit::day, Unit::hour } << Amounts { 1, 0 };
    // 22:00 UTC on 24 Oct to 23:00 UTC on 25 Oct is 25 h.
    QTest::newRow("Berlin fall-back hours")
        << QByteArray("Europe/Berlin") << at("2026-10-25T00:00:00+02:00") << at("2026-10-26T00:00:00+01:00")
        << Units { Unit::hour } << Amounts { 25 };
    // In UTC the same instants are 11:00 and 10:00 the next day, an hour short of a day.
    QTest::newRow("UTC over the same night")
        << QByteArray("UTC") << at("2026-03-28T12:00:00+01:00") << at("2026-03-29T12:00:00+02:00")
        << Units { Unit::day, Unit::hour } << Amounts { 0, 23 };
    // One day back keeps the wall time at 12:00 on 28 Mar, then one more hour reaches 11:00,
    // leaving no minutes.
    QTest::newRow("Berlin spring-forward backwards")
        << QByteArray("Europe/Berlin") << at("2026-03-29T12:00:00+02:00") << at("2026-03-28T11:00:00+01:00")
        << Units { Unit::day, Unit::hour, Unit::minute } << Amounts { -1, -1, 0 };
    // Past 2^31 seconds (68 years) ICU's own search would give up; the count must stay exact.
    QTest::newRow("a century of seconds")
        << QByteArray("UTC") << at("1926-01-01T00:00:00Z") << at("2026-01-01T00:00:00Z")
        << Units { Unit::second } << Amounts { qint64(36500 + 25) * 86400 };
}

void TestCalendar::difference()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(Units, units);
    QFETCH(Amounts, expected);

    const Calendar calendar(zone);
    // Prefilled with -999 so that an amount the call fails to write shows up as a mismatch.
    Amounts amounts(units.size(), -999);
    calendar.difference(from, to, units, amounts);
    QCOMPARE(amounts, expected);
}

// A breakdown walks a cursor unit by unit; one multi-unit call must agree with that walk.
void TestCalendar::singleUnitDifferenceMatchesMultiUnitCursor()
{
    const Calendar calendar("Europe/Berlin");
    const std::array units { Unit::year, Unit::month, Unit::day, Unit::hour, Unit::minute, Unit::second };
    // Each span starts or ends in or next to an hour Berlin skips or repeats; one also has
    // milliseconds, and one runs backwards onto a leap day.
    const QList<std::pair<QDateTime, QDateTime>> spans {
        { at("2024-01-31T23:30:10.250Z"), at("2026-03-29T01:59:59.999Z") },
        { at("2026-10-25T02:30:00+02:00"), at("2024-02-29T02:30:00+01:00") },
        { at("2026-03-29T01:59:00+01:00"), at("2026-10-25T02:01:00+01:00") },
    };
    for (const auto &[from, to] : spans) {
        std::array<qint64, 6> together {};
        calendar.difference(from, to, units, together);
        QDateTime cursor = from;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // The single-unit difference from the cursor must equal the multi-unit amount; the
            // cursor then moves by it, so the next, smaller unit counts only the remainder.
            const qint64 single = calendar.difference(cursor, to, units[i]);
            QCOMPARE(single, together[i]);
            cursor = calendar.adding(cursor, units[i], single);
        }
        // After all six units less than a second remains, which counts as zero.
        QCOMPARE(calendar.difference(cursor, to, Unit::second), 0);
    }
}

void TestCalendar::adding_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<Calendar::Unit>("unit");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("31 Jan + 1 month, leap year") << QByteArray("UTC") << at("2024-01-31T09:15:00Z")
                                                 << Unit::month << qint64(1) << at("2024-02-29T09:15:00Z");
    QTest::newRow("31 Jan + 1 month, common year") << QByteArray("UTC") << at("2023-01-31T09:15:00Z")
                                                   << Unit::month << qint64(1) << at("2023-02-28T09:15:00Z");
    // The clamp uses the Berlin wall date and keeps the wall time of 23:30.
    QTest::newRow("31 Jan + 1 month, Berlin")
        << QByteArray("Europe/Berlin") << at("2024-01-31T23:30:00+01:00") << Unit::month << qint64(1)
        << at("2024-02-29T23:30:00+01:00");
    QTest::newRow("29 Feb + 1 year") << QByteArray("UTC") << at("2024-02-29T12:00:00Z") << Unit::year
                                     << qint64(1) << at("2025-02-28T12:00:00Z");
    // 2028 is a leap year, so the 29th exists again and nothing is clamped.
    QTest::newRow("29 Feb + 4 years") << QByteArray("UTC") << at("2024-02-29T12:00:00Z") << Unit::year
                                      << qint64(4) << at("2028-02-29T12:00:00Z");
    // Going back clamps too: there is no 31 Feb.
    QTest::newRow("31 Mar - 1 month") << QByteArray("UTC") << at("2024-03-31T08:00:00Z") << Unit::month
                                      << qint64(-1) << at("2024-02-29T08:00:00Z");
    QTest::newRow("1 Mar - 1 day, leap year") << QByteArray("UTC") << at("2024-03-01T08:00:00Z") << Unit::day
                                              << qint64(-1) << at("2024-02-29T08:00:00Z");
    QTest::newRow("- 90 minutes") << QByteArray("UTC") << at("2026-01-01T00:30:00Z") << Unit::minute
                                  << qint64(-90) << at("2025-12-31T23:00:00Z");
    QTest::newRow("+ 0 months") << QByteArray("UTC") << at("2026-01-31T00:30:00.250Z") << Unit::month
                                << qint64(0) << at("2026-01-31T00:30:00.250Z");
    // 00:30 UTC on 31 Jan is 01:30 in Berlin; 31 Mar exists, so the wall time stays 01:30, now
    // under +02:00, and the 250 ms survive.
    QTest::newRow("milliseconds survive") << QByteArray("Europe/Berlin") << at("2026-01-31T00:30:00.250Z")
                                          << Unit::month << qint64(2) << at("2026-03-31T01:30:00.250+02:00");
    // A day is a calendar day: across the spring-forward night the wall time stays, 23 hours pass.
    QTest::newRow("Berlin day over spring-forward")
        << QByteArray("Europe/Berlin") << at("2026-03-28T12:00:00+01:00") << Unit::day << qint64(1)
        << at("2026-03-29T12:00:00+02:00");
    // Hours are elapsed time: 24 h after 11:00 UTC is 11:00 UTC, which reads 13:00 in Berlin's
    // summer time.
    QTest::newRow("Berlin 24 hours over spring-forward")
        << QByteArray("Europe/Berlin") << at("2026-03-28T12:00:00+01:00") << Unit::hour << qint64(24)
        << at("2026-03-29T13:00:00+02:00");
    QTest::newRow("Berlin day back over spring-forward")
        << QByteArray("Europe/Berlin") << at("2026-03-29T12:00:00+02:00") << Unit::day << qint64(-1)
        << at("2026-03-28T12:00:00+01:00");
    QTest::newRow("Berlin day over fall-back")
        << QByteArray("Europe/Berlin") << at("2026-10-24T12:00:00+02:00") << Unit::day << qint64(1)
        << at("2026-10-25T12:00:00+01:00");
    // 10:00 UTC plus 24 h is 10:00 UTC, which reads 11:00 once Berlin is back on +01:00.
    QTest::newRow("Berlin 24 hours over fall-back")
        << QByteArray("Europe/Berlin") << at("2026-10-24T12:00:00+02:00") << Unit::hour << qint64(24)
        << at("2026-10-25T11:00:00+01:00");
    // In UTC a day is always 24 h, so Berlin's wall clock ends an hour later, at 13:00.
    QTest::newRow("UTC day over the same night") << QByteArray("UTC") << at("2026-03-28T12:00:00+01:00")
                                                 << Unit::day << qint64(1) << at("2026-03-29T13:00:00+02:00");
    // 02:30 does not exist on that night; the clock reads 03:30 instead.
    QTest::newRow("Berlin day into the skipped hour")
        << QByteArray("Europe/Berlin") << at("2026-03-28T02:30:00+01:00") << Unit::day << qint64(1)
        << at("2026-03-29T03:30:00+02:00");
}

void TestCalendar::adding()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(Calendar::Unit, unit);
    QFETCH(qint64, amount);
    QFETCH(QDateTime, expected);

    const Calendar calendar(zone);
    const QDateTime result = calendar.adding(instant, unit, amount);
    // Comparing milliseconds ignores the offset that expected was written with.
    QCOMPARE(result.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

void TestCalendar::addingReturnsUtcInstants()
{
    const Calendar calendar("Europe/Berlin");
    // The input carries a +02:00 offset; every result must still come back in UTC.
    const QDateTime local = at("2026-06-01T12:00:00Z").toOffsetFromUtc(7200);
    for (Unit unit : { Unit::year, Unit::day, Unit::hour, Unit::second }) {
        const QDateTime result = calendar.adding(local, unit, 1);
        QCOMPARE(result.timeSpec(), Qt::UTC);
    }
    QCOMPARE(calendar.startOfDay(local).timeSpec(), Qt::UTC);
}

void TestCalendar::addingOutOfRangeLeavesInstantUnchanged()
{
    const Calendar calendar("UTC");
    const QDateTime instant = at("2026-06-01T12:00:00Z");
    // 2^40 days is about three billion years, past QDateTime's range; the qint64 extremes of hours
    // and seconds give millisecond counts that can't fit in 64 bits.
    QCOMPARE(calendar.adding(instant, Unit::day, qint64(1) << 40), instant);
    QCOMPARE(calendar.adding(instant, Unit::hour, std::numeric_limits<qint64>::max()), instant);
    QCOMPARE(calendar.adding(instant, Unit::second, std::numeric_limits<qint64>::min()), instant);
}

void TestCalendar::startOfDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("UTC") << QByteArray("UTC") << at("2026-03-29T13:45:10.500Z") << at("2026-03-29T00:00:00Z");
    QTest::newRow("UTC midnight") << QByteArray("UTC") << at("2026-03-29T00:00:00Z")
                                  << at("2026-03-29T00:00:00Z");
    // On the spring-forward day midnight is still under +01:00, so the day starts at 23:00 UTC the
    // day before.
    QTest::newRow("Berlin spring-forward day")
        << QByteArray("Europe/Berlin") << at("2026-03-29T15:00:00+02:00") << at("2026-03-29T00:00:00+01:00");
    // On the fall-back day midnight is still under +02:00, so the day starts at 22:00 UTC on 24
    // Oct.
    QTest::newRow("Berlin fall-back day")
        << QByteArray("Europe/Berlin") << at("2026-10-25T12:00:00+01:00") << at("2026-10-25T00:00:00+02:00");
    // Already the next day in Berlin while still the day before in UTC.
    QTest::newRow("Berlin just after midnight")
        << QByteArray("Europe/Berlin") << at("2026-03-28T23:30:00Z") << at("2026-03-28T23:00:00Z");
}

void TestCalendar::startOfDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(QDateTime, expected);

    const Calendar calendar(zone);
    QCOMPARE(calendar.startOfDay(instant).toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

void TestCalendar::isSameDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<bool>("expected");

    const QDateTime lateUtc = at("2026-03-28T23:30:00Z"); // 00:30 on the 29th in Berlin
    const QDateTime morning = at("2026-03-29T08:00:00Z");
    QTest::newRow("Berlin, after local midnight")
        << QByteArray("Europe/Berlin") << lateUtc << morning << true;
    QTest::newRow("UTC, before midnight") << QByteArray("UTC") << lateUtc << morning << false;
    // One millisecond apart, on either side of Berlin midnight.
    QTest::newRow("Berlin, either side of midnight")
        << QByteArray("Europe/Berlin") << at("2026-10-25T23:59:59.999+01:00")
        << at("2026-10-26T00:00:00+01:00") << false;
    // The 25-hour day starts under +02:00 and ends under +01:00, yet both ends are 25 Oct on the
    // wall.
    QTest::newRow("Berlin, both ends of the 25-hour day")
        << QByteArray("Europe/Berlin") << at("2026-10-25T00:00:00+02:00") << at("2026-10-25T23:59:59+01:00")
        << true;
    // Month and day match, but the year differs.
    QTest::newRow("same day, another year")
        << QByteArray("UTC") << at("2025-03-29T08:00:00Z") << morning << false;
}

void TestCalendar::isSameDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(bool, expected);

    const Calendar calendar(zone);
    QCOMPARE(calendar.isSameDay(a, b), expected);
    // Both argument orders are checked, so the result must not depend on which instant comes
    // first.
    QCOMPARE(calendar.isSameDay(b, a), expected);
}

// The weekday of the zone's wall date, not of UTC's.
void TestCalendar::dayOfWeek_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<int>("expected");

    const QDateTime lateSaturday = at("2026-03-28T23:30:00Z");
    QTest::newRow("UTC, Saturday") << QByteArray("UTC") << lateSaturday << int(Qt::Saturday);
    QTest::newRow("Berlin, already Sunday") << QByteArray("Europe/Berlin") << lateSaturday << int(Qt::Sunday);
    QTest::newRow("New York, still Saturday")
        << QByteArray("America/New_York") << lateSaturday << int(Qt::Saturday);
    // 15:00 UTC is midnight in Tokyo at +09:00, so Monday has just begun there.
    QTest::newRow("Tokyo, Monday") << QByteArray("Asia/Tokyo") << at("2026-03-29T15:00:00Z")
                                   << int(Qt::Monday);
}

void TestCalendar::dayOfWeek()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(int, expected);

    QCOMPARE(int(Calendar(zone).dayOfWeek(instant)), expected);
}

void TestCalendar::componentsAndInstantRoundTrip_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<Calendar::Components>("expected");

    QTest::newRow("UTC") << QByteArray("UTC") << at("2024-02-29T23:59:59Z")
                         << Calendar::Components { 2024, 2, 29, 23, 59, 59 };
    QTest::newRow("Berlin winter") << QByteArray("Europe/Berlin") << at("2025-12-31T23:30:00Z")
                                   << Calendar::Components { 2026, 1, 1, 0, 30, 0 };
    // 01:00 UTC is the switch itself, so Berlin already reads 03:00.
    QTest::newRow("Berlin summer") << QByteArray("Europe/Berlin") << at("2026-03-29T01:00:00Z")
                                   << Calendar::Components { 2026, 3, 29, 3, 0, 0 };
    // One second earlier, the clock still reads 01:59:59 under +01:00.
    QTest::newRow("Berlin before spring-forward") << QByteArray("Europe/Berlin") << at("2026-03-29T00:59:59Z")
                                                  << Calendar::Components { 2026, 3, 29, 1, 59, 59 };
    // 1500 is a leap year in the Julian calendar but not in the Gregorian one, so a date just
    // after February shows which rules the calendar uses.
    QTest::newRow("proleptic Gregorian")
        << QByteArray("UTC") << at("1500-03-01T00:00:00Z") << Calendar::Components { 1500, 3, 1, 0, 0, 0 };
}

void TestCalendar::componentsAndInstantRoundTrip()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(Calendar::Components, expected);

    const Calendar calendar(zone);
    const Calendar::Components components = calendar.components(instant);
    QCOMPARE(components.year, expected.year);
    QCOMPARE(components.month, expected.month);
    QCOMPARE(components.day, expected.day);
    QCOMPARE(components.hour, expected.hour);
    QCOMPARE(components.minute, expected.minute);
    QCOMPARE(components.second, expected.second);
    // The round trip is exact only because no row's instant has milliseconds, which the six
    // components can't carry.
    QCOMPARE(calendar.instant(components).toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
}

void TestCalendar::skippedWallTimeMovesForward()
{
    const Calendar calendar("Europe/Berlin");
    // 02:30 on the spring-forward night doesn't exist, so the wall time resolves an hour later.
    const QDateTime instant = calendar.instant({ 2026, 3, 29, 2, 30, 0 });
    QCOMPARE(instant.toMSecsSinceEpoch(), at("2026-03-29T03:30:00+02:00").toMSecsSinceEpoch());
}

void TestCalendar::unknownZoneFallsBackToUtc()
{
    // An unknown zone name gives UTC, so 12:00 UTC reads 12.
    const Calendar calendar("Nowhere/Atlantis");
    QCOMPARE(calendar.components(at("2026-06-01T12:00:00Z")).hour, 12);
}

void TestCalendar::copiesAreIndependent()
{
    Calendar berlin("Europe/Berlin");
    Calendar copy = berlin;
    // Assigning a new Calendar to the copy must leave the original's zone as it was.
    copy = Calendar("UTC");
    QCOMPARE(berlin.timeZoneId(), QByteArray("Europe/Berlin"));
    QCOMPARE(copy.timeZoneId(), QByteArray("UTC"));
    const QDateTime instant = at("2026-06-01T12:00:00Z");
    // Berlin is at +02:00 in June, so 12:00 UTC reads 14.
    QCOMPARE(berlin.components(instant).hour, 14);
    QCOMPARE(copy.components(instant).hour, 12);
}

// Unlike the other test files, no application object is created.
QTEST_APPLESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
