import QtQuick
import QtQuick.Shapes

// A rounded rectangle filled with a diagonal gradient from the top-leading to the bottom-trailing
// corner. Drawn as a shape rather than through a shader effect, so it shows with every scene graph
// backend, the software one included.
Shape {
    id: root

    property real radius: 0
    // The bottom corners' radius; 0 for a band that sits on top of more content.
    property real bottomRadius: radius
    property color startColor
    property color middleColor: Qt.rgba((startColor.r + endColor.r) / 2, (startColor.g + endColor.g) / 2,
                                        (startColor.b + endColor.b) / 2, (startColor.a + endColor.a) / 2)
    property color endColor

    // Smooth edges on the hardware backends too.
    layer.enabled: true
    layer.samples: 4
    layer.smooth: true

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height
            GradientStop { position: 0; color: root.startColor }
            GradientStop { position: 0.5; color: root.middleColor }
            GradientStop { position: 1; color: root.endColor }
        }

        startX: root.radius
        startY: 0
        PathLine { x: root.width - root.radius; y: 0 }
        PathArc { x: root.width; y: root.radius; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: root.width; y: root.height - root.bottomRadius }
        PathArc {
            x: root.width - root.bottomRadius
            y: root.height
            radiusX: root.bottomRadius
            radiusY: root.bottomRadius
        }
        PathLine { x: root.bottomRadius; y: root.height }
        PathArc { x: 0; y: root.height - root.bottomRadius; radiusX: root.bottomRadius; radiusY: root.bottomRadius }
        PathLine { x: 0; y: root.radius }
        PathArc { x: root.radius; y: 0; radiusX: root.radius; radiusY: root.radius }
    }
}
