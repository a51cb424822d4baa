import QtQuick
import Qt5Compat.GraphicalEffects
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The picture an event is shared as: its card in the chosen style over a backdrop of its colour (a
// radial glow into black for the gradient style), with the app's logo and name below the card.
Item {
    id: root

    property eventValue event
    property int cardStyle: EventCardStyle.Simple

    readonly property color eventColor: Colors.eventColor(event.color)
    // The platform's standard padding around the stack.
    readonly property real padding: 16

    implicitWidth: 390
    implicitHeight: stack.implicitHeight + 2 * padding
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("%1, shared as a picture").arg(event.title)

    Rectangle {
        objectName: "flatBackdrop"
        anchors.fill: parent
        visible: root.cardStyle !== EventCardStyle.Gradient
        color: root.eventColor
    }

    // From the event colour at the centre to black 500 points out. Drawn on a canvas, which every
    // scene graph backend renders and grabs alike (a shader effect is lost on the software one).
    Canvas {
        id: backdrop
        objectName: "radialBackdrop"
        anchors.fill: parent
        visible: root.cardStyle === EventCardStyle.Gradient
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const gradient = context.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, 500)
            gradient.addColorStop(0, root.eventColor)
            gradient.addColorStop(1, "black")
            context.fillStyle = gradient
            context.fillRect(0, 0, width, height)
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: root
            function onEventColorChanged() {
                backdrop.requestPaint()
            }
        }
    }

    Column {
        id: stack
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 12

        EventCardManager {
            objectName: "card"
            width: parent.width
            event: root.event
            cardStyle: root.cardStyle
            activeFocusOnTab: false
        }

        // The branding row, at the trailing side.
        Row {
            anchors.right: parent.right
            anchors.rightMargin: root.padding
            spacing: 8

            Image {
                id: logo
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                source: "../images/app_logo.png"
                sourceSize: Qt.size(144, 144)
                fillMode: Image.PreserveAspectCrop
                smooth: true
                mipmap: true
                // Shader effects draw nothing on the software backend: the logo then goes unrounded.
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.textureSize: Qt.size(width * 4, height * 4)
                layer.smooth: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: logo.width
                        height: logo.height
                        radius: 8
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Dayspark")
                font: Typography.withWeight(Typography.headline, Font.Bold)
                color: "white"
            }
        }
    }
}
