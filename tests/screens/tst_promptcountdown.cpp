/*
 * Tests PromptCountdown's text formatting and its timed behaviour. Formatting is checked as a pure
 * function of two instants. The other tests build a TestApp and hand the countdown a TimeSource
 * over the app's clock, calendar and ticker. They then move the clock forward one second at a time
 * and call the ticker's handleTimer themselves, so each tick happens exactly when the test asks
 * for it.
 */
#include "apptestfixture.h"
#include "promptcountdown.h"
#include "timesource.h"
#include "wallclockticker.h"

#include <QSignalSpy>
#include <QtTest>

class TestPromptCountdown : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void ticksOnlyWhileRunning();
    void knowsWhenTheEventHasBegun();
};

void TestPromptCountdown::format_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("ten minutes") << qint64(600'000) << QStringLiteral("10:00");
    // 599,001 ms is 599.001 s, and the part-second rounds up to 600 s, which shows as 10:00 rather
    // than 9:59.
    QTest::newRow("part of a second rounds up") << qint64(599'001) << QStringLiteral("10:00");
    // Even one millisecond left counts as a whole second, so the display shows 0:00 only when the
    // event has been reached.
    QTest::newRow("last second") << qint64(1) << QStringLiteral("0:01");
    QTest::newRow("at the event") << qint64(0) << QStringLiteral("0:00");
    // A negative remainder stays at 0:00 instead of showing a sign.
    QTest::newRow("past the event") << qint64(-5'000) << QStringLiteral("0:00");
    // 3,723,000 ms is 1 h 2 min 3 s, so an hour field appears in front, with minutes padded to two
    // digits.
    QTest::newRow("hours in front") << qint64((3600 + 2 * 60 + 3) * 1000) << QStringLiteral("1:02:03");
}

void TestPromptCountdown::format()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    // A fixed UTC instant keeps the arithmetic free of the real clock and of local time-zone
    // changes.
    const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
    QCOMPARE(PromptCountdown::format(now, now.addMSecs(milliseconds)), text);
}

void TestPromptCountdown::ticksOnlyWhileRunning()
{
    TestApp app;
    TimeSource source(app.services.clock(), app.services.calendar(), app.services.ticker());
    PromptCountdown countdown;
    countdown.setTimeSource(&source);
    countdown.setDate(app.clock.now().addSecs(421));
    // 421 s is 7 min 1 s, and setting the date refreshes the text even before the countdown runs.
    QCOMPARE(countdown.text(), QStringLiteral("7:01"));
    QSignalSpy changes(&countdown, &PromptCountdown::textChanged);

    // Not running: the seconds pass it by.
    app.clock.advance(1000);
    app.services.ticker().handleTimer(WallClockTicker::Period::second);
    QCOMPARE(changes.size(), 0);

    // Starting the countdown recomputes at once: the earlier one-second advance leaves 420 s,
    // shown as 7:00.
    countdown.setRunning(true);
    QCOMPARE(countdown.text(), QStringLiteral("7:00"));
    app.clock.advance(1000);
    app.services.ticker().handleTimer(WallClockTicker::Period::second);
    QCOMPARE(countdown.text(), QStringLiteral("6:59"));

    countdown.setRunning(false);
    // The count is taken after setRunning(false), because stopping may itself emit; only the later
    // tick must add nothing.
    const qsizetype seen = changes.size();
    app.clock.advance(1000);
    app.services.ticker().handleTimer(WallClockTicker::Period::second);
    QCOMPARE(changes.size(), seen);
}

void TestPromptCountdown::knowsWhenTheEventHasBegun()
{
    TestApp app;
    TimeSource source(app.services.clock(), app.services.calendar(), app.services.ticker());
    PromptCountdown countdown;
    countdown.setTimeSource(&source);
    countdown.setRunning(true);
    countdown.setDate(app.clock.now().addSecs(2));
    QVERIFY(!countdown.hasPassed());
    QSignalSpy passed(&countdown, &PromptCountdown::hasPassedChanged);

    app.clock.advance(1000);
    app.services.ticker().handleTimer(WallClockTicker::Period::second);
    QVERIFY(!countdown.hasPassed());
    app.clock.advance(1000);
    app.services.ticker().handleTimer(WallClockTicker::Period::second);
    // Two seconds after a target two seconds away, nothing remains, so the event counts as begun.
    QVERIFY(countdown.hasPassed());
    QCOMPARE(countdown.text(), QStringLiteral("0:00"));
    // The first tick left the flag unchanged, so the flag changed exactly once.
    QCOMPARE(passed.size(), 1);

    // Moved to a later event, it counts again.
    countdown.setDate(app.clock.now().addSecs(60));
    // A later date clears hasPassed again at once, without waiting for a tick.
    QVERIFY(!countdown.hasPassed());
}

QTEST_GUILESS_MAIN(TestPromptCountdown)
#include "tst_promptcountdown.moc"
