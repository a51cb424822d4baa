import QtQuick
import Dayspark.Core
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TimeDisplay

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
        caption: qsTr("Started at %1").arg(TimeSource.abbreviatedDateTime(notice.event.date, TimeSource.revision))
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

    // Asked once per appearance, as soon as the notice knows its event: a holder may hand the event
    // over only after creating the notice.
    property bool asked: false

    function appear() {
        if (asked || !event.isValid)
            return
        asked = true
        if (!ConfettiService.claimConfetti(event))
            return
        HapticService.notifySuccess()
        confettiStart.start()
    }

    onEventChanged: appear()
    Component.onCompleted: appear()
}
