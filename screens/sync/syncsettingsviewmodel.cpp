/*
 * Presents a SyncControl's state to the sync settings page and forwards the user's actions to it.
 * Its own state is small: whether the add-account form is open, whether a setup or calendar choice
 * is in flight (m_settingUp), whether a stop awaits confirmation, and the typed form fields;
 * everything else is read live from the control. The control's changed and setUpFinished signals
 * run onControlChanged and onSetUpFinished, which close or reopen the form and re-emit changed and
 * statusTextChanged. A minute tick from the WallClockTicker keeps the relative "Synced … ago" text
 * current, held only while the page is active and the status is idle.
 */
#include "syncsettingsviewmodel.h"

#include "clock.h"
#include "qmlinstance.h"
#include "wallclockticker.h"

#include <QLocale>

namespace {
using Status = SyncControl::Status;
} // namespace

// The clock and ticker are held by reference, so both must outlive this object; the control goes
// through setSyncControl so its signals are wired as on any later swap.
SyncSettingsViewModel::SyncSettingsViewModel(
    SyncControl *control, const Clock &clock, WallClockTicker &ticker, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_ticker(ticker)
{
    setSyncControl(control);
}

SyncSettingsViewModel::~SyncSettingsViewModel() = default;

SyncSettingsViewModel *SyncSettingsViewModel::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<SyncSettingsViewModel>::create(qmlEngine, jsEngine);
}

void SyncSettingsViewModel::setSyncControl(SyncControl *control)
{
    if (control == m_control)
        return;
    // The old control's connections are cut first so it can no longer drive this model, and a
    // setup in flight with it no longer counts.
    for (const auto &connection : std::as_const(m_controlConnections))
        disconnect(connection);
    m_controlConnections.clear();
    m_control = control;
    m_settingUp = false;
    if (control) {
        m_controlConnections = {
            connect(control, &SyncControl::changed, this, &SyncSettingsViewModel::onControlChanged),
            connect(control, &SyncControl::setUpFinished, this, &SyncSettingsViewModel::onSetUpFinished),
        };
    }
    // Runs even when the new control is null, so the page, status text and minute tick follow the
    // swap.
    onControlChanged();
}

SyncSettingsViewModel::Page SyncSettingsViewModel::page() const
{
    switch (status()) {
    case Status::notSetUp:
        // Without an account the form shows while the user has opened it or while a submission
        // waits for the control to report settingUp. Every status from idle on falls through to
        // the Account page.
        return m_formOpen || m_settingUp ? Page::Form : Page::NotSetUp;
    case Status::settingUp:
        return Page::Form;
    case Status::choosingCalendar:
        return Page::ChoosingCalendar;
    case Status::idle:
    case Status::syncing:
    case Status::offline:
    case Status::passwordNeeded:
    case Status::failed:
    case Status::serverEmptied:
        break;
    }
    return Page::Account;
}

SyncControl::Status SyncSettingsViewModel::status() const
{
    // No control reads as notSetUp, which keeps statusText and progress from reaching the cases
    // that use m_control.
    return m_control ? m_control->status() : Status::notSetUp;
}

void SyncSettingsViewModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    updateListening();
    emit activeChanged();
    // Time went on while nobody looked.
    emit statusTextChanged();
}

void SyncSettingsViewModel::setServerAddress(const QString &address)
{
    if (address == m_serverAddress)
        return;
    m_serverAddress = address;
    emit formChanged();
}

void SyncSettingsViewModel::setUserName(const QString &name)
{
    if (name == m_userName)
        return;
    m_userName = name;
    emit formChanged();
}

void SyncSettingsViewModel::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit formChanged();
}

void SyncSettingsViewModel::setNewPassword(const QString &password)
{
    if (password == m_newPassword)
        return;
    m_newPassword = password;
    emit formChanged();
}

bool SyncSettingsViewModel::connecting() const
{
    // m_settingUp covers the moment between submit or chooseCalendar and the control's own report.
    return m_settingUp || status() == Status::settingUp;
}

QStringList SyncSettingsViewModel::calendarChoices() const
{
    QStringList names;
    if (!m_control || status() != Status::choosingCalendar)
        return names;
    for (const CalendarInfo &calendar : m_control->calendarChoices())
        names.append(calendar.displayName.isEmpty() ? calendar.url.path() : calendar.displayName);
    return names;
}

QString SyncSettingsViewModel::accountText() const
{
    if (!m_control || m_control->userName().isEmpty())
        return {};
    const QUrl server(m_control->serverUrl());
    // A URL with a host shows just the host; a stored address that parses to no host is shown
    // whole.
    const QString host = server.host().isEmpty() ? m_control->serverUrl() : server.host();
    //: The sync account: a user name at a server.
    return tr("%1 @ %2").arg(m_control->userName(), host);
}

