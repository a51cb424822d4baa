import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Dayspark.Look
import Dayspark.Screens

// The splash: the logo, pulsing, over the app's name and a spinner.
Item {
    id: root

    property bool isAnimating: false

    Component.onCompleted: isAnimating = true

    Column {
        anchors.centerIn: parent
        spacing: 20

        Image {
            id: logo
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            source: "images/app_logo.png"
            // Crisp at the top of the pulse and on dense screens.
            sourceSize: Qt.size(256, 256)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true

            layer.enabled: true
            layer.textureSize: Qt.size(width * 3, height * 3)
            layer.smooth: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: logo.width
                    height: logo.height
                    radius: 16
                }
            }

            SequentialAnimation on scale {
                running: root.isAnimating
                loops: Animation.Infinite

                NumberAnimation {
                    from: 1.0
                    to: 1.2
                    duration: 1000
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    from: 1.2
                    to: 1.0
                    duration: 1000
                    easing.type: Easing.InOutQuad
                }
            }
        }

        Text {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Dayspark")
            font: Typography.withWeight(Typography.largeTitle, Font.Bold)
            color: Colors.primaryText
        }

        BusyIndicator {
            objectName: "spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            scale: 1.2
        }
    }
}
