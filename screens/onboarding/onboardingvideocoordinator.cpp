#include "onboardingvideocoordinator.h"

OnboardingVideoCoordinator::Step OnboardingVideoCoordinator::update(
    bool isActive, int restartToken, bool isPlaying)
{
    if (!isActive)
        return Step::Pause;
    if (restartToken == m_lastRestartToken)
        return isPlaying ? Step::Nothing : Step::Play;
    m_lastRestartToken = restartToken;
    emit lastRestartTokenChanged();
    return Step::RestartAndPlay;
}
