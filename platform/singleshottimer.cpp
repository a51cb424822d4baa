/*
 * Backs the SingleShotTimer interface with a precise, single-shot QTimer whose timeout is passed
 * on as the interface's own signal.
 */
#include "singleshottimer.h"

EventLoopSingleShotTimer::EventLoopSingleShotTimer(QObject *parent)
    : SingleShotTimer(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SingleShotTimer::timeout);
}

void EventLoopSingleShotTimer::start(int milliseconds)
{
    m_timer.start(milliseconds);
}
