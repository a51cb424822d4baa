import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay

// The running time of an event as badges in one or two rows, or, once a count-down event has reached
// its date, the started notice and an hour later the completed notice. The screens hand in the notice
// views (`startedNotice`, `completedNotice`: components with `event` and `cardStyle` properties); until
// they do, a plain notice stands in.
Item {
    id: root

    property eventValue event
    property int cardStyle: EventCardStyle.Simple
    property bool isEditable: false
    property Component startedNotice: null
    property Component completedNotice: null

    // TimeDisplayController.Badges, .Started or .Completed.
    readonly property int content: controller.content
    readonly property bool isUpcoming: controller.isUpcoming
    readonly property alias controller: controller
    readonly property color badgeColor: cardStyle === EventCardStyle.Gradient ? "white"
                                                                             : Colors.eventColor(event.color)
    // What a screen reader says for the display.
    readonly property string spokenText: controller.spokenText

    // Changes of the units animate, but not their first showing: a card coming into view shows its
    // badges at once.
    property int unitChanges: 0
    readonly property bool animates: unitChanges > 1

    implicitWidth: content === TimeDisplayController.Badges ? badges.implicitWidth + 2 * 4
                                                            : notice.implicitWidth
    implicitHeight: content === TimeDisplayController.Badges ? badges.implicitHeight
                                                             : notice.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenText

    TimeDisplayController {
        id: controller
        timeSource: TimeSource
        event: root.event
        isEditable: root.isEditable
        active: root.visible
        onUnitsChanged: ++root.unitChanges
    }

    Column {
        id: badges
        objectName: "badges"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        visible: root.content === TimeDisplayController.Badges

        BadgeRow {
            objectName: "firstRow"
            anchors.horizontalCenter: parent.horizontalCenter
            units: controller.firstRow
        }

        Item {
            id: secondRowSlot
            readonly property bool shown: controller.secondRow.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: secondRow.implicitWidth
            height: shown ? secondRow.implicitHeight : 0
            visible: height > 0
            clip: true

            Behavior on height {
                enabled: root.animates
                NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
            }

            BadgeRow {
                id: secondRow
                objectName: "secondRow"
                units: controller.secondRow
                // Rises from the bottom edge while fading in, and leaves the same way.
                y: secondRowSlot.shown ? 0 : implicitHeight / 2
                opacity: secondRowSlot.shown ? 1 : 0
                Behavior on y {
                    enabled: root.animates
                    NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
                }
                Behavior on opacity {
                    enabled: root.animates
                    NumberAnimation { duration: 300 }
                }
            }
        }
    }

    component BadgeRow: Row {
        property var units: []
        spacing: 12

        add: root.animates ? enter : null
        move: root.animates ? shift : null

        property Transition enter: Transition {
            NumberAnimation { property: "scale"; from: 0.6; to: 1; duration: 400; easing.type: Easing.OutBack }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
        }
        property Transition shift: Transition {
            NumberAnimation { property: "x"; duration: 400; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
        }

        Repeater {
            model: units

            TimeBadge {
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                value: controller.amounts[modelData]
                unit: controller.labels[modelData]
                color: root.badgeColor
                cardStyle: root.cardStyle
            }
        }
    }

    Loader {
        id: notice
        objectName: "notice"
        anchors.fill: parent
        active: root.content !== TimeDisplayController.Badges
        sourceComponent: root.content === TimeDisplayController.Started
                         ? (root.startedNotice ? root.startedNotice : plainStarted)
                         : (root.completedNotice ? root.completedNotice : plainCompleted)
        onLoaded: {
            if ("event" in item)
                item.event = Qt.binding(() => root.event)
            if ("cardStyle" in item)
                item.cardStyle = Qt.binding(() => root.cardStyle)
        }
    }

    Component {
        id: plainStarted
        PlainNotice {
            headline: qsTr("Event Started!")
            caption: qsTr("Started at %1").arg(TimeSource.abbreviatedDateTime(event.date, TimeSource.revision))
        }
    }

    Component {
        id: plainCompleted
        PlainNotice {
            headline: qsTr("Completed!")
            caption: qsTr("Completed on %1").arg(TimeSource.abbreviatedDateTime(event.date, TimeSource.revision))
        }
    }

    // The notice box with its headline and caption, until the screens hand in their own notices.
    component PlainNotice: Item {
        id: box
        property eventValue event
        property int cardStyle: EventCardStyle.Simple
        property string headline
        property string caption
        readonly property bool onGradient: cardStyle === EventCardStyle.Gradient
        readonly property color eventColor: Colors.eventColor(event.color)

        implicitWidth: 240
        implicitHeight: texts.implicitHeight + 2 * 20

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: box.onGradient ? box.eventColor : Colors.withAlpha(box.eventColor, 0.1)
            border.width: 1
            border.color: box.onGradient ? Qt.rgba(1, 1, 1, 0.3) : Colors.withAlpha(box.eventColor, 0.3)
        }

        Column {
            id: texts
            anchors.centerIn: parent
            width: parent.width - 2 * 20
            spacing: 8

            Text {
                objectName: "headline"
                width: parent.width
                text: box.headline
                font: Typography.withWeight(Typography.title, Font.Bold)
                color: box.onGradient ? "white"
                                      : Colors.readableOn(box.eventColor,
                                                          Colors.over(box.eventColor, 0.1, Colors.complementary))
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                objectName: "caption"
                width: parent.width
                text: box.caption
                font: Typography.caption
                color: box.onGradient ? "white" : Colors.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
