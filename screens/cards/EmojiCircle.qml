import QtQuick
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

    SoftShadow {
        anchors.fill: parent
        visible: root.shadow
        cornerRadius: width / 2
        blurRadius: 4
        color: Qt.rgba(0, 0, 0, 0.10)
        verticalOffset: 2
    }

    // Over its shadow the disc reads as its fill made opaque, as it has always been drawn.
    Rectangle {
        anchors.fill: parent
        visible: root.shadow
        radius: width / 2
        color: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, 1)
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
