#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

// A zone given as a POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT", "<+0330>-3:30"), as some
// phones and embedded calendars name it in a TZID. libical and ICU only know zone ids, so the rule is
// followed here: the standard offset, and the daylight offset between the two yearly changes.
class PosixTimeZone
{
public:
    // Nothing when `rule` is not a POSIX TZ rule.
    static std::optional<PosixTimeZone> parse(const QByteArray &rule);

    // The instant of a wall-clock time in this zone. A time in the hour skipped in spring is read
    // in standard time, a time in the hour repeated in autumn as the first of the two.
    QDateTime instant(const QDate &date, const QTime &time) const;

private:
    struct Change
    {
        enum class Kind { julianNoLeap, zeroBasedDay, monthWeekDay } kind = Kind::monthWeekDay;
        int day = 0; // Jn: 1-365; n: 0-365; Mm.w.d: d (0 = Sunday)
        int week = 0; // 1-5, 5 = last
        int month = 0; // 1-12
        int seconds = 7200; // local time of the change, may be negative or past midnight
        QDate dateIn(int year) const;
    };

    int m_standardOffset = 0; // seconds east of UTC
    std::optional<int> m_daylightOffset;
    Change m_start;
    Change m_end;
};
