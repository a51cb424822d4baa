import QtQuick
import QtQuick.Window
import Dayspark.Look

// A rounded rectangle filled with a diagonal gradient from the top-leading to the bottom-trailing
// corner. A picture drawn once on the CPU with smooth edges and shared by every card of the same size
// and colours: no multisampled layer per card, and it shows with every scene graph backend, the
// software one included.
Image {
    id: root

    property real radius: 0
    // The bottom corners' radius; 0 for a band that sits on top of more content.
    property real bottomRadius: radius
    property color startColor
    property color middleColor: Qt.rgba((startColor.r + endColor.r) / 2, (startColor.g + endColor.g) / 2,
                                        (startColor.b + endColor.b) / 2, (startColor.a + endColor.a) / 2)
    property color endColor

    readonly property real pixelRatio: Screen.devicePixelRatio

    source: LookImages.roundedGradient(width, height, pixelRatio, radius, bottomRadius, startColor, middleColor,
                                       endColor)
    fillMode: Image.Stretch
    smooth: true
    // The card's gradient is there from its first frame, like the rest of it.
    asynchronous: false
}
