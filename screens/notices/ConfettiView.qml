import QtQuick
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens

// A burst of confetti from the centre of its area, once, as soon as it is shown. The particles are
// gone `animationDuration` + 1 seconds later, so the burst leaves nothing behind to draw.
Item {
    id: confetti

    property color eventColor: Colors.accentColor
    property int cardStyle: EventCardStyle.Gradient
    property int particleCount: 80
    // Seconds.
    property real animationDuration: 6
    property bool isAnimating: false
    readonly property ConfettiParticles particles: particleModel

    Accessible.ignored: true

    ConfettiParticles {
        id: particleModel
        eventColor: confetti.eventColor
        gradientColor: Colors.yellow
        cardStyle: confetti.cardStyle
    }

    Repeater {
        model: particleModel
        delegate: ConfettiParticleView {
            width: confetti.width
            height: confetti.height
            isAnimating: confetti.isAnimating
        }
    }

    Timer {
        id: clearing
        interval: (confetti.animationDuration + 1) * 1000
        onTriggered: particleModel.clear()
    }

    Component.onCompleted: {
        particleModel.generate(particleCount)
        isAnimating = true
        clearing.start()
    }
}
