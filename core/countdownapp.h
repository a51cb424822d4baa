#pragma once

#include <QObject>

class AppThemeSettings;
class CoreDataStack;
class DependencyContainer;
class UserDefaults;
class UserPreferences;

// The program's entry object: builds the long-lived objects in their start order and keeps them for
// the whole run.
class CountdownApp : public QObject
{
    Q_OBJECT

public:
    // Over the shared store and the standard suite unless given others (tests give ones in a
    // temporary folder).
    explicit CountdownApp(QObject *parent = nullptr);
    CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
                 QObject *parent = nullptr);
    ~CountdownApp() override;

    CoreDataStack &coreDataStack() const { return m_coreDataStack; }
    DependencyContainer &dependencyContainer() const { return m_dependencyContainer; }

    UserPreferences *userPreferences() const { return m_userPreferences; }
    AppThemeSettings *appThemeSettings() const { return m_appThemeSettings; }

    // Hands the instances to the QML singletons of Dayspark.Core.
    void exposeToQml() const;

    // Opens the store; a store that cannot be opened stops the program here, before any screen
    // reads from it.
    void loadStore();

    // Runs once, when the window is first shown: the system tags, then what later start-up steps
    // need. Never fails to the caller.
    void runStartupTask();

private:
    // In start order. Still to come, ahead of the preferences: notificationService and
    // liveActivityPromptService (see the constructor).
    CoreDataStack &m_coreDataStack;
    DependencyContainer &m_dependencyContainer;
    UserPreferences *m_userPreferences = nullptr;
    // The app-wide appearance, read by the theme switch around every screen.
    AppThemeSettings *m_appThemeSettings = nullptr;
};
