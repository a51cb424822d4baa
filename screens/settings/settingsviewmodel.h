#pragma once

#include "appthemesettings.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "qmloptions.h"
#include "reviewtriggermanager.h"
#include "timesource.h"
#include "userpreferences.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// What the feedback mail says about the machine it was written on.
struct DeviceDescription
{
    QString model;
    QString name;
    QString systemVersion;

    // This machine: its product name (or architecture), host name and operating system.
    static DeviceDescription current();
};

// The settings screen: appearance, card style, haptics, the notification permission, feedback mail,
// rating and the version line. Every choice is stored the moment it is made, through the shared
// services it is given; the screen keeps only which tray or alert is up.
class SettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Set by the screen from the app's singletons.
    Q_PROPERTY(UserPreferences *userPreferences READ userPreferences WRITE setUserPreferences NOTIFY
            userPreferencesChanged)
    Q_PROPERTY(
        AppThemeSettings *themeSettings READ themeSettings WRITE setThemeSettings NOTIFY themeSettingsChanged)
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)
    Q_PROPERTY(NotificationService *notificationService READ notificationService WRITE setNotificationService
            NOTIFY notificationServiceChanged)
    Q_PROPERTY(ReviewTriggerManager *reviewTriggerManager READ reviewTriggerManager WRITE
            setReviewTriggerManager NOTIFY reviewTriggerManagerChanged)
    // The clock the sample event of the card-style tray is dated by.
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY timeSourceChanged)

    Q_PROPERTY(ThemeQml::Value theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QString themeDescription READ themeDescription NOTIFY themeChanged)
    Q_PROPERTY(EventCardStyleQml::Value cardStyle READ cardStyle NOTIFY cardStyleChanged)
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled WRITE setHapticsEnabled NOTIFY hapticsEnabledChanged)
    Q_PROPERTY(bool isPermissionGranted READ isPermissionGranted NOTIFY permissionChanged)
    Q_PROPERTY(EventValue sampleEvent READ sampleEvent NOTIFY sampleEventChanged)

    Q_PROPERTY(
        bool showThemePicker READ showThemePicker WRITE setShowThemePicker NOTIFY showThemePickerChanged)
    Q_PROPERTY(bool showCardTray READ showCardTray WRITE setShowCardTray NOTIFY showCardTrayChanged)
    Q_PROPERTY(
        bool showingMailError READ showingMailError WRITE setShowingMailError NOTIFY showingMailErrorChanged)
    Q_PROPERTY(MailType mailType READ mailType NOTIFY mailTypeChanged)

    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    enum class MailType { Feature, Bug };
    Q_ENUM(MailType)

    // Keys of the build facts the version line is made of; a value missing or not text is "Unknown".
    static inline const QString shortVersionKey = QStringLiteral("shortVersion");
    static inline const QString buildVersionKey = QStringLiteral("buildVersion");
    static inline const QString supportEmail = QStringLiteral("support@dayspark.app");

    // Answers, maybe later, whether a mail program is there to write the message.
    using MailAvailabilityCheck = std::function<void(QObject *context, std::function<void(bool)> answer)>;
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit SettingsViewModel(QObject *parent = nullptr);

    UserPreferences *userPreferences() const { return m_userPreferences; }
    void setUserPreferences(UserPreferences *preferences);
    AppThemeSettings *themeSettings() const { return m_themeSettings; }
    void setThemeSettings(AppThemeSettings *settings);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *service);
    NotificationService *notificationService() const { return m_notificationService; }
    void setNotificationService(NotificationService *service);
    ReviewTriggerManager *reviewTriggerManager() const { return m_reviewTriggerManager; }
    void setReviewTriggerManager(ReviewTriggerManager *manager);
    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *source);

    // Seams for tests; the defaults ask the desktop.
    void setBundleInfo(const QVariantMap &info) { m_bundleInfo = info; }
    void setDevice(const DeviceDescription &device) { m_device = device; }
    void setMailAvailabilityCheck(MailAvailabilityCheck check) { m_mailCheck = std::move(check); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    ThemeQml::Value theme() const;
    QString themeDescription() const { return descriptionOf(theme()); }
    Q_INVOKABLE static QString descriptionOf(ThemeQml::Value theme);
    EventCardStyleQml::Value cardStyle() const;
    bool hapticsEnabled() const;
    // Stores the choice; switching on gives one light haptic at once.
    void setHapticsEnabled(bool enabled);
    bool isPermissionGranted() const;
    EventValue sampleEvent() const;

    bool showThemePicker() const { return m_showThemePicker; }
    void setShowThemePicker(bool show);
    bool showCardTray() const { return m_showCardTray; }
    void setShowCardTray(bool show);
    bool showingMailError() const { return m_showingMailError; }
    void setShowingMailError(bool show);
    MailType mailType() const { return m_mailType; }

    QString versionLine() const;

    // "2.1 (45)"; "Unknown" in place of a value that is missing or not text.
    static QString appVersionText(const QVariantMap &bundleInfo);
    static QVariantMap buildBundleInfo();
    static QString mailSubject(MailType type);
    static QString mailBody(MailType type, const QString &versionText, const DeviceDescription &device);
    // mailto: for the support address with the subject and body percent-encoded, line breaks as CRLF.
    static QUrl mailUrl(MailType type, const QString &versionText, const DeviceDescription &device);

    Q_INVOKABLE void openThemePicker();
    // Stores the theme even when it is the current one, and closes the picker.
    Q_INVOKABLE void selectTheme(ThemeQml::Value theme);
    Q_INVOKABLE void cancelThemePicker();
    Q_INVOKABLE void openCardTray();
    // Each change of style is stored at once; a light haptic marks it.
    Q_INVOKABLE void selectCardStyle(EventCardStyleQml::Value style);
    Q_INVOKABLE void chooseCardStyle();
    // Asks for the permission; when it is refused, opens the notification settings, which here is
    // asking the same question again, so that a refusal can be taken back.
    Q_INVOKABLE void enableNotifications();
    Q_INVOKABLE void writeToSupport(MailType type);
    Q_INVOKABLE void rateApp();
    Q_INVOKABLE void close();

signals:
    void userPreferencesChanged();
    void themeSettingsChanged();
    void hapticServiceChanged();
    void notificationServiceChanged();
    void reviewTriggerManagerChanged();
    void timeSourceChanged();
    void themeChanged();
    void cardStyleChanged();
    void hapticsEnabledChanged();
    void permissionChanged();
    void sampleEventChanged();
    void showThemePickerChanged();
    void showCardTrayChanged();
    void showingMailErrorChanged();
    void mailTypeChanged();
    // The mail program was asked to open the message.
    void mailComposeOpened(const QUrl &url);
    void closeRequested();

private:
    NotificationPermissionService *permissionService() const;
    void openNotificationSettings();

    QPointer<UserPreferences> m_userPreferences;
    QPointer<AppThemeSettings> m_themeSettings;
    QPointer<HapticService> m_hapticService;
    QPointer<NotificationService> m_notificationService;
    QPointer<ReviewTriggerManager> m_reviewTriggerManager;
    QPointer<TimeSource> m_timeSource;
    mutable std::optional<EventValue> m_sampleEvent;

    QVariantMap m_bundleInfo;
    DeviceDescription m_device;
    MailAvailabilityCheck m_mailCheck;
    UrlOpener m_openUrl;

    bool m_showThemePicker = false;
    bool m_showCardTray = false;
    bool m_showingMailError = false;
    MailType m_mailType = MailType::Feature;
    bool m_askingPermission = false;
};
