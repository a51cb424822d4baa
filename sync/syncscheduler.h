#pragma once

#include "syncoutcome.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class Clock;
class SingleShotTimer;

// When the app syncs: at start, a few seconds after a local change (a burst of edits is one sync), every
// 15 minutes, when the network comes back and when the user asks. One run at a time: a reason that
// comes during a run is served by one more run after it. Failures back off, longer each time and never
// sooner than the server's Retry-After; a wrong password or an emptied server waits for the user.
class SyncScheduler final : public QObject
{
    Q_OBJECT
public:
    static constexpr int afterChangeMs = 5'000;
    static constexpr int periodMs = 15 * 60'000;
    static constexpr int firstBackoffMs = 30'000;

    // `start` begins a run and gives false when none could start (no account); `runFinished` must be
    // told how each started run ended. The scheduler owns `timer`.
    SyncScheduler(
        std::function<bool()> start, const Clock &clock, SingleShotTimer *timer, QObject *parent = nullptr);

    // Reachability from QNetworkInformation, where the system offers it: back online is a reason to sync.
    void followNetwork();

    bool isRunning() const { return m_running; }
    // When the next run is due; none while waiting for the user or running.
    std::optional<QDateTime> nextRun() const { return m_due; }

public slots:
    void appStarted();
    void localChange();
    void networkBack();
    // The user asked: runs now, whatever the back-off says.
    void syncNow();
    void runFinished(const SyncOutcome &outcome);

private:
    void dueIn(qint64 milliseconds);
    void arm();
    void wake();
    void runNow();

    std::function<bool()> m_start;
    const Clock &m_clock;
    SingleShotTimer *m_timer;
    std::optional<QDateTime> m_due;
    bool m_running = false;
    bool m_runAgain = false;
    // Set after a failure the scheduler cannot mend by waiting: only the user's request runs again.
    bool m_waitingForUser = false;
    qint64 m_backoffMs = 0;
};
