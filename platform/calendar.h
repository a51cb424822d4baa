#pragma once

#include <QByteArray>
#include <QDateTime>

#include <memory>
#include <span>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

class TimeZoneSource;

// Gregorian calendar arithmetic in one time zone, over ICU. Month lengths, leap days and
// daylight-saving changes come out as the zone's rules say; nothing assumes fixed day or month lengths.
//
// A calendar of the device follows the device's zone as it changes: every operation first looks at
// the zone source's generation (one atomic read) and moves the ICU calendar to the new zone only when
// it moved. Its copies follow the same source, so nobody holds on to the zone of the moment they were
// made. A calendar made for a named zone stays in that zone.
//
// Instants are QDateTime (any time spec; compared as absolute moments, millisecond precision).
// One instance is not safe to use from two threads at once: the ICU calendar inside is reused
// between calls so that a breakdown costs no allocation.
class Calendar
{
public:
    enum class Unit { year, month, day, hour, minute, second };

    // The device's zone, following it (TimeZoneSource::device()).
    Calendar();
    // Following `source`'s zone.
    explicit Calendar(std::shared_ptr<const TimeZoneSource> source);
    // An IANA zone such as "Europe/Berlin"; an unknown id falls back to UTC, as ICU does.
    explicit Calendar(const QByteArray &zoneId);
    Calendar(const Calendar &other);
    Calendar &operator=(const Calendar &other);
    Calendar(Calendar &&) noexcept;
    Calendar &operator=(Calendar &&) noexcept;
    ~Calendar();

    QByteArray timeZoneId() const;
    // Whether the zone follows a source, rather than being fixed at construction.
    bool followsZoneSource() const { return m_source != nullptr; }

    // Whole amounts of `units` (given largest first) from `from` to `to`: each the largest amount that,
    // added after the ones before it, does not pass `to`. Negative when `to` is before `from`; an
    // amount the calendar cannot give is 0.
    void difference(const QDateTime &from, const QDateTime &to, std::span<const Unit> units,
        std::span<qint64> amounts) const;
    qint64 difference(const QDateTime &from, const QDateTime &to, Unit unit) const;

    // `instant` moved by `amount` of one unit in calendar terms (31 January + 1 month is the last day
    // of February); the other fields do not wrap. Unchanged when the calendar cannot compute it.
    QDateTime adding(const QDateTime &instant, Unit unit, qint64 amount) const;

    QDateTime startOfDay(const QDateTime &instant) const;
    bool isSameDay(const QDateTime &a, const QDateTime &b) const;
    // The day of the week of an instant in this calendar's zone, as Qt counts it (Monday 1, Sunday 7).
    Qt::DayOfWeek dayOfWeek(const QDateTime &instant) const;

    // Wall-clock fields of an instant in this calendar's zone (month 1-12).
    struct Components
    {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        friend bool operator==(const Components &, const Components &) = default;
    };
    Components components(const QDateTime &instant) const;
    // The instant of the given wall-clock fields in this zone (a skipped local time moves forward).
    QDateTime instant(const Components &components) const;

private:
    // Brings the ICU calendar to the source's current zone.
    void syncZone() const
    {
        if (m_source && zoneSourceGeneration() != m_generation)
            adoptSourceZone();
    }
    quint64 zoneSourceGeneration() const;
    void adoptSourceZone() const;

    std::unique_ptr<icu::Calendar> m_calendar;
    std::shared_ptr<const TimeZoneSource> m_source;
    mutable quint64 m_generation = 0;
};
