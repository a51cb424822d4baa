/*
 * Checks the month picker grid under a set zone and locale: the page it lays out for the selected
 * date, how month, day, day-pick and time moves change the selection, and how page turns stop at
 * the latest date. The Grid fixture feeds dateEdited straight back into setSelectedDate, so each
 * reported date becomes the selection, as in the form. Moves are table-driven: an invalid expected
 * date means the move must report nothing and leave the selection unchanged. Otherwise exactly one
 * edit is expected, and the shown page must follow it.
 */
#include "calendar.h"
#include "monthgrid.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Parses ISO text with optional milliseconds; the offset in the text fixes the instant, whatever
// zone the grid uses.
QDateTime at(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

// For months and days `amount` is a signed step; for pickDay it is the day number on the shown
// page.
enum class Move { months, days, pickDay, time }; // `amount` of time: minutes of the day

// A grid in `zone` and `locale` whose owner takes every date it reports, as the form does.
struct Grid
{
    Grid(const QByteArray &zone, const QDateTime &selected,
        const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        // The zone decides which wall date the selected instant falls on, as the Berlin row shows;
        // the locale sets the title language and the first weekday.
        grid.setCalendar(Calendar(zone));
        grid.setLocale(locale);
        grid.setSelectedDate(selected);
        // Connecting the grid to itself makes each reported date the new selection, so the checks
        // after a move see its result.
        QObject::connect(&grid, &MonthGrid::dateEdited, &grid, &MonthGrid::setSelectedDate);
    }
    MonthGrid grid;
};
} // namespace

// Registers Move with the meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(Move)

