#include "promptcountdown.h"

QString PromptCountdown::format(const QDateTime &now, const QDateTime &date)
{
    // Whole seconds left, rounded up, as a countdown that reaches 0:00 at the event itself.
    const qint64 milliseconds = now.isValid() && date.isValid() ? std::max<qint64>(0, now.msecsTo(date)) : 0;
    const qint64 seconds = (milliseconds + 999) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

void PromptCountdown::setDate(const QDateTime &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    update();
}

void PromptCountdown::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit nowChanged();
    update();
}

void PromptCountdown::update()
{
    const QString text = format(m_now, m_date);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}
