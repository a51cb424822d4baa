#pragma once

#include <QObject>

class AppThemeSettings;
class UserDefaults;
class UserPreferences;

// The program's entry object: builds the long-lived objects in their start order and keeps them for
// the whole run.
class CountdownApp : public QObject
{
    Q_OBJECT

public:
    // Over the standard suite unless given another (tests give one in a temporary folder).
    explicit CountdownApp(QObject *parent = nullptr);
    explicit CountdownApp(UserDefaults &standardDefaults, QObject *parent = nullptr);
    ~CountdownApp() override;

    UserPreferences *userPreferences() const { return m_userPreferences; }
    AppThemeSettings *appThemeSettings() const { return m_appThemeSettings; }

    // Hands the instances to the QML singletons of Dayspark.Core.
    void exposeToQml() const;

private:
    // In start order. Still to come, ahead of the preferences: coreDataStack, dependencyContainer,
    // notificationService and liveActivityPromptService (see the constructor).
    UserPreferences *m_userPreferences = nullptr;
    // The app-wide appearance, read by the theme switch around every screen.
    AppThemeSettings *m_appThemeSettings = nullptr;
};
