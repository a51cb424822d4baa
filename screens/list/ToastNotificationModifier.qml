import QtQuick
import Dayspark.Screens

// Lays a toast over the screen it fills, 60 points below its top, while it is presented. It never
// hides the toast by itself.
Item {
    id: root

    property string message
    property int type: ToastState.Error
    property bool isPresented: false
    // The toast's dismiss button was used.
    signal dismissed()

    z: 1000

    ToastNotification {
        id: toast
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, 560)
        message: root.message
        type: root.type
        isPresented: root.isPresented
        visible: opacity > 0
        y: root.isPresented ? 60 : -height
        opacity: root.isPresented ? 1 : 0
        onDismissed: root.dismissed()

        Behavior on y {
            NumberAnimation {
                duration: 300
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 300
                easing.type: Easing.InOutQuad
            }
        }
    }
}
