#pragma once

#include "calendar.h"
#include "synccontrol.h"
#include "syncstate.h"

#include <QPointer>

#include <functional>
#include <memory>

class CalDavClient;
class Clock;
class SecretStore;
class SingleShotTimer;
class SyncEngine;
class SyncScheduler;
class SyncStateRepository;
class Transport;

// The account this device syncs with, as the settings and the command line drive it: its connection
// (transport, client, engine) and its scheduler exist while there is an account and a password; the
// password lives in the keyring, or for this session only where there is none.
class SyncService final : public SyncControl
{
    Q_OBJECT
public:
    // The connection to a server for one user: the network in the app, a counting one in tests.
    using TransportFactory = std::function<std::unique_ptr<Transport>(
        const QUrl &server, const QString &user, const QString &password)>;
    using TimerFactory = std::function<SingleShotTimer *()>;

    struct Options
    {
        // None: the network.
        TransportFactory transport;
        // None: the event loop's timer.
        TimerFactory timer;
        // Whether a first sync follows a setup at once (the command line leaves it to --sync).
        bool syncAfterSetUp = true;
    };

    SyncService(SyncStateRepository &state, SecretStore &secrets, const Calendar &calendar,
        const Clock &clock, QObject *parent = nullptr);
    SyncService(SyncStateRepository &state, SecretStore &secrets, const Calendar &calendar,
        const Clock &clock, Options options, QObject *parent = nullptr);
    ~SyncService() override;

    // The keyring's entry for an account.
    static QString secretKey(const QString &serverUrl, const QString &userName);

    // Reads the stored account and its password (from the keyring, unless `password` is given for this
    // session), then syncs as the app starts. Nothing runs before this is called.
    void start(const std::optional<QString> &password = std::nullopt);
    // Something changed here: a sync soon, when anything waits to go up (a sync's own writes leave
    // nothing waiting, so they start no sync of their own).
    void localChange();
    // Syncs when the network comes back, where the system tells.
    void followNetwork();
    // Uses `password` for this session without keeping it.
    void usePassword(const QString &password);
    // Gives up a setup waiting for a choice of calendar; nothing is stored.
    void cancelSetUp();

    bool isRunning() const;
    // Whether the password is kept only until the app quits: the desktop has no keyring.
    bool passwordKeptForSessionOnly() const override { return m_sessionOnly; }
    SyncScheduler *scheduler() const { return m_scheduler.get(); }

    Status status() const override { return m_status; }
    QString serverUrl() const override;
    QString userName() const override;
    QString calendarName() const override;
    std::optional<QDateTime> lastSync() const override;
    QString errorText() const override { return m_errorText; }
    int progressDone() const override { return m_progressDone; }
    int progressTotal() const override { return m_progressTotal; }
    QList<CalendarInfo> calendarChoices() const override { return m_choices; }
    bool serverDropsProperties() const override;

    void setUp(const QUrl &server, const QString &userName, const QString &password) override;
    void chooseCalendar(const QUrl &calendar) override;
    void providePassword(const QString &password) override;
    void syncNow() override;
    void uploadAllAgain() override;
    void stopSyncing() override;

signals:
    // A run is about to change the store: what the screens show is to be compared after it.
    void runStarting();
    // The keyring took the password, or (`inKeyring` false) it is kept for this session only.
    void passwordStored(bool inKeyring);
    // The keyring no longer holds the password of the account that was stopped.
    void passwordRemoved();

private:
    struct Connection;
    struct SetUp;

    void loadAccount();
    void buildScheduler();
    void connectWith(const QString &password);
    void tearDown();
    bool startRun();
    void runFinished(const SyncOutcome &outcome);
    void discovered(const Discovery &discovery);
    void calendarChosen(const CalendarInfo &calendar);
    void setUpFailed(const SyncError &error);
    void keepPassword(const QString &password);
    void setStatus(Status status, const QString &errorText = {});
    std::unique_ptr<Transport> makeTransport(
        const QUrl &server, const QString &user, const QString &password);

    SyncStateRepository &m_state;
    SecretStore &m_secrets;
    Calendar m_calendar;
    const Clock &m_clock;
    Options m_options;
    std::optional<SyncAccount> m_account;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<SyncScheduler> m_scheduler;
    std::unique_ptr<SetUp> m_setUp;
    Status m_status = Status::notSetUp;
    QString m_errorText;
    int m_progressDone = 0;
    int m_progressTotal = 0;
    QList<CalendarInfo> m_choices;
    bool m_sessionOnly = false;
    bool m_followsNetwork = false;
};
