import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The framed card: a tinted header with the emoji, the date badge and the title, then the countdown,
// the progress bar and the caption.
Item {
    id: root

    property eventValue event
    property color cardBackgroundColor: Colors.complementary
    // In the add form the card is edited in place; in the list it is not.
    property bool isEditable: false
    property int cardStyle: EventCardStyle.Modern
    property Component startedNotice: null
    property Component completedNotice: null

    readonly property color eventColor: Colors.eventColor(event.color)
    readonly property string timeText: display.spokenText

    implicitWidth: 390
    implicitHeight: container.implicitHeight

    EventCardContainer {
        id: container
        width: root.width
        eventColor: root.eventColor
        background: root.cardBackgroundColor

        Column {
            width: parent.width
            spacing: 0

            EventCardHeader {
                width: parent.width
                eventColor: root.eventColor

                Column {
                    width: parent.width
                    spacing: 12

                    Item {
                        width: parent.width
                        height: Math.max(emoji.implicitHeight, dateBadge.implicitHeight)

                        EmojiCircle {
                            id: emoji
                            objectName: "emojiButton"
                            anchors.verticalCenter: parent.verticalCenter
                            emoji: root.event.emoji
                            emojiSize: 32
                            padding: 12
                            fill: Colors.withAlpha(root.eventColor, 0.15)
                        }

                        DateBadge {
                            id: dateBadge
                            objectName: "dateBadge"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            date: root.event.date
                            eventColor: root.eventColor
                            isEditable: false
                        }
                    }

                    FittedTitle {
                        objectName: "title"
                        width: parent.width
                        title: root.event.title
                        font: Typography.rounded(22, Font.Bold)
                        color: Colors.primaryText
                        Accessible.ignored: true
                    }
                }
            }

            Column {
                x: 10
                width: parent.width - 2 * 10
                topPadding: 10
                bottomPadding: 10
                spacing: 8

                TimeDisplayView {
                    id: display
                    objectName: "timeDisplay"
                    width: parent.width
                    event: root.event
                    cardStyle: root.cardStyle
                    isEditable: root.isEditable
                    startedNotice: root.startedNotice
                    completedNotice: root.completedNotice
                }

                ProgressBar {
                    objectName: "progressBar"
                    width: parent.width
                    event: root.event
                    eventColor: root.eventColor
                }

                CardCaption {
                    objectName: "caption"
                    width: parent.width
                    visible: display.isUpcoming
                    countMode: root.event.countMode
                }
            }
        }
    }
}
