/*
 * Unit tests for TimeDisplayController, run against a Rig that wires a manual clock, a settable
 * zone, a clock-change watcher, a wall-clock ticker and the time source the controller reads. Each
 * test places an event at an offset from a fixed start, hands it to a controller through
 * controllerFor, and checks the badge rows, amounts, labels, notices, progress and the ticker
 * period the controller listens at. Time moves only when a test sets the manual clock and then
 * calls the ticker's handleTimer or handleClockJump, so each boundary is stepped explicitly.
 * Data-driven slots pair a _data function with a body that reads its row through QFETCH.
 */
#include "clockchangewatcher.h"
#include "manualclock.h"
#include "systemtimezone.h"
#include "timedisplaycontroller.h"
#include "timesource.h"
#include "timezonesource.h"
#include "wallclockticker.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Period = WallClockTicker::Period;
using Content = TimeDisplayController::Content;

namespace {

// The "now" of every Rig unless a test passes another; most events are placed a number of seconds
// from it.
const QDateTime start { QDate(2026, 3, 5), QTime(10, 0), Qt::UTC };

// Builds a UTC instant in 2026; for example utc(3, 6, 10, 0, 30) is 10:00:30 on March 6.
QDateTime utc(int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The clock, the zone and the ticker of one program, with the time source the displays read. The
// ticker hears no real clock step: only what the test does reaches it.
struct Rig
{
    // Members are built in declaration order (clock, zone, watcher, ticker, source), so the ticker
    // and the source are handed a clock and zone that already exist.
    explicit Rig(const QDateTime &now = start, const QByteArray &zoneId = "UTC")
        : clock(now)
        , zone(std::make_shared<TimeZoneSource>(zoneId))
        , watcher(ClockChangeWatcher::Descriptor {})
        , ticker(clock, zone, &watcher)
        , source(clock, zone.calendar(), ticker)
    {
        // A fixed US English locale keeps the date and time strings compared in datesFollowTheZone
        // the same on every machine.
        source.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Moves the clock to `now` and lets the controller's period tick, as its timer would on waking.
    void tickAt(const TimeDisplayController &controller, const QDateTime &now)
    {
        // The clock must move before the tick, so the controller recomputes against the new time
        // and not the old one.
        clock.setNow(now);
        ticker.handleTimer(controller.period());
    }

    // Moves the clock to the next boundary the controller waits for, and ticks there.
    void tickNext(const TimeDisplayController &controller)
    {
        // pendingBoundary is the instant the ticker would next fire for that period; from noon on
        // March 5 with Period::day it is midnight on March 6, as midnightMovesADayCount checks.
        tickAt(controller, ticker.pendingBoundary(controller.period()));
    }

    // Sums the listeners over every period, so a test can assert that a controller holds exactly
    // one registration in total, or none.
    int listeners() const
    {
        int count = 0;
        for (Period period : WallClockTicker::periods)
            count += ticker.listenerCount(period);
        return count;
    }

    ManualClock clock;
    SystemTimeZone zone;
    ClockChangeWatcher watcher;
    WallClockTicker ticker;
    TimeSource source;
};

// savedDate defaults to the rig's start; only the progress test moves it, to give the fraction a
// known span.
Event makeEvent(const QDateTime &date, TimeDisplayMode mode = TimeDisplayMode::dynamic(),
    CountMode countMode = CountMode::countdown, const QDateTime &savedDate = start)
{
    Event event = Event::newEvent(savedDate);
    event.title = QStringLiteral("Trip");
    event.emoji = QStringLiteral("✈️");
    event.date = date;
    event.timeDisplayMode = mode;
    event.countMode = countMode;
    event.savedDate = savedDate;
    return event;
}

// The time source is set last; the tests read content and amounts straight after this returns,
// without any tick.
std::unique_ptr<TimeDisplayController> controllerFor(Rig &rig, const Event &event, bool isEditable = false)
{
    auto controller = std::make_unique<TimeDisplayController>();
    controller->setEditable(isEditable);
    controller->setEvent(EventValue(event));
    controller->setTimeSource(&rig.source);
    return controller;
}

// The rows reach QML as lists of ints, so they are cast back to TimeUnit before comparing with the
// expected rows.
QList<TimeUnit> unitsOf(const QVariantList &row)
{
    QList<TimeUnit> units;
    for (const QVariant &value : row)
        units.append(static_cast<TimeUnit>(value.toInt()));
    return units;
}

// Follows the order of units(), which the data columns expect to be largest first.
QList<qint64> amountsOf(const TimeDisplayController &controller)
{
    QList<qint64> amounts;
    for (TimeUnit unit : controller.units())
        amounts.append(controller.amount(unit));
    return amounts;
}

// Seconds per unit, used to build offsets: day is 24 × 3600.
constexpr qint64 minute = 60;
constexpr qint64 hour = 3600;
constexpr qint64 day = 86'400;

} // namespace

class TestTimeDisplayController : public QObject
{
    Q_OBJECT

private slots:
    void badgeRows_data()
    {
        QTest::addColumn<qint64>("offset"); // event date minus now, seconds
        QTest::addColumn<TimeDisplayMode>("mode");
        QTest::addColumn<CountMode>("countMode");
        QTest::addColumn<QList<TimeUnit>>("firstRow");
        QTest::addColumn<QList<TimeUnit>>("secondRow");
        QTest::addColumn<QList<qint64>>("amounts"); // of the shown units, largest first

        using enum TimeUnit;
        // 2 × 86400 + 3 × 3600 + 4 × 60 + 5 = 183845 seconds, so each unit gets a distinct amount.
        const qint64 twoDays = 2 * day + 3 * hour + 4 * minute + 5;
        QTest::newRow("dynamic, two days ahead: one row")
            << twoDays << TimeDisplayMode::dynamic() << CountMode::countdown << QList { days, hours, minutes }
            << QList<TimeUnit>() << QList<qint64> { 2, 3, 4 };
        QTest::newRow("all six units: two rows of three")
            << twoDays << TimeDisplayMode::custom(TimeUnits::all()) << CountMode::countdown
            << QList { years, months, days } << QList { hours, minutes, seconds }
            << QList<qint64> { 0, 0, 2, 3, 4, 5 };
        QTest::newRow("four units: the fourth alone below")
            << twoDays << TimeDisplayMode::custom({ days, hours, minutes, seconds }) << CountMode::countdown
            << QList { days, hours, minutes } << QList { seconds } << QList<qint64> { 2, 3, 4, 5 };
        // With no hours or minutes shown, 2 h 3 min 4 s all fall into seconds: 7200 + 180 + 4 =
        // 7384.
        QTest::newRow("days and seconds: the hours go into seconds")
            << (day + 2 * hour + 3 * minute + 4) << TimeDisplayMode::custom({ days, seconds })
            << CountMode::countdown << QList { days, seconds } << QList<TimeUnit>()
            << QList<qint64> { 1, 7384 };
        // An empty custom choice still counts as Badges content; only the rows and amounts are
        // empty.
        QTest::newRow("no units chosen: no badges")
            << twoDays << TimeDisplayMode::custom({}) << CountMode::countdown << QList<TimeUnit>()
            << QList<TimeUnit>() << QList<qint64>();
        // A negative offset puts the event in the past; count-up then shows the time elapsed since
        // it.
        QTest::newRow("count-up three days ago")
            << -3 * day << TimeDisplayMode::dynamic() << CountMode::countup << QList { days, hours, minutes }
            << QList<TimeUnit>() << QList<qint64> { 3, 0, 0 };
        // 59 min 1 s ahead: the dynamic mode picks hours, minutes and seconds even though hours
        // are zero.
        QTest::newRow("under an hour: hours, minutes, seconds")
            << (59 * minute + 1) << TimeDisplayMode::dynamic() << CountMode::countdown
            << QList { hours, minutes, seconds } << QList<TimeUnit>() << QList<qint64> { 0, 59, 1 };
    }

    void badgeRows()
    {
        QFETCH(qint64, offset);
        QFETCH(TimeDisplayMode, mode);
        QFETCH(CountMode, countMode);
        QFETCH(QList<TimeUnit>, firstRow);
        QFETCH(QList<TimeUnit>, secondRow);
        QFETCH(QList<qint64>, amounts);

        Rig rig;
        const auto controller = controllerFor(rig, makeEvent(start.addSecs(offset), mode, countMode));

        // Every row expects Badges, as each one is either ahead in countdown or in count-up.
        QCOMPARE(controller->content(), Content::Badges);
        QCOMPARE(unitsOf(controller->firstRow()), firstRow);
        QCOMPARE(unitsOf(controller->secondRow()), secondRow);
        QCOMPARE(amountsOf(*controller), amounts);
        // QML reads the same through the lists indexed by unit.
        for (TimeUnit unit : controller->units()) {
            // amounts() and labels() are indexed by int(unit), not by position in units(), so both
            // indexings must agree.
            QCOMPARE(controller->amounts().at(int(unit)).toLongLong(), controller->amount(unit));
            QCOMPARE(controller->labels().at(int(unit)), label(unit, controller->amount(unit)));
        }
    }

    void labelsFollowTheAmount_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("daysLabel");
        // A day and five hours gives a days amount of 1 and the singular label; five hours alone
        // gives 0, which takes the plural.
        QTest::newRow("exactly one") << day + 5 * hour << QStringLiteral("Day");
        QTest::newRow("none") << 5 * hour << QStringLiteral("Days");
        QTest::newRow("several") << 2 * day << QStringLiteral("Days");
    }

    void labelsFollowTheAmount()
    {
        QFETCH(qint64, offset);
        QFETCH(QString, daysLabel);
        Rig rig;
        const auto controller = controllerFor(rig,
            makeEvent(start.addSecs(offset), TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours })));
        QCOMPARE(controller->labels().at(int(TimeUnit::days)), daysLabel);
    }

    void content_data()
    {
        QTest::addColumn<qint64>("elapsed"); // now minus the event's date, seconds
        QTest::addColumn<CountMode>("countMode");
        QTest::addColumn<bool>("isEditable");
        QTest::addColumn<Content>("content");
        QTest::addColumn<bool>("isUpcoming");

        // Elapsed is now minus the date, the opposite sign to offset. The notice is Started from
        // the date through exactly one hour after, Completed from one hour and one second after,
        // while an editable form keeps showing Badges.
        QTest::newRow("a second before")
            << qint64(-1) << CountMode::countdown << false << Content::Badges << true;
        QTest::newRow("at the date") << qint64(0) << CountMode::countdown << false << Content::Started
                                     << false;
        QTest::newRow("an hour after") << hour << CountMode::countdown << false << Content::Started << false;
        QTest::newRow("an hour and a second after")
            << hour + 1 << CountMode::countdown << false << Content::Completed << false;
        QTest::newRow("count-up, past")
            << 10 * hour << CountMode::countup << false << Content::Badges << false;
        QTest::newRow("count-up, ahead")
            << -10 * hour << CountMode::countup << false << Content::Badges << true;
        QTest::newRow("in a form, long past")
            << 3 * day << CountMode::countdown << true << Content::Badges << false;
    }

    void content()
    {
        QFETCH(qint64, elapsed);
        QFETCH(CountMode, countMode);
        QFETCH(bool, isEditable);
        QFETCH(Content, content);
        QFETCH(bool, isUpcoming);

        Rig rig;
        // start.addSecs(-elapsed) puts the event that many seconds before the rig's now.
        const auto controller = controllerFor(
            rig, makeEvent(start.addSecs(-elapsed), TimeDisplayMode::dynamic(), countMode), isEditable);
        QCOMPARE(controller->content(), content);
        QCOMPARE(controller->isUpcoming(), isUpcoming);
    }

    // What a screen reader says: every unit of both rows in order with its label, or the notice.
    void spokenText_data()
    {
        QTest::addColumn<qint64>("offset"); // event date minus now, seconds
        QTest::addColumn<QString>("spoken");
        // One day, 5 h, 3 min, 2 s gives every unit a non-zero amount; 30 seconds shows that zero
        // amounts are still spoken; -(hour + 1) lands just past the started hour.
        QTest::newRow("both rows") << day + 5 * hour + 3 * minute + 2
                                   << QStringLiteral("1 Day, 5 Hours, 3 Minutes, 2 Seconds");
        QTest::newRow("zero amounts")
            << qint64(30) << QStringLiteral("0 Days, 0 Hours, 0 Minutes, 30 Seconds");
        QTest::newRow("started") << qint64(0) << QStringLiteral("Event Started!");
        QTest::newRow("completed") << -(hour + 1) << QStringLiteral("Completed!");
    }
    void spokenText()
    {
        QFETCH(qint64, offset);
        QFETCH(QString, spoken);
        Rig rig;
        const auto controller = controllerFor(rig,
            makeEvent(start.addSecs(offset),
                TimeDisplayMode::custom(
                    { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds })));
        QCOMPARE(controller->spokenText(), spoken);
    }

    void progress()
    {
        Rig rig;
        // Saved an hour ago, due in an hour: halfway.
        const auto controller = controllerFor(rig,
            makeEvent(
                start.addSecs(hour), TimeDisplayMode::dynamic(), CountMode::countdown, start.addSecs(-hour)));
        // Progress is the time since saving over the span from saving to the date: 1 h of 2 h is
        // 0.5, and after 30 more minutes 1.5 h of 2 h is 0.75.
        QCOMPARE(controller->progress(), 0.5);
        rig.tickAt(*controller, start.addSecs(30 * minute));
        QCOMPARE(controller->progress(), 0.75);
    }

    // A display that shows only days sleeps until midnight, yet wakes in time to show the started
    // notice at the event's second and the completed notice an hour and a second later.
    void daysOnlyDisplayWakesForItsNotices()
    {
        Rig rig;
        // A day and 30 seconds after start, so the started notice falls off the minute grid.
        const QDateTime date = utc(3, 6, 10, 0, 30);
        const auto controller
            = controllerFor(rig, makeEvent(date, TimeDisplayMode::custom({ TimeUnit::days })));
        QCOMPARE(controller->period(), Period::day);

        // Records a period only when it differs from the last one, giving the sequence of changes
        // rather than one entry per tick.
        QList<Period> periods { controller->period() };
        QDateTime startedAt;
        QDateTime completedAt;
        int ticks = 0;
        // The cap of 1000 ticks ends the loop if Completed is never reached.
        while (controller->content() != Content::Completed && ticks < 1000) {
            rig.tickNext(*controller);
            ++ticks;
            if (controller->period() != periods.last())
                periods.append(controller->period());
            if (!startedAt.isValid() && controller->content() == Content::Started)
                startedAt = controller->now();
            if (controller->content() == Content::Completed)
                completedAt = controller->now();
        }

        QCOMPARE(startedAt, date);
        QCOMPARE(completedAt, date.addSecs(hour + 1));
        QCOMPARE(periods,
            (QList {
                Period::day, Period::hour, Period::second, Period::minute, Period::second, Period::day }));
        // Seconds only around the two changes: midnight, the hours to 10:00, 30 seconds to the start,
        // the minutes to 11:00, then 31 seconds to the end of the started hour.
        QCOMPARE(ticks, 1 + 10 + 30 + 60 + 31);
    }

    // A dynamic display moves to finer units, and to a shorter period, as the event comes nearer.
    void periodFollowsTheUnits_data()
    {
        // The rig starts at the first offset before the event; each later offset is reached with
        // tickAt.
        QTest::addColumn<QList<qint64>>("offsets"); // seconds before the event, visited in order
        QTest::addColumn<QList<Period>>("periods");
        QTest::addColumn<TimeDisplayMode>("mode");

        QTest::newRow("dynamic: days, then minutes, then seconds")
            << QList<qint64> { 20 * day, 5 * day, 30 * minute }
            << QList { Period::hour, Period::minute, Period::second } << TimeDisplayMode::dynamic();
        QTest::newRow("dynamic: months and days")
            << QList<qint64> { 100 * day, 20 * day } << QList { Period::day, Period::hour }
            << TimeDisplayMode::dynamic();
        QTest::newRow("custom hours and minutes: a minute throughout")
            << QList<qint64> { 20 * day, 2 * hour } << QList { Period::minute, Period::minute }
            << TimeDisplayMode::custom({ TimeUnit::hours, TimeUnit::minutes });
    }

    void periodFollowsTheUnits()
    {
        QFETCH(QList<qint64>, offsets);
        QFETCH(QList<Period>, periods);
        QFETCH(TimeDisplayMode, mode);

        // Noon on September 1, far enough ahead that the first offsets of 100 and 20 days fall on
        // the same timeline.
        const QDateTime date = utc(9, 1, 12);
        Rig rig(date.addSecs(-offsets.first()));
        const auto controller = controllerFor(rig, makeEvent(date, mode));
        // The spy counts refreshIntervalChanged; the expected count is the number of adjacent
        // differing periods, e.g. hour, minute, second gives 2 and minute, minute gives 0.
        QSignalSpy intervalChanges(controller.get(), &TimeDisplayController::refreshIntervalChanged);
        for (int i = 0; i < offsets.size(); ++i) {
            if (i > 0)
                rig.tickAt(*controller, date.addSecs(-offsets.at(i)));
            QCOMPARE(controller->period(), periods.at(i));
            // One listener, at that period.
            QCOMPARE(rig.ticker.listenerCount(periods.at(i)), 1);
            QCOMPARE(rig.listeners(), 1);
        }
        int changes = 0;
        for (int i = 1; i < periods.size(); ++i)
            changes += periods.at(i) != periods.at(i - 1);
        QCOMPARE(intervalChanges.size(), changes);
    }

    void listensOnlyWhileActive()
    {
        Rig rig;
        // Two days ahead in dynamic mode listens at Period::minute.
        const auto controller = controllerFor(rig, makeEvent(start.addSecs(2 * day)));
        QVERIFY(controller->isListening());
        QCOMPARE(rig.ticker.listenerCount(Period::minute), 1);

        // Going inactive drops the listener, and with no other listener the ticker's minute timer
        // stops.
        controller->setActive(false);
        QVERIFY(!controller->isListening());
        QCOMPARE(rig.listeners(), 0);
        QVERIFY(!rig.ticker.isRunning(Period::minute));

        // Away for a day: coming back shows the present at once, not at the next tick.
        rig.clock.setNow(start.addSecs(day));
        // While inactive the amount stays at 2 even though a day has passed; reactivating
        // recomputes at once to 1.
        QCOMPARE(controller->amount(TimeUnit::days), 2);
        controller->setActive(true);
        QCOMPARE(controller->amount(TimeUnit::days), 1);
        QCOMPARE(rig.ticker.listenerCount(Period::minute), 1);

        // An empty event releases the listener as well.
        controller.get()->setEvent(EventValue());
        QCOMPARE(rig.listeners(), 0);
    }

    void rowsAreKnownWhileTheComponentIsBeingCreated()
    {
        // A list lays a card out as soon as it is created, before its parts complete: a display that
        // only filled its rows at completion grew after that, over the card below it.
        Rig rig;
        TimeDisplayController controller;
        // Between classBegin and componentComplete the rows are already filled, but the controller
        // starts listening only on completion.
        controller.classBegin();
        controller.setEvent(EventValue(makeEvent(start.addSecs(2 * day),
            TimeDisplayMode::custom(
                { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds }))));
        controller.setTimeSource(&rig.source);

        QCOMPARE(unitsOf(controller.secondRow()), QList { TimeUnit::seconds });
        QVERIFY(!controller.isListening());
        controller.componentComplete();
        QVERIFY(controller.isListening());
    }

    void goneControllerLeavesNoListener()
    {
        Rig rig;
        {
            // Thirty minutes ahead listens at Period::second; the controller is destroyed at the
            // end of this scope.
            const auto controller = controllerFor(rig, makeEvent(start.addSecs(30 * minute)));
            QCOMPARE(rig.ticker.listenerCount(Period::second), 1);
        }
        QCOMPARE(rig.listeners(), 0);
    }

    void midnightMovesADayCount()
    {
        // Noon March 5 to noon March 8 is 3 days; at the next day boundary, midnight March 6, the
        // count drops to 2.
        Rig rig(utc(3, 5, 12));
        const auto controller
            = controllerFor(rig, makeEvent(utc(3, 8, 12), TimeDisplayMode::custom({ TimeUnit::days })));
        QCOMPARE(controller->period(), Period::day);
        QCOMPARE(controller->amount(TimeUnit::days), 3);
        rig.tickNext(*controller);
        QCOMPARE(controller->now(), utc(3, 6, 0));
        QCOMPARE(controller->amount(TimeUnit::days), 2);
    }

    // The calendar counts in the device's zone: across the night the clocks go forward in Berlin,
    // a day and an hour of wall-clock time pass between the same two instants that are one day in UTC.
    void zoneChangeRefreshesAtOnce()
    {
        // In Berlin, 12:00 UTC on March 28 is 13:00 and 12:00 UTC on March 29 is 14:00, so days
        // and hours go from 1, 0 to 1, 1.
        Rig rig(utc(3, 28, 12));
        const auto controller = controllerFor(
            rig, makeEvent(utc(3, 29, 12), TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours })));
        QCOMPARE(amountsOf(*controller), (QList<qint64> { 1, 0 }));

        QSignalSpy refreshed(controller.get(), &TimeDisplayController::refreshed);
        // Changing the zone refreshes the controller synchronously; the spy fills without any
        // tick.
        rig.zone.setTimeZoneId("Europe/Berlin");
        QVERIFY(!refreshed.isEmpty());
        QCOMPARE(amountsOf(*controller), (QList<qint64> { 1, 1 }));
    }

    void clockJumpRefreshesAtOnce()
    {
        Rig rig;
        const auto controller = controllerFor(
            rig, makeEvent(start.addSecs(10 * day), TimeDisplayMode::custom({ TimeUnit::days })));
        QCOMPARE(controller->amount(TimeUnit::days), 10);
        rig.clock.setNow(start.addSecs(7 * day));
        // A jump of 7 days forward takes effect on handleClockJump, without waiting for the next
        // midnight: 10 − 7 = 3.
        rig.ticker.handleClockJump();
        QCOMPARE(controller->amount(TimeUnit::days), 3);
    }

    // Dates are written in the device's zone, and written again when it moves.
    void datesFollowTheZone()
    {
        Rig rig;
        // 23:30 UTC on March 5 is 08:30 on March 6 in Tokyo (UTC+9), so the day changes along with
        // the time.
        const QDateTime date = utc(3, 5, 23, 30);
        QCOMPARE(rig.source.abbreviatedDate(date), QStringLiteral("Mar 5, 2026"));
        QCOMPARE(rig.source.longDate(date), QStringLiteral("March 5, 2026"));
        QCOMPARE(rig.source.monthSymbol(date), QStringLiteral("MAR"));
        QCOMPARE(rig.source.dayOfMonth(date), QStringLiteral("5"));
        QCOMPARE(rig.source.year(date), QStringLiteral("2026"));
        // ICU puts a narrow no-break space before the day period.
        QCOMPARE(rig.source.shortTime(date).replace(QChar(0x202F), u' '), QStringLiteral("11:30 PM"));

        QSignalSpy revisions(&rig.source, &TimeSource::revisionChanged);
        rig.zone.setTimeZoneId("Asia/Tokyo");
        // One zone change raises exactly one revision.
        QCOMPARE(revisions.size(), 1);
        QCOMPARE(rig.source.abbreviatedDate(date), QStringLiteral("Mar 6, 2026"));
        QCOMPARE(rig.source.dayOfMonth(date), QStringLiteral("6"));
        QVERIFY(rig.source.abbreviatedDateTime(date).contains(QStringLiteral("8:30")));
        QCOMPARE(rig.source.shortTime(date).replace(QChar(0x202F), u' '), QStringLiteral("8:30 AM"));
    }
};

QTEST_GUILESS_MAIN(TestTimeDisplayController)
#include "tst_timedisplaycontroller.moc"
