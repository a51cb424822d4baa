import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// An entry of a list to pick from: a row 44 high, a quiet fill when pointed at or current.
T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 8
    horizontalPadding: 12
    spacing: 8
    hoverEnabled: true
    font: Typography.callout
    icon.width: 20
    icon.height: 20

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon
                   ? Qt.AlignCenter : Qt.AlignLeft
        icon: control.icon
        text: control.text
        font: control.font
        color: Colors.primaryText
        opacity: control.enabled ? 1 : 0.45
    }

    background: Item {
        implicitWidth: 100
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Colors.primaryText
            opacity: control.down ? 0.16 : control.highlighted || control.hovered ? 0.08 : 0
        }

        FocusRing {
            visible: control.visualFocus
            anchors.margins: 2
        }
    }
}
