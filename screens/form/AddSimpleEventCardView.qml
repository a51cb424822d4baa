import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The simple card, edited in place: emoji button and title, the long date with its calendar symbol,
// then the countdown as it will show.
Item {
    id: root

    required property AddEventViewModel viewModel
    readonly property color eventColor: Colors.eventColor(viewModel.color)

    signal emojiRequested()
    signal dateRequested()

    implicitWidth: 390
    implicitHeight: body.implicitHeight

    Rectangle {
        id: body
        x: 16
        width: root.width - 2 * 16
        implicitHeight: column.implicitHeight + 2 * 12
        radius: 16
        color: Colors.complementary

        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 2 * 12
            spacing: 12

            Row {
                width: parent.width
                spacing: 12

                EmojiButton {
                    id: emojiButton
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: root.viewModel.emoji
                    eventColor: root.eventColor
                    onClicked: root.emojiRequested()
                }

                EventTitleField {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - emojiButton.width - parent.spacing
                    viewModel: root.viewModel
                    font: Typography.withWeight(Typography.title, Font.DemiBold)
                }
            }

            DateControl {
                objectName: "dateControl"
                width: parent.width
                viewModel: root.viewModel
                onActivated: root.dateRequested()

                Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: TimeSource.longDate(root.viewModel.date, TimeSource.revision)
                        font: Typography.title3
                        color: Colors.withAlpha(Colors.primaryText, 0.8)
                        Accessible.ignored: true
                    }
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "calendar"
                        size: Typography.title3.pixelSize
                        color: root.eventColor
                    }
                }
            }

            SimpleAddEventInfo {
                width: parent.width
                selectedDate: root.viewModel.date
                eventColor: root.viewModel.color
                event: root.viewModel.event
                isEditable: true
                cardStyle: EventCardStyle.Simple
            }
        }
    }
}
