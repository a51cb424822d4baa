import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Dayspark.Look

// A line of text on the section colour, outlined; the outline thickens in the accent while typing.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 8
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    font: Typography.callout
    color: Colors.primaryText
    selectionColor: Colors.withAlpha(Colors.accentColor, 0.35)
    selectedTextColor: Colors.primaryText
    placeholderTextColor: Colors.secondaryText
    verticalAlignment: TextInput.AlignVCenter

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        objectName: "fieldOutline"
        implicitWidth: 200
        implicitHeight: 44
        radius: 8
        color: Colors.complementary
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Colors.accentText
                    : control.hovered ? Colors.primaryText : Colors.secondaryText
        opacity: control.enabled ? 1 : 0.45
    }
}
