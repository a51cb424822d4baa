/*
 * Tests PhraseFollower, which writes the status-bar phrase for the current event to a PhraseOutput
 * whenever it changes, paced by a WallClockTicker on a ManualClock. Each test sets m_events,
 * builds the follower lazily through follower() and moves time with advanceSeconds, which fires by
 * hand the timer of every period the ticker has running. Cases check that only changed phrases are
 * written, which tick period an entry needs, the switch of period as an event nears, immediate
 * updates on event changes and clock jumps, the end of the follower once its output stops taking
 * lines, and the pipe-backed FileDescriptorOutput.
 */
#include "clockchangewatcher.h"
#include "dialfacetimelineprovider.h"
#include "manualclock.h"
#include "phrasefollower.h"
#include "systemtimezone.h"
#include "wallclockticker.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using Period = WallClockTicker::Period;

namespace {
// Fixed start instant in UTC for the manual clock.
const QDateTime start(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

// Builds an event created at start, with a star emoji and the given date and count mode.
Event makeEvent(const QString &title, const QDateTime &date, CountMode mode = CountMode::countdown)
{
    Event value = Event::newEvent(start);
    value.title = title;
    value.emoji = QStringLiteral("⭐");
    value.date = date;
    value.countMode = mode;
    return value;
}

// Keeps every line; can play a reader that has gone.
class RecordingOutput final : public PhraseOutput
{
public:
    // Fails without recording a line while writable is false; isOpen reports `open` separately, so
    // each failure can be played alone.
    bool writeLine(const QString &line) override
    {
        if (!writable)
            return false;
        lines.append(line);
        return true;
    }
    bool isOpen() const override { return open; }

    QStringList lines;
    bool open = true;
    bool writable = true;
};
} // namespace

// The followed status-bar phrase on a set clock: the ticker is driven by hand after each move.
class TestPhraseFollower : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesOnlyChanges();
    void periodFollowsTheEvent_data();
    void periodFollowsTheEvent();
    void switchesPeriodAsTheEventNears();
    void changedEventsShowAtOnce();
    void clockSetShowsAtOnce();
    void endsWhenTheReaderGoes_data();
    void endsWhenTheReaderGoes();
    void fileDescriptorNoticesClosedReader();

private:
    // Moves the clock by whole seconds, one tick of the running periods at a time.
    void advanceSeconds(int seconds);
    PhraseFollower &follower();

    // The clock, zone, watcher and ticker are rebuilt by init for every test.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SystemTimeZone> m_zone;
    std::unique_ptr<ClockChangeWatcher> m_clockChanges;
    std::unique_ptr<WallClockTicker> m_ticker;
    std::unique_ptr<DialfaceTimelineProvider> m_provider;
    QList<Event> m_events;
    RecordingOutput m_output;
    // Declared last, so it is destroyed before the ticker and output it refers to.
    std::unique_ptr<PhraseFollower> m_follower;
};

void TestPhraseFollower::init()
{
    m_clock = std::make_unique<ManualClock>(start);
    m_zone = std::make_unique<SystemTimeZone>(std::make_shared<TimeZoneSource>("UTC"));
    // Built from an empty Descriptor; clock jumps are signalled by calling handleClockJump
    // directly.
    m_clockChanges = std::make_unique<ClockChangeWatcher>(ClockChangeWatcher::Descriptor {});
    m_ticker = std::make_unique<WallClockTicker>(*m_clock, *m_zone, m_clockChanges.get());
    // The provider reads m_events through this closure, so edits to the list are seen on its next
    // read.
    m_provider = std::make_unique<DialfaceTimelineProvider>([this] { return m_events; }, m_zone->calendar());
    m_events.clear();
    // Clears lines and flags left by the previous test.
    m_output = RecordingOutput();
}

void TestPhraseFollower::cleanup()
{
    // The follower goes before the ticker it listens to.
    m_follower.reset();
    m_ticker.reset();
}

// Creates the follower on first use, after the test has set m_events; its entry function asks the
// provider for the unconfigured entry at the given time over the current m_events.
PhraseFollower &TestPhraseFollower::follower()
{
    if (!m_follower) {
        m_follower = std::make_unique<PhraseFollower>(
            [this](
                const QDateTime &now) { return m_provider->makeEntry(SelectEventIntent(), now, m_events); },
            *m_clock, *m_ticker, m_output);
    }
    return *m_follower;
}

