import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// A tray: the content on a rounded card of the screen's colour, floating `horizontalPadding` clear of
// the sides and `bottomPadding` above the bottom, as tall as its content up to `maxDetent` of the
// window. It slides up from the bottom edge while fading in. Dragging it down past a quarter of its
// height (at most 120), flicking it down, Escape or a tap beside it closes it (unless
// `interactiveDismissDisabled`) and emits `dismissed`, on which the owner sets its flag back to
// false; a shorter, slower drag springs back. While an on-screen keyboard is up, the card rests above
// it. No shadow: the card floats on the dimmed screen.
// Off a phone it is a popover instead: beside the control that opened it (the one that had the
// keyboard, or `anchorItem`), in the middle of the window when there is none, and it does not drag.
// Either way the control that opened it has the keyboard back once it closes.
Popup {
    id: tray

    property trayConfig config
    // The flag the tray is shown on.
    property bool presented: false
    // The widest the card grows on wide windows.
    property real maxCardWidth: 560
    // How wide it is as a popover.
    property real popoverWidth: 420
    // The control it opens from; the one with the keyboard when it opens, unless given.
    property Item anchorItem: null
    readonly property bool asPopover: parent ? Breakpoints.sizeClass(parent.width) !== Breakpoints.Compact : false
    default property alias content: holder.data

    // The user closed it (drag, Escape, tap beside it), as against the owner clearing `presented`.
    signal dismissed()

    // The on-screen keyboard's place in the window; empty while none shows.
    property rect keyboardRectangle: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle : Qt.rect(0, 0, 0, 0)
    // A flick faster than this (pixels a second, downwards) closes the tray however short it was.
    property real flickVelocity: 1000

    readonly property real widthBetweenMargins: parent ? parent.width - 2 * config.horizontalPadding : 0
    // The card's lowest edge: above the keyboard while it shows (the keyboard docks at the bottom).
    readonly property real bottomLimit: parent ? parent.height - Math.max(config.bottomPadding, keyboardRectangle.height + 8) : 0
    readonly property real maxHeight: !parent ? 0 : asPopover ? parent.height - 2 * Breakpoints.dialogMargin
                                                               : bottomLimit - parent.height * (1 - config.maxDetent)
    readonly property real restingY: parent ? bottomLimit - height : 0
    // How far the card is dragged down from its resting place.
    property real dragOffset: 0

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: config.interactiveDismissDisabled ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    width: asPopover ? Breakpoints.dialogExtent(parent.width, popoverWidth) : Math.min(widthBetweenMargins, maxCardWidth)
    height: Math.min(holder.childrenRect.height, maxHeight)
    x: asPopover ? popoverPlace.x : parent ? (parent.width - width) / 2 : 0
    y: (asPopover ? popoverPlace.y : restingY) + dragOffset

    // Where the opening control was when the tray opened, in the window.
    property rect openerRect: Qt.rect(0, 0, 0, 0)
    property Item opener: null
    // Below the control if it fits there, else above it, else in the middle; never off the window.
    readonly property point popoverPlace: {
        if (!parent)
            return Qt.point(0, 0)
        const margin = Breakpoints.dialogMargin
        const middle = Qt.point((parent.width - width) / 2, (parent.height - height) / 2)
        if (openerRect.width <= 0)
            return middle
        const below = openerRect.y + openerRect.height + 8
        const above = openerRect.y - 8 - height
        const top = below + height <= parent.height - margin ? below : above >= margin ? above : middle.y
        const left = openerRect.x + (openerRect.width - width) / 2
        return Qt.point(Math.max(margin, Math.min(parent.width - width - margin, left)), top)
    }

    background: Rectangle {
        radius: tray.config.cornerRadius
        color: Colors.dominant
    }

    contentItem: Item {
        clip: true
        Accessible.role: Accessible.Dialog

        Item {
            id: holder
            width: parent.width
            height: childrenRect.height
        }

        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            enabled: !tray.config.interactiveDismissDisabled && !tray.asPopover
            onTranslationChanged: tray.dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    return
                if (tray.releaseCloses(tray.dragOffset, centroid.velocity.y))
                    tray.close()
                else
                    settle.start()
            }
        }
    }

    // Whether letting go of the card `offset` below its resting place, moving down at `velocity`,
    // closes it: dragged far enough, or flicked down (a fast drag shorter than a third of that is not yet a flick).
    function releaseCloses(offset, velocity) {
        return offset > Math.min(120, height / 4) || (offset > 40 && velocity > flickVelocity)
    }

    NumberAnimation {
        id: settle
        target: tray
        property: "dragOffset"
        to: 0
        duration: 250
        easing.type: Easing.OutBack
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 250
        }
        NumberAnimation {
            property: "dragOffset"
            from: tray.asPopover ? 12 : tray.height + tray.config.bottomPadding
            to: 0
            duration: 300
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: 200
        }
        NumberAnimation {
            property: "dragOffset"
            to: tray.asPopover ? 12 : tray.height + tray.config.bottomPadding
            duration: 200
            easing.type: Easing.InCubic
        }
    }

    onPresentedChanged: presented ? open() : close()
    Component.onCompleted: if (presented) open()
    onAboutToShow: {
        const focused = parent ? parent.Window.activeFocusItem : null
        opener = anchorItem ? anchorItem : focused
        measureOpener()
    }
    onOpened: {
        // The screen the control is on may still have been sliding in when the tray began to open.
        measureOpener()
        HapticService.lightImpact()
    }

    function measureOpener() {
        // A whole screen or list with the keyboard is no control to stand beside.
        const beside = opener && parent && opener.visible && opener.width < parent.width / 2 && opener.height < 200
        if (beside) {
            const place = opener.mapToItem(parent, 0, 0)
            openerRect = Qt.rect(place.x, place.y, opener.width, opener.height)
        } else {
            openerRect = Qt.rect(0, 0, 0, 0)
        }
    }
    // The owner's flag is the owner's to clear (a binding to a service stays intact).
    onClosed: {
        dragOffset = 0
        if (opener && opener.visible && opener.enabled)
            opener.forceActiveFocus()
        opener = null
        if (presented)
            dismissed()
    }
}
