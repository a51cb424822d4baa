#pragma once

#include "posixtimezone.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

struct icaltimetype;
typedef struct icalcomponent_impl icalcomponent;
typedef struct _icaltimezone icaltimezone;

// The zones a calendar file names in its TZIDs, looked up once each: the file's own VTIMEZONE, then
// a zone id of the zone database (only ids of its shape: a TZID is never used as a path), then a
// Windows zone name mapped by ICU ("W. Europe Standard Time"), then a POSIX TZ rule. What stays
// unknown is reported, never guessed.
class ICalendarZones
{
public:
    explicit ICalendarZones(icalcomponent *vcalendar);

    // The instant of a wall-clock time in the zone `tzid`; nothing when the zone is unknown.
    std::optional<QDateTime> instant(const icaltimetype &wallClock, const QByteArray &tzid);

    // Whether `tzid` looks like an id of the zone database ("Europe/Berlin", "Etc/GMT+5", "UTC"):
    // letters, digits, '_', '+' and '-' in at most four parts, no dots, no leading '/'.
    static bool isZoneIdShaped(const QByteArray &tzid);

private:
    struct Lookup
    {
        icaltimezone *zone = nullptr; // owned by the file or by libical
        std::optional<PosixTimeZone> posix;
    };
    Lookup lookUp(const QByteArray &tzid) const;

    icalcomponent *m_vcalendar;
    QHash<QByteArray, Lookup> m_cache;
};
