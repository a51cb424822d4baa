/*
 * Holds one live countdown's content and the current time, and derives the timer text, ring
 * fraction and spoken label from them. The owner calls setNow on each tick, which emits
 * timeChanged. setContent replaces both content and time. It moves m_shownAt, the start of the
 * ring's interval, only when endDate changed.
 */
#include "livecountdown.h"

#include <QCoreApplication>

#include <algorithm>

LiveCountdown::LiveCountdown(QString activityId, const CountdownAttributes::ContentState &content,
    const QDateTime &now, QObject *parent)
    : QObject(parent)
    , m_activityId(std::move(activityId))
    , m_content(content)
    , m_shownAt(now)
    , m_now(now)
{
}

QString LiveCountdown::timerText(qint64 secondsLeft)
{
    // Negative counts clamp to zero and read "0:00". For 3723 seconds, hours 1, minutes 2 and
    // seconds 3 give "1:02:03". For 545 seconds the minutes are not padded, giving "9:05".
    const qint64 left = std::max<qint64>(secondsLeft, 0);
    const qint64 hours = left / 3600;
    const qint64 minutes = (left % 3600) / 60;
    const qint64 seconds = left % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(hours > 0 ? QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'))
                                            : QString::number(minutes))
                             .arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + mmss : mmss;
}

QString LiveCountdown::timerText() const
{
    // Whole seconds left, rounded up, so the timer reads 0:00 only when the end has come.
    const qint64 ms = m_now.msecsTo(m_content.endDate);
    // 1001 ms left rounds up to 2 s and reads "0:02"; 1 ms reads "0:01".
    return timerText(ms <= 0 ? 0 : (ms + 999) / 1000);
}

double LiveCountdown::ringFraction() const
{
    const double total = double(m_shownAt.msecsTo(m_content.endDate));
    // An end at or before the start point gives an empty ring instead of dividing by zero or by a
    // negative number.
    if (total <= 0)
        return 0;
    // Shown 60 s before the end with 15 s left gives 0.25. A clock past the end clamps to 0.
    return std::clamp(double(m_now.msecsTo(m_content.endDate)) / total, 0.0, 1.0);
}

QString LiveCountdown::accessibilityLabel(
    const CountdownAttributes::ContentState &content, const QDateTime &now)
{
    // Once the event's time has come the count would go negative: the event has started, whether or
    // not the app has marked it completed yet.
    if (content.isCompleted || now >= content.endDate) {
        return QCoreApplication::translate("CountdownLiveActivity", "Event %1 has started and is in progress")
            .arg(content.title);
    }
    // Truncates rather than rounding up, so 90.9 s left is spoken as 1 minute and 30 seconds while
    // the timer shows "1:31".
    const qint64 seconds = now.msecsTo(content.endDate) / 1000;
    return QCoreApplication::translate(
        "CountdownLiveActivity", "%1: %2 minutes and %3 seconds until event starts")
        .arg(content.title)
        .arg(seconds / 60)
        .arg(seconds % 60);
}

QString LiveCountdown::accessibilityLabel() const
{
    return accessibilityLabel(m_content, m_now);
}

void LiveCountdown::setContent(const CountdownAttributes::ContentState &content, const QDateTime &now)
{
    if (content == m_content)
        return;
    // A change to the title or colour alone keeps the ring's interval, so its progress does not
    // jump back.
    if (content.endDate != m_content.endDate)
        m_shownAt = now;
    m_content = content;
    m_now = now;
    // Both signals fire because the time-derived properties also read the content.
    emit contentChanged();
    emit timeChanged();
}

void LiveCountdown::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit timeChanged();
}
