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
        OnboardingPlaceholder {
            objectName: "onboardingPlaceholder"
            onFinished: {
                UserPreferences.hasCompletedOnboarding = true
                stateManager.completeOnboarding()
            }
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

    // Stands in until the onboarding arrives.
    component OnboardingPlaceholder: Item {
        id: placeholder

        signal finished()

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 24

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Welcome to Dayspark")
                font: Typography.withWeight(Typography.title, Font.Bold)
                color: Colors.primaryText
            }

            Button {
                objectName: "continueButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Continue")
                highlighted: true
                font.capitalization: Font.MixedCase
                onClicked: placeholder.finished()
            }
        }
    }
}
