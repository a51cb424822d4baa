import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The bold card: the event colour as a diagonal gradient, the emoji on a white disc beside a small
// calendar leaf, the title in white, and the countdown with its progress bar in white.
Item {
    id: root

    property eventValue event
    property color cardBackgroundColor: "white"
    property int cardStyle: EventCardStyle.Gradient
    property Component startedNotice: null
    property Component completedNotice: null

    readonly property color eventColor: Colors.eventColor(event.color)
    readonly property string timeText: info.timeDisplay.spokenText

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 2 * 12

    Item {
        id: shape
        x: 12
        width: root.width - 2 * 12
        height: root.height
    }

    SoftShadow {
        anchors.fill: shape
        cornerRadius: 24
        blurRadius: 20
        color: Colors.withAlpha(root.eventColor, 0.4)
        verticalOffset: 8
    }

    RoundedGradient {
        anchors.fill: shape
        radius: 24
        startColor: Colors.cardStop(root.eventColor, 0.8)
        middleColor: Colors.cardStop(root.eventColor, 0.95)
        endColor: Colors.cardStop(root.eventColor, 1)
    }

    Column {
        id: column
        x: shape.x + 12
        y: 12
        width: shape.width - 2 * 12
        spacing: 16

        Column {
            width: parent.width
            spacing: 16

            Item {
                width: parent.width
                height: Math.max(emoji.implicitHeight, leaf.implicitHeight)

                EmojiCircle {
                    id: emoji
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: root.event.emoji
                    emojiSize: 36
                    padding: 14
                    fill: Qt.rgba(1, 1, 1, 0.9)
                    shadow: true
                }

                DateLeaf {
                    id: leaf
                    objectName: "dateLeaf"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item {
                width: parent.width
                implicitHeight: title.implicitHeight

                // A soft shadow one point below, drawn as a second text so that it shows with every
                // scene graph backend and costs no effect pass.
                Text {
                    x: title.x
                    y: title.y + 1
                    width: title.width
                    text: title.text
                    font: title.font
                    color: Qt.rgba(0, 0, 0, 0.2)
                    wrapMode: title.wrapMode
                    maximumLineCount: title.maximumLineCount
                    elide: title.elide
                    fontSizeMode: title.fontSizeMode
                    minimumPixelSize: title.minimumPixelSize
                    Accessible.ignored: true
                }

                FittedTitle {
                    id: title
                    objectName: "title"
                    width: parent.width
                    title: root.event.title
                    font: Typography.rounded(24, Font.Bold)
                    color: "white"
                    Accessible.ignored: true
                }
            }
        }

        GradientAddEventInfo {
            id: info
            width: parent.width
            selectedDate: root.event.date
            event: root.event
            countMode: root.event.countMode
            isEditable: false
            cardStyle: root.cardStyle
            startedNotice: root.startedNotice
            completedNotice: root.completedNotice
        }
    }

    // A small calendar leaf: month, day and year of the event.
    component DateLeaf: Item {
        implicitWidth: leafColumn.implicitWidth + 2 * 12
        implicitHeight: leafColumn.implicitHeight + 2 * 8

        SoftShadow {
            anchors.fill: parent
            cornerRadius: 12
            blurRadius: 4
            color: Qt.rgba(0, 0, 0, 0.10)
            verticalOffset: 2
        }

        // The leaf reads as solid white over its shadow, as the card has always drawn it.
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "white"
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.9)
        }

        Column {
            id: leafColumn
            anchors.centerIn: parent
            spacing: 2

            Text {
                objectName: "month"
                anchors.horizontalCenter: parent.horizontalCenter
                text: TimeSource.monthSymbol(root.event.date, TimeSource.revision)
                font: Typography.withWeight(Typography.caption2, Font.Bold)
                color: Colors.leafText(root.eventColor, 1)
                Accessible.ignored: true
            }

            Text {
                objectName: "day"
                anchors.horizontalCenter: parent.horizontalCenter
                text: TimeSource.dayOfMonth(root.event.date, TimeSource.revision)
                font: Typography.withWeight(Typography.title2, Font.Black)
                color: Colors.leafText(root.eventColor, 1)
                Accessible.ignored: true
            }

            Text {
                objectName: "year"
                anchors.horizontalCenter: parent.horizontalCenter
                text: TimeSource.year(root.event.date, TimeSource.revision)
                font: Typography.withWeight(Typography.caption2, Font.Medium)
                color: Colors.withAlpha(Colors.leafText(root.eventColor, 0.8), 0.8)
                Accessible.ignored: true
            }
        }
    }
}
