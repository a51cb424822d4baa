import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects as Effects
import Dayspark.Look

// The floating round button that starts a new event.
AbstractButton {
    id: root

    width: 60
    height: 60
    text: qsTr("Add Event")
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.text: root.Accessible.name
    ToolTip.visible: ToolTips.shows(root) && ToolTip.text.length > 0
    ToolTip.delay: ToolTips.delay

    background: Item {
        Shape {
            id: disc
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            layer.effect: Effects.DropShadow {
                // Blurred again only when its source changes, not in every frame the window draws.
                cached: true
                radius: 8
                samples: 17
                color: Qt.rgba(0, 0, 0, 0.33)
            }

            ShapePath {
                strokeColor: "white"
                strokeWidth: 2
                fillGradient: RadialGradient {
                    centerX: 30
                    centerY: 30
                    centerRadius: 200
                    focalX: 30
                    focalY: 30
                    GradientStop {
                        position: 0
                        color: Colors.accentColor
                    }
                    GradientStop {
                        position: 1
                        color: "white"
                    }
                }
                PathAngleArc {
                    centerX: 30
                    centerY: 30
                    radiusX: 29
                    radiusY: 29
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
    }

    contentItem: Symbol {
        name: "plus"
        size: 32
        color: "white"
        font.bold: true
    }

    scale: down ? 0.92 : 1
    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
