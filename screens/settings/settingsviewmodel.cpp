/*
 * Drives the settings screen by reading and writing through services that QML assigns as guarded
 * pointers; each setter reconnects the forwarded change signals and re-emits the properties
 * derived from that service, which fall back to fixed defaults when it is null. Tray and alert
 * visibility are the only state kept here. Asynchronous work, the permission requests and the mail
 * check, answers through callbacks that first check a QPointer to this object, and a flag stops a
 * second permission request while one is pending. The mail check and URL opener are function
 * members, defaulting to an xdg-mime query and QDesktopServices, so tests can replace them.
 */
#include "settingsviewmodel.h"

#include "appversion.h"
#include "calendar.h"
#include "clock.h"
#include "notificationpermissionservice.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QUuid>

namespace {

// Only a value whose type is exactly QString counts: a build number stored as the int 45 also
// reads "Unknown".
QString textOr(const QVariantMap &info, const QString &key)
{
    const QVariant value = info.value(key);
    if (value.typeId() != QMetaType::QString)
        return QStringLiteral("Unknown");
    return value.toString();
}

QString deviceText(const DeviceDescription &device)
{
    // A model "Laptop" on host "desk" gives "Laptop (desk)".
    return device.model + QStringLiteral(" (") + device.name + QStringLiteral(")");
}

// RFC 6068: everything but the unreserved characters is escaped, line breaks go as CRLF.
QByteArray mailtoValue(const QString &text)
{
    // Normalising to LF first keeps an existing CRLF from becoming CR CR LF: "a\r\nb\nc" goes to
    // "a\nb\nc" and then to "a\r\nb\r\nc".
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    // With no exclusions only letters, digits and "-._~" stay as they are, so CR LF becomes %0D%0A
    // and a space %20.
    return QUrl::toPercentEncoding(crlf);
}

// Asks xdg-mime which program handles mailto: links; no answer, or an empty one, means none.
void askDesktopForMailHandler(QObject *context, std::function<void(bool)> answer)
{
    // Parented to the context, so the process goes away with it even if no answer ever comes.
    auto *process = new QProcess(context);
    // Both finished and errorOccurred can fire for one run, for example on a crash; the shared
    // flag lets only the first reach answer and schedules the deletion once.
    auto done = std::make_shared<bool>(false);
    auto finish = [process, answer, done](bool available) {
        if (*done)
            return;
        *done = true;
        answer(available);
        process->deleteLater();
    };
    QObject::connect(
        process, &QProcess::finished, context, [process, finish](int code, QProcess::ExitStatus status) {
            // Available only after a normal exit with code 0 and non-blank output; a program that
            // cannot start reports through errorOccurred instead.
            finish(status == QProcess::NormalExit && code == 0
                && !process->readAllStandardOutput().trimmed().isEmpty());
        });
    QObject::connect(
        process, &QProcess::errorOccurred, context, [finish](QProcess::ProcessError) { finish(false); });
    // The call returns at once; answer arrives later from the event loop, and not at all if the
    // context is destroyed first, since the connections use it as receiver.
    process->start(QStringLiteral("xdg-mime"),
        { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto") });
}

} // namespace

DeviceDescription DeviceDescription::current()
{
    QString model;
    // An unreadable or empty product name, as in a container, falls back to "Linux " plus the CPU
    // architecture, such as "Linux x86_64".
    QFile product(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (product.open(QIODevice::ReadOnly))
        model = QString::fromUtf8(product.readAll()).trimmed();
    if (model.isEmpty())
        model = QStringLiteral("Linux ") + QSysInfo::currentCpuArchitecture();
    // Initialised in field order: model, name, then systemVersion.
    return { model, QSysInfo::machineHostName(), QSysInfo::prettyProductName() };
}

SettingsViewModel::SettingsViewModel(QObject *parent)
    : QObject(parent)
    , m_bundleInfo(buildBundleInfo())
    , m_device(DeviceDescription::current())
    , m_mailCheck(askDesktopForMailHandler)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

QVariantMap SettingsViewModel::buildBundleInfo()
{
    QVariantMap info;
    const QString shortVersion = QStringLiteral(DAYSPARK_SHORT_VERSION);
    const QString build = QStringLiteral(DAYSPARK_BUILD_VERSION);
    // An empty build macro leaves its key out, which appVersionText then shows as "Unknown".
    if (!shortVersion.isEmpty())
        info.insert(shortVersionKey, shortVersion);
    if (!build.isEmpty())
        info.insert(buildVersionKey, build);
    return info;
}

// ----- services

void SettingsViewModel::setUserPreferences(UserPreferences *preferences)
{
    if (preferences == m_userPreferences)
        return;
    // Drops every connection from the old preferences to this object, so they no longer drive its
    // signals.
    if (m_userPreferences)
        disconnect(m_userPreferences, nullptr, this, nullptr);
    m_userPreferences = preferences;
    if (preferences) {
        connect(preferences, &UserPreferences::selectedCardStyleChanged, this,
            &SettingsViewModel::cardStyleChanged);
        connect(preferences, &UserPreferences::hapticsEnabledChanged, this,
            &SettingsViewModel::hapticsEnabledChanged);
    }
    // Both derived signals fire because the card style and haptics now come from another object,
    // or from the defaults when it is null.
    emit userPreferencesChanged();
    emit cardStyleChanged();
    emit hapticsEnabledChanged();
}

void SettingsViewModel::setThemeSettings(AppThemeSettings *settings)
{
    if (settings == m_themeSettings)
        return;
    if (m_themeSettings)
        disconnect(m_themeSettings, nullptr, this, nullptr);
    m_themeSettings = settings;
    if (settings)
        connect(settings, &AppThemeSettings::themeChanged, this, &SettingsViewModel::themeChanged);
    emit themeSettingsChanged();
    emit themeChanged();
}

void SettingsViewModel::setHapticService(HapticService *service)
{
    if (service == m_hapticService)
        return;
    m_hapticService = service;
    emit hapticServiceChanged();
}

void SettingsViewModel::setNotificationService(NotificationService *service)
{
    if (service == m_notificationService)
        return;
    // The old permission service is reached through the old notification service, so it is
    // disconnected before m_notificationService changes.
    if (permissionService())
        disconnect(permissionService(), nullptr, this, nullptr);
    m_notificationService = service;
    if (NotificationPermissionService *permission = permissionService()) {
        connect(permission, &NotificationPermissionService::isPermissionGrantedChanged, this,
            &SettingsViewModel::permissionChanged);
    }
    emit notificationServiceChanged();
    emit permissionChanged();
}

void SettingsViewModel::setReviewTriggerManager(ReviewTriggerManager *manager)
{
    if (manager == m_reviewTriggerManager)
        return;
    m_reviewTriggerManager = manager;
    emit reviewTriggerManagerChanged();
}

void SettingsViewModel::setTimeSource(TimeSource *source)
{
    if (source == m_timeSource)
        return;
    m_timeSource = source;
    // The cached sample was dated by the old clock; clearing it makes the next read build it from
    // the new one.
    m_sampleEvent.reset();
    emit timeSourceChanged();
    emit sampleEventChanged();
}

NotificationPermissionService *SettingsViewModel::permissionService() const
{
    return m_notificationService ? m_notificationService->permissionService() : nullptr;
}

// ----- state

ThemeQml::Value SettingsViewModel::theme() const
{
    return m_themeSettings ? m_themeSettings->themeValue() : toQml(Theme::system);
}

QString SettingsViewModel::descriptionOf(ThemeQml::Value theme)
{
    switch (theme) {
    case ThemeQml::Value::Light:
        return tr("Always use light appearance");
    case ThemeQml::Value::Dark:
        return tr("Always use dark appearance");
    case ThemeQml::Value::System:
        break;
    }
    return tr("Follows your device's appearance");
}

EventCardStyleQml::Value SettingsViewModel::cardStyle() const
{
    // Without preferences the gradient style is reported, and haptics read as off below.
    return m_userPreferences ? m_userPreferences->selectedCardStyleValue() : toQml(EventCardStyle::gradient);
}

bool SettingsViewModel::hapticsEnabled() const
{
    return m_userPreferences ? m_userPreferences->hapticsEnabled() : false;
}

void SettingsViewModel::setHapticsEnabled(bool enabled)
{
    // Without preferences the switch neither stores anything nor plays a haptic.
    if (!m_userPreferences)
        return;
    m_userPreferences->setHapticsEnabled(enabled);
    if (enabled && m_hapticService)
        m_hapticService->lightImpact();
}

bool SettingsViewModel::isPermissionGranted() const
{
    const NotificationPermissionService *permission = permissionService();
    return permission && permission->isPermissionGranted();
}

EventValue SettingsViewModel::sampleEvent() const
{
    // No time source gives an empty value and caches nothing, so a source set later still produces
    // a real sample.
    if (!m_timeSource)
        return {};
    // Built once per time source and reused, so its id and timestamps stay the same across reads;
    // the optional is mutable so this const getter can fill it.
    if (!m_sampleEvent) {
        const QDateTime now = m_timeSource->clock().now();
        Event event;
        event.id = QUuid::createUuid();
        event.title = tr("Sample Event");
        event.emoji = QStringLiteral("🎉");
        // Dated five days after now, on the time source's calendar.
        event.date = m_timeSource->calendar().adding(now, Calendar::Unit::day, 5);
        event.color = EventColor::purple;
        event.countMode = CountMode::countdown;
        event.timeDisplayMode = TimeDisplayMode::dynamic();
        event.reminderOption = ReminderOption::whenFinished;
        event.isArchived = false;
        event.savedDate = now;
        event.lastModified = now;
        m_sampleEvent = EventValue(event);
    }
    return *m_sampleEvent;
}

void SettingsViewModel::setShowThemePicker(bool show)
{
    // These visibility setters emit only on a real change, so QML writing back the same value is
    // quiet.
    if (show == m_showThemePicker)
        return;
    m_showThemePicker = show;
    emit showThemePickerChanged();
}

void SettingsViewModel::setShowCardTray(bool show)
{
    if (show == m_showCardTray)
        return;
    m_showCardTray = show;
    emit showCardTrayChanged();
}

void SettingsViewModel::setShowingMailError(bool show)
{
    if (show == m_showingMailError)
        return;
    m_showingMailError = show;
    emit showingMailErrorChanged();
}

// ----- version and mail

QString SettingsViewModel::appVersionText(const QVariantMap &bundleInfo)
{
    // {shortVersion: "2.1", buildVersion: "45"} gives "2.1 (45)"; with no build key it gives "2.1
    // (Unknown)".
    return textOr(bundleInfo, shortVersionKey) + QStringLiteral(" (") + textOr(bundleInfo, buildVersionKey)
        + QStringLiteral(")");
}

QString SettingsViewModel::versionLine() const
{
    return tr("Version ") + appVersionText(m_bundleInfo);
}

QString SettingsViewModel::mailSubject(MailType type)
{
    return type == MailType::Bug ? tr("Bug Report") : tr("Feature Request");
}

QString SettingsViewModel::mailBody(
    MailType type, const QString &versionText, const DeviceDescription &device)
{
    if (type == MailType::Bug) {
        return tr("Hi Team,\n\nI found a bug in the app:\n\n[Please describe the bug here]\n\n\n"
                  "Additional Information:\n- How often does this happen?\n- Any error messages shown?\n"
                  "- Screenshots (if applicable - please attach)\n\n\n---\nApp Information\n"
                  "App Name: Dayspark\nApp Version: ")
            + versionText + u'\n' + tr("Device Model: ") + deviceText(device) + u'\n' + tr("iOS Version: ")
            + device.systemVersion;
    }
    return tr("Hi Team,\n\nI would like to request a new feature for Dayspark:\n\n"
              "[Please describe your feature request here]\n\n\n---\nApp Information\nApp Name: Dayspark\n"
              "Version: ")
        + versionText + u'\n' + tr("Device: ") + deviceText(device) + u'\n' + tr("iOS Version: ")
        + device.systemVersion;
}

QUrl SettingsViewModel::mailUrl(MailType type, const QString &versionText, const DeviceDescription &device)
{
    // "@" stays unescaped in the address; subject and body go through mailtoValue, and the
    // already-encoded bytes are parsed in strict mode.
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(supportEmail, "@") + "?subject="
        + mailtoValue(mailSubject(type)) + "&body=" + mailtoValue(mailBody(type, versionText, device));
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// ----- actions

void SettingsViewModel::openThemePicker()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    setShowThemePicker(true);
}

void SettingsViewModel::selectTheme(ThemeQml::Value theme)
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    if (m_themeSettings)
        m_themeSettings->setThemeValue(int(theme));
    setShowThemePicker(false);
}

void SettingsViewModel::cancelThemePicker()
{
    if (m_hapticService)
        m_hapticService->mediumImpact();
    setShowThemePicker(false);
}

void SettingsViewModel::openCardTray()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    setShowCardTray(true);
}

void SettingsViewModel::selectCardStyle(EventCardStyleQml::Value style)
{
    // Choosing the current style again stores nothing and plays no haptic.
    if (!m_userPreferences || style == m_userPreferences->selectedCardStyleValue())
        return;
    m_userPreferences->setSelectedCardStyleValue(int(style));
    if (m_hapticService)
        m_hapticService->lightImpact();
}

void SettingsViewModel::chooseCardStyle()
{
    if (m_hapticService)
        m_hapticService->mediumImpact();
    setShowCardTray(false);
}

void SettingsViewModel::enableNotifications()
{
    NotificationPermissionService *permission = permissionService();
    // While a request is pending, further taps do nothing until its callback clears the flag.
    if (!permission || m_askingPermission)
        return;
    m_askingPermission = true;
    // A refusal given just now in the question stands; one given earlier is what the settings page
    // is there to take back.
    const bool askedBefore = permission->isPermissionRequested();
    // The callback may come after this view model is gone; the QPointer turns it into a no-op
    // then.
    QPointer<SettingsViewModel> self(this);
    permission->requestPermission([self, askedBefore](bool granted) {
        if (!self)
            return;
        self->m_askingPermission = false;
        if (granted) {
            if (self->m_hapticService)
                self->m_hapticService->notifySuccess();
            return;
        }
        if (self->m_hapticService)
            self->m_hapticService->notifyWarning();
        // Only a refusal given before this request leads on to asking again.
        if (askedBefore)
            self->openNotificationSettings();
    });
}

void SettingsViewModel::openNotificationSettings()
{
    NotificationPermissionService *permission = permissionService();
    if (!permission)
        return;
    // Marks a request as pending again, since the callback that leads here has just cleared the
    // flag.
    m_askingPermission = true;
    QPointer<SettingsViewModel> self(this);
    permission->requestPermissionAgain([self](bool granted) {
        if (!self)
            return;
        self->m_askingPermission = false;
        if (granted && self->m_hapticService)
            self->m_hapticService->notifySuccess();
    });
}

void SettingsViewModel::writeToSupport(MailType type)
{
    // mailTypeChanged fires only when the type differs from the last one.
    if (type != m_mailType) {
        m_mailType = type;
        emit mailTypeChanged();
    }
    QPointer<SettingsViewModel> self(this);
    m_mailCheck(this, [self, type](bool available) {
        if (!self)
            return;
        // The URL is built when the answer arrives, from the bundle info and device as they are
        // then.
        const QUrl url = mailUrl(type, appVersionText(self->m_bundleInfo), self->m_device);
        // The opener runs only when a mail program exists; a missing handler and a failed open
        // both end in the error haptic and the alert.
        if (available && self->m_openUrl(url)) {
            if (self->m_hapticService)
                self->m_hapticService->notifySuccess();
            emit self->mailComposeOpened(url);
            return;
        }
        if (self->m_hapticService)
            self->m_hapticService->notifyError();
        self->setShowingMailError(true);
    });
}

void SettingsViewModel::rateApp()
{
    if (m_hapticService)
        m_hapticService->notifySuccess();
    // The success haptic plays even when there is no review manager to open the page.
    if (m_reviewTriggerManager)
        m_reviewTriggerManager->openReviewPage();
}

void SettingsViewModel::close()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    // Closing only signals; the screen decides what to do with the request.
    emit closeRequested();
}
