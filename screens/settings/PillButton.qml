import QtQuick
import QtQuick.Controls
import Dayspark.Look

// The accent pill of a settings row: an optional symbol, a name and a chevron. Enter or Space takes
// it when it has the keyboard.
AbstractButton {
    id: root

    property string symbol

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 8
        color: Colors.accentColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.down ? Qt.rgba(0, 0, 0, 0.18) : root.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Colors.focusRing
            visible: root.visualFocus
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Symbol {
                visible: root.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol.length > 0 ? root.symbol : "chevron.right"
                size: Typography.subheadline.pixelSize + 2
                color: Colors.onAccent
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Typography.subheadline
                color: Colors.onAccent
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: Typography.caption.pixelSize + 2
                color: Colors.onAccent
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
