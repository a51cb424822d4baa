import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay

// How far the event has come: a thin track with a fill that fades towards its end. It keeps its own
// refresh, paced by the event's dynamic units, and listens only while visible.
Item {
    id: root

    property eventValue event
    property color eventColor: Colors.accentColor

    readonly property real fraction: controller.progress

    implicitWidth: 200
    implicitHeight: 6 + 2 * 8
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Progress")

    TimeDisplayController {
        id: controller
        timeSource: TimeSource
        event: root.event
        refreshRule: TimeDisplayController.DynamicUnits
        active: root.visible
    }

    Rectangle {
        id: track
        objectName: "track"
        x: 16
        y: 8
        width: root.width - 2 * 16
        height: 6
        radius: 4
        color: Colors.withAlpha(root.eventColor, 0.2)

        Rectangle {
            objectName: "fill"
            width: track.width * root.fraction
            height: track.height
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.eventColor }
                GradientStop { position: 1; color: Colors.withAlpha(root.eventColor, 0.6) }
            }

            // No animation of the width: a bar that moves every second would then draw for most
            // of every second, and each step is far below a pixel's worth of easing anyway.
        }
    }
}
