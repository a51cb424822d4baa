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
    // The state whose screen shows, to know where a move to the list comes from.
    property int shownState: AppStateManager.Loading

    AppStateManager {
        id: stateManager
        userPreferences: UserPreferences
    }

    Component.onCompleted: stateManager.determineInitialState()

    // The list is built while the splash shows when the list comes next (the splash's second is there
    // anyway), a piece at a time between the splash's frames, and shown when the launch state says so.
    Loader {
        id: list
        anchors.fill: parent
        active: stateManager.currentState === AppStateManager.Main
                || (stateManager.currentState === AppStateManager.Loading && UserPreferences.hasCompletedOnboarding)
        asynchronous: stateManager.currentState === AppStateManager.Loading
        visible: stateManager.currentState === AppStateManager.Main
        sourceComponent: eventListScreen
    }

    Loader {
        id: content
        anchors.fill: parent
        active: stateManager.currentState === AppStateManager.Loading
        sourceComponent: loadingScreen
    }

    // The onboarding, with its video player and Qt Multimedia behind it, is named by its file rather
    // than declared here, so that a start that does not show it does not load it either.
    Loader {
        id: onboarding
        anchors.fill: parent
        active: stateManager.currentState === AppStateManager.Onboarding
        onActiveChanged: {
            if (active)
                setSource(Qt.resolvedUrl("onboarding/OnboardingView.qml"),
                          { objectName: "onboardingView", appStateManager: stateManager })
        }
    }

    // Finishing the onboarding brings the list in with an ease-in-out of half a second; a start
    // straight into the list shows it at once, the moment the splash goes.
    NumberAnimation {
        id: fadeIn
        target: list
        property: "opacity"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.InOutQuad
    }

    Connections {
        target: stateManager
        function onCurrentStateChanged() {
            if (stateManager.currentState === AppStateManager.Main && root.shownState === AppStateManager.Onboarding)
                fadeIn.restart()
            root.shownState = stateManager.currentState
        }
    }

    Component {
        id: loadingScreen
        LoadingView {
            objectName: "loadingView"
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
                if (visible && CommandLineRequests.takeNewEventRequest())
                    viewModel.openAddEventView = true
            }
            Component.onCompleted: openRequestedAddEvent()
            onVisibleChanged: openRequestedAddEvent()
            Connections {
                target: CommandLineRequests
                function onNewEventPendingChanged() { eventList.openRequestedAddEvent() }
            }
        }
    }
}
