import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// The splash: the logo, pulsing, over the app's name and a spinner.
Item {
    id: root

    property bool isAnimating: false
    // Milliseconds since the splash began to animate, stepped by `stepper`.
    property real elapsed: 0
    property real startedAt: 0

    // The pulse: 1.0 to 1.2 and back, an ease-in-out second each way.
    readonly property real pulse: {
        const phase = (elapsed % 2000) / 1000
        const t = phase <= 1 ? phase : 2 - phase
        return 1 + 0.2 * (t < 0.5 ? 2 * t * t : 1 - Math.pow(-2 * t + 2, 2) / 2)
    }

    Component.onCompleted: {
        startedAt = Date.now()
        isAnimating = true
    }

    // The pulse and the spinner step at a fixed rate rather than at every frame the window could
    // draw: where swaps do not wait for the screen (a software or virtual display) an animation would
    // redraw hundreds of times a second and take the processor from the start-up it covers.
    Timer {
        id: stepper
        interval: 33
        repeat: true
        running: root.isAnimating
        onTriggered: root.elapsed = Date.now() - root.startedAt
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Image {
            id: logo
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            // The corners are cut in the picture itself: a mask would be a layer and a shader pass
            // in every frame of the pulse.
            source: "images/app_logo_rounded.png"
            sourceSize: Qt.size(256, 256)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
            scale: root.pulse
        }

        Text {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Dayspark")
            font: Typography.withWeight(Typography.largeTitle, Font.Bold)
            color: Colors.primaryText
        }

        BusyIndicator {
            id: spinner
            objectName: "spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            scale: 1.2
            // The same ring as the style's, turned by the splash's own steps.
            contentItem: Item {
                implicitWidth: 48
                implicitHeight: 48

                Canvas {
                    id: ring
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    rotation: (root.elapsed % 1333) / 1333 * 360
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.lineWidth = 4
                        context.lineCap = "round"
                        context.strokeStyle = Colors.accentColor
                        context.beginPath()
                        context.arc(width / 2, height / 2, width / 2 - 3, 0, 1.5 * Math.PI)
                        context.stroke()
                    }
                    Connections {
                        target: Colors
                        function onAccentColorChanged() { ring.requestPaint() }
                    }
                }
            }
        }
    }
}
