/*
 * Decides what the onboarding video does on each update: pause while inactive, restart when
 * restartToken differs from the last one seen, otherwise play if stopped. reset forgets the token,
 * so the next active update restarts.
 */
#include "onboardingvideocoordinator.h"

#include "onboardingviewmodel.h"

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

void OnboardingVideoCoordinator::reset()
{
    // -1 means no token seen; returning early avoids a needless change signal.
    if (m_lastRestartToken == -1)
        return;
    m_lastRestartToken = -1;
    emit lastRestartTokenChanged();
}

QUrl OnboardingVideoCoordinator::videoUrl(const QString &videoName, const QString &videoExtension) const
{
    return OnboardingViewModel::videoUrl(videoName, videoExtension);
}

QUrl OnboardingVideoCoordinator::stillUrl(const QString &videoName) const
{
    return OnboardingViewModel::stillUrl(videoName);
}
