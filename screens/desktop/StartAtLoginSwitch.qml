import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// A settings row: whether the widgets and live countdowns start when the user logs in.
Item {
    id: root

    readonly property StartAtLoginViewModel viewModel: StartAtLoginViewModel
    readonly property alias toggle: toggle

    implicitWidth: row.implicitWidth + 32
    implicitHeight: Math.max(56, row.implicitHeight + 20)

    Component.onCompleted: viewModel.refresh()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Symbol {
            name: "power"
            size: 22
            color: Colors.accentColor
            Layout.alignment: Qt.AlignVCenter
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: qsTr("Start Widgets at Login")
                font: Typography.body
                color: Colors.primaryText
                wrapMode: Text.WordWrap
            }

            Text {
                objectName: "startAtLoginDetail"
                Layout.fillWidth: true
                text: root.viewModel.errorMessage !== ""
                      ? root.viewModel.errorMessage
                      : qsTr("Shows your widgets and live countdowns when you log in")
                font: Typography.footnote
                color: root.viewModel.errorMessage !== "" ? Colors.errorText : Colors.secondaryText
                wrapMode: Text.WordWrap
            }
        }

        Switch {
            id: toggle
            objectName: "startAtLoginToggle"
            Layout.alignment: Qt.AlignVCenter
            checked: root.viewModel.enabled
            onToggled: root.viewModel.enabled = checked
            Accessible.name: qsTr("Start Widgets at Login")
        }
    }
}
