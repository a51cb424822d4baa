#pragma once

#include "calendar.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates written as a locale writes them (ICU's date styles and skeletons), in a calendar's zone, so a
// written date follows the zone as the calendar does. The C locale writes as American English does.
enum class DateStyle {
    longDate, // "March 5, 2026"
    mediumDate, // "Mar 5, 2026"
    mediumDateTime, // "Mar 5, 2026 at 2:30 PM" (the locale decides the joint and the clock)
    shortTime, // "2:30 PM" (the locale decides the clock)
};

// Empty for an invalid date.
QString formatDate(const QDateTime &date, DateStyle style, const Calendar &calendar, const QLocale &locale);
// The locale's best pattern for `skeleton` ("MMM" gives "Mar", "d" gives "5").
QString formatDateSkeleton(
    const QDateTime &date, const char *skeleton, const Calendar &calendar, const QLocale &locale);
