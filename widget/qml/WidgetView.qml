import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.Widget

// One widget entry: the event's emoji badge and title, then its phrase and date label, or the error
// look. In the Widget state the container draws the gradient; in the Preview state (the app's add
// screen) the view draws its own card.
Item {
    id: root

    enum State { Widget, Preview }

    property eventValue event
    property string displayText
    property bool isError: false
    // Named viewState, as every Item already has a `state`.
    property int viewState: WidgetView.Widget
    // "Today", "Tomorrow" or the medium date, computed by the owner at now.
    property string dateLabel

    readonly property bool hasEvent: event.isValid
    readonly property color cardColor: hasEvent && !isError ? Colors.eventColor(event.color) : "black"
    readonly property bool preview: viewState === WidgetView.Preview

    implicitWidth: 170
    implicitHeight: 170

    Accessible.role: Accessible.StaticText
    Accessible.name: (hasEvent ? event.title : qsTr("No Event")) + ", "
                     + (isError ? qsTr("Unable to load") : displayText + (hasEvent ? ", " + dateLabel : ""))

    Rectangle {
        objectName: "card"
        anchors.fill: parent
        visible: root.preview
        radius: 16
        gradient: StandardGradient { base: root.cardColor }
    }

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        anchors.margins: root.preview ? 16 : 0

        Row {
            id: topRow
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            spacing: 12

            Item {
                id: badge
                width: 44
                height: 44
                anchors.verticalCenter: parent.verticalCenter

                // The badge's soft shadow, drawn without effects so that the software renderer shows it.
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        x: -index
                        y: 3 - index
                        width: 44 + 2 * index
                        height: width
                        radius: width / 2
                        color: Qt.rgba(0, 0, 0, 0.15 / (index + 1.5))
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: "white"
                }
                Text {
                    objectName: "badgeEmoji"
                    anchors.centerIn: parent
                    // The form's preview of an event without its emoji yet: the calendar, never an
                    // empty disc.
                    text: root.hasEvent && root.event.emoji !== "" ? root.event.emoji : "📅"
                    font: Typography.emoji(Typography.title2.pixelSize)
                }
            }

            Text {
                id: title
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, content.width - badge.width - topRow.spacing)
                height: Math.min(implicitHeight, 2 * 15 * 1.25)
                text: root.hasEvent ? root.event.title : qsTr("No Event")
                color: "white"
                font: Typography.style(15, Font.DemiBold)
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                lineHeight: 1.0
            }
        }

        Column {
            id: timeBlock
            anchors.bottom: parent.bottom
            anchors.top: topRow.bottom
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 4

            // The flexible space above pushes the time block to the lower part of the widget.
            Item {
                width: 1
                height: Math.max(0, timeBlock.height - timeBlock.spacing - (root.isError ? errorColumn.height
                                                                                       : phraseColumn.height))
            }

            Column {
                id: errorColumn
                visible: root.isError
                width: parent.width
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "exclamationmark.triangle.fill"
                    size: Typography.title3.pixelSize
                    color: Qt.rgba(1, 1, 1, 0.8)
                }
                Text {
                    objectName: "errorText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Unable to load")
                    font: Typography.caption
                    color: Qt.rgba(1, 1, 1, 0.8)
                }
            }

            Column {
                id: phraseColumn
                visible: !root.isError
                width: parent.width
                spacing: 4
                Text {
                    id: phrase
                    objectName: "phrase"
                    width: parent.width
                    height: Math.min(implicitHeight, 2 * 22 * 1.2)
                    text: root.displayText
                    font: Typography.rounded(22, Font.Bold)
                    color: "white"
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.3)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 13
                }
                Text {
                    objectName: "dateLabel"
                    visible: root.hasEvent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.dateLabel
                    font: Typography.caption2
                    color: "white"
                }
            }
        }
    }
}
