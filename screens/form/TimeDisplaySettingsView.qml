import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// How the event's time shows: dynamic, or custom with the chosen units.
Column {
    id: root

    required property AddEventViewModel viewModel
    readonly property color eventColor: Colors.eventColor(viewModel.color)
    readonly property bool isCustom: !viewModel.isDynamicMode

    spacing: 12

    Text {
        text: qsTr("Time Display")
        font: Typography.withWeight(Typography.title2, Font.Bold)
        color: Colors.primaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ModeOptionView {
        objectName: "dynamicMode"
        width: root.width
        title: root.viewModel.dynamicModeTitle
        detail: root.viewModel.dynamicModeDetail
        isSelected: !root.isCustom
        eventColor: root.eventColor
        onClicked: root.viewModel.selectDynamicMode()
    }

    ModeOptionView {
        objectName: "customMode"
        width: root.width
        title: root.viewModel.customModeTitle
        detail: root.viewModel.customModeDetail
        isSelected: root.isCustom
        eventColor: root.eventColor
        onClicked: root.viewModel.selectCustomMode()
    }

    Column {
        objectName: "unitSection"
        width: root.width
        spacing: 8
        visible: root.isCustom

        Text {
            text: qsTr("Select Time Units")
            font: Typography.withWeight(Typography.headline, Font.Medium)
            color: Colors.primaryText
        }

        Grid {
            columns: 2
            columnSpacing: 8
            rowSpacing: 8
            width: parent.width

            Repeater {
                model: root.viewModel.allUnits
                UnitSelectionButton {
                    required property int modelData
                    width: (root.width - 8) / 2
                    unit: modelData
                    isSelected: root.viewModel.selectedUnits.indexOf(modelData) >= 0
                    eventColor: root.eventColor
                    onClicked: root.viewModel.toggleUnit(modelData)
                }
            }
        }

        Text {
            objectName: "unitWarning"
            visible: root.viewModel.showsUnitWarning
            text: qsTr("Please select at least one time unit")
            font: Typography.caption
            color: Colors.errorText
        }
    }
}