void TestPhraseFollower::advanceSeconds(int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        // One second of clock time, then the timer of each running period is fired, as a real
        // timer would be after that second.
        m_clock->advance(1000);
        for (const Period period : WallClockTicker::periods) {
            if (m_ticker->isRunning(period))
                m_ticker->handleTimer(period);
        }
    }
}

void TestPhraseFollower::writesOnlyChanges()
{
    // Ninety seconds away, which reads as one minute.
    m_events = { makeEvent(QStringLiteral("Launch"), start.addSecs(90)) };
    follower().start();
    QCOMPARE(m_output.lines, QStringList { QStringLiteral("1 Minute left") });

    // Thirty seconds of the same phrase write nothing; then every second is a new one.
    advanceSeconds(30);
    QCOMPARE(m_output.lines.size(), 1);
    // Thirty-one seconds in, 59 remain and the phrase starts counting seconds.
    advanceSeconds(1);
    QCOMPARE(m_output.lines.last(), QStringLiteral("59 Seconds left"));
    // Fifty-nine more seconds reach the event: 59 down to 1 second, then Event Started!
    advanceSeconds(59);
    QStringList expected { QStringLiteral("1 Minute left") };
    for (int left = 59; left >= 1; --left)
        expected.append(QStringLiteral("%1 %2 left").arg(left).arg(left == 1 ? "Second" : "Seconds"));
    expected.append(QStringLiteral("Event Started!"));
    QCOMPARE(m_output.lines, expected);

    // The hour after the start says the same thing once; then the event is over and none is left.
    advanceSeconds(3600);
    QCOMPARE(m_output.lines.size(), expected.size());
    advanceSeconds(1);
    QCOMPARE(m_output.lines.last(), QStringLiteral("No Event Data"));
    // With no event the follower listens for minute ticks.
    QCOMPARE(follower().period(), Period::minute);
}

void TestPhraseFollower::periodFollowsTheEvent_data()
{
    QTest::addColumn<qint64>("seconds"); // from now to the event; none when 0
    QTest::addColumn<CountMode>("mode");
    QTest::addColumn<Period>("period");

    // Second ticks up to two hours ahead, after a start and early in a count-up; minute ticks
    // beyond two hours, with no event and for a year-long count-up.
    QTest::newRow("no event") << qint64(0) << CountMode::countdown << Period::minute;
    QTest::newRow("seconds ahead") << qint64(30) << CountMode::countdown << Period::second;
    QTest::newRow("two hours ahead") << qint64(7200) << CountMode::countdown << Period::second;
    QTest::newRow("just over two hours ahead") << qint64(7201) << CountMode::countdown << Period::minute;
    QTest::newRow("days ahead") << qint64(3 * 86400) << CountMode::countdown << Period::minute;
    QTest::newRow("started half an hour ago") << qint64(-1800) << CountMode::countdown << Period::second;
    QTest::newRow("counting up for a minute") << qint64(-60) << CountMode::countup << Period::second;
    QTest::newRow("counting up for a year") << qint64(-366 * 86400) << CountMode::countup << Period::minute;
}

void TestPhraseFollower::periodFollowsTheEvent()
{
    QFETCH(qint64, seconds);
    QFETCH(CountMode, mode);
    QFETCH(Period, period);

    // An error entry; an event is attached only when seconds is nonzero.
    DialfaceEntry entry { start, std::nullopt, QStringLiteral("No Event Data"), true, {} };
    if (seconds != 0)
        entry.event = makeEvent(QStringLiteral("Trip"), start.addSecs(seconds), mode);
    // periodFor is static, so the period depends only on the entry and the time.
    QCOMPARE(PhraseFollower::periodFor(entry, start), period);
}

