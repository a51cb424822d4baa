/*
 * Drives one CalDAV account. It loads the account from the sync state store, takes the password
 * from the keyring or from the caller, and builds a connection (transport, client, engine) and a
 * scheduler whose start callback runs the engine. Engine results come back through runFinished,
 * which turns them into a status before the scheduler hears them. Setup is a separate path held in
 * m_setUp: discovery, then a calendar found, chosen, created or marked, then the account is stored
 * and the connection rebuilt with the new password. setStatus makes each status change, and each
 * emits changed.
 */
#include "syncservice.h"

#include "caldavclient.h"
#include "clock.h"
#include "errors.h"
#include "networktransport.h"
#include "secretstore.h"
#include "singleshottimer.h"
#include "syncengine.h"
#include "syncscheduler.h"
#include "syncstaterepository.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSync)

struct SyncService::Connection
{
    // Each member is built from the one above it, and members are destroyed in reverse order, so
    // the engine goes before the client and the client before the transport.
    std::unique_ptr<Transport> transport;
    std::unique_ptr<CalDavClient> client;
    std::unique_ptr<SyncEngine> engine;
};

// A setup under way: its own connection until the account is stored.
struct SyncService::SetUp
{
    // Kept until calendarChosen stores the account and connects with this password.
    QUrl server;
    QString userName;
    QString password;
    std::unique_ptr<Transport> transport;
    std::unique_ptr<CalDavClient> client;
    // Its principal URL goes into the stored account.
    Discovery discovery;
};

SyncService::SyncService(SyncStateRepository &state, SecretStore &secrets, const Calendar &calendar,
    const Clock &clock, QObject *parent)
    : SyncService(state, secrets, calendar, clock, Options {}, parent)
{
}

SyncService::SyncService(SyncStateRepository &state, SecretStore &secrets, const Calendar &calendar,
    const Clock &clock, Options options, QObject *parent)
    : SyncControl(parent)
    , m_state(state)
    , m_secrets(secrets)
    , m_calendar(calendar)
    , m_clock(clock)
    , m_options(std::move(options))
{
}

SyncService::~SyncService()
{
    // The engine reports to the scheduler: it goes first.
    m_connection.reset();
    m_scheduler.reset();
}

// The same key is used to read, write and remove the password, so a user "u" on server "S" is
// always looked up as "u@S".
QString SyncService::secretKey(const QString &serverUrl, const QString &userName)
{
    return userName + u'@' + serverUrl;
}

QString SyncService::serverUrl() const
{
    return m_account ? m_account->serverUrl : QString();
}

QString SyncService::userName() const
{
    return m_account ? m_account->userName : QString();
}

QString SyncService::calendarName() const
{
    return m_account ? m_account->calendarName : QString();
}

std::optional<QDateTime> SyncService::lastSync() const
{
    return m_account ? m_account->lastSync : std::nullopt;
}

bool SyncService::serverDropsProperties() const
{
    return m_account && m_account->serverDropsProperties;
}

bool SyncService::isRunning() const
{
    return m_connection && m_connection->engine->isRunning();
}

void SyncService::loadAccount()
{
    try {
        // A store that cannot be read counts as no account, so start reports notSetUp.
        m_account = m_state.account();
    } catch (const AppError &error) {
        qCWarning(lcSync) << "could not read the account:" << error.localizedDescription();
        m_account.reset();
    }
}

void SyncService::start(const std::optional<QString> &password)
{
    loadAccount();
    // An account without a calendar URL counts as not set up.
    if (!m_account || m_account->calendarUrl.isEmpty()) {
        setStatus(Status::notSetUp);
        return;
    }
    buildScheduler();
    if (password) {
        // A password given by the caller is used for this session only and is never written to the
        // keyring.
        m_sessionOnly = true;
        connectWith(*password);
        setStatus(Status::idle);
        m_scheduler->appStarted();
        return;
    }
    setStatus(Status::idle);
    m_secrets.read(
        secretKey(m_account->serverUrl, m_account->userName), this, [this](const SecretResult &result) {
            if (!m_account || m_connection)
                return; // stopped, or a password was given meanwhile
            if (!result.ok()) {
                // Any failure asks for the password; only a missing keyring marks the password as
                // session-only.
                if (result.failure == SecretResult::Failure::noKeyring)
                    m_sessionOnly = true;
                else if (result.failure == SecretResult::Failure::failed)
                    qCWarning(lcSync) << "the keyring failed:" << result.detail;
                setStatus(Status::passwordNeeded);
                return;
            }
            connectWith(result.password);
            m_scheduler->appStarted();
        });
}

