import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// A column of cards in one style on the screen background, as the list lays them out, for renders:
// give it the events, the style and the appearance. A wide scene keeps the cards in a readable column.
Rectangle {
    id: scene

    property var events: []
    property int cardStyle: EventCardStyle.Simple
    property bool dark: false
    property real columnWidth: Math.min(width, 640)

    width: 390
    height: column.implicitHeight + 2 * 24
    color: Colors.dominant

    Binding {
        target: Colors
        property: "dark"
        value: scene.dark
    }

    Column {
        id: column
        y: 24
        width: scene.columnWidth
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Repeater {
            model: scene.events

            EventCardManager {
                required property var modelData
                width: column.width
                event: modelData
                cardStyle: scene.cardStyle
            }
        }
    }
}
