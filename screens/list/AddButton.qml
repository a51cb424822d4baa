import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Dayspark.Look

// The floating round button that starts a new event.
AbstractButton {
    id: root

    width: 60
    height: 60
    text: qsTr("Add Event")
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.text: root.Accessible.name
    ToolTip.visible: ToolTips.shows(root) && ToolTip.text.length > 0
    ToolTip.delay: ToolTips.delay

    // A shadow and a disc drawn once as pictures: no layer or effect pass, and both show with every
    // scene graph backend, the software one included.
    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: width / 2
            blurRadius: 8
            color: Qt.rgba(0, 0, 0, 0.33)
        }

        Image {
            anchors.fill: parent
            source: LookImages.disc(width, Screen.devicePixelRatio, 2, "white",
                                    Colors.accentColor, "white", 200)
            smooth: true
        }
    }

    contentItem: Symbol {
        name: "plus"
        size: 32
        color: "white"
        font.bold: true
    }

    scale: down ? 0.92 : 1
    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
