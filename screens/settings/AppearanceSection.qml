import QtQuick
import QtQuick.Layouts
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The theme and the card style, each opening its tray.
SettingsSection {
    id: root

    required property SettingsViewModel viewModel

    title: qsTr("Appearance")

    SettingsRow {
        first: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("Theme")
                font: Typography.body
                color: Colors.primaryText
            }
            Text {
                objectName: "themeDescription"
                Layout.fillWidth: true
                text: root.viewModel.themeDescription
                font: Typography.caption
                color: Colors.secondaryText
                wrapMode: Text.WordWrap
            }
        }
        PillButton {
            objectName: "themePill"
            symbol: ThemeSymbol.of(root.viewModel.theme)
            text: OptionNames.theme(root.viewModel.theme)
            Accessible.name: qsTr("Theme") + ": " + text
            onClicked: root.viewModel.openThemePicker()
        }
    }

    SettingsRow {
        Text {
            Layout.fillWidth: true
            text: qsTr("Choose how your events are displayed")
            font: Typography.caption
            color: Colors.secondaryText
            wrapMode: Text.WordWrap
        }
        PillButton {
            objectName: "cardStylePill"
            text: OptionNames.cardStyle(root.viewModel.cardStyle)
            Accessible.name: qsTr("Card Style") + ": " + text
            onClicked: root.viewModel.openCardTray()
        }
    }
}
