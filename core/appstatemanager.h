#pragma once

#include "userpreferences.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Decides what the root screen shows: the splash while loading, then the onboarding or the main
// screen. The state only ever moves forward during a run.
class AppStateManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppStateManager::AppLaunchState currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(UserPreferences *userPreferences READ userPreferences WRITE setUserPreferences NOTIFY
            userPreferencesChanged)
    // How long the splash stays up, in milliseconds; taken when the decision starts.
    Q_PROPERTY(int launchWait READ launchWait WRITE setLaunchWait NOTIFY launchWaitChanged)

public:
    // Upper-case so that QML, which only reaches enum values that start with a capital, can use them.
    enum class AppLaunchState { Loading, Onboarding, Main };
    Q_ENUM(AppLaunchState)

    static constexpr int defaultLaunchWait = 1000;

    explicit AppStateManager(UserPreferences *userPreferences = nullptr, int launchWait = defaultLaunchWait,
        QObject *parent = nullptr);

    AppLaunchState currentState() const { return m_currentState; }
    bool isLoading() const { return m_isLoading; }

    UserPreferences *userPreferences() const { return m_userPreferences; }
    void setUserPreferences(UserPreferences *userPreferences);

    int launchWait() const { return m_launchWait; }
    void setLaunchWait(int milliseconds);

    // Waits, then moves to the main screen if the onboarding was completed, else to the onboarding.
    // Only the first call starts a wait.
    Q_INVOKABLE void determineInitialState();
    Q_INVOKABLE void completeOnboarding();

signals:
    void currentStateChanged();
    void isLoadingChanged();
    void userPreferencesChanged();
    void launchWaitChanged();

private:
    void finishLoading();
    void setCurrentState(AppLaunchState state);

    AppLaunchState m_currentState = AppLaunchState::Loading;
    bool m_isLoading = true;
    QPointer<UserPreferences> m_userPreferences;
    int m_launchWait;
    bool m_decisionStarted = false;
    QTimer m_wait;
};

using AppLaunchState = AppStateManager::AppLaunchState;
