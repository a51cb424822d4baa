#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <optional>

class QDBusPendingCallWatcher;

// Whether the desktop prefers dark, as its settings portal says ("org.freedesktop.appearance",
// "color-scheme": 1 prefers dark, 2 light, 0 no preference), followed live through the portal's
// SettingChanged signal. Light wherever there is no answer: no bus, no portal, an error, a value of
// another type.
//
// The first answer is asked for without waiting: the main thread never blocks on the bus, so
// `prefersDark` may turn true a moment after start.
class DesktopColorScheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)

public:
    static constexpr const char *portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char *portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *settingsInterface = "org.freedesktop.portal.Settings";
    static constexpr const char *appearanceNamespace = "org.freedesktop.appearance";
    static constexpr const char *colorSchemeKey = "color-scheme";
    static constexpr uint preferDark = 1;

    // Without a portal: always light.
    explicit DesktopColorScheme(QObject *parent = nullptr);
    // Asks the portal on `bus` and follows it.
    explicit DesktopColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }
    // The first answer (or the error in its place) has come.
    bool hasAnswered() const { return m_answered; }

    // The scheme a setting's value stands for; nothing for a value that is no colour scheme.
    static std::optional<bool> prefersDarkFromValue(const QVariant &value);

    // What the portal said; the holders of a portal-less instance (tests, previews) say it here.
    void setPrefersDark(bool dark);

signals:
    void prefersDarkChanged();
    void answered();

private slots:
    void handleSettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void handleReply(QDBusPendingCallWatcher *watcher, const QString &method);
    void finishAnswer();

    std::optional<QDBusConnection> m_bus;
    bool m_prefersDark = false;
    bool m_answered = false;
};