void SyncService::buildScheduler()
{
    if (m_scheduler)
        return;
    // The scheduler takes ownership of this timer.
    SingleShotTimer *timer = m_options.timer ? m_options.timer() : new EventLoopSingleShotTimer;
    m_scheduler = std::make_unique<SyncScheduler>([this] { return startRun(); }, m_clock, timer);
    // A followNetwork call made before any scheduler existed is remembered in m_followsNetwork and
    // applied here.
    if (m_followsNetwork)
        m_scheduler->followNetwork();
}

std::unique_ptr<Transport> SyncService::makeTransport(
    const QUrl &server, const QString &user, const QString &password)
{
    if (m_options.transport)
        return m_options.transport(server, user, password);
    return std::make_unique<NetworkTransport>(server, user, password, m_clock);
}

void SyncService::connectWith(const QString &password)
{
    // The old engine goes, together with its signal connections, before the new one is wired, so
    // its late signals cannot reach this service.
    m_connection.reset();
    auto connection = std::make_unique<Connection>();
    connection->transport = makeTransport(QUrl(m_account->serverUrl), m_account->userName, password);
    connection->client = std::make_unique<CalDavClient>(*connection->transport);
    connection->engine = std::make_unique<SyncEngine>(*connection->client, m_state, m_calendar, m_clock);
    connect(connection->engine.get(), &SyncEngine::progress, this, [this](int done, int total) {
        m_progressDone = done;
        m_progressTotal = total;
        emit changed();
    });
    connect(connection->engine.get(), &SyncEngine::finished, this, &SyncService::runFinished);
    m_connection = std::move(connection);
}

void SyncService::localChange()
{
    if (!m_scheduler || !m_connection)
        return;
    bool waiting = false;
    try {
        // If the read fails, nothing counts as waiting and no sync is scheduled.
        waiting = !m_state.pendingUploads(1).isEmpty() || !m_state.tombstones().isEmpty();
    } catch (const AppError &error) {
        qCWarning(lcSync) << "could not look for changes:" << error.localizedDescription();
    }
    if (waiting)
        m_scheduler->localChange();
}

void SyncService::followNetwork()
{
    m_followsNetwork = true;
    if (m_scheduler)
        m_scheduler->followNetwork();
}

bool SyncService::startRun()
{
    // No run while a setup is under way or without a connection; false tells the scheduler that
    // nothing started.
    if (!m_connection || m_setUp)
        return false;
    // Emitted before the engine starts, so listeners can read the store before the engine changes
    // it.
    emit runStarting();
    if (!m_connection->engine->start())
        return false;
    // Progress is reset only when a run really started.
    m_progressDone = 0;
    m_progressTotal = 0;
    setStatus(Status::syncing);
    return true;
}

void SyncService::runFinished(const SyncOutcome &outcome)
{
    // Read again, so that lastSync and the other getters show what the run stored.
    loadAccount();
    switch (outcome.state) {
    case SyncOutcome::State::done:
        setStatus(Status::idle);
        break;
    case SyncOutcome::State::serverEmptied:
        setStatus(Status::serverEmptied, outcome.error ? outcome.error->userText() : QString());
        break;
    case SyncOutcome::State::failed: {
        // A failure without an error counts as serverFailed, as it does in the scheduler.
        const SyncError error = outcome.error.value_or(SyncError(SyncError::Kind::serverFailed));
        if (error.kind() == SyncError::Kind::offline)
            setStatus(Status::offline, error.userText());
        else if (error.kind() == SyncError::Kind::wrongPassword)
            setStatus(Status::passwordNeeded, error.userText());
        else if (error.kind() == SyncError::Kind::serverEmptied)
            setStatus(Status::serverEmptied, error.userText());
        else
            setStatus(Status::failed, error.userText());
        break;
    }
    }
    // Heard before the scheduler, which may start the next run at once.
    emit syncFinished(outcome);
    if (m_scheduler)
        m_scheduler->runFinished(outcome);
}

