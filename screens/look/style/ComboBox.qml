import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A choice among a few: the chosen entry on a field with a chevron; its list drops in a rounded
// card of the field's width.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 8
    leftPadding: padding + 6 + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + 6 + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    spacing: 8
    hoverEnabled: true
    font: Typography.callout

    delegate: ItemDelegate {
        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Symbol {
        x: control.mirrored ? control.padding + 6 : control.width - width - control.padding - 6
        y: control.topPadding + (control.availableHeight - height) / 2
        name: "chevron.down"
        size: 20
        color: Colors.secondaryText
        opacity: control.enabled ? 1 : 0.45
    }

    contentItem: T.TextField {
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: Colors.primaryText
        selectionColor: Colors.withAlpha(Colors.accentColor, 0.35)
        selectedTextColor: Colors.primaryText
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.45
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 44
        radius: 8
        color: Colors.complementary
        border.width: control.editable && control.activeFocus ? 2 : 1
        border.color: control.editable && control.activeFocus ? Colors.accentText : Colors.secondaryText

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Colors.primaryText
            opacity: control.down ? 0.12 : control.hovered ? 0.06 : 0
        }

        FocusRing {
            visible: control.visualFocus && !control.editable
            targetRadius: parent.radius
        }
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            T.ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 12
            color: Colors.complementary
            border.width: 1
            border.color: Colors.systemGray5
        }
    }
}
