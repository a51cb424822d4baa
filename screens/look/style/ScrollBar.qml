import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A thin pill that shows while the content moves and widens under the pointer, to be dragged.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 3
    hoverEnabled: true
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive && (control.hovered || control.pressed) ? 8 : 5
        implicitHeight: control.interactive && (control.hovered || control.pressed) ? 8 : 5
        radius: Math.min(width, height) / 2
        color: control.pressed ? Colors.primaryText : Colors.secondaryText
        opacity: 0

        Behavior on implicitWidth { NumberAnimation { duration: 120 } }
        Behavior on implicitHeight { NumberAnimation { duration: 120 } }

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn || ((control.active || control.hovered) && control.size < 1.0)
            PropertyChanges { control.contentItem.opacity: 0.8 }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 600 }
                NumberAnimation { target: control.contentItem; duration: 200; property: "opacity"; to: 0 }
            }
        }
    }
}
