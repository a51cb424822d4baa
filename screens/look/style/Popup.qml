import QtQuick
import QtQuick.Templates as T
import Dayspark.Look

// A popup on a rounded card of the section colour; a modal one dims the screen behind it.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 12

    background: Rectangle {
        radius: 12
        color: Colors.complementary
        border.width: 1
        border.color: Colors.withAlpha(Colors.secondaryText, 0.35)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    T.Overlay.modeless: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.12)
    }
}
