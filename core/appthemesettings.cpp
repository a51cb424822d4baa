#include "appthemesettings.h"

#include "qmlinstance.h"
#include "unsavedpreference.h"
#include "userdefaults.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {
// Qt 6.4 cannot ask the desktop for its colour scheme; a dark window colour is the best sign of it.
bool desktopIsDark()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window).lightness() < 128;
}
} // namespace

AppThemeSettings::AppThemeSettings(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_theme(storedTheme(defaults))
    , m_systemIsDark(desktopIsDark())
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

AppThemeSettings *AppThemeSettings::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<AppThemeSettings>::create(qmlEngine, jsEngine);
}

Theme AppThemeSettings::storedTheme(const UserDefaults &defaults)
{
    const auto stored = defaults.stringValue(appThemeKey);
    return stored ? fromRawValue<Theme>(*stored).value_or(Theme::system) : Theme::system;
}

void AppThemeSettings::setTheme(Theme theme)
{
    reportUnsavedPreference(m_defaults.setString(appThemeKey, rawValue(theme)), appThemeKey);
    if (m_theme == theme)
        return;
    const bool wasDark = isDark();
    m_theme = theme;
    emit themeChanged();
    if (isDark() != wasDark)
        emit isDarkChanged();
}

void AppThemeSettings::setThemeValue(int value)
{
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

bool AppThemeSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        updateSystemAppearance();
    return QObject::eventFilter(watched, event);
}

void AppThemeSettings::updateSystemAppearance()
{
    const bool dark = desktopIsDark();
    if (dark == m_systemIsDark)
        return;
    const bool wasDark = isDark();
    m_systemIsDark = dark;
    emit systemIsDarkChanged();
    if (isDark() != wasDark)
        emit isDarkChanged();
}
