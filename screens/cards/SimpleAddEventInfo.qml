import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The countdown of a simple card (and of the add form's simple preview): the time display across the
// full width and, while the event is ahead, the caption below it.
Column {
    id: root

    // Read here; the add form also writes them.
    property date selectedDate
    property int eventColor: EventColor.Purple
    property eventValue event
    property bool isEditable: false
    property int cardStyle: EventCardStyle.Simple
    property Component startedNotice: null
    property Component completedNotice: null

    readonly property alias timeDisplay: display

    spacing: 8

    Item {
        width: root.width
        implicitHeight: display.implicitHeight + 2 * 8

        TimeDisplayView {
            id: display
            objectName: "timeDisplay"
            x: 8
            y: 8
            width: parent.width - 2 * 8
            event: root.event
            cardStyle: root.cardStyle
            isEditable: root.isEditable
            startedNotice: root.startedNotice
            completedNotice: root.completedNotice
        }
    }

    CardCaption {
        objectName: "caption"
        width: root.width
        visible: display.isUpcoming
        countMode: root.event.countMode
    }
}
