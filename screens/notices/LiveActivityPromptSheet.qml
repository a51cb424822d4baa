import QtQuick
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TimeDisplay

// The root's offer of a live countdown, in a floating tray while the prompt service asks for it.
// Swiping it away only hides it: the offer stays queued and comes back at the next processing.
FloatingTray {
    id: sheet

    presented: LiveActivityPromptService.showingLiveActivityPrompt
    onDismissed: LiveActivityPromptService.showingLiveActivityPrompt = false

    LiveActivityPromptView {
        objectName: "liveActivityPromptView"
        width: parent ? parent.width : implicitWidth
        visible: event.isValid
        event: LiveActivityPromptService.eventForPrompt
        countdownText: countdown.text
        onNotNow: LiveActivityPromptService.dismissPrompt()
        onStartLiveActivity: LiveActivityPromptService.acceptPrompt()

        PromptCountdown {
            id: countdown
            date: LiveActivityPromptService.eventForPrompt.date
            timeSource: TimeSource
            running: sheet.visible
            // A live countdown cannot start for an event that has begun: the offer goes, as if
            // answered "Not Now", rather than staying up with a button that does nothing.
            onHasPassedChanged: if (hasPassed && sheet.presented) LiveActivityPromptService.dismissPrompt()
        }
    }
}