QString SyncSettingsViewModel::calendarName() const
{
    return m_control ? m_control->calendarName() : QString();
}

QString SyncSettingsViewModel::statusText() const
{
    switch (status()) {
    case Status::notSetUp:
        return tr("Not set up");
    case Status::settingUp:
        return tr("Connecting…");
    case Status::choosingCalendar:
        return tr("Choose the calendar for your countdowns");
    case Status::idle:
        return lastSyncText();
    case Status::syncing:
        // With a known total the counts are locale-formatted, as "Syncing… 3 of 10"; a total of
        // zero or less falls back to the plain text.
        if (m_control->progressTotal() > 0)
            return tr("Syncing… %1 of %2")
                .arg(QLocale().toString(m_control->progressDone()),
                    QLocale().toString(m_control->progressTotal()));
        return tr("Syncing…");
    case Status::offline:
        return tr("Offline — will sync when the network is back");
    case Status::passwordNeeded:
        return tr("Password needed");
    case Status::failed:
        // The service words the failure in full ("The server refused: 403 Forbidden", "The server is busy
        // or failing (503) …"): wrapping it again would say "refused" of a server that only failed.
        return m_control->errorText();
    case Status::serverEmptied:
        return tr("The calendar on the server is empty. Nothing was deleted on this device.");
    }
    return {};
}

SyncSettingsViewModel::Tone SyncSettingsViewModel::tone() const
{
    switch (status()) {
    case Status::settingUp:
    case Status::syncing:
        return Tone::Busy;
    case Status::offline:
    case Status::passwordNeeded:
    case Status::choosingCalendar:
        return Tone::Attention;
    case Status::failed:
    case Status::serverEmptied:
        return Tone::Problem;
    case Status::notSetUp:
    case Status::idle:
        break;
    }
    return Tone::Normal;
}

qreal SyncSettingsViewModel::progress() const
{
    // -1 means no fraction to show: not syncing or no total. 3 done of 4 gives 0.75; the clamp
    // keeps a count past the total at 1.
    if (status() != Status::syncing || m_control->progressTotal() <= 0)
        return -1;
    return qBound(0.0, qreal(m_control->progressDone()) / m_control->progressTotal(), 1.0);
}

bool SyncSettingsViewModel::canSyncNow() const
{
    switch (status()) {
    case Status::idle:
    case Status::offline:
    case Status::failed:
        return true;
    default:
        return false;
    }
}

bool SyncSettingsViewModel::serverDropsProperties() const
{
    // The warning belongs to the Account page only, so other pages read false.
    return m_control && page() == Page::Account && m_control->serverDropsProperties();
}

QUrl SyncSettingsViewModel::serverUrl(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return {};
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url;
}

void SyncSettingsViewModel::addAccount()
{
    // The form opens only from the NotSetUp page and only once.
    if (status() != Status::notSetUp || m_formOpen)
        return;
    m_formOpen = true;
    emit changed();
}

void SyncSettingsViewModel::cancelForm()
{
    // While connecting the form cannot be closed; it stays until the result arrives.
    if (!m_formOpen || connecting())
        return;
    m_formOpen = false;
    setFormError({});
    emit changed();
}

void SyncSettingsViewModel::submit()
{
    // Checks run in this order and stop at the first failure: empty address, bad address, user
    // name, password, then a missing control. The user name is trimmed; the password is used as
    // typed.
    if (connecting() || page() != Page::Form)
        return;
    const QUrl server = serverUrl(m_serverAddress);
    if (m_serverAddress.trimmed().isEmpty())
        return setFormError(tr("Enter the address of your calendar server."));
    if (!server.isValid())
        return setFormError(tr("“%1” is not a server address.").arg(m_serverAddress.trimmed()));
    if (m_userName.trimmed().isEmpty())
        return setFormError(tr("Enter your user name."));
    if (m_password.isEmpty())
        return setFormError(tr("Enter the app password."));
    if (!m_control)
        return setFormError(tr("Syncing is not available in this version of the app."));
    setFormError({});
    // Set before setUp so the page stays on the form and connecting reads true even before the
    // control reports settingUp; onSetUpFinished or a control swap clears it.
    m_settingUp = true;
    emit changed();
    m_control->setUp(server, m_userName.trimmed(), m_password);
}

void SyncSettingsViewModel::chooseCalendar(int index)
{
    if (!m_control || status() != Status::choosingCalendar)
        return;
    const QList<CalendarInfo> choices = m_control->calendarChoices();
    // Indexes come from calendarChoices above, built from this same list in order.
    if (index < 0 || index >= choices.size())
        return;
    // Stays set until setUpFinished or a control swap clears it.
    m_settingUp = true;
    m_control->chooseCalendar(choices.at(index).url);
}

