#pragma once

#include "calendar.h"
#include "calendarorigin.h"
#include "event.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

// The text to upload for `event` over `base`, the server's copy both sides last agreed on: the
// properties we write (as `writeICalendar` writes them) replace their earlier values, and everything
// else stays as the server had it, so that what other programs added survives our upload: a
// DESCRIPTION, their own X- properties, their time zones, the UID they gave the event. Alarms stay
// too while the reminder they stand for is unchanged; a new reminder brings our alarm instead.
//
// Without a base, or with one that holds no event to patch, the event is written whole.
QByteArray patchICalendar(const QByteArray &base, const Event &event, const Calendar &calendar,
    const QDateTime &now, const std::optional<CalendarOrigin> &origin = std::nullopt);
