/*
 * Holds the chosen theme, stored under appThemeKey, and derives the dark appearance from that
 * theme and the desktop's preference. The constructor reads the stored theme and the desktop's
 * current preference, then follows the desktop's change signal. setTheme and
 * updateSystemAppearance each emit isDarkChanged only when the effective appearance actually
 * flips.
 */
#include "appthemesettings.h"

#include "desktopcolorscheme.h"
#include "qmlinstance.h"
#include "unsavedpreference.h"
#include "userdefaults.h"

AppThemeSettings::AppThemeSettings(UserDefaults &defaults, const DesktopColorScheme *desktop, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_desktop(desktop)
    , m_theme(storedTheme(defaults))
    , m_systemIsDark(desktop && desktop->prefersDark())
{
    if (m_desktop)
        connect(m_desktop, &DesktopColorScheme::prefersDarkChanged, this,
            &AppThemeSettings::updateSystemAppearance);
}

AppThemeSettings *AppThemeSettings::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<AppThemeSettings>::create(qmlEngine, jsEngine);
}

Theme AppThemeSettings::storedTheme(const UserDefaults &defaults)
{
    const auto stored = defaults.stringValue(appThemeKey);
    // A missing key and a string that fromRawValue cannot read both fall back to system.
    return stored ? fromRawValue<Theme>(*stored).value_or(Theme::system) : Theme::system;
}

void AppThemeSettings::setTheme(Theme theme)
{
    // The value is written before the equality check, so choosing the current theme still stores
    // it. The write's result goes to reportUnsavedPreference with the key.
    reportUnsavedPreference(m_defaults.setString(appThemeKey, rawValue(theme)), appThemeKey);
    if (m_theme == theme)
        return;
    // isDark is sampled before the change. For example, going from system with a dark desktop to
    // dark changes the theme but not the appearance, so only themeChanged fires.
    const bool wasDark = isDark();
    m_theme = theme;
    emit themeChanged();
    if (isDark() != wasDark)
        emit isDarkChanged();
}

void AppThemeSettings::setThemeValue(int value)
{
    // optionFromQml yields nothing for a number that is no theme, so such a value changes nothing.
    if (const auto theme = optionFromQml<Theme>(value))
        setTheme(*theme);
}

bool AppThemeSettings::isDark() const
{
    switch (m_theme) {
    case Theme::light:
        return false;
    case Theme::dark:
        return true;
    case Theme::system:
        break;
    }
    return m_systemIsDark;
}

void AppThemeSettings::updateSystemAppearance()
{
    const bool dark = m_desktop && m_desktop->prefersDark();
    if (dark == m_systemIsDark)
        return;
    // Under light or dark, a desktop change emits systemIsDarkChanged but not isDarkChanged.
    const bool wasDark = isDark();
    m_systemIsDark = dark;
    emit systemIsDarkChanged();
    if (isDark() != wasDark)
        emit isDarkChanged();
}
