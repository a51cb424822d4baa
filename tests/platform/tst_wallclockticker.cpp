/*
 * Tests WallClockTicker: how it finds the next wall-clock second, minute, hour or midnight in a
 * given zone, how it picks a period for a refresh interval, and how it starts, re-arms and ticks
 * each period's timer. The fixture builds a ManualClock, a SystemTimeZone over a TimeZoneSource
 * and a ClockChangeWatcher that hears nothing, then a ticker over all three. Each test moves the
 * clock by hand and calls handleTimer or handleClockJump directly, so no test waits on a real
 * timer. The last tests drive a ClockChangeWatcher through a non-blocking pipe, whose read and arm
 * callbacks the tests supply.
 */
#include "clock.h"
#include "clockchangewatcher.h"
#include "systemtimezone.h"
#include "testfixtures.h"
#include "timezonesource.h"
#include "wallclockticker.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using Period = WallClockTicker::Period;

namespace {

// A clock-change watch that never hears anything, so that no real clock step can reach a test.
ClockChangeWatcher::Descriptor nothingToWatch()
{
    return {};
}

// Counts what reaches it from each of the ticker's signals, in order.
class Listener : public QObject
{
public:
    // Connects one lambda per requested period through connectTick, plus the jump and zone
    // signals. Every connection has this object as receiver, so destroying a Listener drops all of
    // them, which is what the listener counts in aPeriodRunsOnlyWhileSomethingListens rely on.
    explicit Listener(WallClockTicker &ticker, QList<Period> periods)
    {
        for (Period period : periods)
            ticker.connectTick(period, this, [this, period] { heard.append(QVariant::fromValue(period)); });
        connect(
            &ticker, &WallClockTicker::clockJumped, this, [this] { heard.append(QStringLiteral("jump")); });
        connect(&ticker, &WallClockTicker::timeZoneChanged, this,
            [this](const QByteArray &zone) { heard.append(QString::fromLatin1(zone)); });
    }
    // Holds Period values, the string "jump" and zone names side by side, so a single comparison
    // checks both what arrived and in which order across the ticker's different signals.
    QVariantList heard;
};

// Expected lists are compared with QVariant equality, so each Period must be wrapped exactly as
// the Listener wraps it, which tick does.
QVariantList ticks(std::initializer_list<QVariant> entries)
{
    return QVariantList(entries);
}

QVariant tick(Period period)
{
    return QVariant::fromValue(period);
}

} // namespace

class TestWallClockTicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SystemTimeZone> m_zone;
    std::unique_ptr<ClockChangeWatcher> m_watcher;
    std::unique_ptr<WallClockTicker> m_ticker;

    // The old ticker is destroyed first because it refers to the clock, zone and watcher that the
    // next lines replace. The rest are built in dependency order, with the zone defaulting to UTC.
    void makeTicker(const QDateTime &now, const QByteArray &zone = "UTC")
    {
        m_ticker.reset();
        m_clock = std::make_unique<ManualClock>(now);
        m_zone = std::make_unique<SystemTimeZone>(std::make_shared<TimeZoneSource>(zone));
        m_watcher = std::make_unique<ClockChangeWatcher>(nothingToWatch());
        // The clock and zone are passed as references and the watcher as a pointer, so all three
        // must outlive the ticker, which is why they are members beside it.
        m_ticker = std::make_unique<WallClockTicker>(*m_clock, *m_zone, m_watcher.get());
    }

