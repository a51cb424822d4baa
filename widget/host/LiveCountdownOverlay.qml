import QtQuick
import QtQuick.Window
import Dayspark.Widget
import Dayspark.Look
import Dayspark.Dialface

// The running live countdowns at the top centre of the screen: each a compact island, expanded while
// the pointer is over it or after a click; a right click shows its lock-screen card instead.
Window {
    id: overlay

    required property LiveCountdownBoard board
    required property DialfaceHost host

    Binding {
        target: Colors
        property: "dark"
        value: overlay.host.darkAppearance
    }

    readonly property int count: board.countdowns.length

    visible: count > 0
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    color: "transparent"
    title: qsTr("Live Countdowns")
    width: 380
    height: Math.max(1, column.implicitHeight + 16)
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + 8

    Column {
        id: column
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: overlay.board.countdowns

            Item {
                id: island
                required property LiveCountdown modelData
                property bool pinned: false
                property bool lockScreen: false
                readonly property int presentation: lockScreen ? CountdownLiveActivity.LockScreen
                    : (hover.hovered || pinned) ? CountdownLiveActivity.Expanded
                    : CountdownLiveActivity.Compact

                width: view.implicitWidth
                height: view.implicitHeight
                anchors.horizontalCenter: parent.horizontalCenter

                CountdownLiveActivity {
                    id: view
                    anchors.fill: parent
                    countdown: island.modelData
                    presentation: island.presentation
                }
                HoverHandler { id: hover }
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: island.pinned = !island.pinned
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: island.lockScreen = !island.lockScreen
                }
            }
        }
    }
}
