#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// The zone a device calendar follows: an IANA id and a generation that moves each time the id changes,
// so that every calendar holding the source notices a change with one atomic read and re-reads the id
// only then.
//
// Safe to read from any thread. SystemTimeZone is its writer: it also tells the listeners.
class TimeZoneSource
{
public:
    explicit TimeZoneSource(QByteArray zoneId);
    TimeZoneSource(const TimeZoneSource &) = delete;
    TimeZoneSource &operator=(const TimeZoneSource &) = delete;

    QByteArray timeZoneId() const;
    quint64 generation() const noexcept { return m_generation.load(std::memory_order_acquire); }
    // The id together with the generation it belongs to.
    std::pair<QByteArray, quint64> snapshot() const;
    // False when the zone is already this one.
    bool setTimeZoneId(const QByteArray &zoneId);

    // The process's device zone, taken from the system when first asked for. Calendar() follows it.
    static const std::shared_ptr<TimeZoneSource> &device();

    // The zone the system is set to: TZ when it is set (the process was pinned to a zone), else the
    // zoneinfo file that `localtimePath` links to, else Debian's /etc/timezone, else what ICU detects.
    static QByteArray systemZoneId(const QString &localtimePath = QStringLiteral("/etc/localtime"));
    // The IANA id in a zoneinfo path ("/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin"); empty
    // when the path is not inside a zoneinfo folder.
    static QByteArray zoneIdFromPath(const QString &path);

private:
    mutable std::mutex m_mutex;
    QByteArray m_zoneId;
    std::atomic<quint64> m_generation { 1 };
};
