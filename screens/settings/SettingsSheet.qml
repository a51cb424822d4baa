import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// Settings come up as a sheet on a phone, leaving a glimpse of the screen behind it above; on a larger
// window, as a dialog of a readable width in the middle.
Popup {
    id: sheet

    property real maximumWidth: 640
    readonly property bool asDialog: parent ? Breakpoints.sizeClass(parent.width) !== Breakpoints.Compact : false
    readonly property real sheetWidth: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.width, maximumWidth)
                                                              : Math.min(parent.width, maximumWidth)
    readonly property real restingY: !parent ? 40 : asDialog ? (parent.height - height) / 2 : 40
    // Built when the sheet first opens, with its sections and file dialogs, and kept from then on.
    readonly property SettingsView view: settingsLoader.item

    objectName: "settingsSheet"
    parent: Overlay.overlay
    x: parent ? (parent.width - sheetWidth) / 2 : 0
    y: restingY
    width: sheetWidth
    height: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.height, 860) : parent.height - 40
    modal: true
    focus: true
    padding: 0
    // A dialog's rounded corners lie in its padding, in the sheet's own colour.
    topPadding: asDialog ? 16 : 0
    bottomPadding: asDialog ? 16 : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    background: Rectangle {
        color: Colors.dominant
        radius: 16
        // Square bottom corners: the sheet runs off the bottom edge.
        Rectangle {
            visible: !sheet.asDialog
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
            to: sheet.restingY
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
