#include "countdownapp.h"

#include "appthemesettings.h"
#include "qmlinstance.h"
#include "userdefaults.h"
#include "userpreferences.h"

CountdownApp::CountdownApp(QObject *parent)
    : CountdownApp(UserDefaults::standard(), parent)
{
}

CountdownApp::CountdownApp(UserDefaults &standardDefaults, QObject *parent)
    : QObject(parent)
{
    // 1. coreDataStack: the shared store stack goes here.
    // 2. dependencyContainer: the shared container, created with that store stack, goes here.
    // 3. The background clean-up task is registered with the background task scheduler here.
    // 4. notificationService and liveActivityPromptService go here, before the preferences.
    m_userPreferences = new UserPreferences(standardDefaults, this);
    m_appThemeSettings = new AppThemeSettings(standardDefaults, this);
}

CountdownApp::~CountdownApp() = default;

void CountdownApp::exposeToQml() const
{
    QmlInstance<UserPreferences>::set(m_userPreferences);
    QmlInstance<AppThemeSettings>::set(m_appThemeSettings);
}
