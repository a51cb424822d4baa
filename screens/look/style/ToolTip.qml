import QtQuick
import QtQuick.Templates as T
import Dayspark.Look

// A short hint by the pointer, in the screen's colours reversed.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 6

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: 8
    padding: 6
    horizontalPadding: 10
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font: Typography.footnote
        wrapMode: Text.Wrap
        color: Colors.dominant
    }

    background: Rectangle {
        radius: 6
        color: Colors.primaryText
    }
}