void TestPhraseFollower::switchesPeriodAsTheEventNears()
{
    // Two hours and two minutes ahead, so the follower starts on minute ticks.
    m_events = { makeEvent(QStringLiteral("Trip"), start.addSecs(2 * 3600 + 120)) };
    follower().start();
    QCOMPARE(m_output.lines, QStringList { QStringLiteral("2 Hours left") });
    QCOMPARE(m_ticker->listenerCount(Period::minute), 1);
    QCOMPARE(m_ticker->listenerCount(Period::second), 0);

    // After 120 seconds it is exactly two hours ahead, and the follower moves its single listener
    // to second ticks.
    advanceSeconds(120);
    QCOMPARE(follower().period(), Period::second);
    QCOMPARE(m_ticker->listenerCount(Period::second), 1);
    QCOMPARE(m_ticker->listenerCount(Period::minute), 0);
    // Two hours ahead: still "2 Hours left"; a second later the phrase moves to hours and minutes.
    QCOMPARE(m_output.lines, QStringList { QStringLiteral("2 Hours left") });
    advanceSeconds(1);
    QCOMPARE(m_output.lines.last(), QStringLiteral("1 Hour left"));
}

void TestPhraseFollower::changedEventsShowAtOnce()
{
    m_events = { makeEvent(QStringLiteral("Trip"), start.addDays(40)) };
    follower().start();
    QCOMPARE(m_output.lines, QStringList { QStringLiteral("1 Month left") });

    // The app saved a nearer event: the phrase follows without waiting for a tick.
    m_events.prepend(makeEvent(QStringLiteral("Lunch"), start.addSecs(3 * 3600)));
    // eventsChanged makes the follower read again at once, without a tick.
    follower().eventsChanged();
    QCOMPARE(m_output.lines.last(), QStringLiteral("3 Hours left"));
    // Read again without a change: nothing new.
    follower().eventsChanged();
    QCOMPARE(m_output.lines.size(), 2);
}

void TestPhraseFollower::clockSetShowsAtOnce()
{
    m_events = { makeEvent(QStringLiteral("Trip"), start.addDays(10)) };
    follower().start();
    QCOMPARE(m_output.lines, QStringList { QStringLiteral("10 Days left") });

    // The clock is set three days later without ticking; handleClockJump tells the ticker, and the
    // phrase becomes 10 − 3 = 7 days.
    m_clock->setNow(start.addDays(3));
    m_ticker->handleClockJump();
    QCOMPARE(m_output.lines.last(), QStringLiteral("7 Days left"));
}

void TestPhraseFollower::endsWhenTheReaderGoes_data()
{
    QTest::addColumn<bool>("closedBeforeWrite"); // else the write itself fails
    QTest::newRow("closed reader") << true;
    QTest::newRow("failed write") << false;
}

void TestPhraseFollower::endsWhenTheReaderGoes()
{
    QFETCH(bool, closedBeforeWrite);
    m_events = { makeEvent(QStringLiteral("Launch"), start.addSecs(30)) };
    QSignalSpy finished(&follower(), &PhraseFollower::finished);
    follower().start();
    QCOMPARE(m_output.lines.size(), 1);

    (closedBeforeWrite ? m_output.open : m_output.writable) = false;
    advanceSeconds(1);
    QCOMPARE(finished.count(), 1);
    // Finishing removes the follower's listeners from the ticker.
    QCOMPARE(m_ticker->listenerCount(Period::second), 0);
    QCOMPARE(m_ticker->listenerCount(Period::day), 0);
    // Nothing more, whatever happens next.
    m_output.open = m_output.writable = true;
    advanceSeconds(5);
    follower().eventsChanged();
    QCOMPARE(m_output.lines.size(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestPhraseFollower::fileDescriptorNoticesClosedReader()
{
    // Writes to a pipe whose reader has closed would otherwise raise SIGPIPE and end the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    // ends[0] is the read end and ends[1] the write end, both close-on-exec.
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    FileDescriptorOutput output(ends[1]);
    QVERIFY(output.isOpen());
    QVERIFY(output.writeLine(QStringLiteral("3 Days left")));
    char buffer[32] = {};
    // Eleven characters of phrase plus the newline the output adds.
    QCOMPARE(::read(ends[0], buffer, sizeof buffer), qsizetype(12));
    QCOMPARE(QByteArray(buffer), QByteArray("3 Days left\n"));

    ::close(ends[0]);
    QVERIFY(!output.isOpen());
    QVERIFY(!output.writeLine(QStringLiteral("2 Days left")));
    ::close(ends[1]);
}

QTEST_GUILESS_MAIN(TestPhraseFollower)
#include "tst_phrasefollower.moc"
