#pragma once

#include <QString>
#include <QStringList>

// Where an event imported from another calendar came from, kept beside the event so that an export
// gives that calendar its own event back: the same UID, a day rather than an instant, the same series.
// Times are written as iCalendar values free of any zone: "19850412" for a day,
// "20260105T080000Z" for an instant.
struct CalendarOrigin
{
    // The UID the calendar gave the event.
    QString uid;
    // The start was a day (DTSTART;VALUE=DATE), not a time.
    bool allDay = false;
    // The day of an all-day event, or the first date of a series; empty for a single timed event.
    QString start;
    // The series' rule as written ("FREQ=YEARLY"); empty when the event does not repeat.
    QString rrule;
    // Dates left out of or added to the series, in the form of `start`.
    QStringList exdates;
    QStringList rdates;

    bool repeats() const { return !rrule.isEmpty() || !rdates.isEmpty(); }

    friend bool operator==(const CalendarOrigin &, const CalendarOrigin &) = default;
};
