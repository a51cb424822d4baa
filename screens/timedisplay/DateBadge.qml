import QtQuick
import Dayspark.Look
import Dayspark.TimeDisplay

// The event's date on a capsule in its colour; "Add Date" when there is none. In a form it is a
// button that runs `action`.
Item {
    id: root

    // An invalid date stands for none.
    property date date
    property color eventColor: Colors.accentColor
    property bool isEditable: false
    // Run on a tap of an editable badge (the form gives the light haptic first).
    property var action: null

    signal tapped()

    readonly property bool hasDate: !isNaN(date.getTime())
    readonly property string text: hasDate ? TimeSource.abbreviatedDate(date, TimeSource.revision)
                                           : qsTr("Add Date")

    implicitWidth: row.implicitWidth + 2 * 12
    implicitHeight: row.implicitHeight + 2 * 6
    activeFocusOnTab: isEditable
    Accessible.role: isEditable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.onPressAction: activate()

    function activate() {
        if (!isEditable)
            return
        tapped()
        if (action)
            action()
    }

    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()

    // The event colour at 0.8 over the screen, opaque and deepened where the white date would not
    // read on it (white on a translucent orange badge over the card's pale header was 1.9:1).
    Rectangle {
        objectName: "capsule"
        anchors.fill: parent
        radius: height / 2
        color: Colors.cardStop(root.eventColor, 0.8)
        border.width: root.activeFocus ? 2 : 0
        border.color: "white"
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Symbol {
            objectName: "symbol"
            anchors.verticalCenter: parent.verticalCenter
            name: root.hasDate ? "calendar" : "plus"
            size: Typography.caption.pixelSize + 1
            color: "white"
        }

        Text {
            objectName: "dateText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: Typography.caption.family
            font.pixelSize: Typography.caption.pixelSize
            font.weight: Font.Medium
            color: "white"
            Accessible.ignored: true
        }
    }

    TapHandler {
        enabled: root.isEditable
        onTapped: root.activate()
    }

    HoverHandler {
        enabled: root.isEditable
        cursorShape: Qt.PointingHandCursor
    }
}
