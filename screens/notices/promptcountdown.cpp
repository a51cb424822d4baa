/*
 * Keeps text and hasPassed current for a countdown to date, recomputing both from the time
 * source's clock. follow connects to the ticker's seconds and clock jumps only while running with
 * a source set, and every setter ends by recomputing, so the text is right before the first tick.
 */
#include "promptcountdown.h"

#include "wallclockticker.h"

QString PromptCountdown::format(const QDateTime &now, const QDateTime &date)
{
    // Whole seconds left, rounded up, as a countdown that reaches 0:00 at the event itself.
    const qint64 milliseconds = now.isValid() && date.isValid() ? std::max<qint64>(0, now.msecsTo(date)) : 0;
    // Rounding up: 61.2 seconds left shows 1:02, and 0.3 seconds shows 0:01 until the event
    // itself.
    const qint64 seconds = (milliseconds + 999) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    const QLatin1Char zero('0');
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, zero).arg(rest, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, zero);
}

void PromptCountdown::setDate(const QDateTime &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    update();
}

void PromptCountdown::setTimeSource(TimeSource *source)
{
    if (source == m_timeSource)
        return;
    m_timeSource = source;
    emit timeSourceChanged();
    follow();
}

void PromptCountdown::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
    follow();
}

void PromptCountdown::follow()
{
    // Old connections go first, so toggling running or swapping sources never leaves two updates
    // per tick.
    disconnect(m_tick);
    disconnect(m_jump);
    if (m_timeSource && m_running) {
        WallClockTicker &ticker = m_timeSource->ticker();
        m_tick = ticker.connectTick(WallClockTicker::Period::second, this, [this] { update(); });
        m_jump = connect(&ticker, &WallClockTicker::clockJumped, this, &PromptCountdown::update);
    }
    update();
}

void PromptCountdown::update()
{
    // Without a source the last text stays, starting at 0:00.
    if (!m_timeSource)
        return;
    const QDateTime now = m_timeSource->now();
    const QString text = format(now, m_date);
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
    const bool passed = m_date.isValid() && now.isValid() && now >= m_date;
    if (passed != m_hasPassed) {
        m_hasPassed = passed;
        emit hasPassedChanged();
    }
}
