import QtQuick
import Qt5Compat.GraphicalEffects
import Dayspark.Look
import Dayspark.Model

// The box of the started and completed notices: a bold headline over a caption, in the event's
// colour, or white on the full colour for the gradient card. It grows in from its centre.
Item {
    id: box

    property string headline
    property string caption
    property color eventColor: Colors.accentColor
    property int cardStyle: EventCardStyle.Gradient

    readonly property bool onGradient: cardStyle === EventCardStyle.Gradient

    implicitWidth: content.implicitWidth + 40
    implicitHeight: content.implicitHeight + 40

    Accessible.role: Accessible.StaticText
    Accessible.name: headline + " " + caption

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: box.onGradient ? box.eventColor : box.faded(box.eventColor, 0.1)
        border.width: 1
        border.color: box.onGradient ? Qt.rgba(1, 1, 1, 0.3) : box.faded(box.eventColor, 0.3)
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 8

        Item {
            width: parent.width
            height: headlineText.implicitHeight

            Text {
                id: headlineText
                anchors.horizontalCenter: parent.horizontalCenter
                text: box.headline
                font: Typography.withWeight(Typography.title, Font.Bold)
                color: "white"
                visible: box.onGradient
            }

            LinearGradient {
                anchors.fill: headlineText
                source: headlineText
                visible: !box.onGradient
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: box.eventColor
                    }
                    GradientStop {
                        position: 1
                        color: box.faded(box.eventColor, 0.7)
                    }
                }
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: box.caption
            font: Typography.caption
            color: box.onGradient ? "white" : Colors.secondaryText
        }
    }

    ParallelAnimation {
        id: entrance
        NumberAnimation {
            target: box
            property: "scale"
            from: 0.8
            to: 1
            duration: 350
            easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: box
            property: "opacity"
            from: 0
            to: 1
            duration: 250
        }
    }

    Component.onCompleted: entrance.start()
}
