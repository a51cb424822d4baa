import QtQuick
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// An event's card in the style the user chose. One accessible element: its name reads the title and
// the time left; a tap, Return or Space opens the event. A right click, a long press, the Menu key or
// Shift+F10 asks for its context menu, at the place given in the card's own coordinates.
FocusScope {
    id: root

    property eventValue event
    property int cardStyle: EventCardStyle.Simple
    // The notice views a time display shows once a count-down event has begun.
    property Component startedNotice: Component {
        EventStartedView {}
    }
    property Component completedNotice: Component {
        EventCompletionView {}
    }

    signal opened()
    signal contextMenuRequested(point position)

    readonly property Item card: loader.item
    readonly property string spokenText: card ? event.title + ", " + card.timeText : event.title

    implicitWidth: 390
    implicitHeight: card ? card.implicitHeight : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: spokenText
    Accessible.focusable: true
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onEnterPressed: root.opened()
    Keys.onSpacePressed: root.opened()
    Keys.onPressed: event => {
        if (root.isMenuKey(event)) {
            root.contextMenuRequested(Qt.point(24, 24))
            event.accepted = true
        }
    }

    // The keys that open a context menu from the keyboard on Linux desktops.
    function isMenuKey(event) {
        return event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))
    }

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.cardStyle) {
            case EventCardStyle.Gradient: return gradientCard
            case EventCardStyle.Modern: return modernCard
            }
            return simpleCard
        }
    }

    Component {
        id: simpleCard
        SimpleCardView {
            event: root.event
            cardBackgroundColor: Colors.complementary
            cardStyle: EventCardStyle.Simple
            startedNotice: root.startedNotice
            completedNotice: root.completedNotice
        }
    }

    Component {
        id: gradientCard
        GradientCardView {
            event: root.event
            cardBackgroundColor: "white"
            cardStyle: EventCardStyle.Gradient
            startedNotice: root.startedNotice
            completedNotice: root.completedNotice
        }
    }

    Component {
        id: modernCard
        ModernCardView {
            event: root.event
            // The secondary background of the appearance: the card colour of the app.
            cardBackgroundColor: Colors.complementary
            isEditable: false
            cardStyle: EventCardStyle.Modern
            startedNotice: root.startedNotice
            completedNotice: root.completedNotice
        }
    }

    // Keyboard focus shows as a ring just outside the card, on the screen's background, where it
    // stands out whatever the card's colour.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 12 - 5
        anchors.rightMargin: 12 - 5
        anchors.topMargin: -5
        anchors.bottomMargin: -5
        radius: 24 + 5
        color: "transparent"
        border.width: 2.5
        border.color: Colors.focusRing
        visible: root.activeFocus
    }

    TapHandler {
        onTapped: root.opened()
        // Where a phone user holds a finger on the card.
        onLongPressed: root.contextMenuRequested(point.position)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.contextMenuRequested(eventPoint.position)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