private slots:
    // Tears down in reverse order of construction, ticker first, so nothing it refers to is gone
    // while it still exists. The clock is replaced by the next makeTicker call.
    void cleanup()
    {
        m_ticker.reset();
        m_watcher.reset();
        m_zone.reset();
    }

    // Each row gives a zone, a period, the current instant and the expected milliseconds to the
    // next boundary; for example, 10:00:00.250 is 750 ms short of 10:00:01.
    void theNextBoundary_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("milliseconds");

        QTest::newRow("second") << QByteArray("UTC") << Period::second << at("2026-03-05T10:00:00.250Z")
                                << qint64(750);
        // A time already on a boundary yields the following one, a full period away rather than
        // zero.
        QTest::newRow("second, on a boundary: the next one")
            << QByteArray("UTC") << Period::second << at("2026-03-05T10:00:00.000Z") << qint64(1000);
        // Epoch milliseconds are negative here, so the remainder must be taken toward the past:
        // 23:59:59.250 leads to 00:00:00, 750 ms away, not 250.
        QTest::newRow("second before 1970")
            << QByteArray("UTC") << Period::second << at("1969-12-31T23:59:59.250Z") << qint64(750);
        QTest::newRow("minute") << QByteArray("UTC") << Period::minute << at("2026-03-05T10:00:59.900Z")
                                << qint64(100);
        QTest::newRow("minute, on a boundary")
            << QByteArray("UTC") << Period::minute << at("2026-03-05T10:00:00.000Z") << qint64(60'000);
        QTest::newRow("hour") << QByteArray("UTC") << Period::hour << at("2026-03-05T10:59:59.999Z")
                              << qint64(1);
        // 10:00 UTC is 15:30 in Kolkata: its next whole hour is half an hour away.
        QTest::newRow("hour, half-hour zone")
            << QByteArray("Asia/Kolkata") << Period::hour << at("2026-03-05T10:00:00Z") << qint64(1'800'000);
        // 15:59 at +05:30 is 10:29 UTC, and local 16:00 is one minute later.
        QTest::newRow("hour, half-hour zone, a minute before")
            << QByteArray("Asia/Kolkata") << Period::hour << at("2026-03-05T15:59:00+05:30")
            << qint64(60'000);
        // Kathmandu is at +05:45, so 10:00 UTC is 15:45 local and 16:00 is 15 minutes, or 900,000
        // ms, away.
        QTest::newRow("hour, quarter-hour zone")
            << QByteArray("Asia/Kathmandu") << Period::hour << at("2026-03-05T10:00:00Z") << qint64(900'000);
        // 01:30 at +01:00 is 00:30 UTC; local 02:00 is skipped, so the next whole hour is 03:00 at
        // +02:00, which is 01:00 UTC, 30 minutes on.
        QTest::newRow("hour, clocks going forward") << QByteArray("Europe/Berlin") << Period::hour
                                                    << at("2026-03-29T01:30:00+01:00") << qint64(1'800'000);
        QTest::newRow("day") << QByteArray("UTC") << Period::day << at("2026-03-05T18:00:00Z")
                             << qint64(6 * 3'600'000);
        QTest::newRow("day, at midnight: the next one")
            << QByteArray("UTC") << Period::day << at("2026-03-05T00:00:00Z") << qint64(86'400'000);
        QTest::newRow("day, half-hour zone")
            << QByteArray("Asia/Kolkata") << Period::day << at("2026-03-05T23:59:59+05:30") << qint64(1000);
        QTest::newRow("day, the evening before clocks go forward")
            << QByteArray("Europe/Berlin") << Period::day << at("2026-03-28T23:30:00+01:00")
            << qint64(1'800'000);
        // The day of the change is 23 hours long: an hour into it, midnight is 22 hours away.
        QTest::newRow("day, clocks going forward")
            << QByteArray("Europe/Berlin") << Period::day << at("2026-03-29T01:00:00+01:00")
            << qint64(22 * 3'600'000);
        // The day the clocks go back is 25 hours long: midnight at +02:00 leads to the next
        // midnight at +01:00.
        QTest::newRow("day, clocks going back") << QByteArray("Europe/Berlin") << Period::day
                                                << at("2026-10-25T00:00:00+02:00") << qint64(25 * 3'600'000);
    }

    // Besides the distance, checks that the boundary falls on a whole second and that the local
    // fields below the period are zero, read back through the zone's Calendar.
    void theNextBoundary()
    {
        QFETCH(QByteArray, zone);
        QFETCH(Period, period);
        QFETCH(QDateTime, now);
        QFETCH(qint64, milliseconds);
        const Calendar calendar(zone);
        const QDateTime boundary = WallClockTicker::nextBoundary(period, now, calendar);
        QCOMPARE(now.msecsTo(boundary), milliseconds);
        const Calendar::Components local = calendar.components(boundary);
        // An exact multiple of 1000 leaves a remainder of 0 even for the negative epoch in the
        // 1969 row.
        QCOMPARE(boundary.toMSecsSinceEpoch() % 1000, 0);
        if (period != Period::second)
            QCOMPARE(local.second, 0);
        if (period == Period::hour || period == Period::day)
            QCOMPARE(local.minute, 0);
        if (period == Period::day)
            QCOMPARE(local.hour, 0);
    }

    // An interval of 0 seconds falls back to Period::second.
    void thePeriodOfARefreshInterval_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<Period>("period");
        QTest::newRow("1 s") << 1.0 << Period::second;
        QTest::newRow("60 s") << 60.0 << Period::minute;
        QTest::newRow("3600 s") << 3600.0 << Period::hour;
        QTest::newRow("86,400 s") << 86400.0 << Period::day;
        QTest::newRow("nothing") << 0.0 << Period::second;
    }

    void thePeriodOfARefreshInterval()
    {
        QFETCH(double, seconds);
        QFETCH(Period, period);
        QCOMPARE(WallClockTicker::periodForInterval(seconds), period);
    }

    // A period's timer runs only while at least one connection is counted for it; the second
    // Listener adds one to second and one to day.
    void aPeriodRunsOnlyWhileSomethingListens()
    {
        makeTicker(at("2026-03-05T10:00:00.250Z"));
        for (Period period : WallClockTicker::periods)
            QVERIFY(!m_ticker->isRunning(period));

        auto first = std::make_unique<Listener>(*m_ticker, QList<Period> { Period::second });
        auto second = std::make_unique<Listener>(*m_ticker, QList<Period> { Period::second, Period::day });
        QCOMPARE(m_ticker->listenerCount(Period::second), 2);
        QCOMPARE(m_ticker->listenerCount(Period::day), 1);
        QVERIFY(m_ticker->isRunning(Period::second));
        QVERIFY(!m_ticker->isRunning(Period::minute));
        QVERIFY(!m_ticker->isRunning(Period::hour));
        QVERIFY(m_ticker->isRunning(Period::day));
        // 750 ms is the gap from 10:00:00.250 to 10:00:01.
        QCOMPARE(m_ticker->timerInterval(Period::second), 750);
        // No wait is longer than a minute; the day's boundary is looked at again until it comes.
        QCOMPARE(m_ticker->timerInterval(Period::day), 60'000);
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-06T00:00:00Z"));

        first.reset(); // a listener going away disconnects it
        QCOMPARE(m_ticker->listenerCount(Period::second), 1);
        QVERIFY(m_ticker->isRunning(Period::second));
        // Everything of a receiver disconnected at once is counted again from the event loop.
        QObject::disconnect(m_ticker.get(), nullptr, second.get(), nullptr);
        QCoreApplication::processEvents();
        for (Period period : WallClockTicker::periods) {
            QCOMPARE(m_ticker->listenerCount(period), 0);
            QVERIFY(!m_ticker->isRunning(period));
        }

        // Listening again starts from the clock as it is then.
        m_clock->setNow(at("2026-03-05T10:00:59.900Z"));
        // The spy's own connection to minuteTick is counted as a listener, and the wait of 100 ms
        // runs from the newly set 10:00:59.900.
        QSignalSpy spy(m_ticker.get(), &WallClockTicker::minuteTick);
        QCOMPARE(m_ticker->listenerCount(Period::minute), 1);
        QCOMPARE(m_ticker->timerInterval(Period::minute), 100);
    }

    // The first wait is 59,750 ms, from 10:00:00.250 to 10:01:00.
    void ticksComeOnTheBoundaries()
    {
        makeTicker(at("2026-03-05T10:00:00.250Z"));
        Listener listener(*m_ticker, { Period::minute, Period::hour });
        QCOMPARE(m_ticker->pendingBoundary(Period::minute), at("2026-03-05T10:01:00Z"));
        QCOMPARE(m_ticker->timerInterval(Period::minute), 59'750);

        // A timer that wakes early ticks nothing and waits for the rest.
        m_clock->setNow(at("2026-03-05T10:00:59.999Z"));
        // Called directly in place of a timer firing, with the ManualClock deciding what time the
        // ticker sees.
        m_ticker->handleTimer(Period::minute);
        QVERIFY(listener.heard.isEmpty());
        QCOMPARE(m_ticker->timerInterval(Period::minute), 1);

        // One that wakes late ticks once and stays on the wall clock's minutes.
        m_clock->setNow(at("2026-03-05T10:01:00.003Z"));
        m_ticker->handleTimer(Period::minute);
        QCOMPARE(listener.heard, ticks({ tick(Period::minute) }));
        QCOMPARE(m_ticker->pendingBoundary(Period::minute), at("2026-03-05T10:02:00Z"));
        // Waking 3 ms late gives a wait of 60,000 minus 3, so the next tick aims at 10:02:00 and
        // the lateness does not build up.
        QCOMPARE(m_ticker->timerInterval(Period::minute), 59'997);

        // The hour's minute-long waits tick nothing until the hour has come.
        m_ticker->handleTimer(Period::hour);
        QCOMPARE(listener.heard.size(), 1);
        // At 10:01:00.003 the hour's boundary is still about 59 minutes away, so the wait is held
        // at one minute.
        QCOMPARE(m_ticker->timerInterval(Period::hour), 60'000);
        m_clock->setNow(at("2026-03-05T11:00:00Z"));
        m_ticker->handleTimer(Period::hour);
        QCOMPARE(listener.heard, ticks({ tick(Period::minute), tick(Period::hour) }));
        QCOMPARE(m_ticker->pendingBoundary(Period::hour), at("2026-03-05T12:00:00Z"));
    }

    void midnightFollowsTheZonesDays()
    {
        makeTicker(at("2026-03-28T23:30:00+01:00"), "Europe/Berlin");
        Listener listener(*m_ticker, { Period::day });
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-29T00:00:00+01:00"));
        m_clock->setNow(at("2026-03-29T00:00:00+01:00"));
        m_ticker->handleTimer(Period::day);
        QCOMPARE(listener.heard, ticks({ tick(Period::day) }));
        // 23 hours later, as the clocks went forward that night.
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-30T00:00:00+02:00"));
        // The same instant as the line above, written in UTC: 00:00 at +02:00 is 22:00 the day
        // before.
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-29T22:00:00Z"));
    }

    void aClockJumpTicksEveryRunningPeriodAndRearmsIt_data()
    {
        QTest::addColumn<QDateTime>("jumpTo");
        QTest::newRow("forward") << at("2026-03-05T13:17:20.500Z");
        QTest::newRow("backward") << at("2026-03-05T07:42:10.100Z");
    }

    // Both rows move the clock far from its pending boundaries, one forward and one back, before
    // reporting a jump.
    void aClockJumpTicksEveryRunningPeriodAndRearmsIt()
    {
        QFETCH(QDateTime, jumpTo);
        makeTicker(at("2026-03-05T10:00:00.250Z"));
        Listener listener(*m_ticker, { Period::second, Period::hour });
        m_clock->setNow(jumpTo);
        m_ticker->handleClockJump();
        // The displays refresh first, then those who care about the jump itself hear of it.
        QCOMPARE(listener.heard, ticks({ tick(Period::second), tick(Period::hour), QStringLiteral("jump") }));
        // A jump ticks and re-arms only periods that already run; minute has no listener and stays
        // stopped.
        QVERIFY(!m_ticker->isRunning(Period::minute));
        const Calendar utc("UTC");
        for (Period period : { Period::second, Period::hour }) {
            QCOMPARE(m_ticker->pendingBoundary(period), WallClockTicker::nextBoundary(period, jumpTo, utc));
            // The ticker's wait matches what the clock itself reports for the new pending
            // boundary.
            QCOMPARE(
                m_ticker->timerInterval(period), m_clock->timerInterval(m_ticker->pendingBoundary(period)));
        }
    }

    // The clock has moved an hour back without any jump being reported. Unlike the early wake in
    // ticksComeOnTheBoundaries, this wake lies before the pending 10:00:01 by far more than a
    // period, yet the ticker still ticks and re-arms from the new time.
    void aClockThatWentBackUnnoticedDoesNotSilenceAPeriod()
    {
        makeTicker(at("2026-03-05T10:00:00.250Z"));
        Listener listener(*m_ticker, { Period::second });
        m_clock->setNow(at("2026-03-05T09:00:00.250Z"));
        m_ticker->handleTimer(Period::second);
        QCOMPARE(listener.heard, ticks({ tick(Period::second) }));
        QCOMPARE(m_ticker->pendingBoundary(Period::second), at("2026-03-05T09:00:01Z"));
    }

    // At 10:10 UTC both boundaries are first computed in UTC; the zone change must replace both.
    void aZoneChangeRearmsForTheNewZonesBoundaries()
    {
        makeTicker(at("2026-03-05T10:10:00Z"));
        Listener listener(*m_ticker, { Period::hour, Period::day });
        QCOMPARE(m_ticker->pendingBoundary(Period::hour), at("2026-03-05T11:00:00Z"));
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-06T00:00:00Z"));

        // Setting the zone ticks each running period, then emits timeZoneChanged with the new zone
        // id. In Kolkata 10:10 UTC is 15:40 local, so the next hour is 16:00, which is 10:30 UTC.
        m_zone->setTimeZoneId("Asia/Kolkata");
        QCOMPARE(
            listener.heard, ticks({ tick(Period::hour), tick(Period::day), QStringLiteral("Asia/Kolkata") }));
        QCOMPARE(m_ticker->pendingBoundary(Period::hour), at("2026-03-05T10:30:00Z"));
        QCOMPARE(m_ticker->pendingBoundary(Period::day), at("2026-03-06T00:00:00+05:30"));

        // The same zone again is no change.
        m_zone->setTimeZoneId("Asia/Kolkata");
        // Setting the same id again adds nothing to the three entries heard.
        QCOMPARE(listener.heard.size(), 3);
    }

    void aClockSetOnTheSystemReachesTheTicker()
    {
        // A pipe stands in for the timerfd: readable when the clock was set, and its read then fails
        // with ECANCELED as the timerfd's does.
        int fds[2];
        // Non-blocking, so a read with nothing left returns at once with EAGAIN instead of
        // blocking the test.
        QCOMPARE(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
        int arms = 0;
        // The descriptor gives the fd to watch, a read callback that returns an errno-style code,
        // and an arm callback, here counting how often the watcher arms.
        ClockChangeWatcher watcher({ fds[0],
            [](int fd) {
                char byte;
                return ::read(fd, &byte, 1) == 1 ? ECANCELED : errno;
            },
            [&arms](int) { ++arms; } });
        QVERIFY(watcher.isWatching());
        // Constructing the watcher arms it once.
        QCOMPARE(arms, 1);

        m_clock = std::make_unique<ManualClock>(at("2026-03-05T10:00:00.250Z"));
        m_zone = std::make_unique<SystemTimeZone>(std::make_shared<TimeZoneSource>("UTC"));
        WallClockTicker ticker(*m_clock, *m_zone, &watcher);
        Listener listener(ticker, { Period::minute });
        QSignalSpy jumped(&ticker, &WallClockTicker::clockJumped);
        m_clock->setNow(at("2026-03-05T12:34:56Z"));
        QCOMPARE(::write(fds[1], "x", 1), 1);
        // Runs the event loop until the watcher has read the pipe and the ticker has passed the
        // jump on, failing after 5 seconds.
        QVERIFY(jumped.wait(5000));
        QCOMPARE(listener.heard, ticks({ tick(Period::minute), QStringLiteral("jump") }));
        // Re-armed from the clock's new time: 12:34:56 leads to 12:35:00.
        QCOMPARE(ticker.pendingBoundary(Period::minute), at("2026-03-05T12:35:00Z"));
        QCOMPARE(arms, 2); // armed again to hear the next change
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void whatAClockChangeWatchReads_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("arms");
        QTest::addColumn<bool>("watching");
        // Each row maps one read result to whether clockChanged is emitted, how many arms have
        // happened in all, and whether watching goes on: ECANCELED and 0 both re-arm, EAGAIN
        // changes nothing, and EBADF stops the watch.
        QTest::newRow("the clock was set") << ECANCELED << true << 2 << true;
        QTest::newRow("the far timer expired") << 0 << false << 2 << true;
        QTest::newRow("nothing after all") << EAGAIN << false << 1 << true;
        QTest::newRow("a read that fails") << EBADF << false << 1 << false;
    }

    void whatAClockChangeWatchReads()
    {
        QFETCH(int, error);
        QFETCH(bool, changed);
        QFETCH(int, arms);
        QFETCH(bool, watching);
        int fds[2];
        QCOMPARE(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
        int armed = 0;
        bool readOnce = false;
        ClockChangeWatcher watcher({ fds[0],
            [&](int fd) {
                char byte;
                if (!readOnce && ::read(fd, &byte, 1) == 1) {
                    readOnce = true;
                    return error;
                }
                return EAGAIN;
            },
            [&armed](int) { ++armed; } });
        QSignalSpy spy(&watcher, &ClockChangeWatcher::clockChanged);
        QCOMPARE(::write(fds[1], "x", 1), 1);
        // Spins the event loop until the watcher has called the read callback.
        QTRY_VERIFY(readOnce);
        // One more pass of the event loop before the signal and arm counts are checked.
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), changed ? 1 : 0);
        QCOMPARE(armed, arms);
        QCOMPARE(watcher.isWatching(), watching);
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void theSystemsClockIsWatched()
    {
        // No descriptor is passed here, unlike every other watcher in these tests; only isWatching
        // after default construction is checked.
        const ClockChangeWatcher watcher;
        QVERIFY(watcher.isWatching());
    }
};

// Provides a QCoreApplication without a GUI, whose event loop processEvents, QTRY_VERIFY and the
// spy's wait depend on. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestWallClockTicker)
#include "tst_wallclockticker.moc"
