import QtQuick
import Dayspark.Look
import Dayspark.Screens

// The version line under the last section.
Item {
    id: root

    required property SettingsViewModel viewModel

    implicitHeight: line.implicitHeight + 2

    Text {
        id: line
        objectName: "versionLine"
        y: 2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.viewModel.versionLine
        font: Typography.footnote
        color: Colors.secondaryText
    }
}
