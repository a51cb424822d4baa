import QtQuick
import Dayspark.Look

// What the list shows when no card is left: a first-run invitation, or a search that found nothing.
Column {
    id: root

    property string symbol: "calendar.badge.plus"
    property string title
    property string message

    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + message

    Symbol {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 80
        name: root.symbol
        size: 72
        color: Colors.secondaryText
        opacity: 0.4
    }

    Text {
        objectName: "emptyTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        font: Typography.withWeight(Typography.title3, Font.DemiBold)
        color: Colors.secondaryText
    }

    Text {
        objectName: "emptyMessage"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.message
        font: Typography.body
        // The secondary colour at full strength: any fainter and it no longer reads at 4.5:1.
        color: Colors.secondaryText
    }
}
