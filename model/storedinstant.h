#pragma once

#include <QDateTime>

// The instants the store takes for an event's date and its saved and modified times: years 1600 to
// 2999 in UTC. Every copy of the app writes them back (backups keep four-digit years), every calendar
// program reads them the same way (no dates before the Gregorian reform, when calendars disagree), and
// a countdown over that span is still meaningful. Anything outside comes from a damaged or hostile
// file, never from a person.
namespace StoredInstant {
inline QDateTime earliest()
{
    return QDateTime(QDate(1600, 1, 1), QTime(0, 0), Qt::UTC);
}
inline QDateTime latest()
{
    return QDateTime(QDate(2999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}
// The whole second an instant lies in, also before 1970 (where QDateTime::toSecsSinceEpoch rounds
// towards 1970, a second late): what a calendar file's date-time without fractions says of it.
inline qint64 wholeSeconds(const QDateTime &instant)
{
    const qint64 ms = instant.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
inline bool isStorable(const QDateTime &instant)
{
    return instant.isValid() && instant >= earliest() && instant <= latest();
}
} // namespace StoredInstant
