import QtQuick
import Qt5Compat.GraphicalEffects
import Dayspark.Look

// An emoji on a filled circle, optionally with a soft shadow below it.
Item {
    id: root

    property string emoji
    property real emojiSize: 32
    property real padding: 12
    property color fill: "white"
    property bool shadow: false

    // From the emoji font's own line height, not the drawn emoji's: an emoji that falls back to
    // another font (or none yet) must not change the disc's size.
    implicitWidth: Math.ceil(metrics.height) + 2 * padding
    implicitHeight: implicitWidth

    FontMetrics {
        id: metrics
        font: emojiText.font
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        // The shadow effect draws its source over the shadow: the disc's own colour, made opaque.
        color: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, 1)
        visible: false
    }

    DropShadow {
        // Its source never changes while a card ticks: blur it once, not every frame.
        cached: true
        anchors.fill: circle
        source: circle
        visible: root.shadow
        color: Qt.rgba(0, 0, 0, 0.10)
        radius: 4
        verticalOffset: 2
        transparentBorder: true
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.fill
    }

    Text {
        id: emojiText
        objectName: "emoji"
        anchors.centerIn: parent
        text: root.emoji
        font: Typography.emoji(root.emojiSize)
        Accessible.ignored: true
    }
}
