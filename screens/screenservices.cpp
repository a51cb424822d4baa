#include "screenservices.h"

#include "appservices.h"
#include "qmlinstance.h"

#include <QCoreApplication>

ScreenServices::ScreenServices(const AppServices &services)
    : m_timeSource(services.clock(), services.calendar(), services.ticker())
    , m_startAtLogin(Autostart(StartAtLoginViewModel::dialfaceEntry(QCoreApplication::applicationDirPath()),
          services.environment().autostartPath))
{
}

void ScreenServices::exposeToQml()
{
    QmlInstance<TimeSource>::set(&m_timeSource);
    QmlInstance<CommandLineRequests>::set(&m_commandLineRequests);
    QmlInstance<StartAtLoginViewModel>::set(&m_startAtLogin);
}
