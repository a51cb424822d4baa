#include "screenservices.h"

#include "appservices.h"
#include "qmlinstance.h"

#include <QCoreApplication>

ScreenServices::ScreenServices(AppServices &services)
    : m_timeSource(services.clock(), services.calendar(), services.ticker())
    , m_startAtLogin(Autostart(StartAtLoginViewModel::dialfaceEntry(QCoreApplication::applicationDirPath()),
          services.environment().autostartPath))
    , m_calendarAndBackup(services)
{
}

void ScreenServices::exposeToQml()
{
    QmlInstance<TimeSource>::set(&m_timeSource);
    QmlInstance<CommandLineRequests>::set(&m_commandLineRequests);
    QmlInstance<StartAtLoginViewModel>::set(&m_startAtLogin);
    QmlInstance<CalendarAndBackupViewModel>::set(&m_calendarAndBackup);
}
