import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The modern card, edited in place: the emoji button and the date badge over the title in the tinted
// header, then the countdown, its progress bar and the caption.
Item {
    id: root

    required property AddEventViewModel viewModel
    readonly property color eventColor: Colors.eventColor(viewModel.color)

    signal emojiRequested()
    signal dateRequested()

    implicitWidth: 390
    implicitHeight: container.implicitHeight

    EventCardContainer {
        id: container
        width: root.width
        eventColor: root.eventColor
        background: Colors.complementary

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
                        height: Math.max(emojiButton.implicitHeight, dateBadge.implicitHeight)

                        EmojiButton {
                            id: emojiButton
                            anchors.verticalCenter: parent.verticalCenter
                            emoji: root.viewModel.emoji
                            eventColor: root.eventColor
                            onClicked: root.emojiRequested()
                        }

                        DateBadge {
                            id: dateBadge
                            objectName: "dateControl"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            date: root.viewModel.date
                            eventColor: root.eventColor
                            isEditable: true
                            onTapped: root.dateRequested()
                        }
                    }

                    EventTitleField {
                        width: parent.width
                        viewModel: root.viewModel
                        placeholderText: qsTr("Event title")
                        font: Typography.rounded(22, Font.Bold)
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
                    event: root.viewModel.event
                    cardStyle: EventCardStyle.Modern
                    isEditable: true
                }

                ProgressBar {
                    width: parent.width
                    event: root.viewModel.event
                    eventColor: root.eventColor
                }

                CardCaption {
                    width: parent.width
                    visible: display.isUpcoming
                    countMode: root.viewModel.countMode
                }
            }
        }
    }
}
