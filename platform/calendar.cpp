/*
 * Implements Calendar over one ICU Gregorian calendar per instance, reused as scratch by every
 * operation. Each public method first calls syncZone, so a calendar following a source adopts the
 * source's newest zone before it touches m_calendar. It then sets the ICU time from the instant's
 * milliseconds since the epoch, reads or changes fields, and converts back. Hours, minutes and
 * seconds skip ICU and use fixed millisecond lengths; years, months and days go through ICU's add
 * and fieldDifference. Copies clone the ICU calendar but share the zone source.
 */
#include "calendar.h"

#include "timezonesource.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <limits>

namespace {

// The order matches Unit's declaration order, so a Unit's underlying value indexes this array
// directly: Unit::day is 2 and maps to UCAL_DATE.
constexpr std::array<UCalendarDateFields, 6> icuFields { UCAL_YEAR, UCAL_MONTH, UCAL_DATE, UCAL_HOUR_OF_DAY,
    UCAL_MINUTE, UCAL_SECOND };

UCalendarDateFields icuField(Calendar::Unit unit)
{
    return icuFields[static_cast<std::size_t>(unit)];
}

// Hours, minutes and seconds are elapsed time in ICU as well, so their differences are plain
// division, exact for any span (ICU's own search gives up past 2^31 of a unit, 68 years of seconds).
constexpr qint64 fixedLengthMs(Calendar::Unit unit)
{
    // A result of 0 for year, month and day tells callers to go through ICU instead.
    switch (unit) {
    case Calendar::Unit::hour:
        return 3'600'000;
    case Calendar::Unit::minute:
        return 60'000;
    case Calendar::Unit::second:
        return 1'000;
    default:
        return 0;
    }
}

// The GregorianCalendar constructor takes ownership of `zone`. qFatal ends the program on failure,
// so no Calendar is ever built around a null ICU calendar.
std::unique_ptr<icu::Calendar> makeCalendar(icu::TimeZone *zone)
{
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        qFatal("Cannot create a Gregorian calendar: %s", u_errorName(status));
    // Proleptic Gregorian: no Julian switch in 1582, matching the device calendar.
    calendar->setGregorianChange(-std::numeric_limits<UDate>::infinity(), status);
    return calendar;
}

UDate toUDate(const QDateTime &instant)
{
    return UDate(instant.toMSecsSinceEpoch());
}

// UDate is a double of milliseconds, so any fraction is truncated here. The result always carries
// a UTC time spec, whatever spec the input had.
QDateTime fromUDate(UDate date)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(date), Qt::UTC);
}

// The caller owns the returned zone and hands it straight to makeCalendar or adoptTimeZone, both
// of which take ownership.
icu::TimeZone *zoneOf(const QByteArray &zoneId)
{
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData()));
}

} // namespace

Calendar::Calendar()
    : Calendar(TimeZoneSource::device())
{
}

Calendar::Calendar(std::shared_ptr<const TimeZoneSource> source)
    : m_source(std::move(source))
{
    Q_ASSERT(m_source);
    // Zone and generation come from one snapshot so they match; recording the generation stops the
    // first syncZone from adopting the same zone again.
    const auto [zoneId, generation] = m_source->snapshot();
    m_calendar = makeCalendar(zoneOf(zoneId));
    m_generation = generation;
}

// m_source stays null, so syncZone never changes this calendar's zone.
Calendar::Calendar(const QByteArray &zoneId)
    : m_calendar(makeCalendar(zoneOf(zoneId)))
{
}

// The clone gives the copy its own scratch ICU calendar, since every method rewrites it; the
// shared source keeps the copy following the same zone.
Calendar::Calendar(const Calendar &other)
    : m_calendar(other.m_calendar->clone())
    , m_source(other.m_source)
    , m_generation(other.m_generation)
{
}

Calendar &Calendar::operator=(const Calendar &other)
{
    if (this != &other) {
        m_calendar.reset(other.m_calendar->clone());
        m_source = other.m_source;
        m_generation = other.m_generation;
    }
    return *this;
}

Calendar::Calendar(Calendar &&) noexcept = default;
Calendar &Calendar::operator=(Calendar &&) noexcept = default;
Calendar::~Calendar() = default;

quint64 Calendar::zoneSourceGeneration() const
{
    return m_source->generation();
}

// This is const yet changes the zone: the unique_ptr's target is not const, and m_generation is
// mutable.
void Calendar::adoptSourceZone() const
{
    const auto [zoneId, generation] = m_source->snapshot();
    m_calendar->adoptTimeZone(zoneOf(zoneId));
    m_generation = generation;
}

QByteArray Calendar::timeZoneId() const
{
    syncZone();
    icu::UnicodeString id;
    m_calendar->getTimeZone().getID(id);
    std::string utf8;
    id.toUTF8String(utf8);
    return QByteArray::fromStdString(utf8);
}

