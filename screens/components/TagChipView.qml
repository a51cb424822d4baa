import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look

// A selectable tag: its name in the event's colour on a faint fill, or white on the full colour with
// a check mark when selected, drawn a little larger (its place in the layout stays). A tap gives a
// light haptic, then `tap`.
AbstractButton {
    id: chip

    // The tag's display name.
    property string displayName
    property bool isSelected: false
    property color eventColor: Colors.accentColor

    signal tap()

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    // The faint fill as it shows on the screen, and the shades of the event colour that read on it
    // (name) and under white (selected fill).
    readonly property color restingFill: Colors.over(eventColor, 0.1, Colors.dominant)
    readonly property color nameColor: Colors.readableOn(eventColor, restingFill)
    readonly property color selectedFill: Colors.underWhite(eventColor)

    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    // Checkable, so that it is a check box to a screen reader, with its state from the start. A click
    // flips `checked` before the owner answers; the owner's answer (`isSelected`) is what holds.
    checkable: true
    checked: isSelected
    focusPolicy: Qt.StrongFocus

    Accessible.name: displayName

    scale: isSelected ? 1.05 : 1.0
    Behavior on scale {
        SpringAnimation {
            spring: 4.4
            damping: 0.3
            epsilon: 0.001
        }
    }

    // The chip keeps one width whether selected or not: the check mark's room is always there, the
    // name centred in it until the mark shows, so a selection never moves the chips after it (and
    // the next click lands where it was aimed).
    contentItem: Item {
        implicitWidth: name.implicitWidth + 6 + mark.implicitWidth
        implicitHeight: Math.max(name.implicitHeight, mark.implicitHeight)

        Text {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            x: chip.isSelected ? 0 : (parent.width - implicitWidth) / 2
            text: chip.displayName
            font: Typography.withWeight(Typography.caption, Font.Medium)
            color: chip.isSelected ? "white" : chip.nameColor
        }

        Symbol {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            visible: chip.isSelected
            name: "checkmark"
            size: Typography.caption2.pixelSize + 2
            font.bold: true
            color: "white"
        }
    }

    background: Rectangle {
        radius: 16
        color: chip.isSelected ? chip.selectedFill : chip.restingFill
        border.width: chip.isSelected ? 0 : 1
        border.color: chip.faded(chip.eventColor, 0.3)

        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Colors.focusRing
            visible: chip.visualFocus
        }
    }

    onClicked: {
        HapticService.lightImpact()
        tap()
        checked = Qt.binding(() => chip.isSelected)
    }
}
