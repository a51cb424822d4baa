import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Dayspark.Model
import Dayspark.Look

// One time unit to show or not: its plural name, filled with the event colour when chosen.
AbstractButton {
    id: root

    property int unit: TimeUnit.Days
    property bool isSelected: false
    property color eventColor: Colors.accentColor

    objectName: "unit" + unit
    text: OptionNames.timeUnit(unit, 2)
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    // A check box to a screen reader; the owner's answer (`isSelected`) holds over the flip of a click.
    checkable: true
    checked: isSelected
    onClicked: checked = Qt.binding(() => root.isSelected)
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    scale: down ? 0.96 : 1

    background: Item {
        Rectangle {
            id: plate
            anchors.fill: parent
            radius: 12
            color: Colors.withAlpha(root.eventColor, root.isSelected ? 0.8 : 0.05)
            visible: false
        }
        DropShadow {
            anchors.fill: plate
            source: plate
            visible: root.isSelected
            color: Colors.withAlpha(root.eventColor, 0.3)
            radius: 8
            verticalOffset: 4
            transparentBorder: true
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Colors.withAlpha(root.eventColor, root.isSelected ? 0.8 : 0.05)
            border.width: root.visualFocus ? 2 : 0
            border.color: Colors.primaryText
            Behavior on color {
                ColorAnimation { duration: 200 }
            }
        }
    }

    contentItem: Row {
        spacing: 6
        Item {
            width: Math.max(0, (root.availableWidth - label.implicitWidth - (check.visible ? check.width + 6 : 0)) / 2)
            height: 1
        }
        Symbol {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isSelected
            name: "checkmark.circle.fill"
            size: 18
            color: "white"
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Typography.withWeight(Typography.subheadline, Font.Medium)
            color: root.isSelected ? "white" : Colors.primaryText
            Accessible.ignored: true
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
