import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// An on/off switch: a pill in the accent when on and in the secondary colour when off (both stand
// out at 3:1 from the sections), with a white knob; 44 high for a finger.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 10
    hoverEnabled: true
    font: Typography.body

    indicator: Rectangle {
        implicitWidth: 46
        implicitHeight: 26
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? (control.Tint.isSet ? control.Tint.color : Colors.accentColor) : Colors.secondaryText
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Colors.primaryText
            opacity: control.down ? 0.16 : control.hovered ? 0.08 : 0
        }

        Rectangle {
            x: Math.max(3, Math.min(parent.width - width - 3, control.visualPosition * parent.width - width / 2))
            y: 3
            width: parent.height - 6
            height: width
            radius: width / 2
            color: "white"
            Behavior on x {
                enabled: !control.down
                SmoothedAnimation { velocity: 200 }
            }
        }

        FocusRing {
            visible: control.visualFocus
            targetRadius: parent.radius
        }
    }

    contentItem: CheckLabel {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: Colors.primaryText
    }
}
