import QtQuick
import QtQuick.Controls
import Dayspark.Look

// One choice of time display: its name and description, with a selected look.
AbstractButton {
    id: root

    property string title
    property string detail
    property bool isSelected: false
    property color eventColor: Colors.accentColor

    implicitHeight: texts.implicitHeight + 2 * 12
    focusPolicy: Qt.StrongFocus
    // One of a group: a radio button to a screen reader. The owner's answer (`isSelected`) holds.
    checkable: true
    autoExclusive: true
    checked: isSelected
    onClicked: checked = Qt.binding(() => root.isSelected)
    Accessible.name: title
    Accessible.description: detail
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        radius: 12
        color: root.isSelected ? Colors.withAlpha(root.eventColor, 0.12) : Colors.complementary
        border.width: root.visualFocus ? 2 : 1
        border.color: root.isSelected || root.visualFocus ? root.eventColor : Colors.withAlpha(Colors.secondaryText, 0.2)
        Behavior on color {
            ColorAnimation { duration: 200 }
        }
    }

    contentItem: Item {
        Column {
            id: texts
            x: 16
            y: 12
            width: parent.width - 32 - mark.width - 8
            spacing: 2
            Text {
                width: parent.width
                text: root.title
                font: Typography.headline
                color: Colors.primaryText
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: root.detail
                font: Typography.caption
                color: Colors.secondaryText
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        Symbol {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: 22
            color: root.eventColor
            opacity: root.isSelected ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
