import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// Whether notifications are allowed and, while they are not, the way to allow them.
SettingsSection {
    id: root

    required property SettingsViewModel viewModel

    title: qsTr("Notifications")

    SettingsRow {
        first: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("Notification Permission")
                font: Typography.body
                color: Colors.primaryText
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.description: permissionState.text
            }
            Text {
                id: permissionState
                objectName: "permissionState"
                Layout.fillWidth: true
                text: root.viewModel.isPermissionGranted ? qsTr("Enabled") : qsTr("Disabled")
                font: Typography.caption
                color: Colors.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Symbol {
            objectName: "permissionGrantedMark"
            visible: root.viewModel.isPermissionGranted
            name: "checkmark.circle.fill"
            size: 24
            color: Colors.successText
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Enabled")
        }
        AbstractButton {
            id: enable
            objectName: "enableButton"
            visible: !root.viewModel.isPermissionGranted
            implicitWidth: implicitContentWidth + 28
            implicitHeight: implicitContentHeight + 12
            focusPolicy: Qt.StrongFocus
            text: qsTr("Enable")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Enable notifications")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: root.viewModel.enableNotifications()

            background: Rectangle {
                radius: height / 2
                color: Colors.accentColor
                border.width: enable.visualFocus ? 2 : 0
                border.color: Colors.primaryText
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: enable.down ? Qt.rgba(0, 0, 0, 0.18) : enable.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                }
            }
            contentItem: Text {
                text: enable.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Typography.withWeight(Typography.subheadline, Font.DemiBold)
                color: Colors.onAccent
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    SettingsRow {
        objectName: "permissionHint"
        visible: !root.viewModel.isPermissionGranted
        Symbol {
            name: "info.circle"
            size: 18
            color: Colors.warningText
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Enable notifications to receive reminders for your events")
            font: Typography.caption
            color: Colors.secondaryText
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
