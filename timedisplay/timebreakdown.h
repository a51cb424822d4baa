#pragma once

#include "options.h"

#include <QtGlobal>

// The time between now and an event in every unit at once, each amount absolute (never negative):
// how far the event is, not in which direction.
struct TimeBreakdown
{
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    constexpr qint64 value(TimeUnit unit) const
    {
        switch (unit) {
        case TimeUnit::years:
            return years;
        case TimeUnit::months:
            return months;
        case TimeUnit::days:
            return days;
        case TimeUnit::hours:
            return hours;
        case TimeUnit::minutes:
            return minutes;
        case TimeUnit::seconds:
            return seconds;
        }
        return 0;
    }

    friend constexpr bool operator==(const TimeBreakdown &, const TimeBreakdown &) = default;
};
