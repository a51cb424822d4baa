#include "countdownapp.h"

#include "appthemesettings.h"
#include "coredatastack.h"
#include "dependencycontainer.h"
#include "qmlinstance.h"
#include "userdefaults.h"
#include "userpreferences.h"

CountdownApp::CountdownApp(QObject *parent)
    : CountdownApp(DependencyContainer::shared(), UserDefaults::standard(), parent)
{
}

// The shared container is created with the shared store stack, so taking the container takes the
// stack first; neither opens the store file yet.
CountdownApp::CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
                           QObject *parent)
    : QObject(parent), m_coreDataStack(dependencyContainer.coreDataStack()),
      m_dependencyContainer(dependencyContainer)
{
    // 3. The background clean-up task is registered with the background task scheduler here.
    // 4. notificationService and liveActivityPromptService go here, before the preferences.
    m_userPreferences = new UserPreferences(standardDefaults, this);
    m_appThemeSettings = new AppThemeSettings(standardDefaults, this);
}

CountdownApp::~CountdownApp() = default;

void CountdownApp::loadStore()
{
    m_coreDataStack.persistenceContainer();
}

void CountdownApp::runStartupTask()
{
    m_dependencyContainer.setupDefaultTags();
}

void CountdownApp::exposeToQml() const
{
    QmlInstance<UserPreferences>::set(m_userPreferences);
    QmlInstance<AppThemeSettings>::set(m_appThemeSettings);
}
