#pragma once

#include "event.h"
#include "options.h"
#include "timebreakdown.h"
#include "timedisplaycontent.h"
#include "timeunitamounts.h"
#include "timeunits.h"

#include <QDateTime>

#include <optional>

class Calendar;

// The arithmetic behind every countdown on screen: how much time lies between now and an event, in
// which units, how often to redraw it, and whether to show it at all. Everything here is a pure
// function of its arguments; now is always passed in (the display's current refresh instant) and all
// calendar work goes through `calendar`, so month lengths, leap days and daylight-saving nights come
// out as the user's calendar and zone say.
//
// A count-down event measures from now to its date, a count-up event from its date to now. When that
// span runs backwards (a count-down event already past, a count-up event still ahead) the amounts are
// still reported as absolute values.

// A count-down event shows the "started" notice for this long after its date, then "completed".
inline constexpr qint64 startedWindowSeconds = 3600;
// The count-up progress bar fills over a fixed 365-day year.
inline constexpr double countUpProgressSeconds = 31'536'000.0;

// Years and months as the calendar counts them, then the days, hours, minutes and seconds left over.
TimeBreakdown fullBreakdown(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar);

// Amounts in the chosen units only: time in a larger unit that is not chosen is counted in the
// largest chosen one, time below the smallest chosen one is dropped (truncated, never rounded).
TimeUnitAmounts unitBreakdown(const QDateTime &date, const QDateTime &now, CountMode countMode,
    TimeUnits units, const Calendar &calendar);

// The largest unit whose `fullBreakdown` amount is 1 or more, with that amount; nothing when every
// amount is 0 (less than a second either way). Cheaper than the full breakdown: the walk stops there.
struct LeadingUnit
{
    TimeUnit unit;
    qint64 amount;
    friend constexpr bool operator==(const LeadingUnit &, const LeadingUnit &) = default;
};
std::optional<LeadingUnit> leadingUnit(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar);

// The two or three units a dynamic display shows, coarser the further away the event is.
TimeUnits dynamicUnits(
    const QDateTime &date, const QDateTime &now, CountMode countMode, const Calendar &calendar);

// The units an event's display shows at `now`: its chosen units, or the dynamic ones.
TimeUnits displayedUnits(const Event &event, const QDateTime &now, const Calendar &calendar);

// The amount shown in `unit`'s badge; 0 for a unit the event's custom selection does not hold.
qint64 unitValue(const Event &event, TimeUnit unit, const QDateTime &now, const Calendar &calendar);

// Seconds between redraws of a display showing `units`: as often as its smallest unit changes, at
// most once a day.
double refreshInterval(TimeUnits units);

// Badges, or the started/completed notice of a count-down event that has reached its date. Add and
// edit forms (`isEditable`) always show badges.
TimeDisplayContent timeDisplayContent(const Event &event, const QDateTime &now, bool isEditable);

// How far the progress bar is filled, from 0 to 1.
double progressFraction(const Event &event, const QDateTime &now);
