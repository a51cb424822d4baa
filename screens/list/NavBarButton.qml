import QtQuick
import QtQuick.Controls
import Dayspark.Look

// A round icon button of the header bars.
AbstractButton {
    id: root

    property string iconName
    property color foregroundColor: Colors.onAccent
    property color backgroundColor: Colors.accentColor

    implicitWidth: 24 + 16
    implicitHeight: 24 + 16
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.text: root.Accessible.name
    ToolTip.visible: ToolTips.shows(root) && ToolTip.text.length > 0
    ToolTip.delay: ToolTips.delay

    background: Rectangle {
        radius: width / 2
        color: root.backgroundColor
        opacity: root.down ? 0.6 : 0.8
        border.width: root.visualFocus ? 2 : 0
        border.color: Colors.primaryText

        Behavior on color {
            ColorAnimation {
                duration: 250
            }
        }
    }

    contentItem: Symbol {
        name: root.iconName
        size: Typography.title3.pixelSize + 2
        color: root.foregroundColor
        font.bold: true
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