void SyncService::setUp(const QUrl &server, const QString &userName, const QString &password)
{
    // A second setUp while one is under way is ignored.
    if (m_setUp)
        return;
    m_setUp = std::make_unique<SetUp>();
    m_setUp->server = server;
    m_setUp->userName = userName;
    m_setUp->password = password;
    // A transport of its own with the new credentials; until the setup ends, startRun refuses to
    // run the existing connection.
    m_setUp->transport = makeTransport(server, userName, password);
    m_setUp->client = std::make_unique<CalDavClient>(*m_setUp->transport);
    m_choices.clear();
    setStatus(Status::settingUp);
    m_setUp->client->discover(server, [this](const DavResult<Discovery> &answer) {
        if (answer.ok())
            discovered(answer.value());
        else
            setUpFailed(answer.error());
    });
}

void SyncService::discovered(const Discovery &discovery)
{
    m_setUp->discovery = discovery;
    QList<CalendarInfo> ours;
    for (const CalendarInfo &calendar : CalDavClient::ourCalendars(discovery.calendars)) {
        if (calendar.takesEvents())
            ours.append(calendar);
    }
    // One usable calendar is taken at once, several go to the user, none means one is created in
    // the home.
    if (ours.size() == 1) {
        calendarChosen(ours.constFirst());
        return;
    }
    if (ours.size() > 1) {
        m_choices = ours;
        setStatus(Status::choosingCalendar);
        return;
    }
    m_setUp->client->createCalendar(discovery.home, [this](const DavResult<CalendarInfo> &created) {
        if (created.ok())
            calendarChosen(created.value());
        else
            setUpFailed(created.error());
    });
}

void SyncService::chooseCalendar(const QUrl &calendar)
{
    if (!m_setUp || m_status != Status::choosingCalendar)
        return;
    // A URL that is not among the choices is still accepted with only its URL set, so it is marked
    // before use.
    CalendarInfo chosen;
    chosen.url = calendar;
    for (const CalendarInfo &choice : std::as_const(m_choices)) {
        if (choice.url == calendar)
            chosen = choice;
    }
    setStatus(Status::settingUp);
    if (chosen.marked) {
        calendarChosen(chosen);
        return;
    }
    m_setUp->client->markCalendar(calendar, [this, chosen](const DavResult<bool> &marked) {
        if (!marked.ok()) {
            setUpFailed(marked.error());
            return;
        }
        CalendarInfo info = chosen;
        // The server's answer decides whether the stored calendar counts as marked.
        info.marked = marked.value();
        calendarChosen(info);
    });
}

