/*
 * Builds the folders, zone and calendar for one run of the app. system() uses the user's standard
 * data and config locations and the app group's container, falls back to the data folder when
 * there is none, and switches the desktop integrations on. inFolder() puts every folder under one
 * root with a zone source of its own and leaves the integrations off. The path accessors join
 * fixed file names onto those folders.
 */
#include "appenvironment.h"

#include "appgroup.h"
#include "autostart.h"
#include "coredatastack.h"
#include "timezonesource.h"

#include <QDir>
#include <QStandardPaths>

AppEnvironment AppEnvironment::system()
{
    AppEnvironment environment;
    environment.dataPath = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                               .filePath(QStringLiteral("dayspark"));
    environment.configPath = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                 .filePath(QStringLiteral("dayspark"));
    environment.autostartPath = Autostart::userFolder();
    // The data folder is created first, since it may become the shared container just below.
    QDir().mkpath(environment.dataPath);
    environment.sharedContainerPath
        = AppGroup::containerPath(QLatin1String(AppGroup::identifier)).value_or(environment.dataPath);
    environment.timeZone = TimeZoneSource::device();
    // The calendar is built over the same zone source, so a zone change reaches both.
    environment.calendar = Calendar(environment.timeZone);
    environment.watchSystemTimeZone = true;
    environment.desktopNotifications = true;
    environment.desktopColorScheme = true;
    environment.feedbackHaptics = true;
    return environment;
}

AppEnvironment AppEnvironment::inFolder(const QString &folder, const Clock *clock, const QByteArray &zoneId)
{
    const QDir root(folder);
    AppEnvironment environment;
    environment.dataPath = root.filePath(QStringLiteral("data"));
    environment.configPath = root.filePath(QStringLiteral("config"));
    environment.sharedContainerPath = root.filePath(QStringLiteral("shared"));
    environment.autostartPath = root.filePath(QStringLiteral("autostart"));
    // Only these three are created; the autostart folder is left to whoever writes into it.
    for (const QString &path :
        { environment.dataPath, environment.configPath, environment.sharedContainerPath })
        QDir().mkpath(path);
    environment.clock = clock;
    environment.timeZone = std::make_shared<TimeZoneSource>(zoneId);
    environment.calendar = Calendar(environment.timeZone);
    return environment;
}

QString AppEnvironment::storePath() const
{
    return QDir(sharedContainerPath).filePath(QLatin1String(CoreDataStack::storeFileName));
}

QString AppEnvironment::standardSuitePath() const
{
    return QDir(configPath).filePath(QLatin1String(standardSuiteFileName));
}

QString AppEnvironment::groupSuitePath() const
{
    return QDir(sharedContainerPath).filePath(QLatin1String(groupSuiteFileName));
}
