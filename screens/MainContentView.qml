import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// The root screen: the splash while the launch state is loading, then the onboarding or the event
// list. It owns the launch state for as long as it lives.
Item {
    id: root

    readonly property AppStateManager appStateManager: stateManager
    // How long the splash stays up, in milliseconds.
    property alias launchWait: stateManager.launchWait

    AppStateManager {
        id: stateManager
        userPreferences: UserPreferences
    }

    Component.onCompleted: stateManager.determineInitialState()

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: {
            switch (stateManager.currentState) {
            case AppStateManager.Onboarding:
                return onboardingScreen
            case AppStateManager.Main:
                return eventListScreen
            default:
                return loadingScreen
            }
        }
        onLoaded: if (stateManager.currentState !== AppStateManager.Loading) fadeIn.restart()
    }

    NumberAnimation {
        id: fadeIn
        target: content.item
        property: "opacity"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.InOutQuad
    }

    Component {
        id: loadingScreen
        LoadingView {
            objectName: "loadingView"
        }
    }

    Component {
        id: onboardingScreen
        OnboardingView {
            objectName: "onboardingView"
            appStateManager: stateManager
        }
    }

    Component {
        id: eventListScreen
        EventListView {
            id: eventList
            objectName: "eventListView"

            // A new event asked for on the command line (this start's or a later one's) opens the
            // add screen once the list is up.
            function openRequestedAddEvent() {
                if (CommandLineRequests.takeNewEventRequest())
                    viewModel.openAddEventView = true
            }
            Component.onCompleted: openRequestedAddEvent()
            Connections {
                target: CommandLineRequests
                function onNewEventPendingChanged() { eventList.openRequestedAddEvent() }
            }
        }
    }
}
