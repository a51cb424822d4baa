import QtQuick
import QtQuick.Controls
import Dayspark.Look

// A tag in the filter strip: filled in the event colour while selected, outlined otherwise.
AbstractButton {
    id: root

    property color eventColor: Colors.accentColor
    property bool isSelected: false

    checkable: false
    implicitHeight: 34
    implicitWidth: label.implicitWidth + 28
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: isSelected
    Accessible.checkable: true

    background: Rectangle {
        radius: height / 2
        color: root.isSelected ? root.eventColor : Colors.complementary
        border.width: root.isSelected ? 0 : 1
        border.color: Qt.rgba(root.eventColor.r, root.eventColor.g, root.eventColor.b, 0.5)

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    contentItem: Text {
        id: label
        text: root.text
        font: Typography.withWeight(Typography.subheadline, Font.Medium)
        color: root.isSelected ? "white" : Colors.primaryText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
