import QtQuick
import QtQuick.Templates as T
import Dayspark.Look

// A question over the screen: its title in the headline style, the message, and its answers at the
// foot, on a rounded card of the section colour.
T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    padding: 20
    topPadding: 8
    font: Typography.body

    background: Rectangle {
        radius: 14
        color: Colors.complementary
        border.width: 1
        border.color: Colors.withAlpha(Colors.secondaryText, 0.35)
    }

    header: Text {
        text: control.title
        visible: control.title
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 3
        font: Typography.headline
        color: Colors.primaryText
        padding: 20
        bottomPadding: 4
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    T.Overlay.modeless: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }
}
