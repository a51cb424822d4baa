#pragma once

#include "calendarandbackupviewmodel.h"
#include "commandlinerequests.h"
#include "startatloginviewmodel.h"
#include "timesource.h"

class AppServices;

// What the screens stand on beyond the app's services, built from them by the program's root before
// QML starts: the time source of every time display, the requests of the command line and the
// switch that starts the widgets at login, and the calendar and backup transfers of the settings.
class ScreenServices
{
public:
    explicit ScreenServices(AppServices &services);

    TimeSource &timeSource() { return m_timeSource; }
    CommandLineRequests &commandLineRequests() { return m_commandLineRequests; }
    StartAtLoginViewModel &startAtLogin() { return m_startAtLogin; }
    CalendarAndBackupViewModel &calendarAndBackup() { return m_calendarAndBackup; }

    // Hands the instances to QML's singletons; after AppServices::exposeToQml().
    void exposeToQml();

private:
    TimeSource m_timeSource;
    CommandLineRequests m_commandLineRequests { nullptr };
    StartAtLoginViewModel m_startAtLogin;
    CalendarAndBackupViewModel m_calendarAndBackup;
};
