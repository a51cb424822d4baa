#pragma once

#include "caldavtypes.h"
#include "syncoutcome.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The sync account as the settings section and the command line drive it: set it up, sync now, stop.
// Everything is asynchronous; what happened comes back as state and signals, never as a return value
// that would make the caller wait. An interface so that the settings' view model is tested without a
// server.
class SyncControl : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        // No account on this device.
        notSetUp,
        // Looking for the user's calendars, or creating ours.
        settingUp,
        // Several calendars could be ours: the user picks one of `calendarChoices()`.
        choosingCalendar,
        // An account, nothing running; `lastSync()` says when it last finished.
        idle,
        syncing,
        // The last run found no network or no server: it runs again when the network is back.
        offline,
        // The keyring has no password, or the server refused it: nothing runs until one is given.
        passwordNeeded,
        // The server refused or failed: `errorText()` says how; the scheduler tries again later.
        failed,
        // The server suddenly holds none of the synced events: nothing was deleted here, the user
        // chooses between uploading this device's events again and stopping.
        serverEmptied,
    };
    Q_ENUM(Status)

    using QObject::QObject;

    virtual Status status() const = 0;
    // The server address and user name of the account; empty when none.
    virtual QString serverUrl() const = 0;
    virtual QString userName() const = 0;
    // The calendar in use, by its name on the server; empty before one is chosen.
    virtual QString calendarName() const = 0;
    virtual std::optional<QDateTime> lastSync() const = 0;
    // Why the last setup or run failed, in words for the user; empty when it did not.
    virtual QString errorText() const = 0;
    // During a run: uploads and deletions done of those found waiting (0 of 0 while listing).
    virtual int progressDone() const = 0;
    virtual int progressTotal() const = 0;
    // While `choosingCalendar`: the candidates, in the server's order.
    virtual QList<CalendarInfo> calendarChoices() const = 0;
    // The server keeps none of our own properties (colours, units ...): worth saying once.
    virtual bool serverDropsProperties() const = 0;
    // The desktop has no keyring: the password is kept until the app quits, and asked for again after.
    virtual bool passwordKeptForSessionOnly() const { return false; }

    // Finds ours among the user's calendars or creates "Countdowns", stores the account and the password
    // (in the keyring, never in the clear), then runs a first sync. `setUpFinished` says how it ended.
    virtual void setUp(const QUrl &server, const QString &userName, const QString &password) = 0;
    // Answers `choosingCalendar`.
    virtual void chooseCalendar(const QUrl &calendar) = 0;
    // Answers `passwordNeeded`; kept in the keyring and used from now on.
    virtual void providePassword(const QString &password) = 0;
    // Runs now, whatever a back-off says; nothing when a run is going or there is no account.
    virtual void syncNow() = 0;
    // Answers `serverEmptied`: this device's events go up again as new ones.
    virtual void uploadAllAgain() = 0;
    // Removes the account, its password and the sync state; the events stay on this device.
    virtual void stopSyncing() = 0;

signals:
    // Any of the values above changed.
    void changed();
    // The end of `setUp` (and of `chooseCalendar` when it was asked for): `error` empty when the
    // account is stored.
    void setUpFinished(const QString &error);
    void syncFinished(const SyncOutcome &outcome);
};
