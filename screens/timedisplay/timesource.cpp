/*
 * Gives the time displays the clock, calendar and ticker, and writes dates through the shared
 * formatter in the calendar's zone and the set locale; clock jumps and zone changes move
 * `revision`.
 */
#include "timesource.h"

#include "clock.h"
#include "dateformat.h"
#include "wallclockticker.h"

TimeSource::TimeSource(const Clock &clock, const Calendar &calendar, WallClockTicker &ticker, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_calendar(calendar)
    , m_ticker(ticker)
{
    // Both ticker signals move the revision, so every date binding that passed it is evaluated
    // again.
    connect(&ticker, &WallClockTicker::clockJumped, this, &TimeSource::bumpRevision);
    connect(&ticker, &WallClockTicker::timeZoneChanged, this, &TimeSource::bumpRevision);
}

QDateTime TimeSource::now() const
{
    return m_clock.now();
}

void TimeSource::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

// The revision argument is unused here; passing it only makes a QML binding depend on `revision`.
QString TimeSource::longDate(const QDateTime &date, int) const
{
    return formatDate(date, DateStyle::longDate, m_calendar, m_locale);
}

QString TimeSource::abbreviatedDate(const QDateTime &date, int) const
{
    return formatDate(date, DateStyle::mediumDate, m_calendar, m_locale);
}

QString TimeSource::abbreviatedDateTime(const QDateTime &date, int) const
{
    return formatDate(date, DateStyle::mediumDateTime, m_calendar, m_locale);
}

QString TimeSource::shortTime(const QDateTime &date, int) const
{
    return formatDate(date, DateStyle::shortTime, m_calendar, m_locale);
}

QString TimeSource::monthSymbol(const QDateTime &date, int) const
{
    // The abbreviated month from the skeleton is upper-cased, so "Mar" becomes "MAR".
    return formatDateSkeleton(date, "MMM", m_calendar, m_locale).toUpper();
}

QString TimeSource::dayOfMonth(const QDateTime &date, int) const
{
    return formatDateSkeleton(date, "d", m_calendar, m_locale);
}

QString TimeSource::year(const QDateTime &date, int) const
{
    return formatDateSkeleton(date, "y", m_calendar, m_locale);
}