void SyncSettingsViewModel::submitPassword()
{
    if (!m_control || status() != Status::passwordNeeded || m_newPassword.isEmpty())
        return;
    // The typed password is cleared before it is handed on, so no copy stays in the field.
    const QString password = m_newPassword;
    m_newPassword.clear();
    emit formChanged();
    m_control->providePassword(password);
}

void SyncSettingsViewModel::syncNow()
{
    // canSyncNow is true only for statuses that need a control, so m_control is set here.
    if (canSyncNow())
        m_control->syncNow();
}

void SyncSettingsViewModel::uploadAllAgain()
{
    if (m_control && status() == Status::serverEmptied)
        m_control->uploadAllAgain();
}

void SyncSettingsViewModel::requestStop()
{
    // Stopping takes two steps: requestStop raises the confirmation, then confirmStop or
    // cancelStop settles it.
    if (!m_control || status() == Status::notSetUp || m_confirmingStop)
        return;
    m_confirmingStop = true;
    emit confirmingStopChanged();
}

void SyncSettingsViewModel::cancelStop()
{
    if (!m_confirmingStop)
        return;
    m_confirmingStop = false;
    emit confirmingStopChanged();
}

void SyncSettingsViewModel::confirmStop()
{
    if (!m_confirmingStop)
        return;
    m_confirmingStop = false;
    emit confirmingStopChanged();
    // The status is checked again at confirmation time before the control is told to stop.
    if (m_control && status() != Status::notSetUp)
        m_control->stopSyncing();
}

void SyncSettingsViewModel::onControlChanged()
{
    // An account stored elsewhere (the command line) leaves nothing for the form to do.
    if (m_formOpen && status() != Status::notSetUp && status() != Status::settingUp) {
        m_formOpen = false;
        // The address and user name stay; only the password and error go.
        m_password.clear();
        m_formError.clear();
        emit formChanged();
    }
    // A stop confirmation has nothing left to stop once the account is gone.
    if (m_confirmingStop && status() == Status::notSetUp) {
        m_confirmingStop = false;
        emit confirmingStopChanged();
    }
    // The minute tick follows the status: idle with the page active starts it, anything else stops
    // it.
    updateListening();
    emit changed();
    emit statusTextChanged();
}

void SyncSettingsViewModel::onSetUpFinished(const QString &error)
{
    // Cleared first so connecting turns false whichever way setup ended.
    m_settingUp = false;
    if (error.isEmpty()) {
        m_formOpen = false;
        // Kept in the keyring now; no copy stays here.
        m_password.clear();
        m_formError.clear();
        emit formChanged();
    } else {
        // Back to the form with everything typed, so that one wrong letter costs one correction.
        m_formOpen = true;
        // The password is kept with the rest of the form; setFormError emits formChanged only when
        // the text differs.
        setFormError(error);
    }
    emit changed();
    emit statusTextChanged();
}

void SyncSettingsViewModel::setFormError(const QString &error)
{
    if (error == m_formError)
        return;
    m_formError = error;
    emit formChanged();
}

void SyncSettingsViewModel::updateListening()
{
    // Compared with whether a connection is held, so a repeat call neither connects twice nor
    // disconnects twice.
    const bool wanted = m_active && status() == Status::idle;
    if (wanted == bool(m_minuteTick))
        return;
    if (wanted) {
        m_minuteTick = m_ticker.connectTick(
            WallClockTicker::Period::minute, this, [this] { emit statusTextChanged(); });
    } else {
        disconnect(m_minuteTick);
        m_minuteTick = {};
    }
}

QString SyncSettingsViewModel::lastSyncText() const
{
    const std::optional<QDateTime> last = m_control ? m_control->lastSync() : std::nullopt;
    if (!last)
        return tr("Not synced yet");
    // Clamped at zero so a last sync in the future reads "just now". Whole units by integer
    // division: 59 s is just now, 119 s is 1 minute, 3599 s is 59 minutes, 7200 s is 2 hours,
    // 86,400 s is 1 day.
    const qint64 seconds = std::max<qint64>(0, last->secsTo(m_clock.now()));
    if (seconds < 60)
        return tr("Synced just now");
    // Counted by hand rather than with %n: the English texts are the keys, and a plural form would need
    // an English catalogue too.
    const QLocale locale;
    if (seconds < 3600) {
        const int minutes = int(seconds / 60);
        return minutes == 1 ? tr("Synced 1 minute ago")
                            : tr("Synced %1 minutes ago").arg(locale.toString(minutes));
    }
    if (seconds < 86'400) {
        const int hours = int(seconds / 3600);
        return hours == 1 ? tr("Synced 1 hour ago") : tr("Synced %1 hours ago").arg(locale.toString(hours));
    }
    const int days = int(seconds / 86'400);
    return days == 1 ? tr("Synced 1 day ago") : tr("Synced %1 days ago").arg(locale.toString(days));
}
