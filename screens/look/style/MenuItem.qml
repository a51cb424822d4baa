import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// An entry of a menu: 44 high for a finger, a quiet fill when pointed at or chosen by the keys, a
// ring when the keys reached it.
T.MenuItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 8
    horizontalPadding: 12
    spacing: 10
    hoverEnabled: true
    font: Typography.body
    icon.width: 20
    icon.height: 20

    contentItem: IconLabel {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator ? control.indicator.width + control.spacing : 0
        leftPadding: !control.mirrored ? indicatorPadding : arrowPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding

        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: Qt.AlignLeft
        icon: control.icon
        text: control.text
        font: control.font
        color: control.Tint.isSet ? control.Tint.color : Colors.primaryText
        opacity: control.enabled ? 1 : 0.45
    }

    indicator: Symbol {
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        visible: control.checked
        name: "checkmark"
        size: 20
        color: Colors.accentText
    }

    arrow: Symbol {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        visible: control.subMenu
        name: control.mirrored ? "chevron.left" : "chevron.right"
        size: 20
        color: Colors.secondaryText
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Colors.primaryText
            opacity: control.down ? 0.16 : control.highlighted ? 0.08 : 0
        }

        FocusRing {
            visible: control.visualFocus
            anchors.margins: 0
            radius: 8
        }
    }
}
