import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    Material.theme: Colors.dark ? Material.Dark : Material.Light
    Material.accent: Colors.accentColor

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
                menu.popup()
            else
                window.startSystemMove()
        }
        onPressAndHold: menu.popup()
        Keys.onMenuPressed: menu.popup(0, 0)
        Keys.onEscapePressed: menu.close()
    }

    Menu {
        id: menu
        // Drawn plainly: the style's elevation effect needs shaders the software renderer lacks.
        background: Rectangle {
            implicitWidth: 160
            color: Colors.complementary
            radius: 8
            border.width: 1
            border.color: Colors.dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
        }
        MenuItem {
            text: qsTr("Edit Widget")
            onTriggered: {
                events.entities = window.host.suggestedEntities()
                events.popup(0, 0)
            }
        }
        MenuItem {
            text: qsTr("Add Widget")
            onTriggered: window.host.addWidget()
        }
        MenuItem {
            text: qsTr("Remove Widget")
            onTriggered: window.host.removeWidget(window.controller)
        }
    }

    Menu {
        id: events
        property var entities: []
        title: window.controller.summary
        // Drawn plainly: the style's elevation effect needs shaders the software renderer lacks.
        background: Rectangle {
            implicitWidth: 160
            color: Colors.complementary
            radius: 8
            border.width: 1
            border.color: Colors.dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
        }

        MenuItem {
            text: window.controller.summary
            enabled: false
        }

        MenuItem {
            text: qsTr("Automatic")
            onTriggered: window.host.chooseEvent(window.controller, "")
        }
        Repeater {
            model: events.entities
            MenuItem {
                required property var modelData
                text: modelData.text
                onTriggered: window.host.chooseEvent(window.controller, modelData.id)
            }
        }
    }
}
