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
    readonly property alias list: list
    readonly property alias topBar: bar
    readonly property alias sortMenu: sortMenu
    // The widest the list grows on a wide window, for a readable column.
    property real maximumColumnWidth: 640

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
        width: Math.min(parent.width, root.maximumColumnWidth)
    }

    ListView {
        id: list
        objectName: "eventList"
        anchors.fill: column
        enabled: !root.covered
        // The header bar lies over the top of the list as an inset; the cards scroll beneath it.
        topMargin: bar.expandedHeight
        spacing: 16
        focus: true
        clip: false
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: null
        model: root.viewModel.listState === EventListViewModel.List ? root.viewModel.filteredEvents : null
        currentIndex: -1
        Accessible.name: qsTr("Events")

        // Where the top of the content is relative to its resting place: negative once moved up.
        readonly property real restingContentY: originY - topMargin
        readonly property real scrollOffset: -(contentY - restingContentY)
        onScrollOffsetChanged: root.viewModel.scrollTracker.scrollOffset = scrollOffset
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

        header: Column {
            width: list.width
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

        delegate: Item {
            id: cardItem
            objectName: "eventCardItem"

            required property int index
            required property eventValue event
            readonly property bool focused: ListView.isCurrentItem && list.activeFocus && list.keyboardNavigating

            // The cards keep 12 points of their own on each side: 4 more line them up with the
            // strip's 16.
            x: 4
            width: list.width - 8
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
                rise.from = Math.max(0, list.contentY + list.height - y)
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
                    list.currentIndex = cardItem.index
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
                    to: -list.width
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

        footer: Column {
            width: list.width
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

            // Keeps the last card clear of the add button.
            Item {
                width: parent.width
                height: 100
            }
        }

        Keys.onReturnPressed: openCurrent()
        Keys.onEnterPressed: openCurrent()
        Keys.onSpacePressed: openCurrent()
        Keys.onPressed: event => {
            if ([Qt.Key_Up, Qt.Key_Down, Qt.Key_Tab, Qt.Key_Backtab, Qt.Key_Home, Qt.Key_End].includes(event.key))
                keyboardNavigating = true
            if (event.key === Qt.Key_PageDown) {
                scrollBy(height * 0.8)
                event.accepted = true
            } else if (event.key === Qt.Key_PageUp) {
                scrollBy(-height * 0.8)
                event.accepted = true
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers & Qt.ShiftModifier)) {
                if (currentItem)
                    root.showCardMenu(currentIndex, currentItem, Qt.point(24, 24))
                event.accepted = true
            } else if (event.key === Qt.Key_Home && event.modifiers & Qt.ControlModifier) {
                contentY = restingContentY
                resting = true
                currentIndex = count > 0 ? 0 : -1
                event.accepted = true
            }
        }

        function settle() {
            if (resting)
                contentY = restingContentY
        }

        function openCurrent() {
            if (currentIndex >= 0)
                root.viewModel.selectEvent(currentIndex)
        }

        function scrollBy(distance) {
            const bottom = Math.max(restingContentY, originY + contentHeight - height)
            contentY = Math.max(restingContentY, Math.min(bottom, contentY + distance))
            resting = contentY - restingContentY < 1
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
        enabled: !root.covered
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
        onDismissed: {
            if (HapticService.isEnabled)
                HapticService.lightImpact()
            root.viewModel.toastPresented = false
        }
    }

    // The context menu of the card of `row`, at `position` in `card`'s coordinates.
    function showCardMenu(row, card, position) {
        if (root.covered || !root.viewModel.showCardMenu(row))
            return
        list.currentIndex = row
        cardMenu.popup(card, position.x, position.y)
    }

    function toggleSearch() {
        list.keyboardNavigating = false
        root.viewModel.toggleSearch()
        if (root.viewModel.searchService.isSearchActive)
            bar.searchBar.focusField()
        else
            list.forceActiveFocus()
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

    // The add screen comes up over the whole window.
    Popup {
        id: addSheet
        objectName: "addSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        // The form handles Escape itself: a tray of its own closes first.
        closePolicy: Popup.NoAutoClose
        background: null
        enter: Transition {
            NumberAnimation {
                property: "y"
                from: addSheet.height
                to: 0
                duration: 350
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation {
                property: "y"
                from: 0
                to: addSheet.height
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

    // The detail screen grows in from the list and grows out as it goes.
    Popup {
        id: detailScreen
        objectName: "detailScreen"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        background: null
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
