import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// The permission question of the notification centre, over whatever screen is showing: open while
// the controller has a question, closed again once it has its answer. Escape refuses and Enter takes
// the focused button, which is "Allow" when the question comes up.
Popup {
    id: dialog

    objectName: "notificationPermissionDialog"

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 64 : 300, 300)
    modal: true
    focus: true
    // Only an answer closes it: a click beside it or a stray Escape must not leave the question open.
    closePolicy: Popup.NoAutoClose
    padding: 0
    topPadding: 20

    Overlay.modal: Rectangle {
        color: Colors.dark ? "#99000000" : "#66000000"
    }

    background: Rectangle {
        radius: 14
        color: Colors.complementary
        border.width: Colors.dark ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    function answer(allowed) {
        if (!PermissionDialogController.isPresented)
            return
        PermissionDialogController.answer(allowed)
    }

    function follow() {
        if (PermissionDialogController.isPresented)
            open()
        else
            close()
    }

    Component.onCompleted: follow()
    onOpened: allowButton.forceActiveFocus(Qt.PopupFocusReason)

    Connections {
        target: PermissionDialogController
        function onIsPresentedChanged() { dialog.follow() }
    }

    contentItem: Column {
        spacing: 0
        // The question itself, so that a screen reader says what "Allow" and "Don't Allow" answer.
        Accessible.role: Accessible.Dialog
        Accessible.name: PermissionDialogController.title
        Accessible.description: PermissionDialogController.message

        Keys.onEscapePressed: dialog.answer(false)
        Keys.onReturnPressed: dialog.answer(true)
        Keys.onEnterPressed: dialog.answer(true)

        Text {
            objectName: "permissionTitle"
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: PermissionDialogController.title
            font.family: Typography.family
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Colors.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item {
            width: 1
            height: message.visible ? 6 : 0
        }

        Text {
            id: message
            objectName: "permissionMessage"
            x: 16
            width: parent.width - 32
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: PermissionDialogController.message
            font.family: Typography.family
            font.pixelSize: 13
            color: Colors.primaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            width: 1
            height: 20
        }

        Row {
            x: 12
            width: parent.width - 24
            height: 44 + 12
            spacing: 10

            DialogButton {
                id: denyButton
                objectName: "denyButton"
                width: (parent.width - parent.spacing) / 2
                text: PermissionDialogController.denyTitle
                fill: Colors.dark ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(0, 0, 0, 0.06)
                textColor: Colors.primaryText
                KeyNavigation.right: allowButton
                onClicked: dialog.answer(false)
            }

            DialogButton {
                id: allowButton
                objectName: "allowButton"
                width: (parent.width - parent.spacing) / 2
                text: PermissionDialogController.allowTitle
                fill: Colors.accentColor
                textColor: Colors.onAccent
                bold: true
                KeyNavigation.left: denyButton
                onClicked: dialog.answer(true)
            }
        }
    }

    component DialogButton: Button {
        id: button

        property color fill
        property color textColor
        property bool bold: false

        height: 44
        padding: 8
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        // Enter takes the button that has the focus; with a mouse click it is the same answer.
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        contentItem: Text {
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: Typography.family
            font.pixelSize: 17
            font.weight: button.bold ? Font.DemiBold : Font.Normal
            color: button.textColor
        }

        background: Rectangle {
            radius: 10
            color: button.fill
            // Pressing darkens; hovering lightens a little.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: button.down ? Qt.rgba(0, 0, 0, 0.18)
                                   : button.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            }
            // Where the keyboard is.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: parent.radius + 3
                color: "transparent"
                border.width: 2
                border.color: Colors.focusRing
                visible: button.visualFocus
            }
        }
    }
}
