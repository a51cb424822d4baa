#pragma once

#include "calendar.h"
#include "calendarorigin.h"
#include "event.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One VEVENT of a calendar file, as it would be imported.
struct ICalendarEntry
{
    // Without the store's tags: `tagNames` (stored form, lower case) are matched or created on import.
    Event event;
    QStringList tagNames;
    // Empty when the entry can be added; otherwise why it is left out, for the preview.
    QString skipReason;
    // What the import changes about it ("Title shortened to 50 characters"), for the preview.
    QStringList notes;
    // LAST-MODIFIED as the file gives it: a later one than the stored event's makes an import update it.
    std::optional<QDateTime> modifiedInFile;
    // Written by Dayspark (X-DAYSPARK-* properties): every field comes from the file, not only what
    // other calendars know.
    bool ours = false;
    // Where it came from in its calendar, kept beside the event so that an export gives the calendar
    // its own event back (its UID, a day, a series). None for a single timed event of ours.
    std::optional<CalendarOrigin> origin;
    // Set by the import preview: the entry brings a stored event up to date instead of adding one.
    bool updatesStored = false;

    bool isSkipped() const { return !skipReason.isEmpty(); }
};

struct ICalendarReadResult
{
    QList<ICalendarEntry> entries;
    // Set when the file is no calendar at all or cannot be read; `entries` is then empty.
    QString error;
};

// Reads a calendar file (through libical) into events: the id comes from the UID (ours, or derived
// from another calendar's UID so that reading the same file again gives the same ids), the start in
// its zone (all-day events at the day's start in `calendar`'s zone, floating times in that zone too),
// a repeating event's next date from `now`, the reminder from X-DAYSPARK-REMINDER or the first VALARM,
// and the emoji, colour and the rest from the X-DAYSPARK-* properties or their defaults. Titles and
// emoji are brought to what the edit form accepts; components that are no events are listed as
// skipped. A file beyond the reader's bounds (size, line length, components, zone rules) is refused.
//
// Pure, and safe to run off the main thread with a calendar of a fixed zone. `progress`, if given, is
// called after each component with the number read and the total.
ICalendarReadResult readICalendar(const QByteArray &text, const Calendar &calendar, const QDateTime &now,
    const std::function<void(int done, int total)> &progress = {});

// The emoji an event gets when the file names none.
inline constexpr const char16_t *defaultImportEmoji = u"\U0001F4C5";
