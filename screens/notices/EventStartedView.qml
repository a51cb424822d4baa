import QtQuick
import Dayspark.Core
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens

// Shown in place of the badges for the first hour after a count-down event's time: "Event
// Started!", with one burst of confetti the first time the event is seen in this run.
Item {
    id: notice

    property eventValue event
    property int cardStyle: EventCardStyle.Gradient
    // Whether the confetti lies over the box; set shortly after the notice first shows.
    property bool showConfetti: false
    // How long after showing the confetti starts, in milliseconds.
    property int confettiDelay: 100

    readonly property color eventColor: Colors.eventColor(event.color)

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    NoticeBox {
        id: box
        objectName: "noticeBox"
        anchors.centerIn: parent
        width: parent.width
        headline: qsTr("Event Started!")
        caption: qsTr("Started at %1").arg(NoticeDates.abbreviatedDateTime(notice.event.date))
        eventColor: notice.eventColor
        cardStyle: notice.cardStyle
    }

    Loader {
        objectName: "confetti"
        anchors.fill: box
        active: notice.showConfetti
        sourceComponent: ConfettiView {
            eventColor: notice.eventColor
            cardStyle: notice.cardStyle
            particleCount: 80
            animationDuration: 6
        }
    }

    Timer {
        id: confettiStart
        interval: notice.confettiDelay
        onTriggered: notice.showConfetti = true
    }

    // Whoever shows the confetti claims the event at once, so no other appearance plays it again.
    Component.onCompleted: {
        if (!ConfettiService.shouldShowConfetti(event))
            return
        ConfettiService.insertConfettiShownEvent(event.eventId)
        HapticService.notifySuccess()
        confettiStart.start()
    }
}
