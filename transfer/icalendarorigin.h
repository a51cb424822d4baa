#pragma once

#include "calendarorigin.h"

#include <libical/ical.h>

#include <QDateTime>
#include <QString>

#include <optional>

// The iCalendar values a `CalendarOrigin` holds, read from and written to libical's types, and the
// checks every origin passes before it is stored (from a calendar file or a backup).
namespace ICalendarOrigin {
// Longest rule, UID and count of extra dates kept: far beyond any calendar's, short of a damaged file.
inline constexpr qsizetype maxTextLength = 1024;
inline constexpr qsizetype maxDates = 1000;

// "19850412" for a day, "20260105T080000Z" for an instant.
QString dayValue(int year, int month, int day);
QString instantValue(const QDateTime &instant);
// The value as libical's date (is_date) or UTC date-time; none when it is no real day or time of
// the store's years, or of the other form than `allDay` asks.
std::optional<icaltimetype> timeOf(const QString &value, bool allDay);
// Null when `origin` may be stored; otherwise the name of its first field that may not ("uid",
// "start", "rrule", "exdates", "rdates"), for the backup's error that names it.
const char *invalidField(const CalendarOrigin &origin);
} // namespace ICalendarOrigin
