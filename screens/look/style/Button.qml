import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A button in sentence case (its text as written), 40 high on a touch area of 44. Plain buttons are
// grey, highlighted ones filled with the accent, flat ones only their text in the accent; a
// destructive answer of a dialog reads red. `Tint.color` gives a highlighted button its fill and the
// others their text colour.
T.Button {
    id: control

    readonly property bool destructive: T.DialogButtonBox.buttonRole === T.DialogButtonBox.DestructiveRole
    readonly property color fill: highlighted ? (Tint.isSet ? Tint.color : Colors.accentColor)
                                              : flat ? "transparent" : Colors.systemGray5
    readonly property color ink: highlighted ? Colors.onAccent
                               : Tint.isSet ? Tint.color
                               : destructive ? Colors.errorText
                               : flat ? Colors.accentText : Colors.primaryText

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topInset: 2
    bottomInset: 2
    padding: 8
    horizontalPadding: 16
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
        implicitWidth: 64
        implicitHeight: 40
        radius: 8
        color: control.fill
        opacity: control.enabled ? 1 : 0.45

        // Hover and press darken a light fill and lighten a dark one alike.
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
