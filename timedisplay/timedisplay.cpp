#include "timedisplay.h"

#include "calendar.h"

#include <algorithm>
#include <array>

namespace {

static_assert(static_cast<int>(TimeUnit::years) == static_cast<int>(Calendar::Unit::year)
        && static_cast<int>(TimeUnit::months) == static_cast<int>(Calendar::Unit::month)
        && static_cast<int>(TimeUnit::days) == static_cast<int>(Calendar::Unit::day)
        && static_cast<int>(TimeUnit::hours) == static_cast<int>(Calendar::Unit::hour)
        && static_cast<int>(TimeUnit::minutes) == static_cast<int>(Calendar::Unit::minute)
        && static_cast<int>(TimeUnit::seconds) == static_cast<int>(Calendar::Unit::second),
    "TimeUnit and Calendar::Unit share their order");

constexpr Calendar::Unit calendarUnit(TimeUnit unit)
{
    return static_cast<Calendar::Unit>(unit);
}

constexpr std::array<Calendar::Unit, 6> allCalendarUnits { Calendar::Unit::year, Calendar::Unit::month,
    Calendar::Unit::day, Calendar::Unit::hour, Calendar::Unit::minute, Calendar::Unit::second };

// A count-down event runs from now to its date, a count-up event from its date to now.
struct Span
{
    const QDateTime &start;
    const QDateTime &end;
};

Span span(const QDateTime &date, const QDateTime &now, CountMode countMode)
{
    if (countMode == CountMode::countdown)
        return { now, date };
    return { date, now };
}

constexpr qint64 absolute(qint64 amount)
{
    return amount < 0 ? -amount : amount;
}

} // namespace

TimeBreakdown fullBreakdown(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar)
{
    // Years and months first, then days, hours, minutes and seconds one by one from a cursor that
    // always moves by the signed amount found: that walk is exactly what one multi-unit difference
    // does, so a single call gives every field.
    const Span range = span(date, now, countMode);
    std::array<qint64, 6> amounts {};
    calendar.difference(range.start, range.end, allCalendarUnits, amounts);
    return { absolute(amounts[0]), absolute(amounts[1]), absolute(amounts[2]), absolute(amounts[3]),
        absolute(amounts[4]), absolute(amounts[5]) };
}

TimeUnitAmounts unitBreakdown(const QDateTime &date, const QDateTime &now, CountMode countMode,
    TimeUnits units, const Calendar &calendar)
{
    TimeUnitAmounts result;
    if (units.isEmpty())
        return result;

    std::array<Calendar::Unit, 6> chosen {};
    std::size_t count = 0;
    for (TimeUnit unit : units) // largest first
        chosen[count++] = calendarUnit(unit);

    const Span range = span(date, now, countMode);
    std::array<qint64, 6> amounts {};
    calendar.difference(range.start, range.end, std::span(chosen.data(), count), amounts);

    std::size_t i = 0;
    for (TimeUnit unit : units)
        result.insert(unit, absolute(amounts[i++]));
    return result;
}

std::optional<LeadingUnit> leadingUnit(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar)
{
    // While every larger amount is 0 the breakdown's cursor has not moved from start, so each calendar
    // unit can be asked on its own from start, and the first non-zero one ends the walk. Hours, minutes
    // and seconds are fixed lengths and cost next to nothing, so they come together.
    const Span range = span(date, now, countMode);
    for (Calendar::Unit unit : { Calendar::Unit::year, Calendar::Unit::month, Calendar::Unit::day }) {
        if (const qint64 amount = calendar.difference(range.start, range.end, unit))
            return LeadingUnit { static_cast<TimeUnit>(unit), absolute(amount) };
    }
    constexpr std::array<Calendar::Unit, 3> clockUnits { Calendar::Unit::hour, Calendar::Unit::minute,
        Calendar::Unit::second };
    std::array<qint64, 3> amounts {};
    calendar.difference(range.start, range.end, clockUnits, amounts);
    for (std::size_t i = 0; i < clockUnits.size(); ++i) {
        if (amounts[i])
            return LeadingUnit { static_cast<TimeUnit>(clockUnits[i]), absolute(amounts[i]) };
    }
    return std::nullopt;
}

TimeUnits dynamicUnits(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar)
{
    // Only years, months, days and hours of the full breakdown decide, and a year or more decides alone;
    // far events (the common case of a long list) then cost one calendar field instead of three. With no
    // whole year the cursor is still at start, so one walk from there gives the other three.
    const Span range = span(date, now, countMode);
    if (absolute(calendar.difference(range.start, range.end, Calendar::Unit::year)) >= 1)
        return { TimeUnit::years, TimeUnit::months };

    constexpr std::array<Calendar::Unit, 3> units { Calendar::Unit::month, Calendar::Unit::day,
        Calendar::Unit::hour };
    std::array<qint64, 3> amounts {};
    calendar.difference(range.start, range.end, units, amounts);
    const qint64 months = absolute(amounts[0]);
    const qint64 days = absolute(amounts[1]);
    const qint64 hours = absolute(amounts[2]);
    if (days > 30 || months >= 1)
        return { TimeUnit::months, TimeUnit::days };
    if (days < 8) {
        if (days > 0 || hours >= 1)
            return { TimeUnit::days, TimeUnit::hours, TimeUnit::minutes };
        return { TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds };
    }
    return { TimeUnit::days, TimeUnit::hours };
}

TimeUnits displayedUnits(const Event &event, const QDateTime &now, const Calendar &calendar)
{
    if (event.timeDisplayMode.isCustom())
        return event.timeDisplayMode.selectedUnits();
    return dynamicUnits(event.date, now, event.countMode, calendar);
}

qint64 unitValue(const Event &event, TimeUnit unit, const QDateTime &now, const Calendar &calendar)
{
    if (event.timeDisplayMode.isDynamic())
        return fullBreakdown(event.date, now, event.countMode, calendar).value(unit);
    const TimeUnits selected = event.timeDisplayMode.selectedUnits();
    if (!selected.contains(unit))
        return 0;
    return unitBreakdown(event.date, now, event.countMode, selected, calendar).value(unit);
}

double refreshInterval(TimeUnits units)
{
    if (units.contains(TimeUnit::seconds))
        return 1;
    if (units.contains(TimeUnit::minutes))
        return 60;
    if (units.contains(TimeUnit::hours))
        return 3600;
    return 86'400;
}

TimeDisplayContent timeDisplayContent(const Event &event, const QDateTime &now, bool isEditable)
{
    const qint64 elapsedMs = now.toMSecsSinceEpoch() - event.date.toMSecsSinceEpoch();
    if (elapsedMs < 0 || event.countMode == CountMode::countup || isEditable)
        return TimeDisplayContent::badges;
    // Inclusive: a display exactly one hour after the date still says the event has started.
    if (elapsedMs <= startedWindowSeconds * 1000)
        return TimeDisplayContent::started;
    return TimeDisplayContent::completed;
}

double progressFraction(const Event &event, const QDateTime &now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    double fraction = 1;
    if (event.countMode == CountMode::countup) {
        fraction = double(nowMs - event.date.toMSecsSinceEpoch()) / 1000.0 / countUpProgressSeconds;
    } else {
        const qint64 savedMs = event.savedDate.toMSecsSinceEpoch();
        const qint64 totalMs = event.date.toMSecsSinceEpoch() - savedMs;
        if (totalMs > 0)
            fraction = double(nowMs - savedMs) / double(totalMs);
    }
    return std::clamp(fraction, 0.0, 1.0);
}
