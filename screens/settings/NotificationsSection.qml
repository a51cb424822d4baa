import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
            }
            Text {
                objectName: "permissionState"
                Layout.fillWidth: true
                text: root.viewModel.isPermissionGranted ? qsTr("Enabled") : qsTr("Disabled")
                font: Typography.caption
                color: Colors.secondaryText
            }
        }
        Symbol {
            objectName: "permissionGrantedMark"
            visible: root.viewModel.isPermissionGranted
            name: "checkmark.circle.fill"
            size: 24
            color: Colors.green
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Enabled")
        }
        Button {
            objectName: "enableButton"
            visible: !root.viewModel.isPermissionGranted
            text: qsTr("Enable")
            highlighted: true
            Material.accent: Colors.accentColor
            Material.foreground: Colors.onAccent
            font: Typography.withWeight(Typography.subheadline, Font.DemiBold)
            topInset: 0
            bottomInset: 0
            implicitHeight: 32
            Accessible.name: qsTr("Enable notifications")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: root.viewModel.enableNotifications()
        }
    }

    SettingsRow {
        objectName: "permissionHint"
        visible: !root.viewModel.isPermissionGranted
        Symbol {
            name: "info.circle"
            size: 18
            color: Colors.orange
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Enable notifications to receive reminders for your events")
            font: Typography.caption
            color: Colors.secondaryText
            wrapMode: Text.WordWrap
        }
    }
}
