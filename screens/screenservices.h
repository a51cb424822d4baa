#pragma once

#include "calendarandbackupviewmodel.h"
#include "commandlinerequests.h"
#include "eventconflicts.h"
#include "startatloginviewmodel.h"
#include "syncsettingsviewmodel.h"
#include "timesource.h"

#include <memory>

class AppServices;
class KeychainSecretStore;
class SyncControl;
class SyncFollowUp;
class SyncService;
class SyncStateRepository;

// What the screens stand on beyond the app's services, built from them by the program's root before
// QML starts: the time source of every time display, the requests of the command line and the
// switch that starts the widgets at login, the settings' calendar and backup transfers and sync
// section, the sync with the user's calendar server, and the values of events that lost a merge with
// another device.
class ScreenServices
{
public:
    explicit ScreenServices(AppServices &services);
    ~ScreenServices();

    TimeSource &timeSource() { return m_timeSource; }
    CommandLineRequests &commandLineRequests() { return m_commandLineRequests; }
    StartAtLoginViewModel &startAtLogin() { return m_startAtLogin; }
    CalendarAndBackupViewModel &calendarAndBackup() { return m_calendarAndBackup; }
    // Built on first use, over the loaded store: the account, its password in the keyring, the
    // scheduler. Every change of the events is heard, and what a sync receives is followed as they are.
    SyncService &syncService();
    SyncControl &syncControl();
    // The app is up: syncs now if there is an account, then as the scheduler decides.
    void startSync();
    EventConflicts &eventConflicts() { return m_eventConflicts; }
    // Shows no account until the sync service is built, which hands itself over.
    SyncSettingsViewModel &syncSettings() { return m_syncSettings; }

    // Hands the instances to QML's singletons; after AppServices::exposeToQml().
    void exposeToQml();

private:
    TimeSource m_timeSource;
    CommandLineRequests m_commandLineRequests { nullptr };
    StartAtLoginViewModel m_startAtLogin;
    CalendarAndBackupViewModel m_calendarAndBackup;
    AppServices &m_services;
    std::unique_ptr<SyncStateRepository> m_syncState;
    std::unique_ptr<KeychainSecretStore> m_secrets;
    std::unique_ptr<SyncFollowUp> m_syncFollowUp;
    std::unique_ptr<SyncService> m_syncService;
    EventConflicts m_eventConflicts;
    SyncSettingsViewModel m_syncSettings;
};
