#include "manualclock.h"
#include "manualsingleshottimer.h"
#include "syncscheduler.h"

#include <QTest>

#include <memory>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

SyncOutcome done()
{
    return {};
}

SyncOutcome failed(SyncError error)
{
    return { SyncOutcome::State::failed, {}, std::move(error) };
}
} // namespace

// When runs start, driven by a clock and a timer the test moves: no test waits for real time.
class TestSyncScheduler : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    ManualSingleShotTimer *m_timer = nullptr;
    std::unique_ptr<SyncScheduler> m_scheduler;
    int m_runs = 0;

    // Lets time pass in steps no longer than the timer's, as the event loop would.
    void pass(qint64 milliseconds)
    {
        while (milliseconds > 0) {
            const qint64 step = std::min<qint64>(milliseconds, 1000);
            m_clock->advance(step);
            m_timer->advance(int(step));
            milliseconds -= step;
        }
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<ManualClock>(start);
        m_timer = new ManualSingleShotTimer;
        m_runs = 0;
        m_scheduler = std::make_unique<SyncScheduler>(
            [this] {
                ++m_runs;
                return true;
            },
            *m_clock, m_timer);
    }
    void cleanup() { m_scheduler.reset(); }

    void runsAtStartThenEveryPeriod()
    {
        m_scheduler->appStarted();
        QCOMPARE(m_runs, 1);
        QVERIFY(m_scheduler->isRunning());
        m_scheduler->runFinished(done());
        pass(SyncScheduler::periodMs - 1000);
        QCOMPARE(m_runs, 1);
        pass(1000);
        QCOMPARE(m_runs, 2);
    }

    // A burst of edits is one run, a few seconds after the last of them.
    void localChangesAreGathered()
    {
        m_scheduler->appStarted();
        m_scheduler->runFinished(done());
        for (int i = 0; i < 4; ++i) {
            m_scheduler->localChange();
            pass(SyncScheduler::afterChangeMs - 1000);
        }
        QCOMPARE(m_runs, 1);
        pass(1000);
        QCOMPARE(m_runs, 2);
    }

    // A reason that comes during a run is served by one more run right after it, never by two at once.
    void oneRunAtATime()
    {
        m_scheduler->appStarted();
        m_scheduler->localChange();
        m_scheduler->syncNow();
        m_scheduler->networkBack();
        QCOMPARE(m_runs, 1);
        m_scheduler->runFinished(done());
        QCOMPARE(m_runs, 2);
        m_scheduler->runFinished(done());
        QCOMPARE(m_runs, 2);
    }

    void failuresBackOff_data()
    {
        QTest::addColumn<qint64>("retryAfterSeconds");
        QTest::addColumn<QList<qint64>>("waits");
        QTest::newRow("doubling") << qint64(0) << QList<qint64> { 30'000, 60'000, 120'000, 240'000 };
        QTest::newRow("the server's Retry-After when longer")
            << qint64(300) << QList<qint64> { 300'000, 300'000, 300'000, 300'000 };
    }
    void failuresBackOff()
    {
        QFETCH(qint64, retryAfterSeconds);
        QFETCH(QList<qint64>, waits);
        m_scheduler->appStarted();
        for (const qint64 wait : waits) {
            const int runs = m_runs;
            m_scheduler->runFinished(failed(SyncError(SyncError::Kind::serverFailed, QStringLiteral("503"),
                503, retryAfterSeconds ? std::optional<qint64>(retryAfterSeconds) : std::nullopt)));
            // A local change does not bring the retry forward.
            m_scheduler->localChange();
            pass(wait - 1000);
            QCOMPARE(m_runs, runs);
            pass(1000);
            QCOMPARE(m_runs, runs + 1);
        }
        // Success ends the back-off.
        m_scheduler->runFinished(done());
        m_scheduler->localChange();
        pass(SyncScheduler::afterChangeMs);
        QCOMPARE(m_runs, int(waits.size()) + 2);
    }

    // The network coming back ends an offline back-off at once.
    void networkBackRunsNow()
    {
        m_scheduler->appStarted();
        m_scheduler->runFinished(failed(SyncError(SyncError::Kind::offline)));
        m_scheduler->networkBack();
        QCOMPARE(m_runs, 2);
    }

    // What waiting cannot mend waits for the user: nothing runs on its own, "Sync Now" does.
    void wrongPasswordWaitsForTheUser_data()
    {
        QTest::addColumn<SyncError::Kind>("kind");
        QTest::newRow("wrong password") << SyncError::Kind::wrongPassword;
        QTest::newRow("emptied server") << SyncError::Kind::serverEmptied;
    }
    void wrongPasswordWaitsForTheUser()
    {
        QFETCH(SyncError::Kind, kind);
        m_scheduler->appStarted();
        m_scheduler->runFinished(failed(SyncError(kind)));
        m_scheduler->localChange();
        m_scheduler->networkBack();
        pass(2 * SyncScheduler::periodMs);
        QCOMPARE(m_runs, 1);
        QVERIFY(!m_scheduler->nextRun());
        m_scheduler->syncNow();
        QCOMPARE(m_runs, 2);
    }
};

QTEST_GUILESS_MAIN(TestSyncScheduler)
#include "tst_syncscheduler.moc"
