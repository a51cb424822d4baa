import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// Stands in for a screen presented from the list until that screen is built: its title, what it is
// about, and a way back.
Rectangle {
    id: root

    property string title
    property string detail
    signal closeRequested()

    color: Colors.dominant

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: root.title
        titleFont: Typography.title2
        leading: Component {
            NavBarButton {
                objectName: "closeButton"
                iconName: "xmark"
                backgroundColor: Colors.red
                text: qsTr("Close")
                onClicked: root.closeRequested()
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.detail
        font: Typography.body
        color: Colors.secondaryText
    }
}