// The cursor starts at `from`. Each unit's amount is added to it before the next unit is measured.
// For example, from 10:00 to 13:45 with hour then minute: 13,500,000 ms / 3,600,000 gives 3, the
// cursor moves to 13:00, and the remaining 2,700,000 / 60,000 gives 45.
void Calendar::difference(
    const QDateTime &from, const QDateTime &to, std::span<const Unit> units, std::span<qint64> amounts) const
{
    syncZone();
    Q_ASSERT(amounts.size() >= units.size());
    const qint64 toMs = to.toMSecsSinceEpoch();
    qint64 cursorMs = from.toMSecsSinceEpoch();
    // After a fixed unit only cursorMs moves, so the ICU calendar has to be set again. After an
    // ICU unit, fieldDifference has already advanced it to the new cursor.
    bool calendarAtCursor = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (const qint64 unitMs = fixedLengthMs(units[i])) {
            // Because of truncation, -90 minutes measured in hours gives -1 and leaves -30 minutes
            // for later units.
            amounts[i] = (toMs - cursorMs) / unitMs; // truncates towards zero, never passing `to`
            cursorMs += amounts[i] * unitMs;
            calendarAtCursor = false;
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        if (!calendarAtCursor)
            m_calendar->setTime(UDate(cursorMs), status);
        const int32_t amount = m_calendar->fieldDifference(UDate(toMs), icuField(units[i]), status);
        if (U_FAILURE(status)) {
            // A failed unit leaves the cursor where it was, so later units measure from the same
            // point.
            amounts[i] = 0;
            calendarAtCursor = false;
            continue;
        }
        amounts[i] = amount;
        cursorMs = qint64(m_calendar->getTime(status));
        calendarAtCursor = U_SUCCESS(status);
    }
}

qint64 Calendar::difference(const QDateTime &from, const QDateTime &to, Unit unit) const
{
    qint64 amount = 0;
    difference(from, to, std::span<const Unit>(&unit, 1), std::span<qint64>(&amount, 1));
    return amount;
}

QDateTime Calendar::adding(const QDateTime &instant, Unit unit, qint64 amount) const
{
    syncZone();
    if (const qint64 unitMs = fixedLengthMs(unit)) {
        qint64 shift = 0;
        qint64 result = 0;
        // A multiply or add that overflows qint64 leaves the instant unchanged. One hour adds
        // 3,600,000 ms.
        if (__builtin_mul_overflow(amount, unitMs, &shift)
            || __builtin_add_overflow(instant.toMSecsSinceEpoch(), shift, &result))
            return instant;
        return QDateTime::fromMSecsSinceEpoch(result, Qt::UTC);
    }
    // ICU's add takes an int32, so larger amounts are refused here rather than truncated.
    if (amount < std::numeric_limits<int32_t>::min() || amount > std::numeric_limits<int32_t>::max())
        return instant;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(toUDate(instant), status);
    m_calendar->add(icuField(unit), int32_t(amount), status);
    const UDate result = m_calendar->getTime(status);
    return U_SUCCESS(status) ? fromUDate(result) : instant;
}

QDateTime Calendar::startOfDay(const QDateTime &instant) const
{
    syncZone();
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(toUDate(instant), status);
    // The date fields come from the instant in the calendar's zone; only the time fields are
    // zeroed, so the day is the local one.
    m_calendar->set(UCAL_HOUR_OF_DAY, 0);
    m_calendar->set(UCAL_MINUTE, 0);
    m_calendar->set(UCAL_SECOND, 0);
    m_calendar->set(UCAL_MILLISECOND, 0);
    const UDate result = m_calendar->getTime(status);
    return U_SUCCESS(status) ? fromUDate(result) : instant;
}

bool Calendar::isSameDay(const QDateTime &a, const QDateTime &b) const
{
    const Components first = components(a);
    const Components second = components(b);
    // Days are compared in this calendar's zone, so two instants on the same UTC day can still
    // differ.
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

Qt::DayOfWeek Calendar::dayOfWeek(const QDateTime &instant) const
{
    syncZone();
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(toUDate(instant), status);
    // ICU counts from Sunday (1) to Saturday (7).
    const int icuDay = m_calendar->get(UCAL_DAY_OF_WEEK, status);
    // Monday is 2 in ICU and becomes 1; Sunday is 1 and becomes 7.
    return Qt::DayOfWeek(icuDay == UCAL_SUNDAY ? 7 : icuDay - 1);
}

Calendar::Components Calendar::components(const QDateTime &instant) const
{
    syncZone();
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(toUDate(instant), status);
    Components result;
    // The extended year keeps years before year 1 as one continuous count (0, -1, ...) instead of
    // being split by era. ICU months start at 0, hence the +1 below.
    result.year = m_calendar->get(UCAL_EXTENDED_YEAR, status);
    result.month = m_calendar->get(UCAL_MONTH, status) + 1;
    result.day = m_calendar->get(UCAL_DATE, status);
    result.hour = m_calendar->get(UCAL_HOUR_OF_DAY, status);
    result.minute = m_calendar->get(UCAL_MINUTE, status);
    result.second = m_calendar->get(UCAL_SECOND, status);
    return result;
}

QDateTime Calendar::instant(const Components &components) const
{
    syncZone();
    UErrorCode status = U_ZERO_ERROR;
    // Clearing drops every field left over from an earlier instant, so milliseconds and any unset
    // field take their defaults. Unlike the other methods, a failure here yields an invalid
    // QDateTime.
    m_calendar->clear();
    m_calendar->set(UCAL_EXTENDED_YEAR, components.year);
    m_calendar->set(UCAL_MONTH, components.month - 1);
    m_calendar->set(UCAL_DATE, components.day);
    m_calendar->set(UCAL_HOUR_OF_DAY, components.hour);
    m_calendar->set(UCAL_MINUTE, components.minute);
    m_calendar->set(UCAL_SECOND, components.second);
    const UDate result = m_calendar->getTime(status);
    return U_SUCCESS(status) ? fromUDate(result) : QDateTime();
}
