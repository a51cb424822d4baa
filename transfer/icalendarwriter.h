#pragma once

#include "calendar.h"
#include "calendarorigin.h"
#include "event.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Writes events as one iCalendar file (through libical): each a VEVENT with its UID taken from its
// id, its start in the calendar's zone (TZID and a VTIMEZONE; UTC for a zone libical does not know),
// a VALARM for its reminder and the fields no calendar has kept in X-DAYSPARK-* properties.
// `now` stamps the file (DTSTAMP).
//
// An event with an origin in another calendar goes out in that calendar's form: its UID, an all-day
// event as its day (DTSTART;VALUE=DATE, the same day in every zone), a series with its first date,
// RRULE, EXDATE and RDATE.
QByteArray writeICalendar(const QList<Event> &events, const Calendar &calendar, const QDateTime &now,
    const QHash<QUuid, CalendarOrigin> &origins = {});
