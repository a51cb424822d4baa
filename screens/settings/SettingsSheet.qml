import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// Settings come up as a sheet, leaving a glimpse of the screen behind it above; at a readable width,
// centred, on a wide window.
Popup {
    id: sheet

    property real maximumWidth: 640
    readonly property real sheetWidth: parent ? Math.min(parent.width, maximumWidth) : 0
    // Built when the sheet first opens, with its sections and file dialogs, and kept from then on.
    readonly property SettingsView view: settingsLoader.item

    objectName: "settingsSheet"
    parent: Overlay.overlay
    x: parent ? (parent.width - sheetWidth) / 2 : 0
    y: 40
    width: sheetWidth
    height: parent ? parent.height - 40 : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    background: Rectangle {
        color: Colors.dominant
        radius: 16
        // Square bottom corners: the sheet runs off the bottom edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: parent.color
        }
    }
    enter: Transition {
        NumberAnimation {
            property: "y"
            from: sheet.parent ? sheet.parent.height : 800
            to: 40
            duration: 350
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "y"
            to: sheet.parent ? sheet.parent.height : 800
            duration: 300
            easing.type: Easing.InCubic
        }
    }

    contentItem: Item {
        clip: true
        Loader {
            id: settingsLoader
            anchors.fill: parent
            focus: true
            active: false
            sourceComponent: SettingsView {
                focus: true
                onCloseRequested: sheet.close()
            }
        }
    }

    onAboutToShow: settingsLoader.active = true
}
