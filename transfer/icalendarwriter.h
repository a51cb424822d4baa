#pragma once

#include "calendar.h"
#include "event.h"

#include <QByteArray>
#include <QList>

// Writes events as one iCalendar file (through libical): each a VEVENT with its UID taken from its
// id, its start in the calendar's zone (TZID and a VTIMEZONE; UTC for a zone libical does not know),
// a VALARM for its reminder and the fields no calendar has kept in X-DAYSPARK-* properties.
// `now` stamps the file (DTSTAMP).
QByteArray writeICalendar(const QList<Event> &events, const Calendar &calendar, const QDateTime &now);
