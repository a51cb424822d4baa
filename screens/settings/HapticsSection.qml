import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// The haptics switch; switching it on answers with a light haptic.
SettingsSection {
    id: root

    required property SettingsViewModel viewModel

    title: qsTr("Haptics")

    SettingsRow {
        first: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("Haptic Feedback")
                font: Typography.body
                color: Colors.primaryText
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Provides tactile feedback for interactions")
                font: Typography.caption
                color: Colors.secondaryText
                wrapMode: Text.WordWrap
            }
        }
        Switch {
            objectName: "hapticsSwitch"
            checked: root.viewModel.hapticsEnabled
            Accessible.name: qsTr("Haptic Feedback")
            Keys.onReturnPressed: { toggle(); toggled() }
            Keys.onEnterPressed: { toggle(); toggled() }
            onToggled: root.viewModel.hapticsEnabled = checked
        }
    }
}
