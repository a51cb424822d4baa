import QtQuick
import QtQuick.Templates as T
import Dayspark.Look

// A turning arc in the secondary colour (or its `Tint.color`), turned by the render thread.
T.BusyIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 4

    contentItem: Item {
        implicitWidth: 32
        implicitHeight: 32
        opacity: control.running ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { OpacityAnimator { duration: 200 } }

        Canvas {
            id: arc
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            readonly property color ink: control.Tint.isSet ? control.Tint.color : Colors.secondaryText
            onInkChanged: requestPaint()
            onWidthChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                const line = Math.max(2, width / 10)
                context.reset()
                context.lineWidth = line
                context.lineCap = "round"
                context.strokeStyle = ink
                context.beginPath()
                context.arc(width / 2, height / 2, (width - line) / 2, 0, Math.PI * 1.5)
                context.stroke()
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: control.running && control.visible
            }
        }
    }
}
