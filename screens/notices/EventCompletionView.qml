import QtQuick
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens

// Shown in place of the badges once a count-down event's first hour has passed.
Item {
    id: notice

    property eventValue event
    property int cardStyle: EventCardStyle.Gradient

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    NoticeBox {
        id: box
        objectName: "noticeBox"
        anchors.centerIn: parent
        width: parent.width
        headline: qsTr("Completed!")
        // The event's own date, not the moment it completed.
        caption: qsTr("Completed on %1").arg(NoticeDates.abbreviatedDateTime(notice.event.date))
        eventColor: Colors.eventColor(notice.event.color)
        cardStyle: notice.cardStyle
    }
}
