import QtQuick
import QtQuick.Window
import Dayspark.Widget
import Dayspark.Look
import Dayspark.Dialface

// One widget on the desktop: a small frameless window below the others, drawing its current entry.
// Drag it to move it; right click, long press or the Menu key opens its menu.
Window {
    id: window

    required property WidgetController controller
    required property DialfaceHost host

    width: 170
    height: 170
    color: "transparent"
    title: qsTr("Countdown")
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnBottomHint | Qt.Tool

    onXChanged: keepPlace.restart()
    onYChanged: keepPlace.restart()

    // Waits for a drag to come to rest before the place is written down.
    Timer {
        id: keepPlace
        interval: 600
        onTriggered: window.controller.rememberPosition(window.x, window.y)
    }

    DialfaceView {
        anchors.fill: parent
        entry: window.controller.entry
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        focus: true
        onPressed: (mouse) => {
            if (mouse.button === Qt.RightButton)
                menu.openAt(window.x + mouse.x, window.y + mouse.y)
            else
                window.startSystemMove()
        }
        onPressAndHold: (mouse) => menu.openAt(window.x + mouse.x, window.y + mouse.y)
        Keys.onMenuPressed: menu.openAt(window.x + 8, window.y + window.height - 8)
    }

    // In a window of its own: the widget's window is too small to hold a menu.
    WidgetMenu {
        id: menu
        controller: window.controller
        host: window.host
        transientParent: window
    }
}
