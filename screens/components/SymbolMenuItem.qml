import QtQuick
import QtQuick.Controls
import Dayspark.Look

// A menu entry of an event's actions: its label with the action's symbol at the far end, both in the
// entry's tint (red for a delete).
MenuItem {
    id: item

    property string symbol
    property color tint: Colors.primaryText

    Accessible.name: text
    contentItem: Item {
        implicitWidth: label.implicitWidth + 36
        implicitHeight: label.implicitHeight
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: Typography.body
            color: item.tint
        }
        Symbol {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: item.symbol
            size: 20
            color: item.tint
        }
    }
}
