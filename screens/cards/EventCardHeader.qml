import QtQuick
import Dayspark.Look
import Dayspark.Screens

// The top of a modern card: its content with room around it on a faint diagonal tint of the event
// colour.
Item {
    id: root

    property color eventColor: Colors.accentColor
    // The top corners follow the card's.
    property real cornerRadius: 20
    default property alias content: inner.data

    implicitWidth: 390
    implicitHeight: inner.childrenRect.height + 2 * 20

    RoundedGradient {
        anchors.fill: parent
        radius: root.cornerRadius
        bottomRadius: 0
        startColor: Colors.withAlpha(root.eventColor, 0.20)
        endColor: Colors.withAlpha(root.eventColor, 0.15)
    }

    Item {
        id: inner
        x: 20
        y: 20
        width: root.width - 2 * 20
        height: childrenRect.height
    }
}
