#pragma once

#include "calendarandbackupviewmodel.h"
#include "commandlinerequests.h"
#include "eventconflicts.h"
#include "startatloginviewmodel.h"
#include "syncsettingsviewmodel.h"
#include "timesource.h"

class AppServices;

// What the screens stand on beyond the app's services, built from them by the program's root before
// QML starts: the time source of every time display, the requests of the command line and the
// switch that starts the widgets at login, and the settings' calendar and backup transfers and sync
// section, and the values of events that lost a merge with another device.
class ScreenServices
{
public:
    explicit ScreenServices(AppServices &services);

    TimeSource &timeSource() { return m_timeSource; }
    CommandLineRequests &commandLineRequests() { return m_commandLineRequests; }
    StartAtLoginViewModel &startAtLogin() { return m_startAtLogin; }
    CalendarAndBackupViewModel &calendarAndBackup() { return m_calendarAndBackup; }
    EventConflicts &eventConflicts() { return m_eventConflicts; }
    // Shows no account until the root hands it the account service: syncSettings().setSyncControl().
    SyncSettingsViewModel &syncSettings() { return m_syncSettings; }

    // Hands the instances to QML's singletons; after AppServices::exposeToQml().
    void exposeToQml();

private:
    TimeSource m_timeSource;
    CommandLineRequests m_commandLineRequests { nullptr };
    StartAtLoginViewModel m_startAtLogin;
    CalendarAndBackupViewModel m_calendarAndBackup;
    EventConflicts m_eventConflicts;
    SyncSettingsViewModel m_syncSettings;
};
