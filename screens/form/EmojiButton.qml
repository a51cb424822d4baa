import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Dayspark.Look
import Dayspark.Screens

// The event's emoji on a soft circle of its colour, or a dashed "plus" until one is picked. Opens the
// emoji picker.
AbstractButton {
    id: root

    property string emoji
    property color eventColor: Colors.accentColor

    readonly property bool isEmpty: emoji.length === 0

    objectName: "emojiButton"
    padding: 12
    implicitWidth: 40 + 2 * padding
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: isEmpty ? qsTr("Choose Emoji") : qsTr("Emoji %1").arg(emoji)
    ToolTip.text: root.Accessible.name
    ToolTip.visible: ToolTips.shows(root) && ToolTip.text.length > 0
    ToolTip.delay: ToolTips.delay

    background: Rectangle {
        radius: width / 2
        color: Colors.withAlpha(root.eventColor, 0.15)
        border.width: root.visualFocus ? 2 : 0
        border.color: Colors.primaryText
    }

    contentItem: Item {
        Shape {
            objectName: "dashedRing"
            anchors.fill: parent
            visible: root.isEmpty
            ShapePath {
                strokeColor: root.eventColor
                strokeWidth: 2
                strokeStyle: ShapePath.DashLine
                dashPattern: [2.5, 2.5]
                fillColor: "transparent"
                PathAngleArc {
                    centerX: root.availableWidth / 2
                    centerY: root.availableHeight / 2
                    radiusX: root.availableWidth / 2 - 1
                    radiusY: radiusX
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        Symbol {
            anchors.centerIn: parent
            visible: root.isEmpty
            name: "plus"
            size: 28
            color: root.eventColor
        }
        Text {
            objectName: "emoji"
            anchors.centerIn: parent
            visible: !root.isEmpty
            text: root.emoji
            font: Typography.emoji(32)
            Accessible.ignored: true
        }
    }

    Keys.onReturnPressed: clicked()
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
