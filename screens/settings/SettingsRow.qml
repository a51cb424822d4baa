import QtQuick
import QtQuick.Layouts
import Dayspark.Look

// One row of a section: its content laid out in a row with the list's margins, a hairline above every
// row but the first.
Item {
    id: root

    default property alias content: layout.data
    property bool first: false
    property real verticalMargin: 6

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(44, layout.implicitHeight + 2 * (verticalMargin + 6))

    Rectangle {
        visible: !root.first
        x: 16
        width: parent.width - 16
        height: 1
        color: Colors.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.08)
    }

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
    }
}
