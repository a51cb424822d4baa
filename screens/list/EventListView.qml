import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The main screen: the collapsing header with search, sort and settings, the tag filter strip, the
// cards with paging or an empty state, and the add button; the add, detail and settings screens open
// from here.
FocusScope {
    id: root

    readonly property EventListViewModel viewModel: model
    // The view of the cards that the width asks for: the list, or the grid on a wide window.
    readonly property Flickable list: gridded ? grid : cardList
    readonly property alias topBar: bar
    readonly property alias sortMenu: sortMenu
    // The widest the list grows on a window that is not wide enough for the grid.
    property real maximumColumnWidth: Breakpoints.readableWidth
    // What the width asks for: a phone's column with the floating add button, a readable column with
    // the add button in the header, or a grid of cards.
    readonly property bool compact: Breakpoints.sizeClass(width) === Breakpoints.Compact
    readonly property int columns: Breakpoints.columns(width)
    readonly property bool gridded: columns > 1

    focus: true

    EventListViewModel {
        id: model
        userPreferences: UserPreferences
        timeSource: TimeSource
        hapticService: HapticService
    }

    Component.onCompleted: model.appear()

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    Item {
        id: column
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.gridded ? root.columns * Breakpoints.cardWidth : Math.min(parent.width, root.maximumColumnWidth)
    }

    ListView {
        id: cardList
        objectName: "eventList"
        anchors.fill: column
        visible: !root.gridded
        enabled: !root.covered && visible
        // The header bar lies over the top of the list as an inset; the cards scroll beneath it.
        topMargin: bar.expandedHeight
        spacing: 16
        focus: !root.gridded
        clip: false
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: null
        model: !root.gridded && root.viewModel.listState === EventListViewModel.List ? root.viewModel.filteredEvents : null
        currentIndex: -1
        Accessible.name: qsTr("Events")

        // Where the top of the content is relative to its resting place: negative once moved up.
        readonly property real restingContentY: originY - topMargin
        readonly property real scrollOffset: -(contentY - restingContentY)
        onScrollOffsetChanged: if (visible) root.viewModel.scrollTracker.scrollOffset = scrollOffset
        // The bar and the strip above the cards change height (search, tags arriving); at rest the list
        // stays at rest instead of sliding under the bar.
        property bool resting: true
        // The ring around the current card is for someone moving through the cards with the keyboard;
        // the view also makes a card current on its own when the list fills.
        property bool keyboardNavigating: false
        onRestingContentYChanged: if (resting) Qt.callLater(settle)
        onMovementStarted: resting = false
        onMovementEnded: resting = contentY - restingContentY < 1
        Component.onCompleted: contentY = restingContentY

        header: root.gridded ? null : cardsHeader

        delegate: Item {
            id: cardItem
            objectName: "eventCardItem"

            required property int index
            required property eventValue event
            readonly property bool focused: ListView.isCurrentItem && cardList.activeFocus && cardList.keyboardNavigating

            // The cards keep 12 points of their own on each side: 4 more line them up with the
            // strip's 16.
            x: 4
            width: cardList.width - 8
            height: card.implicitHeight

            // The list always puts the card itself where it belongs; what moves is an offset that
            // starts where the card was (or below the view, for a new card) and springs back to zero.
            property real placedY: NaN
            transform: Translate {
                id: offset
            }
            onYChanged: {
                const from = placedY
                placedY = y
                // Small steps are the header growing or shrinking: the cards follow it at once.
                if (isNaN(from) || Math.abs(y - from) < 40)
                    return
                offset.y += from - y
                spring.restart()
            }
            SpringAnimation {
                id: spring
                target: offset
                property: "y"
                to: 0
                spring: 4
                damping: 0.35
                epsilon: 0.25
            }
            ListView.onAdd: {
                spring.stop()
                rise.from = Math.max(0, cardList.contentY + cardList.height - y)
                entrance.restart()
            }
            ParallelAnimation {
                id: entrance
                NumberAnimation {
                    target: cardItem
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 400
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    id: rise
                    target: offset
                    property: "y"
                    to: 0
                    duration: 600
                    easing.type: Easing.OutBack
                    easing.overshoot: 0.8
                }
            }

            EventCardManager {
                id: card
                anchors.fill: parent
                event: cardItem.event
                cardStyle: root.viewModel.cardStyle
                onOpened: {
                    cardList.currentIndex = cardItem.index
                    root.viewModel.selectEvent(cardItem.index)
                }
                onContextMenuRequested: position => root.showCardMenu(cardItem.index, card, position)
            }

            // Around the card itself, clear of its side margins.
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                anchors.topMargin: -4
                anchors.bottomMargin: -4
                radius: 24
                color: "transparent"
                border.width: 2
                border.color: Colors.accentColor
                visible: cardItem.focused
            }
        }

        // Cards enter and move by their own offset, not through the view's add and displaced transitions:
        // a card under such a transition keeps the place it was sent to when the transition began,
        // and a layout while it runs (the search bar shrinking, a card above settling its height) left
        // it lying over its neighbour for good.
        remove: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "x"
                    to: -cardList.width
                    duration: 400
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    property: "opacity"
                    to: 0
                    duration: 400
                }
            }
        }

        footer: root.gridded ? null : cardsFooter

        Keys.onReturnPressed: root.openCurrent(cardList)
        Keys.onEnterPressed: root.openCurrent(cardList)
        Keys.onSpacePressed: root.openCurrent(cardList)
        Keys.onPressed: event => root.moveThroughCards(cardList, 1, event)

        function settle() {
            if (resting)
                contentY = restingContentY
        }
    }

    // On a wide window the cards stand side by side at their designed width, in rows as tall as the
    // tallest card, so that the keyboard's up and down keep to a column.
    GridView {
        id: grid
        objectName: "eventGrid"
        anchors.fill: column
        focus: root.gridded
        visible: root.gridded
        enabled: !root.covered && visible
        topMargin: bar.expandedHeight
        cellWidth: Breakpoints.cardWidth
        cellHeight: tallestCard + 16
        clip: false
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.gridded && root.viewModel.listState === EventListViewModel.List ? root.viewModel.filteredEvents : null
        currentIndex: -1
        Accessible.name: qsTr("Events")
        header: root.gridded ? cardsHeader : null
        footer: root.gridded ? cardsFooter : null

        // The tallest card made so far; it starts again when the style, and so every card, changes.
        property real tallestCard: 0
        readonly property real restingContentY: originY - topMargin
        readonly property real scrollOffset: -(contentY - restingContentY)
        onScrollOffsetChanged: if (visible) root.viewModel.scrollTracker.scrollOffset = scrollOffset
        property bool resting: true
        property bool keyboardNavigating: false
        onRestingContentYChanged: if (resting) Qt.callLater(settle)
        onMovementStarted: resting = false
        onMovementEnded: resting = contentY - restingContentY < 1
        Component.onCompleted: contentY = restingContentY
        Connections {
            target: root.viewModel
            function onCardStyleChanged() { grid.tallestCard = 0 }
        }

        delegate: Item {
            id: cell
            objectName: "eventCardItem"

            required property int index
            required property eventValue event
            readonly property bool focused: GridView.isCurrentItem && grid.activeFocus && grid.keyboardNavigating

            width: grid.cellWidth
            height: gridCard.implicitHeight
            onHeightChanged: grid.tallestCard = Math.max(grid.tallestCard, height)
            Component.onCompleted: grid.tallestCard = Math.max(grid.tallestCard, height)

            // As in the list: the grid puts the card where it belongs at once, and an offset from where
            // it was springs back to nothing.
            property point placed: Qt.point(NaN, NaN)
            transform: Translate {
                id: cellOffset
            }
            function follow() {
                const from = placed
                placed = Qt.point(x, y)
                if (isNaN(from.x) || (Math.abs(x - from.x) < 40 && Math.abs(y - from.y) < 40))
                    return
                cellOffset.x += from.x - x
                cellOffset.y += from.y - y
                cellSpring.restart()
            }
            onXChanged: follow()
            onYChanged: follow()
            ParallelAnimation {
                id: cellSpring
                SpringAnimation {
                    target: cellOffset
                    property: "x"
                    to: 0
                    spring: 4
                    damping: 0.35
                    epsilon: 0.25
                }
                SpringAnimation {
                    target: cellOffset
                    property: "y"
                    to: 0
                    spring: 4
                    damping: 0.35
                    epsilon: 0.25
                }
            }
            GridView.onAdd: {
                cellSpring.stop()
                cellRise.from = Math.max(0, Math.min(120, grid.contentY + grid.height - y))
                cellEntrance.restart()
            }
            ParallelAnimation {
                id: cellEntrance
                NumberAnimation {
                    target: cell
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 400
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    id: cellRise
                    target: cellOffset
                    property: "y"
                    to: 0
                    duration: 600
                    easing.type: Easing.OutBack
                    easing.overshoot: 0.8
                }
            }

            EventCardManager {
                id: gridCard
                width: parent.width
                event: cell.event
                cardStyle: root.viewModel.cardStyle
                onOpened: {
                    grid.currentIndex = cell.index
                    root.viewModel.selectEvent(cell.index)
                }
                onContextMenuRequested: position => root.showCardMenu(cell.index, gridCard, position)
            }

            Rectangle {
                anchors.fill: gridCard
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                anchors.topMargin: -4
                anchors.bottomMargin: -4
                radius: 24
                color: "transparent"
                border.width: 2
                border.color: Colors.accentColor
                visible: cell.focused
            }
        }

        remove: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "scale"
                    to: 0.8
                    duration: 300
                    easing.type: Easing.InQuad
                }
                NumberAnimation {
                    property: "opacity"
                    to: 0
                    duration: 300
                }
            }
        }

        Keys.onReturnPressed: root.openCurrent(grid)
        Keys.onEnterPressed: root.openCurrent(grid)
        Keys.onSpacePressed: root.openCurrent(grid)
        Keys.onPressed: event => root.moveThroughCards(grid, root.columns, event)

        function settle() {
            if (resting)
                contentY = restingContentY
        }
    }

    // Whichever view shows the cards has the keyboard when the width changes the view.
    onGriddedChanged: {
        const other = gridded ? cardList : grid
        other.keyboardNavigating = false
        if (other.activeFocus || activeFocus)
            list.forceActiveFocus()
        list.contentY = list.restingContentY
        list.resting = true
    }

    function openCurrent(view) {
        if (view.currentIndex >= 0)
            root.viewModel.selectEvent(view.currentIndex)
    }

    function scrollBy(view, distance) {
        const bottom = Math.max(view.restingContentY, view.originY + view.contentHeight - view.height)
        view.contentY = Math.max(view.restingContentY, Math.min(bottom, view.contentY + distance))
        view.resting = view.contentY - view.restingContentY < 1
    }

    // Shows the card at `index` whole, below the header bar that lies over the top of the view.
    function reveal(view, index) {
        view.positionViewAtIndex(index, GridView.Contain)
        const item = view.itemAtIndex(index)
        if (item && item.y < view.contentY + bar.height)
            view.contentY = Math.max(view.restingContentY, item.y - bar.height - 8)
        view.resting = view.contentY - view.restingContentY < 1
    }

    // The keys of the cards' view, `columns` cards to a row: the arrows, Home and End move the current
    // card (Ctrl+Home also scrolls back to the very top), the Page keys scroll, the Menu key opens the
    // current card's menu.
    function moveThroughCards(view, columns, event) {
        if ([Qt.Key_Tab, Qt.Key_Backtab].includes(event.key))
            view.keyboardNavigating = true
        if (event.key === Qt.Key_PageDown) {
            scrollBy(view, view.height * 0.8)
            event.accepted = true
        } else if (event.key === Qt.Key_PageUp) {
            scrollBy(view, -view.height * 0.8)
            event.accepted = true
        } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
            if (view.currentItem)
                root.showCardMenu(view.currentIndex, view.currentItem, Qt.point(24, 24))
            event.accepted = true
        } else if (event.key === Qt.Key_Home && event.modifiers & Qt.ControlModifier) {
            view.keyboardNavigating = true
            view.contentY = view.restingContentY
            view.resting = true
            view.currentIndex = view.count > 0 ? 0 : -1
            event.accepted = true
        } else if (GridNavigation.handles(event.key) && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            view.keyboardNavigating = true
            const next = GridNavigation.step(view.currentIndex, view.count, columns, event.key)
            // Left and right in the list are not the list's to take.
            if (next === view.currentIndex && columns === 1 && [Qt.Key_Left, Qt.Key_Right].includes(event.key))
                return
            if (next >= 0) {
                view.currentIndex = next
                reveal(view, next)
            }
            event.accepted = true
        }
    }

    // The tag strip above the cards and what follows them (loading, the empty state, paging), for
    // whichever view shows the cards.
    Component {
        id: cardsHeader

        Column {
            width: root.list.width
            // The collapse marker: the top of the content.
            Item {
                width: parent.width
                height: 0
            }
            TagFilterBar {
                objectName: "tagFilterBar"
                width: parent.width
                tagFilterService: root.viewModel.tagFilterService
                eventColor: Colors.accentColor
                onToggled: tagId => root.viewModel.toggleTag(tagId)
            }
            Item {
                width: parent.width
                height: 8
            }
        }
    }

    Component {
        id: cardsFooter

        Column {
            width: root.list.width
            topPadding: root.viewModel.listState === EventListViewModel.List ? 16 : 80
            spacing: 16

            Column {
                objectName: "loadingState"
                visible: root.viewModel.listState === EventListViewModel.Loading
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: parent.visible
                    scale: 1.2
                }
                Text {
                    text: qsTr("Loading events…")
                    font: Typography.body
                    color: Colors.secondaryText
                }
            }

            EmptySearchView {
                objectName: "emptyState"
                visible: root.viewModel.listState === EventListViewModel.Empty
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 64
                symbol: root.viewModel.emptySymbol
                title: root.viewModel.emptyTitle
                message: root.viewModel.emptyMessage
            }

            Button {
                objectName: "loadMoreButton"
                visible: root.viewModel.showsLoadMore
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Load More")
                flat: true
                font: Typography.withWeight(Typography.body, Font.DemiBold)
                palette.buttonText: Colors.accentColor
                onClicked: root.viewModel.loadMore()
            }

            BusyIndicator {
                objectName: "pageSpinner"
                visible: root.viewModel.showsPageSpinner
                running: visible
                anchors.horizontalCenter: parent.horizontalCenter
            }

            // Keeps the last card clear of the floating add button.
            Item {
                visible: root.compact
                width: parent.width
                height: 100
            }
        }
    }

    TopBar {
        id: bar
        objectName: "topBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: column.width
        enabled: !root.covered
        title: qsTr("Dayspark")
        titleFont: Typography.largeTitle
        barHeight: 60
        isCollapsed: root.viewModel.scrollTracker.isCollapsed
        searchService: root.viewModel.searchService
        onClearSearchRequested: root.viewModel.clearSearch()
        trailing: Component {
            Row {
                spacing: 8

                // Off a phone the add button sits with the others rather than over the cards.
                NavBarButton {
                    objectName: "addHeaderButton"
                    visible: !root.compact
                    iconName: "plus"
                    text: qsTr("Add Event")
                    onClicked: root.viewModel.requestAddEvent()
                }

                SearchButtonView {
                    objectName: "searchButton"
                    searchService: root.viewModel.searchService
                    onClicked: root.toggleSearch()
                }

                NavBarButton {
                    id: sortButton
                    objectName: "sortButton"
                    iconName: "arrow.up.arrow.down"
                    text: qsTr("Sort")
                    onClicked: sortMenu.popup(sortButton, sortButton.width - sortMenu.width, sortButton.height + 6)
                }

                NavBarButton {
                    objectName: "settingsButton"
                    iconName: "gear"
                    text: qsTr("Settings")
                    onClicked: root.viewModel.requestSettings()
                }
            }
        }
    }

    Menu {
        id: sortMenu
        objectName: "sortMenu"
        width: 240

        Instantiator {
            model: root.viewModel.sortService.sortOptions
            delegate: CheckmarkMenuItem {
                required property int modelData
                objectName: "sortOption" + modelData
                text: OptionNames.sortOption(modelData)
                showsCheckmark: root.viewModel.sortService.currentSortOption === modelData
                onTriggered: root.viewModel.selectSortOption(modelData)
            }
            onObjectAdded: (index, object) => sortMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => sortMenu.removeItem(object)
        }

        MenuSeparator {}

        CheckmarkMenuItem {
            objectName: "showCompletedItem"
            text: qsTr("Show Completed")
            showsCheckmark: root.viewModel.showCompletedEvents
            onTriggered: root.viewModel.toggleShowCompleted()
        }
    }

    component CheckmarkMenuItem: MenuItem {
        id: item
        property bool showsCheckmark: false
        // Checkable, so that a screen reader hears the check mark; the mark itself is drawn below.
        checkable: true
        checked: showsCheckmark
        indicator: null
        onTriggered: checked = Qt.binding(() => item.showsCheckmark)
        Accessible.name: text
        contentItem: Item {
            implicitWidth: label.implicitWidth + 28
            implicitHeight: label.implicitHeight
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                font: Typography.body
                color: Colors.primaryText
            }
            Symbol {
                objectName: "checkmark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: item.showsCheckmark
                name: "checkmark"
                size: 18
                color: Colors.accentColor
            }
        }
    }

    // The actions of the card whose context menu was opened: the detail screen's own, with the same
    // questions and answers.
    EventDetailViewModel {
        id: cardActions
        eventService: EventService
        notificationService: NotificationService
        timeSource: TimeSource
        hapticService: HapticService
        userPreferences: UserPreferences
        eventId: root.viewModel.menuEvent.eventId
        // No status is shown, so the clock is not listened to.
        active: false
    }

    Menu {
        id: cardMenu
        objectName: "cardMenu"
        width: 220

        SymbolMenuItem {
            objectName: "cardEditItem"
            text: qsTr("Edit")
            symbol: "pencil"
            onTriggered: cardActions.edit()
        }
        SymbolMenuItem {
            objectName: "cardShareItem"
            text: qsTr("Share")
            symbol: "square.and.arrow.up"
            onTriggered: cardActions.share()
        }
        SymbolMenuItem {
            objectName: "cardArchiveItem"
            text: cardActions.archiveActionText
            symbol: cardActions.isArchived ? "arrow.uturn.backward" : "archivebox"
            onTriggered: cardActions.toggleArchived()
        }
        SymbolMenuItem {
            objectName: "cardDeleteItem"
            text: qsTr("Delete")
            symbol: "trash"
            tint: Colors.errorText
            onTriggered: cardActions.requestDelete()
        }
    }

    AddButton {
        id: addButton
        objectName: "addButton"
        visible: root.compact
        enabled: !root.covered && visible
        anchors.right: column.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onClicked: root.viewModel.requestAddEvent()
    }

    ToastNotificationModifier {
        anchors.fill: parent
        message: root.viewModel.toastMessage
        type: root.viewModel.toastType
        isPresented: root.viewModel.toastPresented
        onDismissed: root.viewModel.dismissToast()
    }

    // The context menu of the card of `row`, at `position` in `card`'s coordinates.
    function showCardMenu(row, card, position) {
        if (root.covered || !root.viewModel.showCardMenu(row))
            return
        root.list.currentIndex = row
        cardMenu.popup(card, position.x, position.y)
    }

    function toggleSearch() {
        root.list.keyboardNavigating = false
        root.viewModel.toggleSearch()
        if (root.viewModel.searchService.isSearchActive)
            bar.searchBar.focusField()
        else
            root.list.forceActiveFocus()
    }

    readonly property bool presenting: addSheet.opened || detailScreen.opened || settingsSheet.opened
                                       || cardMenu.opened || cardSheets.presenting
    // A screen, sheet or menu lies over the list: from its opening to the end of its closing, nothing
    // of the list takes input. Qt Quick's pointer handlers (the cards' taps) are not held back by a
    // modal popup above them, so the list itself stops listening.
    readonly property bool covered: addSheet.visible || detailScreen.visible || settingsSheet.visible
                                    || sortMenu.opened || cardMenu.opened || cardSheets.covered

    Shortcut {
        sequence: StandardKey.Find
        enabled: !root.presenting
        onActivated: {
            if (!root.viewModel.searchService.isSearchActive)
                root.viewModel.toggleSearch()
            bar.searchBar.focusField()
        }
    }
    Shortcut {
        sequence: StandardKey.New
        enabled: !root.presenting
        onActivated: root.viewModel.requestAddEvent()
    }
    Shortcut {
        sequence: "Escape"
        enabled: !root.presenting && root.viewModel.searchService.isSearchActive
        onActivated: root.toggleSearch()
    }

    // The add screen comes up over the whole window of a phone; on a larger window, as a dialog of
    // the form's own size in the middle.
    Popup {
        id: addSheet
        objectName: "addSheet"
        readonly property bool asDialog: !root.compact
        parent: Overlay.overlay
        width: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.width, root.maximumColumnWidth) : parent.width
        height: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.height, 860) : parent.height
        x: parent ? (parent.width - width) / 2 : 0
        y: restingY
        readonly property real restingY: parent ? (parent.height - height) / 2 : 0
        modal: true
        focus: true
        padding: 0
        // The dialog's rounded corners lie in its padding, in the form's own colour.
        topPadding: asDialog ? 20 : 0
        bottomPadding: asDialog ? 20 : 0
        // The form handles Escape itself: a tray of its own closes first.
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            visible: addSheet.asDialog
            radius: 20
            color: Colors.dominant
        }
        // The window behind a dialog darkens in either look, as behind the settings.
        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        enter: Transition {
            NumberAnimation {
                property: "y"
                from: addSheet.parent ? addSheet.parent.height : addSheet.height
                to: addSheet.restingY
                duration: 350
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation {
                property: "y"
                to: addSheet.parent ? addSheet.parent.height : addSheet.height
                duration: 300
                easing.type: Easing.InCubic
            }
        }
        onClosed: root.viewModel.openAddEventView = false

        // A fresh form, and so a fresh working copy, every time the sheet opens.
        Loader {
            objectName: "addEventLoader"
            anchors.fill: parent
            active: root.viewModel.openAddEventView || addSheet.visible
            sourceComponent: AddEventView {
                onCloseRequested: addSheet.close()
            }
            onLoaded: item.forceActiveFocus()
        }
    }

    // The detail screen grows in from the list and grows out as it goes: over the whole window of a
    // phone, as a dialog in the middle of a larger one.
    Popup {
        id: detailScreen
        objectName: "detailScreen"
        readonly property bool asDialog: !root.compact
        parent: Overlay.overlay
        width: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.width, root.maximumColumnWidth) : parent.width
        height: !parent ? 0 : asDialog ? Breakpoints.dialogExtent(parent.height, 860) : parent.height
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        modal: true
        focus: true
        padding: 0
        topPadding: asDialog ? 20 : 0
        bottomPadding: asDialog ? 20 : 0
        closePolicy: asDialog ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.CloseOnEscape
        background: Rectangle {
            visible: detailScreen.asDialog
            radius: 20
            color: Colors.dominant
        }
        // The window behind a dialog darkens in either look, as behind the settings.
        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.35)
        }
        enter: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "scale"
                    from: 0.8
                    to: 1
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }
        }
        exit: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "scale"
                    from: 1
                    to: 1.2
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }
        }
        onClosed: root.viewModel.closeSelectedEvent()

        Loader {
            anchors.fill: parent
            active: detailScreen.visible
            focus: true
            sourceComponent: EventDetailView {
                objectName: "eventDetailView"
                eventId: root.viewModel.selectedEvent.eventId
                onCloseRequested: detailScreen.close()
            }
        }
    }

    // What the cards' menu brings up: the question before a delete, the share tray, the edit sheet.
    EventActionSheets {
        id: cardSheets
        objectName: "cardSheets"
        anchors.fill: parent
        viewModel: cardActions
    }

    // Settings come up as a sheet, leaving a glimpse of the list above it.
    SettingsSheet {
        id: settingsSheet
        maximumWidth: root.maximumColumnWidth
        onClosed: root.viewModel.openSettings = false
    }

    // The notification settings of the app are on the settings screen: a user who refused can allow
    // notifications there later.
    Connections {
        target: NotificationService.permissionService
        function onSettingsPageRequested() {
            root.viewModel.openSettings = true
        }
    }

    Connections {
        target: root.viewModel
        function onOpenAddEventViewChanged() {
            if (root.viewModel.openAddEventView)
                addSheet.open()
            else
                addSheet.close()
        }
        function onOpenSettingsChanged() {
            if (root.viewModel.openSettings)
                settingsSheet.open()
            else
                settingsSheet.close()
        }
        function onSelectedEventChanged() {
            if (root.viewModel.hasSelectedEvent)
                detailScreen.open()
            else
                detailScreen.close()
        }
    }
}