class TestMonthGrid : public QObject
{
    Q_OBJECT

private slots:
    // The month on show, in the zone's wall date and the locale's week.
    void layout_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("selected");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("leadingBlanks");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QString>("firstWeekday");
        QTest::addColumn<int>("selectedDay");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // 1 March 2026 is a Sunday.
        QTest::newRow("week from Sunday")
            << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << english << QStringLiteral("March 2026") << 0
            << 31 << QStringLiteral("S") << 5;
        // The German week begins on Monday, so a month starting on Sunday needs six leading
        // blanks.
        QTest::newRow("week from Monday")
            << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << german << QStringLiteral("März 2026") << 6
            << 31 << QStringLiteral("M") << 5;
        // Leap-year February has 29 days; two blanks in a Sunday-first week put its 1st on a
        // Tuesday.
        QTest::newRow("leap February")
            << QByteArray("UTC") << at("2028-02-10T12:00:00Z") << english << QStringLiteral("February 2028")
            << 2 << 29 << QStringLiteral("S") << 10;
        // Still 31 March in UTC, already 1 April (a Wednesday) in Berlin.
        QTest::newRow("the zone's month")
            << QByteArray("Europe/Berlin") << at("2026-03-31T23:30:00Z") << english
            << QStringLiteral("April 2026") << 3 << 30 << QStringLiteral("S") << 1;
    }
    // QTEST compares with the named data column, so those columns need no QFETCH.
    void layout()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, selected);
        QFETCH(QLocale, locale);
        Grid fixture(zone, selected, locale);
        const MonthGrid &grid = fixture.grid;
        QTEST(grid.title(), "title");
        QTEST(grid.leadingBlanks(), "leadingBlanks");
        QTEST(grid.dayCount(), "dayCount");
        QCOMPARE(grid.weekdayNames().size(), 7);
        QTEST(grid.weekdayNames().first(), "firstWeekday");
        QTEST(grid.selectedDay(), "selectedDay");
    }

    // Every move keeps the wall-clock time in the zone, and none goes past the limit.
    void moves_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("selected");
        QTest::addColumn<QDateTime>("latest");
        QTest::addColumn<Move>("move");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QDateTime>("expected"); // invalid: nothing reported

        const QDateTime noLimit;
        // A month move clamps the day to the target month's length, so the 31st becomes the 28th
        // and the time stays 10:30.
        QTest::newRow("a month on from the 31st: the month's last day")
            << QByteArray("UTC") << at("2026-01-31T10:30:00Z") << noLimit << Move::months << 1
            << at("2026-02-28T10:30:00Z");
        QTest::newRow("a month back over the year")
            << QByteArray("UTC") << at("2026-01-15T10:30:00Z") << noLimit << Move::months << -1
            << at("2025-12-15T10:30:00Z");
        // The offset changes from +01:00 to +02:00 across the step while the wall time stays
        // 10:30, so only 23 hours pass.
        QTest::newRow("a day over the clock change: same wall time")
            << QByteArray("Europe/Berlin") << at("2026-03-28T10:30:00+01:00") << noLimit << Move::days << 1
            << at("2026-03-29T10:30:00+02:00");
        QTest::newRow("a week back") << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << noLimit
                                     << Move::days << -7 << at("2026-02-26T10:30:00Z");
        // A day move past the limit is dropped entirely, while a month move past it (next row)
        // lands on the limit.
        QTest::newRow("a day past the limit: nothing")
            << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << at("2026-03-06T09:00:00Z") << Move::days
            << 1 << QDateTime();
        QTest::newRow("a month past the limit: the limit")
            << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << at("2026-03-20T09:00:00Z") << Move::months
            << 1 << at("2026-03-20T09:00:00Z");
        QTest::newRow("a day at the selected time")
            << QByteArray("Asia/Tokyo") << at("2026-03-05T10:30:00+09:00") << noLimit << Move::pickDay << 20
            << at("2026-03-20T10:30:00+09:00");
        // Day 11 begins after a limit on the 10th, so the pick is refused; on the limit's own day
        // a later wall time is clamped to the limit (next row).
        QTest::newRow("a day starting after the limit: nothing")
            << QByteArray("UTC") << at("2026-03-05T10:30:00Z") << at("2026-03-10T12:00:00Z") << Move::pickDay
            << 11 << QDateTime();
        QTest::newRow("the limit's own day, later in it: the limit")
            << QByteArray("UTC") << at("2026-03-05T18:30:00Z") << at("2026-03-10T12:00:00Z") << Move::pickDay
            << 10 << at("2026-03-10T12:00:00Z");
        QTest::newRow("a time, in the zone")
            << QByteArray("America/New_York") << at("2026-03-05T10:30:00-05:00") << noLimit << Move::time
            << 18 * 60 + 5 << at("2026-03-05T18:05:00-05:00");
    }
    void moves()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, selected);
        QFETCH(QDateTime, latest);
        QFETCH(Move, move);
        QFETCH(int, amount);
        QFETCH(QDateTime, expected);
        Grid fixture(zone, selected);
        fixture.grid.setLatestDate(latest);
        QSignalSpy edits(&fixture.grid, &MonthGrid::dateEdited);
        switch (move) {
        case Move::months:
            fixture.grid.moveMonths(amount);
            break;
        case Move::days:
            fixture.grid.moveDays(amount);
            break;
        case Move::pickDay:
            fixture.grid.pickDay(amount);
            break;
        case Move::time:
            // Division and remainder split 18 * 60 + 5 minutes back into 18 hours and 5 minutes.
            fixture.grid.setTime(amount / 60, amount % 60);
            break;
        }
        // With no edit expected, the selection must also be exactly what was set.
        if (!expected.isValid()) {
            QCOMPARE(edits.count(), 0);
            QCOMPARE(fixture.grid.selectedDate(), selected);
            return;
        }
        QCOMPARE(edits.count(), 1);
        // Compared as epoch milliseconds, so the same instant written with another offset still
        // matches.
        QCOMPARE(fixture.grid.selectedDate().toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        // The page follows the selection.
        const Calendar::Components fields = Calendar(zone).components(expected);
        QCOMPARE(fixture.grid.shownYear(), fields.year);
        QCOMPARE(fixture.grid.shownMonth(), fields.month);
        QCOMPARE(fixture.grid.selectedDay(), fields.day);
    }

    // Turning pages leaves the selection; no page begins after the limit.
    void pagesStopAtTheLimit()
    {
        Grid fixture("UTC", at("2026-03-05T10:30:00Z"));
        MonthGrid &grid = fixture.grid;
        grid.setLatestDate(at("2026-05-01T00:00:00Z"));
        QSignalSpy edits(&grid, &MonthGrid::dateEdited);
        QVERIFY(grid.canTurnForward());
        // Turning shows April without moving the selection; a selected day of 0 means the
        // selection is not on the page shown.
        grid.turnPage(1);
        QCOMPARE(grid.shownMonth(), 4);
        QCOMPARE(grid.selectedDay(), 0);
        grid.turnPage(1);
        QCOMPARE(grid.shownMonth(), 5);
        // May holds the limit, so the grid offers no later page and a further turn is ignored.
        QVERIFY(!grid.canTurnForward());
        grid.turnPage(1);
        QCOMPARE(grid.shownMonth(), 5);
        // The limit falls at the very start of the 1st, so the 1st can still be picked and the 2nd
        // cannot.
        QVERIFY(grid.isSelectable(1));
        QVERIFY(!grid.isSelectable(2));
        // Backward turns have no limit: fourteen months back from May reaches March of the year
        // before.
        grid.turnPage(-14);
        QCOMPARE(grid.shownYear(), 2025);
        QCOMPARE(grid.shownMonth(), 3);
        // showSelectedMonth returns to the selection's page, where its day shows again.
        grid.showSelectedMonth();
        QCOMPARE(grid.shownMonth(), 3);
        QCOMPARE(grid.selectedDay(), 5);
        // Page turns never report a date.
        QCOMPARE(edits.count(), 0);
    }
};

// The grid tests run under a core application, without a GUI.
QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
