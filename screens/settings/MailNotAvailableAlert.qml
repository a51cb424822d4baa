import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// Shown when no mail program can take the feedback message. "OK" (or Enter, or Escape) only closes it.
Popup {
    id: alert

    required property SettingsViewModel viewModel

    objectName: "mailNotAvailableAlert"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 64 : 300, 300)
    modal: true
    focus: true
    padding: 0
    topPadding: 20
    closePolicy: Popup.CloseOnEscape
    visible: viewModel.showingMailError
    onClosed: viewModel.showingMailError = false
    onOpened: okButton.forceActiveFocus(Qt.PopupFocusReason)

    Overlay.modal: Rectangle {
        color: Colors.dark ? "#99000000" : "#66000000"
    }

    background: Rectangle {
        radius: 14
        color: Colors.complementary
        border.width: Colors.dark ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Column {
        spacing: 6
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text

        Text {
            id: title
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Mail Not Available")
            font: Typography.headline
            color: Colors.primaryText
        }

        Text {
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please configure a mail account in Settings to send feedback.")
            font: Typography.footnote
            color: Colors.primaryText
        }

        Item {
            width: 1
            height: 14
        }

        AbstractButton {
            id: okButton
            objectName: "mailAlertOkButton"
            x: 12
            width: parent.width - 24
            height: 44
            focusPolicy: Qt.StrongFocus
            text: qsTr("OK")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: alert.close()
            background: Rectangle {
                radius: 10
                color: Colors.accentColor
                border.width: okButton.visualFocus ? 2 : 0
                border.color: Colors.primaryText
            }
            contentItem: Text {
                text: okButton.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Typography.withWeight(Typography.body, Font.DemiBold)
                color: Colors.onAccent
            }
        }

        Item {
            width: 1
            height: 6
        }
    }
}
