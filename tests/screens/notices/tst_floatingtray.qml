import QtQuick
import QtTest
import Dayspark.Screens

TestCase {
    id: testCase
    name: "FloatingTray"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Item {
        id: host
        width: 390
        height: 800

        // A list behind the tray: a drag on the tray must not scroll it.
        ListView {
            id: behind
            anchors.fill: parent
            model: 100
            delegate: Rectangle {
                required property int index
                width: ListView.view.width
                height: 60
                color: index % 2 ? "white" : "lightgrey"
            }
        }
    }

    Component {
        id: trayComponent
        FloatingTray {
            id: tray
            parent: host
            property int dismissals: 0
            onDismissed: {
                ++dismissals
                presented = false
            }

            Rectangle {
                objectName: "trayContent"
                width: parent.width
                height: 220
                color: "teal"
            }
        }
    }

    function openTray(properties) {
        const tray = createTemporaryObject(trayComponent, testCase, properties || {})
        tray.presented = true
        tryCompare(tray, "opened", true)
        return tray
    }

    // A card 15 points clear of the bottom and both sides, as tall as its content.
    function test_floatsAboveTheEdges() {
        host.width = 390
        const tray = openTray()
        compare(tray.x, 15)
        compare(tray.width, 360)
        compare(tray.height, 220)
        compare(tray.y + tray.height, host.height - 15)
    }

    // Off a phone the tray is a popover of its own width: in the middle of the window when nothing
    // anchors it, and it does not drag away.
    function test_wideWindowsCentreThePopover() {
        host.width = 1200
        const tray = openTray()
        verify(tray.asPopover)
        compare(tray.width, tray.popoverWidth)
        compare(tray.x, (1200 - tray.popoverWidth) / 2)
        tryCompare(tray, "y", (host.height - 220) / 2)
        const content = findChild(tray.contentItem, "trayContent")
        mouseDrag(content, content.width / 2, 40, 0, 160, Qt.LeftButton, Qt.NoModifier, 10)
        wait(0)
        compare(tray.opened, true)
        compare(tray.dismissals, 0)
        host.width = 390
    }

    Component {
        id: opener
        Rectangle {
            parent: host
            width: 120
            height: 40
            activeFocusOnTab: true
        }
    }

    // A popover stands below the control it opened from, or above it where the window ends below;
    // it stays inside the window; Escape closes it and gives the control the keyboard back.
    function test_popoverStandsBesideItsControl_data() {
        return [
            { tag: "below", x: 500, y: 100, tray: { x: 560 - 210, y: 100 + 40 + 8 } },
            { tag: "above, near the bottom", x: 500, y: 700, tray: { x: 560 - 210, y: 700 - 8 - 220 } },
            { tag: "kept inside at the right", x: 1150, y: 100, tray: { x: 1200 - 24 - 420, y: 148 } },
        ]
    }

    function test_popoverStandsBesideItsControl(data) {
        host.width = 1200
        const control = createTemporaryObject(opener, testCase, { x: data.x, y: data.y })
        control.forceActiveFocus()
        const tray = openTray()
        compare(tray.x, data.tray.x)
        tryCompare(tray, "y", data.tray.y)
        verify(!control.activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(tray, "visible", false)
        verify(control.activeFocus)
        host.width = 390
    }

    function test_escapeCloses() {
        const tray = openTray()
        keyClick(Qt.Key_Escape)
        tryCompare(tray, "visible", false)
        compare(tray.dismissals, 1)
        compare(tray.presented, false)
    }

    function test_dragDownCloses() {
        const tray = openTray()
        const content = findChild(tray.contentItem, "trayContent")
        mouseDrag(content, content.width / 2, 40, 0, 160, Qt.LeftButton, Qt.NoModifier, 10)
        tryCompare(tray, "visible", false)
        compare(tray.dismissals, 1)
    }

    // A short drag is not a swipe: the card settles back.
    function test_shortDragSettlesBack() {
        const tray = openTray()
        const content = findChild(tray.contentItem, "trayContent")
        mouseDrag(content, content.width / 2, 40, 0, 30, Qt.LeftButton, Qt.NoModifier, 10)
        tryCompare(tray, "dragOffset", 0)
        compare(tray.opened, true)
        compare(tray.dismissals, 0)
    }

    // The owner clearing its flag closes the tray without counting as the user's dismissal.
    function test_ownerClosesWithoutDismissal() {
        const tray = openTray()
        tray.presented = false
        tryCompare(tray, "visible", false)
        compare(tray.dismissals, 0)
    }

    function test_dismissalCanBeDisabled() {
        const tray = openTray({ "config.interactiveDismissDisabled": true })
        keyClick(Qt.Key_Escape)
        const content = findChild(tray.contentItem, "trayContent")
        mouseDrag(content, content.width / 2, 40, 0, 160, Qt.LeftButton, Qt.NoModifier, 10)
        wait(0)
        compare(tray.opened, true)
        compare(tray.dismissals, 0)
    }

    // Letting go: far enough or fast enough closes, anything else springs back. The card is 220 high,
    // so "far enough" is 55.
    function test_releaseCloses_data() {
        return [
            { tag: "slow and short", offset: 30, velocity: 200, closes: false },
            { tag: "slow, just under the threshold", offset: 54, velocity: 0, closes: false },
            { tag: "slow, past the threshold", offset: 56, velocity: 0, closes: true },
            { tag: "a flick down", offset: 45, velocity: 1500, closes: true },
            { tag: "a fast, short drag", offset: 30, velocity: 1500, closes: false },
            { tag: "flung back up", offset: 40, velocity: -1500, closes: false },
            { tag: "far, though moving back up", offset: 150, velocity: -300, closes: true },
        ]
    }

    function test_releaseCloses(data) {
        const tray = openTray()
        compare(tray.releaseCloses(data.offset, data.velocity), data.closes)
    }

    function test_dragLeavesTheListBehindInPlace() {
        const tray = openTray()
        const content = findChild(tray.contentItem, "trayContent")
        mouseDrag(content, content.width / 2, 40, 0, 30, Qt.LeftButton, Qt.NoModifier, 10)
        mouseDrag(content, content.width / 2, 200, 0, -150, Qt.LeftButton, Qt.NoModifier, 10)
        tryCompare(tray, "dragOffset", 0)
        compare(behind.contentY, 0)
        compare(behind.moving, false)
    }

    // An on-screen keyboard pushes the card up, and it settles back when the keyboard goes.
    function test_restsAboveTheKeyboard() {
        const tray = openTray()
        const restingBottom = tray.y + tray.height
        tray.keyboardRectangle = Qt.rect(0, host.height - 300, host.width, 300)
        verify(tray.y + tray.height <= host.height - 300, "the card's foot is above the keyboard")
        verify(tray.y >= 0)
        verify(tray.maxHeight <= host.height - 300)
        tray.keyboardRectangle = Qt.rect(0, 0, 0, 0)
        compare(tray.y + tray.height, restingBottom)
    }
}
