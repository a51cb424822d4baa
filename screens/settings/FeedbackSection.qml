import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// Writing to support and rating the app.
SettingsSection {
    id: root

    required property SettingsViewModel viewModel

    title: qsTr("Feedback & Support")

    FeedbackRow {
        objectName: "requestFeatureRow"
        first: true
        symbol: "lightbulb"
        symbolColor: Colors.accentColor
        text: qsTr("Request New Feature")
        onClicked: root.viewModel.writeToSupport(SettingsViewModel.Feature)
    }
    FeedbackRow {
        objectName: "reportBugRow"
        symbol: "ant"
        symbolColor: Colors.red
        text: qsTr("Report a Bug")
        onClicked: root.viewModel.writeToSupport(SettingsViewModel.Bug)
    }
    FeedbackRow {
        objectName: "rateAppRow"
        symbol: "star"
        symbolColor: Colors.yellow
        text: qsTr("Rate App")
        showsChevron: false
        onClicked: root.viewModel.rateApp()
    }

    component FeedbackRow: AbstractButton {
        id: row

        property bool first: false
        property string symbol
        property color symbolColor
        property bool showsChevron: true

        width: parent ? parent.width : implicitWidth
        implicitHeight: 52
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: row.down ? (Colors.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06))
                                : row.hovered ? (Colors.dark ? Qt.rgba(1, 1, 1, 0.04) : Qt.rgba(0, 0, 0, 0.03))
                                              : "transparent"
                border.width: row.visualFocus ? 2 : 0
                border.color: Colors.accentColor
            }
            Rectangle {
                visible: !row.first
                x: 16
                width: parent.width - 16
                height: 1
                color: Colors.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.08)
            }
        }

        contentItem: RowLayout {
            spacing: 12
            Item {
                implicitWidth: 16 - 12
            }
            Symbol {
                name: row.symbol
                size: 22
                color: row.symbolColor
            }
            Text {
                Layout.fillWidth: true
                text: row.text
                font: Typography.body
                color: Colors.primaryText
            }
            Symbol {
                visible: row.showsChevron
                name: "chevron.right"
                size: Typography.caption.pixelSize + 4
                color: Colors.secondaryText
            }
            Item {
                implicitWidth: 16 - 12
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
