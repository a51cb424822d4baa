/*
 * Tracks the launch state, which moves from Loading to Onboarding or Main once a single-shot wait
 * ends. determineInitialState starts the timer only on its first call. The timer's timeout runs
 * finishLoading, which reads the preferences' onboarding flag, picks the next state and clears
 * isLoading. completeOnboarding can move to Main at any time, and a later finishLoading leaves
 * Main in place.
 */
#include "appstatemanager.h"

#include "userpreferences.h"

AppStateManager::AppStateManager(UserPreferences *userPreferences, int launchWait, QObject *parent)
    : QObject(parent)
    , m_userPreferences(userPreferences)
    , m_launchWait(launchWait)
{
    // Single-shot, so each started wait ends in exactly one finishLoading.
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &AppStateManager::finishLoading);
}

void AppStateManager::setUserPreferences(UserPreferences *userPreferences)
{
    if (m_userPreferences == userPreferences)
        return;
    m_userPreferences = userPreferences;
    emit userPreferencesChanged();
}

void AppStateManager::setLaunchWait(int milliseconds)
{
    // A negative wait is stored as zero. For example, -5 becomes 0, and the timer then fires on
    // the next event-loop pass.
    milliseconds = qMax(0, milliseconds);
    if (m_launchWait == milliseconds)
        return;
    m_launchWait = milliseconds;
    emit launchWaitChanged();
}

void AppStateManager::determineInitialState()
{
    if (m_decisionStarted)
        return;
    m_decisionStarted = true;
    // The wait length is read here, so changing launchWait afterwards does not alter a wait
    // already running.
    m_wait.start(m_launchWait);
}

void AppStateManager::finishLoading()
{
    // The onboarding may already have been finished during the wait; never step back from it.
    if (m_currentState == AppLaunchState::Loading) {
        // If the preferences are null, or were deleted and the QPointer cleared, the user counts
        // as not onboarded and goes to Onboarding.
        const bool onboarded = m_userPreferences && m_userPreferences->hasCompletedOnboarding();
        setCurrentState(onboarded ? AppLaunchState::Main : AppLaunchState::Onboarding);
    }
    if (m_isLoading) {
        m_isLoading = false;
        emit isLoadingChanged();
    }
}

void AppStateManager::completeOnboarding()
{
    setCurrentState(AppLaunchState::Main);
}

void AppStateManager::setCurrentState(AppLaunchState state)
{
    if (m_currentState == state)
        return;
    m_currentState = state;
    emit currentStateChanged();
}
