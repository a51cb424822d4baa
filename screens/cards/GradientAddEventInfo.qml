import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The countdown of a gradient card (and of the add form's gradient preview): the time display, the
// progress bar in white and, while the event is ahead, the caption in white.
Column {
    id: root

    property date selectedDate
    property eventValue event
    property int countMode: CountMode.Countdown
    property bool isEditable: false
    property int cardStyle: EventCardStyle.Gradient
    property Component startedNotice: null
    property Component completedNotice: null

    readonly property alias timeDisplay: display

    spacing: 12

    TimeDisplayView {
        id: display
        objectName: "timeDisplay"
        width: root.width
        event: root.event
        cardStyle: root.cardStyle
        isEditable: root.isEditable
        startedNotice: root.startedNotice
        completedNotice: root.completedNotice
    }

    ProgressBar {
        objectName: "progressBar"
        width: root.width
        event: root.event
        eventColor: "white"
    }

    CardCaption {
        objectName: "caption"
        width: root.width
        visible: display.isUpcoming
        countMode: root.countMode
        color: "white"
    }
}
