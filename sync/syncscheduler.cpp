#include "syncscheduler.h"

#include "clock.h"
#include "singleshottimer.h"

#include <QNetworkInformation>

#include <algorithm>

SyncScheduler::SyncScheduler(
    std::function<bool()> start, const Clock &clock, SingleShotTimer *timer, QObject *parent)
    : QObject(parent)
    , m_start(std::move(start))
    , m_clock(clock)
    , m_timer(timer)
{
    m_timer->setParent(this);
    connect(m_timer, &SingleShotTimer::timeout, this, &SyncScheduler::wake);
}

void SyncScheduler::followNetwork()
{
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
        [this](QNetworkInformation::Reachability reachability) {
            if (reachability == QNetworkInformation::Reachability::Online)
                networkBack();
        });
}

void SyncScheduler::appStarted()
{
    runNow();
}

void SyncScheduler::localChange()
{
    if (m_waitingForUser)
        return;
    // A run now is a run before the change was made: one more after it.
    if (m_running) {
        m_runAgain = true;
        return;
    }
    // Backing off: the change goes with the retry, which waits as the failure asked.
    if (m_backoffMs > 0 && m_due)
        return;
    // Each change moves the run on, so that a burst of edits goes up together.
    dueIn(afterChangeMs);
}

void SyncScheduler::networkBack()
{
    if (m_waitingForUser)
        return;
    m_backoffMs = 0;
    runNow();
}

void SyncScheduler::syncNow()
{
    m_waitingForUser = false;
    m_backoffMs = 0;
    runNow();
}

void SyncScheduler::runNow()
{
    if (m_running) {
        m_runAgain = true;
        return;
    }
    m_due.reset();
    m_running = m_start();
}

void SyncScheduler::runFinished(const SyncOutcome &outcome)
{
    m_running = false;
    if (outcome.state == SyncOutcome::State::done) {
        m_backoffMs = 0;
        if (m_runAgain) {
            m_runAgain = false;
            runNow();
            return;
        }
        dueIn(periodMs);
        return;
    }
    m_runAgain = false;
    const SyncError::Kind kind = outcome.error ? outcome.error->kind() : SyncError::Kind::serverFailed;
    if (outcome.state == SyncOutcome::State::serverEmptied || kind == SyncError::Kind::wrongPassword
        || kind == SyncError::Kind::insecureConnection || kind == SyncError::Kind::serverEmptied) {
        m_waitingForUser = true;
        m_due.reset();
        return;
    }
    // 30 s, 1 min, 2 min, ... up to the period itself; and never before the server said to come back.
    m_backoffMs = m_backoffMs == 0 ? firstBackoffMs : std::min<qint64>(m_backoffMs * 2, periodMs);
    qint64 wait = m_backoffMs;
    if (outcome.error && outcome.error->retryAfterSeconds())
        wait = std::max(wait, *outcome.error->retryAfterSeconds() * 1000);
    dueIn(wait);
}

void SyncScheduler::dueIn(qint64 milliseconds)
{
    m_due = m_clock.now().addMSecs(milliseconds);
    arm();
}

void SyncScheduler::arm()
{
    if (m_due)
        m_timer->start(m_clock.timerInterval(*m_due));
}

void SyncScheduler::wake()
{
    if (!m_due || m_running)
        return;
    // The timer never waits longer than a minute: look again until the time has come.
    if (m_clock.now() < *m_due) {
        arm();
        return;
    }
    runNow();
}
