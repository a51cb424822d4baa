import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// "Choose Color" and the five swatches in a strip; the chosen one is ringed, larger and ticked.
Column {
    id: root

    required property AddEventViewModel viewModel

    spacing: 8

    Text {
        x: 16
        text: qsTr("Choose Color")
        font: Typography.withWeight(Typography.title2, Font.DemiBold)
        color: Colors.primaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flickable {
        objectName: "swatches"
        width: root.width
        height: row.height
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            padding: 16
            spacing: 16

            Repeater {
                model: root.viewModel.swatchColors

                AbstractButton {
                    id: swatch
                    required property int modelData
                    readonly property bool chosen: root.viewModel.color === modelData
                    readonly property color fill: Colors.eventColor(modelData)

                    objectName: "swatch" + modelData
                    width: 60
                    height: 60
                    focusPolicy: Qt.StrongFocus
                    // One colour of five: a radio button to a screen reader.
                    checkable: true
                    autoExclusive: true
                    checked: chosen
                    Accessible.name: OptionNames.eventColor(modelData)
                    ToolTip.text: swatch.Accessible.name
                    ToolTip.visible: ToolTips.shows(swatch) && ToolTip.text.length > 0
                    ToolTip.delay: ToolTips.delay
                    scale: chosen ? 1.1 : 1
                    Behavior on scale {
                        SpringAnimation { spring: 5; damping: 0.35; epsilon: 0.005 }
                    }
                    onClicked: {
                        root.viewModel.selectColor(modelData)
                        checked = Qt.binding(() => swatch.chosen)
                    }
                    Keys.onReturnPressed: clicked()

                    background: Item {
                        Rectangle {
                            id: disc
                            anchors.fill: parent
                            radius: width / 2
                            color: swatch.fill
                            visible: false
                        }
                        DropShadow {
                            anchors.fill: disc
                            source: disc
                            color: Qt.rgba(0, 0, 0, 0.1)
                            radius: 4
                            verticalOffset: 2
                            transparentBorder: true
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: swatch.fill
                            border.width: swatch.chosen ? 3 : (swatch.visualFocus ? 2 : 0)
                            border.color: Colors.primaryText
                        }
                    }
                    contentItem: Symbol {
                        objectName: "checkmark"
                        visible: swatch.chosen
                        name: "checkmark"
                        size: Typography.title3.pixelSize + 2
                        font.bold: true
                        color: "white"
                        style: Text.Raised
                        styleColor: Qt.rgba(0, 0, 0, 0.3)
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
