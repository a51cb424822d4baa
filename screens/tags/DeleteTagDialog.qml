import QtQuick
import QtQuick.Controls
import Dayspark.Look

// Asks before a tag is deleted for good. "Cancel" and Escape only close it.
Popup {
    id: dialog

    property string message
    signal deleteConfirmed()
    signal cancelled()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 340)
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        radius: 16
        color: Colors.complementary
    }

    contentItem: Column {
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text
        Accessible.description: dialog.message

        Column {
            width: parent.width
            padding: 20
            spacing: 8

            Text {
                id: heading
                width: parent.width - 40
                text: qsTr("Delete Tag")
                font: Typography.headline
                color: Colors.primaryText
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                objectName: "deleteMessage"
                width: parent.width - 40
                text: dialog.message
                wrapMode: Text.Wrap
                font: Typography.footnote
                color: Colors.secondaryText
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.secondaryText
            opacity: 0.25
        }

        Row {
            width: parent.width
            height: 48

            DialogButton {
                id: cancelButton
                objectName: "cancelDeleteButton"
                width: parent.width / 2
                text: qsTr("Cancel")
                textColor: Colors.accentColor
                onClicked: dialog.cancelled()
            }

            Rectangle {
                width: 1
                height: parent.height
                color: Colors.secondaryText
                opacity: 0.25
            }

            DialogButton {
                objectName: "confirmDeleteButton"
                width: parent.width / 2 - 1
                text: qsTr("Delete")
                textColor: Colors.red
                bold: true
                onClicked: dialog.deleteConfirmed()
            }
        }
    }

    onOpened: cancelButton.forceActiveFocus()
    // Escape is a cancel; after an answer this comes once more and changes nothing.
    onClosed: cancelled()

    component DialogButton: AbstractButton {
        id: button
        property color textColor
        property bool bold: false
        height: parent.height
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        contentItem: Text {
            text: button.text
            font: Typography.withWeight(Typography.body, button.bold ? Font.DemiBold : Font.Normal)
            color: button.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: button.down ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: Colors.accentColor
            radius: 4
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
