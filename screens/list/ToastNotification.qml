import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// A short message on a coloured pill, with a button that puts it away.
Item {
    id: root

    property string message
    // A ToastState.ToastType.
    property int type: ToastState.Error
    // Set false by the dismiss button; the presenting screen owns it.
    property bool isPresented: false
    signal dismissed()

    implicitWidth: Math.min(pill.implicitWidth + 32, 560)
    implicitHeight: pill.implicitHeight
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    // A shared picture, not a layer blurred whenever the pill's text changes. The pill lets a fifth
    // of it through, as the shadow of its own translucent shape would.
    SoftShadow {
        anchors.fill: pill
        cornerRadius: pill.radius
        blurRadius: 8
        verticalOffset: 4
        color: Qt.rgba(0, 0, 0, 0.2 * 0.8)
    }

    Rectangle {
        id: pill
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        implicitWidth: row.implicitWidth + 32
        implicitHeight: row.implicitHeight + 24
        radius: 12
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.8)
        readonly property color tint: root.type === ToastState.Success ? Colors.green
            : root.type === ToastState.Warning ? Colors.orange : Colors.red

        Row {
            id: row
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.type === ToastState.Success ? "checkmark.circle.fill"
                                                              : "exclamationmark.triangle.fill"
                size: 18
                color: "white"
            }

            Text {
                objectName: "toastMessage"
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 18 - 22 - 24
                text: root.message
                wrapMode: Text.WordWrap
                font.family: Typography.family
                font.pixelSize: 14
                font.weight: Font.Medium
                color: "white"
            }

            AbstractButton {
                id: dismissButton
                objectName: "toastDismissButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                text: qsTr("Dismiss")
                Accessible.name: text
                ToolTip.text: dismissButton.Accessible.name
                ToolTip.visible: ToolTips.shows(dismissButton) && ToolTip.text.length > 0
                ToolTip.delay: ToolTips.delay
                Accessible.role: Accessible.Button
                contentItem: Symbol {
                    name: "xmark"
                    size: 16
                    color: "white"
                    font.weight: Font.DemiBold
                }
                onClicked: {
                    root.isPresented = false
                    root.dismissed()
                }
            }
        }
    }
}
