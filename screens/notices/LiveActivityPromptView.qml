import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Core
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens

// The offer to start an event's live countdown, a few minutes before it: what the event is, how long
// is left, and the two answers.
Item {
    id: view

    property eventValue event
    // What the countdown reads, "9:41" or "1:02:03"; the owner keeps it running.
    property string countdownText

    signal notNow()
    signal startLiveActivity()

    readonly property color eventColor: Colors.eventColor(event.color)

    implicitWidth: layout.implicitWidth + 2 * padding
    implicitHeight: layout.implicitHeight + 2 * padding
    readonly property real padding: 16

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: view.padding
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: view.event.emoji
                font: Typography.emoji(Typography.title2.pixelSize)
                Accessible.ignored: true
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: view.event.title
                    elide: Text.ElideRight
                    font: Typography.withWeight(Typography.headline, Font.DemiBold)
                    color: Colors.primaryText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Event starting soon!")
                    font: Typography.caption
                    color: Colors.secondaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Text {
                objectName: "countdown"
                text: view.countdownText
                font: Typography.rounded(Typography.title2.pixelSize, Font.Bold)
                color: view.eventColor
                Accessible.name: view.countdownText
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Start a Live Activity to track your event in real-time on your Lock Screen.")
                font: Typography.body
                color: Colors.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                id: onceNote
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                implicitWidth: onceRow.implicitWidth + 24
                implicitHeight: onceRow.implicitHeight + 12
                radius: 8
                color: Qt.rgba(Colors.orange.r, Colors.orange.g, Colors.orange.b, 0.1)
                readonly property color textColor: Colors.readableOn(Colors.orange,
                    Colors.over(Colors.orange, 0.1, Colors.dominant))

                Row {
                    id: onceRow
                    anchors.centerIn: parent
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info.circle.fill"
                        size: Typography.caption.pixelSize + 2
                        color: onceNote.textColor
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("This prompt will only appear once for this event")
                        font: Typography.withWeight(Typography.caption, Font.Medium)
                        color: onceNote.textColor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Button {
                id: notNowButton
                objectName: "notNowButton"
                Layout.fillWidth: true
                text: qsTr("Not Now")
                Accessible.name: text
                // The secondary answer: outlined, its text in the primary colour, so it reads as a
                // choice beside the filled one rather than as a disabled button.
                background: Rectangle {
                    implicitWidth: 64
                    implicitHeight: 36
                    radius: 4
                    color: notNowButton.down ? Colors.withAlpha(Colors.primaryText, 0.12)
                         : notNowButton.hovered ? Colors.withAlpha(Colors.primaryText, 0.06) : "transparent"
                    border.width: notNowButton.visualFocus ? 2 : 1
                    border.color: notNowButton.visualFocus ? Colors.focusRing : Colors.secondaryText
                }
                onClicked: {
                    HapticService.lightImpact()
                    view.notNow()
                }
            }

            Button {
                objectName: "startButton"
                Layout.fillWidth: true
                text: qsTr("Start Live Activity")
                Accessible.name: text
                highlighted: true
                Tint.color: Colors.underWhite(view.eventColor)
                onClicked: {
                    HapticService.lightImpact()
                    view.startLiveActivity()
                }
            }
        }
    }
}
