#pragma once

#include "options.h"
#include "qmloptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DesktopColorScheme;
class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The app-wide appearance: the theme the user chose, kept under "AppTheme" in the standard suite, and
// whether the screens are to be drawn dark. "System" follows the desktop's colour scheme (its settings
// portal) and keeps following it while the app runs; "Light" and "Dark" force their appearance.
class AppThemeSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeQml::Value theme READ themeValue WRITE setThemeValue NOTIFY themeChanged)
    Q_PROPERTY(bool systemIsDark READ systemIsDark NOTIFY systemIsDarkChanged)
    // The appearance in force: what every screen draws with.
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)

public:
    static inline const QString appThemeKey = QStringLiteral("AppTheme");

    // Without a colour scheme the desktop counts as light. `desktop` is not owned and outlives this.
    explicit AppThemeSettings(
        UserDefaults &defaults, const DesktopColorScheme *desktop = nullptr, QObject *parent = nullptr);

    static AppThemeSettings *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Absent, or a text that is no theme's stored string, reads as system.
    static Theme storedTheme(const UserDefaults &defaults);

    Theme theme() const { return m_theme; }
    void setTheme(Theme theme);
    ThemeQml::Value themeValue() const { return toQml(m_theme); }
    // A number that is no theme is ignored.
    void setThemeValue(int value);

    bool systemIsDark() const { return m_systemIsDark; }
    bool isDark() const;

signals:
    void themeChanged();
    void systemIsDarkChanged();
    void isDarkChanged();

private:
    void updateSystemAppearance();

    UserDefaults &m_defaults;
    const DesktopColorScheme *m_desktop;
    Theme m_theme;
    bool m_systemIsDark = false;
};
