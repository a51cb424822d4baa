import QtQuick
import Dayspark.Look

// A card's frame: its content on the background colour, rounded, over a soft shadow in the event
// colour, with room at the sides.
Item {
    id: root

    property color eventColor: Colors.accentColor
    property color background: Colors.complementary
    default property alias content: inner.data

    implicitWidth: 390
    implicitHeight: inner.childrenRect.height

    Item {
        id: shape
        x: 16
        width: root.width - 2 * 16
        height: root.height
    }

    SoftShadow {
        anchors.fill: shape
        cornerRadius: 20
        blurRadius: 12
        color: Colors.withAlpha(root.eventColor, 0.3)
        verticalOffset: 6
    }

    Rectangle {
        anchors.fill: shape
        radius: 20
        color: root.background
    }

    // The content keeps within the rounded frame by itself (a header rounds its own top corners), so
    // no mask is needed and the card shows with every scene graph backend.
    Item {
        id: inner
        anchors.fill: shape
    }
}
