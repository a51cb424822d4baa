import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The theme picker: the three themes, the current one marked; choosing one stores it (the current one
// too) and closes the tray.
FloatingTray {
    id: tray

    required property SettingsViewModel viewModel

    objectName: "themePickerTray"
    presented: viewModel.showThemePicker
    onDismissed: viewModel.showThemePicker = false
    onOpened: options.itemAt(Math.max(0, [Theme.System, Theme.Light, Theme.Dark].indexOf(viewModel.theme))).forceActiveFocus()

    Column {
        width: parent ? parent.width : implicitWidth
        padding: 8
        topPadding: 24
        bottomPadding: 16
        spacing: 20

        Text {
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Choose Theme")
            font: Typography.headline
            color: Colors.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Column {
            width: parent.width - 16
            spacing: 12

            Repeater {
                id: options
                model: [Theme.System, Theme.Light, Theme.Dark]

                AbstractButton {
                    id: option

                    required property int modelData
                    required property int index
                    readonly property bool current: tray.viewModel.theme === modelData

                    objectName: "themeOption" + modelData
                    width: parent.width
                    implicitHeight: row.implicitHeight + 24
                    focusPolicy: Qt.StrongFocus
                    text: OptionNames.theme(modelData)
                    // One theme of three: a radio button to a screen reader.
                    checkable: true
                    autoExclusive: true
                    checked: current
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onUpPressed: if (index > 0) options.itemAt(index - 1).forceActiveFocus()
                    Keys.onDownPressed: if (index < options.count - 1) options.itemAt(index + 1).forceActiveFocus()
                    onClicked: {
                        tray.viewModel.selectTheme(modelData)
                        checked = Qt.binding(() => option.current)
                    }

                    background: Rectangle {
                        radius: 12
                        color: option.current ? Colors.accentColor : Colors.systemGray6
                        border.width: option.visualFocus ? 2 : 0
                        border.color: Colors.focusRing
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: option.down ? Qt.rgba(0, 0, 0, 0.12) : option.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.08) : "transparent"
                        }
                    }

                    contentItem: Item {
                        RowLayout {
                            id: row
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            spacing: 12
                            Symbol {
                                Layout.preferredWidth: 24
                                name: ThemeSymbol.of(option.modelData)
                                size: 22
                                color: option.current ? Colors.onAccent : Colors.primaryText
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    text: option.text
                                    font: Typography.withWeight(Typography.body, Font.Medium)
                                    color: option.current ? Colors.onAccent : Colors.primaryText
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: tray.viewModel.descriptionOf(option.modelData)
                                    font: Typography.caption
                                    color: option.current ? Qt.rgba(1, 1, 1, 0.8) : Colors.secondaryText
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Symbol {
                                objectName: "currentThemeMark"
                                visible: option.current
                                name: "checkmark"
                                size: 20
                                font.bold: true
                                color: Colors.onAccent
                            }
                        }
                    }
                }
            }
        }

        AbstractButton {
            id: cancel
            objectName: "cancelThemeButton"
            width: parent.width - 16
            implicitHeight: label.implicitHeight + 30
            focusPolicy: Qt.StrongFocus
            text: qsTr("Cancel")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: tray.viewModel.cancelThemePicker()
            background: Rectangle {
                radius: height / 2
                color: Colors.systemGray5
                border.width: cancel.visualFocus ? 2 : 0
                border.color: Colors.focusRing
            }
            contentItem: Text {
                id: label
                text: cancel.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Typography.withWeight(Typography.body, Font.DemiBold)
                color: Colors.secondaryText
            }
        }
    }
}
