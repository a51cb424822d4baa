import QtQuick
import Dayspark.Screens

// One particle over the whole confetti area: a star of 8% of the area's shorter side, flying from
// its start to its end point while it fades, once the burst is under way and its delay has passed.
Item {
    id: view

    required property string particleId
    required property color particleColor
    required property point initialPosition
    required property point finalPosition
    required property real particleScale
    required property real delay
    property bool isAnimating: false

    // 0 at the start, 1 at the end of the flight.
    property real progress: 0

    readonly property real particleSize: 0.08 * Math.min(width, height)
    readonly property real unitX: initialPosition.x + (finalPosition.x - initialPosition.x) * progress
    readonly property real unitY: initialPosition.y + (finalPosition.y - initialPosition.y) * progress

    Accessible.ignored: true

    FireworkParticle {
        width: view.particleSize
        height: view.particleSize
        x: view.width * view.unitX - width / 2
        y: view.height * view.unitY - height / 2
        scale: view.particleScale
        opacity: 1 - view.progress
        color: view.particleColor
    }

    SequentialAnimation {
        id: flight
        PauseAnimation {
            duration: view.delay * 1000
        }
        NumberAnimation {
            target: view
            property: "progress"
            to: 1
            duration: 5000
            easing.type: Easing.OutCubic
        }
    }

    function follow() {
        if (isAnimating) {
            flight.restart()
        } else {
            flight.stop()
            progress = 0
        }
    }

    onIsAnimatingChanged: follow()
    Component.onCompleted: follow()
}
