#pragma once

#include <QLatin1StringView>

// The names our own calendar files use beside the standard properties, so that an event exported
// and imported again comes back with everything a calendar has no property for.
namespace ICalendarFormat {
inline constexpr QLatin1StringView uidDomain("@dayspark.app");
inline constexpr QLatin1StringView productId("-//Dayspark//Dayspark//EN");
inline constexpr const char *emoji = "X-DAYSPARK-EMOJI";
inline constexpr const char *color = "X-DAYSPARK-COLOR";
inline constexpr const char *countMode = "X-DAYSPARK-COUNT-MODE";
// The time display mode in its stored JSON form.
inline constexpr const char *units = "X-DAYSPARK-UNITS";
inline constexpr const char *reminder = "X-DAYSPARK-REMINDER";
inline constexpr const char *archived = "X-DAYSPARK-ARCHIVED";
// Stored tag names, comma-separated.
inline constexpr const char *tags = "X-DAYSPARK-TAGS";
// Instants with milliseconds, which the standard date-times cannot hold.
inline constexpr const char *date = "X-DAYSPARK-DATE";
inline constexpr const char *saved = "X-DAYSPARK-SAVED";
inline constexpr const char *modified = "X-DAYSPARK-MODIFIED";
} // namespace ICalendarFormat
