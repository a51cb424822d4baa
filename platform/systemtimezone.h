#pragma once

#include "calendar.h"
#include "timezonesource.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QFileSystemWatcher;

// The device's time zone as it changes while the program runs. It writes the zone into a
// TimeZoneSource, which every device Calendar reads, and tells its listeners.
//
// The change comes from the system (the zone file being replaced, or the time-date service announcing
// a new zone on the system bus) once watchSystem() was called, or from setTimeZoneId() in tests. While
// the process is pinned to a zone by TZ, the system's changes do not move it.
//
// Main thread only; the source it writes may be read from anywhere.
class SystemTimeZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray timeZoneId READ timeZoneId NOTIFY timeZoneChanged)

public:
    static constexpr const char *timedateService = "org.freedesktop.timedate1";
    static constexpr const char *timedatePath = "/org/freedesktop/timedate1";

    // Over the process's device zone unless given a source of its own.
    explicit SystemTimeZone(
        std::shared_ptr<TimeZoneSource> source = TimeZoneSource::device(), QObject *parent = nullptr);
    ~SystemTimeZone() override;

    QByteArray timeZoneId() const { return m_source->timeZoneId(); }
    const std::shared_ptr<TimeZoneSource> &source() const { return m_source; }
    // A calendar that follows this zone.
    Calendar calendar() const { return Calendar(m_source); }

    // Starts following the system: `localtimePath` is the zone file (a link into the zoneinfo folder),
    // watched together with its folder, as the file is replaced rather than written; `bus` carries
    // the time-date service's announcements (nothing is heard from a bus that is not connected).
    void watchSystem(const QString &localtimePath = QStringLiteral("/etc/localtime"),
        const QDBusConnection &bus = QDBusConnection::systemBus());
    bool isWatchingFile() const { return m_watcher != nullptr; }

public slots:
    // Moves the zone; listeners hear of it only when it is a different zone. Also makes it ICU's
    // default zone when this is the device's zone, for formatters that use the default.
    void setTimeZoneId(const QByteArray &zoneId);
    // Reads the system's zone again.
    void refresh();

signals:
    void timeZoneChanged(const QByteArray &zoneId);

private slots:
    void onTimedatePropertiesChanged(
        const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated);

private:
    void watchFile();

    std::shared_ptr<TimeZoneSource> m_source;
    QString m_localtimePath;
    QFileSystemWatcher *m_watcher = nullptr;
    QDBusConnection m_bus { QString() };
    bool m_listeningOnBus = false;
};
