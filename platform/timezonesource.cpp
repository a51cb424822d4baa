/*
 * Holds the zone id that a device calendar follows behind a mutex, and moves an atomic generation
 * on each real change. It also works out the system's zone from TZ, the localtime link,
 * /etc/timezone or ICU's detection, in that order. Readers poll generation() cheaply and take
 * snapshot() when they need the id and its generation together. setTimeZoneId is the one mutator,
 * and device() builds one shared source per process from systemZoneId().
 */
#include "timezonesource.h"

#include <QFile>
#include <QFileInfo>

#include <unicode/timezone.h>

namespace {

bool isKnownZone(const QByteArray &id)
{
    if (id.isEmpty())
        return false;
    // For an id it does not know, ICU hands back its unknown zone rather than null, so comparing
    // against getUnknown() is what rejects an id and lets the caller fall through to the next
    // source.
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
    return zone && *zone != icu::TimeZone::getUnknown();
}

QByteArray icuId(const icu::TimeZone &zone)
{
    icu::UnicodeString id;
    zone.getID(id);
    std::string utf8;
    id.toUTF8String(utf8);
    return QByteArray::fromStdString(utf8);
}

} // namespace

TimeZoneSource::TimeZoneSource(QByteArray zoneId)
    : m_zoneId(std::move(zoneId))
{
}

QByteArray TimeZoneSource::timeZoneId() const
{
    const std::lock_guard lock(m_mutex);
    return m_zoneId;
}

std::pair<QByteArray, quint64> TimeZoneSource::snapshot() const
{
    const std::lock_guard lock(m_mutex);
    return { m_zoneId, m_generation.load(std::memory_order_relaxed) };
}

bool TimeZoneSource::setTimeZoneId(const QByteArray &zoneId)
{
    const std::lock_guard lock(m_mutex);
    // An unchanged id leaves the generation alone, so calendars holding the source do not re-read
    // it.
    if (zoneId == m_zoneId)
        return false;
    m_zoneId = zoneId;
    // The increment happens under the mutex, so snapshot() always pairs an id with its own
    // generation; the release pairs with the acquire in generation().
    m_generation.fetch_add(1, std::memory_order_release);
    return true;
}

const std::shared_ptr<TimeZoneSource> &TimeZoneSource::device()
{
    // Initialised once, on first call, from the default localtime path; later changes reach it
    // only through setTimeZoneId.
    static const std::shared_ptr<TimeZoneSource> source = std::make_shared<TimeZoneSource>(systemZoneId());
    return source;
}

QByteArray TimeZoneSource::zoneIdFromPath(const QString &path)
{
    // Debian also ships the zones under posix/ and right/ (leap seconds); the id is what follows.
    static const QString marker = QStringLiteral("zoneinfo/");
    // "/usr/share/zoneinfo/right/Europe/Berlin" gives "right/Europe/Berlin" after the marker, and
    // then "Europe/Berlin" once the prefix is stripped.
    const qsizetype at = path.lastIndexOf(marker);
    if (at < 0)
        return {};
    QString id = path.mid(at + marker.size());
    for (const QLatin1String prefix : { QLatin1String("posix/"), QLatin1String("right/") }) {
        if (id.startsWith(prefix))
            id = id.mid(prefix.size());
    }
    return id.toUtf8();
}

QByteArray TimeZoneSource::systemZoneId(const QString &localtimePath)
{
    QByteArray tz = qgetenv("TZ");
    // TZ may carry a leading colon, as in ":Europe/Paris"; a TZ of just ":" is left empty and
    // counts as set but empty.
    if (tz.startsWith(':'))
        tz.remove(0, 1);
    if (qEnvironmentVariableIsSet("TZ") && tz.isEmpty())
        return QByteArrayLiteral("UTC"); // as the C library reads an empty TZ
    if (!tz.isEmpty()) {
        // TZ may be a whole zoneinfo path, so it is tried as a path first and then as a bare id.
        const QByteArray fromPath = zoneIdFromPath(QString::fromLocal8Bit(tz));
        if (isKnownZone(fromPath))
            return fromPath;
        if (isKnownZone(tz))
            return tz;
        // A POSIX rule such as "CET-1CEST": ICU reads those itself.
    } else {
        // The file is a link into the zoneinfo folder; timedated and tzdata both keep it so.
        const QByteArray linked = zoneIdFromPath(QFileInfo(localtimePath).symLinkTarget());
        if (isKnownZone(linked))
            return linked;
        QFile timezone(QStringLiteral("/etc/timezone"));
        if (timezone.open(QIODevice::ReadOnly)) {
            const QByteArray named = timezone.readAll().trimmed();
            if (isKnownZone(named))
                return named;
        }
    }
    // Reached for POSIX rule strings, unknown ids, or when neither the link nor /etc/timezone
    // names a zone; UTC is the last resort.
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    if (host && *host != icu::TimeZone::getUnknown())
        return icuId(*host);
    return QByteArrayLiteral("UTC");
}
