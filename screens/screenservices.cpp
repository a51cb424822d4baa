#include "screenservices.h"

#include "appservices.h"
#include "qmlinstance.h"

#include <QCoreApplication>

ScreenServices::ScreenServices(AppServices &services)
    : m_timeSource(services.clock(), services.calendar(), services.ticker())
    , m_startAtLogin(Autostart(StartAtLoginViewModel::dialfaceEntry(QCoreApplication::applicationDirPath()),
          services.environment().autostartPath))
    , m_calendarAndBackup(services)
    , m_eventConflicts(services.coreDataStack(), services.clock())
    , m_syncSettings(nullptr, services.clock(), services.ticker())
{
}

void ScreenServices::exposeToQml()
{
    QmlInstance<TimeSource>::set(&m_timeSource);
    QmlInstance<CommandLineRequests>::set(&m_commandLineRequests);
    QmlInstance<StartAtLoginViewModel>::set(&m_startAtLogin);
    QmlInstance<CalendarAndBackupViewModel>::set(&m_calendarAndBackup);
    QmlInstance<EventConflicts>::set(&m_eventConflicts);
    QmlInstance<SyncSettingsViewModel>::set(&m_syncSettings);
}
