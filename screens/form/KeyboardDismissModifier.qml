import QtQuick
import QtQuick.Controls
import Dayspark.Look

// While an on-screen keyboard is up: a small button above it, at the trailing edge, that puts it
// away (`dismiss`). Follows the keyboard's height, which the form also uses to keep the focused
// field in view.
Item {
    id: root

    // The on-screen keyboard's place in the window; empty while none shows.
    property rect keyboardRectangle: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle : Qt.rect(0, 0, 0, 0)
    // 0 while no on-screen keyboard shows.
    readonly property real keyboardHeight: keyboardRectangle.height / Screen.devicePixelRatio

    signal dismiss()

    AbstractButton {
        id: button
        objectName: "keyboardDismissButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: root.keyboardHeight > 0 ? root.height - root.keyboardHeight - 6 - height : root.height
        opacity: root.keyboardHeight > 0 ? 1 : 0
        visible: opacity > 0
        padding: 6
        leftPadding: 14
        rightPadding: 14
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Hide Keyboard")
        ToolTip.text: button.Accessible.name
        ToolTip.visible: ToolTips.shows(button) && ToolTip.text.length > 0
        ToolTip.delay: ToolTips.delay
        onClicked: root.dismiss()

        Behavior on y {
            NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }
        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
        }

        background: Rectangle {
            radius: height / 2
            color: "#8E8E93"
        }
        contentItem: Symbol {
            name: "keyboard.chevron.compact.down"
            size: 24
            color: "white"
        }
    }
}
