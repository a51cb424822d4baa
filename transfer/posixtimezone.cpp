/*
 * Follows POSIX TZ rules without any zone database. parse() walks the rule once with a
 * forward-only Cursor: the standard name and offset, then optionally a daylight name and offset
 * and the two yearly changes. It fills in defaults for what is left out and rejects anything left
 * over. instant() places both changes in the given year through Change::dateIn and picks the
 * offset that holds for the wall-clock time.
 */
#include "posixtimezone.h"

#include <QByteArrayView>

namespace {
class Cursor
{
public:
    explicit Cursor(QByteArrayView text)
        : m_text(text)
    {
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    // Reads at most maxDigits digits: number(2) on "105" gives 10 and leaves "5"; with no digit at
    // all it gives nothing.
    std::optional<int> number(int maxDigits)
    {
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && peek() >= '0' && peek() <= '9') {
            value = value * 10 + (m_text[m_at++] - '0');
            ++digits;
        }
        return digits ? std::optional<int>(value) : std::nullopt;
    }
    // A zone abbreviation: three or more letters, or anything but '>' within angle brackets.
    bool name()
    {
        // The difference includes the closing '>', so at least three characters must stand between
        // the brackets; an unclosed bracket fails.
        if (take('<')) {
            const qsizetype start = m_at;
            while (!atEnd() && peek() != '>')
                ++m_at;
            return take('>') && m_at - start >= 4;
        }
        const qsizetype start = m_at;
        while ((peek() >= 'A' && peek() <= 'Z') || (peek() >= 'a' && peek() <= 'z'))
            ++m_at;
        return m_at - start >= 3;
    }
    // [+|-]hh[:mm[:ss]] in seconds.
    std::optional<int> duration(int maxHours)
    {
        int sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        // maxHours is 24 for offsets and 167 for change times; "-3:30" gives -12600.
        const auto hours = number(3);
        if (!hours || *hours > maxHours)
            return std::nullopt;
        int seconds = *hours * 3600;
        if (take(':')) {
            const auto minutes = number(2);
            if (!minutes || *minutes > 59)
                return std::nullopt;
            seconds += *minutes * 60;
            if (take(':')) {
                const auto secs = number(2);
                if (!secs || *secs > 59)
                    return std::nullopt;
                seconds += *secs;
            }
        }
        return sign * seconds;
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

qint64 secondsOf(const QDate &date, int seconds)
{
    // Counts the wall clock as if it were UTC; seconds below zero or past 86400 carry into the
    // neighbouring days.
    return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400 + seconds;
}
} // namespace

std::optional<PosixTimeZone> PosixTimeZone::parse(const QByteArray &rule)
{
    if (rule.size() > 128)
        return std::nullopt;
    Cursor cursor(rule);
    PosixTimeZone zone;
    if (!cursor.name())
        return std::nullopt;
    const auto standard = cursor.duration(24);
    if (!standard)
        return std::nullopt;
    // POSIX offsets count westwards.
    zone.m_standardOffset = -*standard;
    // Without a daylight name m_daylightOffset stays empty, and instant() always uses the standard
    // offset.
    if (cursor.atEnd())
        return zone;
    if (!cursor.name())
        return std::nullopt;
    zone.m_daylightOffset = zone.m_standardOffset + 3600;
    if (!cursor.atEnd() && cursor.peek() != ',') {
        const auto daylight = cursor.duration(24);
        if (!daylight)
            return std::nullopt;
        zone.m_daylightOffset = -*daylight;
    }
    // Without rules POSIX leaves the changes to the system; the United States' rules are its example.
    zone.m_start = { Change::Kind::monthWeekDay, 0, 2, 3, 7200 };
    zone.m_end = { Change::Kind::monthWeekDay, 0, 1, 11, 7200 };
    if (cursor.atEnd())
        return zone;
    for (Change *change : { &zone.m_start, &zone.m_end }) {
        if (!cursor.take(','))
            return std::nullopt;
        if (cursor.take('M')) {
            const auto month = cursor.number(2);
            const bool dot1 = cursor.take('.');
            const auto week = cursor.number(1);
            const bool dot2 = cursor.take('.');
            const auto day = cursor.number(1);
            if (!month || !dot1 || !week || !dot2 || !day || *month < 1 || *month > 12 || *week < 1
                || *week > 5 || *day > 6)
                return std::nullopt;
            *change = { Change::Kind::monthWeekDay, *day, *week, *month, 7200 };
        } else if (cursor.take('J')) {
            const auto day = cursor.number(3);
            if (!day || *day < 1 || *day > 365)
                return std::nullopt;
            *change = { Change::Kind::julianNoLeap, *day, 0, 0, 7200 };
        } else {
            const auto day = cursor.number(3);
            if (!day || *day > 365)
                return std::nullopt;
            *change = { Change::Kind::zeroBasedDay, *day, 0, 0, 7200 };
        }
        if (cursor.take('/')) {
            const auto time = cursor.duration(167);
            if (!time)
                return std::nullopt;
            change->seconds = *time;
        }
    }
    if (!cursor.atEnd())
        return std::nullopt;
    return zone;
}

QDate PosixTimeZone::Change::dateIn(int year) const
{
    switch (kind) {
    case Kind::julianNoLeap: {
        // Day 60 is always 1 March: February 29 is never counted.
        QDate date = QDate(year, 1, 1).addDays(day - 1);
        if (QDate::isLeapYear(year) && day >= 60)
            date = date.addDays(1);
        return date;
    }
    case Kind::zeroBasedDay:
        return QDate(year, 1, 1).addDays(day);
    case Kind::monthWeekDay: {
        const QDate first(year, month, 1);
        // Qt counts Monday 1 to Sunday 7; POSIX counts Sunday 0 to Saturday 6.
        const int firstWeekday = first.dayOfWeek() % 7;
        // For M3.2.0 in 2024: 1 March is a Friday, 5, so Sunday is (0 - 5 + 7) % 7 = 2 days on, 3
        // March, and one more week gives 10 March.
        QDate date = first.addDays((day - firstWeekday + 7) % 7 + (week - 1) * 7);
        // Week 5 may overshoot into the next month; stepping back a week gives the last such
        // weekday, so M10.5.0 in 2024 goes from 3 November to 27 October.
        while (date.month() != month)
            date = date.addDays(-7);
        return date;
    }
    }
    return {};
}

QDateTime PosixTimeZone::instant(const QDate &date, const QTime &time) const
{
    const qint64 wall = secondsOf(date, time.msecsSinceStartOfDay() / 1000);
    int offset = m_standardOffset;
    if (m_daylightOffset) {
        // Both changes in wall-clock time of the year: the start in standard time, the end in
        // daylight time.
        const qint64 start = secondsOf(m_start.dateIn(date.year()), m_start.seconds);
        const qint64 end = secondsOf(m_end.dateIn(date.year()), m_end.seconds);
        // The length of the hour skipped in spring: 3600 for CET and CEST.
        const int skipped = *m_daylightOffset - m_standardOffset;
        // Wall times from the start up to start + skipped do not exist and stay standard. The end
        // is in daylight time, so the repeated hour counts as daylight. When the start falls after
        // the end, daylight spans the turn of the year. In CET-1CEST,M3.5.0,M10.5.0/3, 02:30 on 31
        // March 2024 lies before start + skipped, so it reads as 01:30 UTC.
        const bool inDaylight = start < end ? (wall >= start + skipped && wall < end)
                                            : !(wall >= end && wall < start + skipped);
        if (inDaylight)
            offset = *m_daylightOffset;
    }
    return QDateTime::fromSecsSinceEpoch(wall - offset, Qt::UTC).addMSecs(time.msec());
}
