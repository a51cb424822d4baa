import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The gradient card, edited in place: the emoji button beside a small calendar leaf that opens the
// date picker, the title in white, then the countdown with its progress bar.
Item {
    id: root

    required property AddEventViewModel viewModel
    readonly property color eventColor: Colors.eventColor(viewModel.color)

    signal emojiRequested()
    signal dateRequested()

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

        Item {
            width: parent.width
            height: Math.max(emojiButton.implicitHeight, leaf.implicitHeight)

            EmojiButton {
                id: emojiButton
                anchors.verticalCenter: parent.verticalCenter
                emoji: root.viewModel.emoji
                eventColor: "white"
                onClicked: root.emojiRequested()
            }

            DateControl {
                id: leaf
                objectName: "dateControl"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                viewModel: root.viewModel
                radius: 12
                fill: Qt.rgba(1, 1, 1, 0.9)
                onActivated: root.dateRequested()

                Column {
                    spacing: 2
                    Text {
                        objectName: "month"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: TimeSource.monthSymbol(root.viewModel.date, TimeSource.revision)
                        font: Typography.withWeight(Typography.caption2, Font.Bold)
                        color: Colors.leafText(root.eventColor, 1)
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "day"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: TimeSource.dayOfMonth(root.viewModel.date, TimeSource.revision)
                        font: Typography.withWeight(Typography.title2, Font.Black)
                        color: Colors.leafText(root.eventColor, 1)
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "year"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: TimeSource.year(root.viewModel.date, TimeSource.revision)
                        font: Typography.withWeight(Typography.caption2, Font.Medium)
                        color: Colors.withAlpha(Colors.leafText(root.eventColor, 0.8), 0.8)
                        Accessible.ignored: true
                    }
                }
            }
        }

        EventTitleField {
            width: parent.width
            viewModel: root.viewModel
            textColor: "white"
            font: Typography.rounded(24, Font.Bold)
        }

        GradientAddEventInfo {
            width: parent.width
            selectedDate: root.viewModel.date
            event: root.viewModel.event
            countMode: root.viewModel.countMode
            isEditable: true
            cardStyle: EventCardStyle.Gradient
        }
    }
}
