import QtQuick
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The working copy's date as a control: its content (given by the card) on an optional fill, opening
// the date picker by tap, Space or Return.
Item {
    id: root

    required property AddEventViewModel viewModel
    property color fill: "transparent"
    property real radius: 0
    property real horizontalPadding: fill.a > 0 ? 12 : 0
    property real verticalPadding: fill.a > 0 ? 8 : 0
    default property alias content: holder.data

    signal activated()

    implicitWidth: holder.childrenRect.width + 2 * horizontalPadding
    implicitHeight: holder.childrenRect.height + 2 * verticalPadding
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Date: %1").arg(TimeSource.abbreviatedDateTime(viewModel.date, TimeSource.revision))
    Accessible.onPressAction: activated()
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.fill.a > 0 ? 0 : -4
        radius: root.fill.a > 0 ? root.radius : 8
        color: root.fill
        border.width: root.activeFocus ? 2 : 0
        border.color: Colors.focusRing
    }

    Item {
        id: holder
        x: root.horizontalPadding
        y: root.verticalPadding
        width: childrenRect.width
        height: childrenRect.height
    }

    TapHandler {
        // With the keyboard on it, the picker opens beside it and hands the keyboard back to it.
        onTapped: {
            root.forceActiveFocus()
            root.activated()
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
