import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A button of a bar: its symbol or text only, a quiet fill under the pointer or a press.
T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 8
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
        color: control.Tint.isSet ? control.Tint.color : Colors.primaryText
        opacity: control.enabled ? 1 : 0.45
    }

    background: Item {
        implicitWidth: 44
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Colors.primaryText
            opacity: control.down || control.checked ? 0.16 : control.hovered ? 0.08 : 0
        }

        FocusRing {
            visible: control.visualFocus
        }
    }
}
