import QtQuick
import Qt5Compat.GraphicalEffects
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay

// The list's card for one event until the styled cards take its place: emoji, title and date on the
// event's colour.
Rectangle {
    id: root

    required property eventValue event
    property int cardStyle: EventCardStyle.Gradient

    readonly property color tint: Colors.eventColor(event.color)

    implicitHeight: 96
    radius: 20
    color: cardStyle === EventCardStyle.Simple ? Colors.complementary : tint
    gradient: cardStyle === EventCardStyle.Gradient ? fill : null
    border.width: cardStyle === EventCardStyle.Modern ? 2 : 0
    border.color: Qt.lighter(tint, 1.3)
    layer.enabled: true
    layer.effect: DropShadow {
        verticalOffset: 3
        radius: 10
        samples: 21
        color: Qt.rgba(0, 0, 0, Colors.dark ? 0.4 : 0.12)
    }

    Gradient {
        id: fill
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: root.tint
        }
        GradientStop {
            position: 1
            color: Qt.lighter(root.tint, 1.35)
        }
    }

    readonly property color textColor: cardStyle === EventCardStyle.Simple ? Colors.primaryText : "white"

    Row {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 14

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.event.emoji
            font: Typography.emoji(36)
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 64
            spacing: 4

            Text {
                width: parent.width
                text: root.event.title
                elide: Text.ElideRight
                font: Typography.withWeight(Typography.headline, Font.Bold)
                color: root.textColor
            }

            Text {
                width: parent.width
                text: TimeSource.abbreviatedDateTime(root.event.date, TimeSource.revision)
                elide: Text.ElideRight
                font: Typography.subheadline
                color: root.textColor
                opacity: 0.85
            }
        }
    }
}
