import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A round button: the colours, hover and focus of a button, 44 across.
T.RoundButton {
    id: control

    readonly property color fill: highlighted ? (Tint.isSet ? Tint.color : Colors.accentColor)
                                              : flat ? "transparent" : Colors.systemGray5
    readonly property color ink: highlighted ? Colors.onAccent
                               : Tint.isSet ? Tint.color
                               : flat ? Colors.accentText : Colors.primaryText

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 10
    spacing: 6
    hoverEnabled: true
    font: Typography.withWeight(Typography.subheadline, Font.Medium)
    icon.width: 20
    icon.height: 20

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.ink
        opacity: control.enabled ? 1 : 0.45
    }

    background: Rectangle {
        implicitWidth: 44
        implicitHeight: 44
        radius: control.radius
        color: control.fill
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.highlighted ? Colors.onAccent : Colors.primaryText
            opacity: control.down ? 0.16 : control.hovered ? 0.08 : 0
        }

        FocusRing {
            visible: control.visualFocus
            targetRadius: parent.radius
        }
    }
}
