/*
 * Turns the TZIDs of one calendar file into instants. instant() resolves each distinct TZID once
 * through lookUp() and keeps the result, found or not, in m_cache. lookUp() tries, in order, the
 * file's own VTIMEZONE, a libical built-in zone for the trimmed id without the libical prefix, the
 * zone id ICU maps a Windows name to, and last a POSIX rule. A time is then converted by libical
 * for a zone, or by PosixTimeZone for a rule.
 */
#include "icalendarzones.h"

#include <libical/ical.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QRegularExpression>

namespace {
// The prefix libical-based programs put before zone ids.
constexpr QByteArrayView libicalPrefix("/freeassociation.sourceforge.net/");

// UTC aliases go straight to libical's UTC zone; any other id must pass isZoneIdShaped before
// libical is asked, and gets null otherwise.
icaltimezone *builtinZone(const QByteArray &id)
{
    if (id == "UTC" || id == "Etc/UTC" || id == "GMT" || id == "Z")
        return icaltimezone_get_utc_timezone();
    if (!ICalendarZones::isZoneIdShaped(id))
        return nullptr;
    return icaltimezone_get_builtin_timezone(id.constData());
}

// The zone database id ICU gives for a Windows zone name, as for the world region it stands for.
QByteArray zoneIdForWindowsName(const QByteArray &name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString id;
    icu::TimeZone::getIDForWindowsID(icu::UnicodeString::fromUTF8(name.toStdString()), nullptr, id, status);
    if (U_FAILURE(status) || id.isEmpty())
        return {};
    std::string utf8;
    id.toUTF8String(utf8);
    return QByteArray::fromStdString(utf8);
}
} // namespace

ICalendarZones::ICalendarZones(icalcomponent *vcalendar)
    : m_vcalendar(vcalendar)
{
}

bool ICalendarZones::isZoneIdShaped(const QByteArray &tzid)
{
    static const QRegularExpression shape(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_+-]{0,30}(/[A-Za-z0-9_+-]{1,30}){0,3}$"));
    // The length is checked as well, because the pattern alone allows four parts of up to 31
    // characters; Latin-1 keeps one character per byte, so any non-ASCII byte fails the match.
    return tzid.size() <= 64 && shape.match(QString::fromLatin1(tzid)).hasMatch();
}

ICalendarZones::Lookup ICalendarZones::lookUp(const QByteArray &tzid) const
{
    Lookup lookup;
    if (m_vcalendar) {
        if ((lookup.zone = icalcomponent_get_timezone(m_vcalendar, tzid.constData())))
            return lookup;
    }
    QByteArray id = tzid.trimmed();
    if (id.startsWith(libicalPrefix)) {
        id = id.mid(libicalPrefix.size());
        // Older versions named the zone below a "Tzfile/" folder.
        if (id.startsWith("Tzfile/"))
            id = id.mid(7);
    }
    if ((lookup.zone = builtinZone(id)))
        return lookup;
    // A name such as "W. Europe Standard Time" fails the shape check in builtinZone, so it only
    // becomes a zone here, and the mapped id is checked again.
    if (const QByteArray mapped = zoneIdForWindowsName(id); !mapped.isEmpty()) {
        if ((lookup.zone = builtinZone(mapped)))
            return lookup;
    }
    lookup.posix = PosixTimeZone::parse(id);
    return lookup;
}

std::optional<QDateTime> ICalendarZones::instant(const icaltimetype &wallClock, const QByteArray &tzid)
{
    // Misses are cached too, so an unknown TZID repeated over many events is looked up once.
    auto found = m_cache.constFind(tzid);
    if (found == m_cache.cend())
        found = m_cache.insert(tzid, lookUp(tzid));
    if (found->zone) {
        icaltimetype time = wallClock;
        // The zone is cleared so that libical reads the fields as wall-clock time in found->zone
        // alone.
        time.zone = nullptr;
        return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, found->zone), Qt::UTC);
    }
    if (found->posix)
        return found->posix->instant(QDate(wallClock.year, wallClock.month, wallClock.day),
            QTime(wallClock.hour, wallClock.minute, wallClock.second));
    return std::nullopt;
}
