#include "systemtimezone.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>

#include <unicode/timezone.h>

Q_LOGGING_CATEGORY(lcSystemTimeZone, "dayspark.platform.timezone")

SystemTimeZone::SystemTimeZone(std::shared_ptr<TimeZoneSource> source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
    Q_ASSERT(m_source);
}

SystemTimeZone::~SystemTimeZone()
{
    if (m_listeningOnBus)
        m_bus.disconnect(QLatin1String(timedateService), QLatin1String(timedatePath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
            SLOT(onTimedatePropertiesChanged(QString, QVariantMap, QStringList)));
}

void SystemTimeZone::watchSystem(const QString &localtimePath, const QDBusConnection &bus)
{
    m_localtimePath = localtimePath;
    watchFile();
    if (!m_listeningOnBus && bus.isConnected()) {
        m_bus = bus;
        m_listeningOnBus = m_bus.connect(QLatin1String(timedateService), QLatin1String(timedatePath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
            SLOT(onTimedatePropertiesChanged(QString, QVariantMap, QStringList)));
        // The file is still watched; only a zone set through the time-date service is seen late.
        if (!m_listeningOnBus)
            qCWarning(lcSystemTimeZone) << "cannot subscribe to the time-date service's changes";
    }
    refresh(); // whatever changed before the watch began
}

void SystemTimeZone::watchFile()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        // A replaced link is a change of the folder; a link written in place is one of the file.
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SystemTimeZone::refresh);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SystemTimeZone::refresh);
    }
    const QString folder = QFileInfo(m_localtimePath).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    // The watch on the file ends when the file is replaced; it is taken up again on every refresh.
    if (!m_watcher->files().contains(m_localtimePath) && QFileInfo::exists(m_localtimePath))
        m_watcher->addPath(m_localtimePath);
}

void SystemTimeZone::setTimeZoneId(const QByteArray &zoneId)
{
    if (zoneId.isEmpty() || !m_source->setTimeZoneId(zoneId))
        return;
    if (m_source == TimeZoneSource::device())
        icu::TimeZone::adoptDefault(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    emit timeZoneChanged(zoneId);
}

void SystemTimeZone::refresh()
{
    if (m_localtimePath.isEmpty())
        return; // not watching the system: the zone is what it was set to
    watchFile();
    setTimeZoneId(TimeZoneSource::systemZoneId(m_localtimePath));
}

void SystemTimeZone::onTimedatePropertiesChanged(
    const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated)
{
    if (interfaceName != QLatin1String(timedateService))
        return;
    const QString zone = changed.value(QStringLiteral("Timezone")).toString();
    if (!zone.isEmpty() && !qEnvironmentVariableIsSet("TZ"))
        setTimeZoneId(zone.toUtf8());
    else if (changed.contains(QStringLiteral("Timezone")) || invalidated.contains(QStringLiteral("Timezone")))
        refresh();
}
