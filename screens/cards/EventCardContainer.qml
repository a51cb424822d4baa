import QtQuick
import Qt5Compat.GraphicalEffects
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

    Rectangle {
        id: shape
        x: 16
        width: root.width - 2 * 16
        height: root.height
        radius: 20
        // The shadow effect draws its source over the shadow, so the source is the card itself.
        color: root.background
        visible: false
    }

    DropShadow {
        // Its source never changes while a card ticks: blur it once, not every frame.
        cached: true
        anchors.fill: shape
        source: shape
        color: Colors.withAlpha(root.eventColor, 0.3)
        radius: 12
        samples: 25
        verticalOffset: 6
        transparentBorder: true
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
