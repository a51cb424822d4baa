import QtQuick
import Dayspark.Look

// A titled group of rows on a rounded card, as a grouped list draws it.
Column {
    id: root

    property string title
    default property alias rows: card.data

    spacing: 8

    Text {
        visible: root.title.length > 0
        x: 16
        width: parent.width - 32
        text: root.title.toUpperCase()
        font: Typography.withWeight(Typography.footnote, Font.Medium)
        color: Colors.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Rectangle {
        width: parent.width
        height: card.implicitHeight
        radius: 12
        color: Colors.complementary

        Column {
            id: card
            width: parent.width
        }
    }
}
