import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The plain card: emoji, title and date over the countdown, on the card colour.
Item {
    id: root

    property eventValue event
    property color cardBackgroundColor: Colors.complementary
    property int cardStyle: EventCardStyle.Simple
    property Component startedNotice: null
    property Component completedNotice: null

    readonly property string timeText: info.timeDisplay.spokenText

    implicitWidth: 390
    implicitHeight: body.implicitHeight

    Rectangle {
        id: body
        x: 16
        width: root.width - 2 * 16
        implicitHeight: column.implicitHeight + 2 * 12
        radius: 16
        color: root.cardBackgroundColor

        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 2 * 12
            spacing: 8

            Text {
                objectName: "emoji"
                text: root.event.emoji
                font: Typography.emoji(Typography.title.pixelSize)
                Accessible.ignored: true
            }

            Text {
                objectName: "title"
                width: parent.width
                text: root.event.title
                font: Typography.withWeight(Typography.title, Font.DemiBold)
                color: Colors.primaryText
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            Text {
                objectName: "date"
                width: parent.width
                text: TimeSource.longDate(root.event.date, TimeSource.revision)
                font: Typography.title3
                color: Colors.withAlpha(Colors.primaryText, 0.8)
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            SimpleAddEventInfo {
                id: info
                width: parent.width
                selectedDate: root.event.date
                eventColor: root.event.color
                event: root.event
                isEditable: false
                cardStyle: root.cardStyle
                startedNotice: root.startedNotice
                completedNotice: root.completedNotice
            }
        }
    }
}
