import QtQuick
import Dayspark.Look

// The keyboard focus ring: a line in the focus colour, clear of the control by a gap so that it
// stands against the background behind the control, whatever the control's own fill.
Rectangle {
    // The corner radius of what the ring goes round.
    property real targetRadius: 8
    property real gap: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: targetRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: Colors.focusRing
    z: 10
}
