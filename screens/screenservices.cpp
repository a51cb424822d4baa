#include "screenservices.h"

#include "appservices.h"
#include "qmlinstance.h"

ScreenServices::ScreenServices(const AppServices &services)
    : m_timeSource(services.clock(), services.calendar(), services.ticker())
{
}

void ScreenServices::exposeToQml()
{
    QmlInstance<TimeSource>::set(&m_timeSource);
}