void SyncService::calendarChosen(const CalendarInfo &calendar)
{
    SyncAccount account;
    account.serverUrl = m_setUp->server.toString();
    account.userName = m_setUp->userName;
    account.principalUrl = m_setUp->discovery.principal.toString();
    account.calendarUrl = calendar.url.toString();
    // An empty display name falls back to the client's own calendar name.
    account.calendarName = calendar.displayName.isEmpty() ? CalDavClient::calendarName : calendar.displayName;
    account.capabilities = SyncEngine::capabilitiesOf(calendar);
    const QString password = m_setUp->password;
    try {
        // One account at a time: what this device knew of another server means nothing to this one.
        if (const std::optional<SyncAccount> previous = m_state.account(); previous
            && (previous->serverUrl != account.serverUrl || previous->calendarUrl != account.calendarUrl))
            m_state.forgetSync();
        m_state.saveAccount(account);
    } catch (const AppError &error) {
        // setUpFailed clears m_setUp, so a failed store leaves the previous account in place.
        setUpFailed(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
        return;
    }
    // m_setUp is cleared before the new scheduler is built, because startRun refuses to run while
    // a setup is under way.
    m_setUp.reset();
    m_choices.clear();
    // The old connection and scheduler are dropped, so nothing built for the previous account
    // survives.
    tearDown();
    loadAccount();
    buildScheduler();
    connectWith(password);
    keepPassword(password);
    setStatus(Status::idle);
    emit setUpFinished(QString());
    if (m_options.syncAfterSetUp)
        m_scheduler->syncNow();
}

void SyncService::setUpFailed(const SyncError &error)
{
    m_setUp.reset();
    m_choices.clear();
    QString text = error.userText();
    if (error.kind() == SyncError::Kind::wrongPassword)
        text = QCoreApplication::translate("SyncService", "The server refused the user name or the password");
    loadAccount();
    // After a failure, an old account that still has a connection is idle, an account without one
    // needs its password, and with no account the status is notSetUp.
    setStatus(m_account ? (m_connection ? Status::idle : Status::passwordNeeded) : Status::notSetUp, text);
    emit setUpFinished(text);
}

void SyncService::keepPassword(const QString &password)
{
    if (!m_account)
        return;
    m_secrets.write(secretKey(m_account->serverUrl, m_account->userName), password, this,
        [this](const SecretResult &result) {
            // Any failed write means session-only; changed is emitted only when the flag flips.
            const bool sessionOnly = !result.ok();
            if (result.failure == SecretResult::Failure::failed)
                qCWarning(lcSync) << "the keyring failed:" << result.detail;
            if (sessionOnly != m_sessionOnly) {
                m_sessionOnly = sessionOnly;
                emit changed();
            }
            emit passwordStored(!sessionOnly);
        });
}

void SyncService::providePassword(const QString &password)
{
    if (!m_account)
        return;
    connectWith(password);
    keepPassword(password);
    setStatus(Status::idle);
    // The scheduler's syncNow clears a wait for the user and the back-off, which a password
    // refused earlier may have left.
    m_scheduler->syncNow();
}

void SyncService::usePassword(const QString &password)
{
    if (!m_account)
        return;
    // Nothing is written to the keyring and no run is started here.
    m_sessionOnly = true;
    connectWith(password);
    setStatus(Status::idle);
}

void SyncService::cancelSetUp()
{
    if (!m_setUp)
        return;
    m_setUp.reset();
    m_choices.clear();
    loadAccount();
    setStatus(m_account ? (m_connection ? Status::idle : Status::passwordNeeded) : Status::notSetUp);
}

void SyncService::syncNow()
{
    if (m_scheduler && m_connection)
        m_scheduler->syncNow();
}

void SyncService::uploadAllAgain()
{
    // Refused during a run.
    if (!m_account || isRunning())
        return;
    try {
        m_state.forgetServerCopies();
    } catch (const AppError &error) {
        setStatus(Status::failed, error.localizedDescription());
        return;
    }
    loadAccount();
    // Replaces the earlier status and error text before the sync that follows.
    setStatus(m_connection ? Status::idle : Status::passwordNeeded);
    syncNow();
}

void SyncService::tearDown()
{
    // Connection before scheduler, the same order as in the destructor.
    m_connection.reset();
    m_scheduler.reset();
    m_progressDone = 0;
    m_progressTotal = 0;
}

void SyncService::stopSyncing()
{
    m_setUp.reset();
    m_choices.clear();
    if (!m_account)
        loadAccount();
    // Copied before it is cleared, so that the keyring key can still be built afterwards.
    const std::optional<SyncAccount> account = m_account;
    tearDown();
    try {
        m_state.forgetSync();
    } catch (const AppError &error) {
        // The connection is already gone, so the account read back shows as failed until the next
        // start.
        loadAccount();
        setStatus(Status::failed, error.localizedDescription());
        return;
    }
    m_account.reset();
    m_sessionOnly = false;
    setStatus(Status::notSetUp);
    if (!account) {
        // With no account there is nothing to remove, but the signal still comes, so a caller
        // waiting for it finishes.
        emit passwordRemoved();
        return;
    }
    m_secrets.remove(
        secretKey(account->serverUrl, account->userName), this, [this](const SecretResult &result) {
            if (result.failure == SecretResult::Failure::failed)
                qCWarning(lcSync) << "the keyring failed:" << result.detail;
            emit passwordRemoved();
        });
}

void SyncService::setStatus(Status status, const QString &errorText)
{
    m_status = status;
    // Every status change replaces the error text; the default empty text clears it.
    m_errorText = errorText;
    emit changed();
}
