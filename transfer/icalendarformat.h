#pragma once

#include <QLatin1StringView>

// The names our own calendar files use beside the standard properties, so that an event exported
// and imported again comes back with everything a calendar has no property for. Every value we write
// is free of commas, semicolons and backslashes, so that a server that splits X- values at a comma
// (as vobject-based ones do) has nothing to cut.
namespace ICalendarFormat {
inline constexpr QLatin1StringView uidDomain("@dayspark.app");
inline constexpr QLatin1StringView productId("-//Dayspark//Dayspark//EN");
inline constexpr const char *emoji = "X-DAYSPARK-EMOJI";
inline constexpr const char *color = "X-DAYSPARK-COLOR";
inline constexpr const char *countMode = "X-DAYSPARK-COUNT-MODE";
// "dynamic", or "custom" followed by the units' stored names ("custom Days Minutes"); files of
// earlier versions hold the stored JSON form.
inline constexpr const char *units = "X-DAYSPARK-UNITS";
inline constexpr const char *reminder = "X-DAYSPARK-REMINDER";
inline constexpr const char *archived = "X-DAYSPARK-ARCHIVED";
// One stored tag name per property.
inline constexpr const char *tag = "X-DAYSPARK-TAG";
// Stored tag names, comma-separated: what earlier versions wrote; still read.
inline constexpr const char *tags = "X-DAYSPARK-TAGS";
// Instants with milliseconds, which the standard date-times cannot hold.
inline constexpr const char *date = "X-DAYSPARK-DATE";
inline constexpr const char *saved = "X-DAYSPARK-SAVED";
inline constexpr const char *modified = "X-DAYSPARK-MODIFIED";

// What a file may ask of the reader before it is refused as a whole: beyond these it is damaged or
// made to stall the app, never a calendar a person keeps.
inline constexpr qsizetype maxFileBytes = 64 * 1024 * 1024;
inline constexpr qsizetype maxLineBytes = 4 * 1024 * 1024;
inline constexpr int maxComponents = 50000;
// Observances (STANDARD, DAYLIGHT) of one VTIMEZONE; real zones have a few dozen at most.
inline constexpr int maxObservances = 400;
// Steps a recurrence may take to find its next date from now.
inline constexpr int maxRecurrenceSteps = 20000;
} // namespace ICalendarFormat
