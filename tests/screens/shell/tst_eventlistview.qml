import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "EventListView"
    width: 390
    height: 844
    when: windowShown
    visible: true

    Component {
        id: listComponent
        EventListView {
            width: testCase.width
            height: testCase.height
        }
    }

    Component {
        id: sizedListComponent
        EventListView {}
    }

    function createList() {
        const view = createTemporaryObject(listComponent, testCase)
        verify(view)
        return view
    }

    // The list at the size of a window other than the phone's.
    function createSizedList(width, height) {
        const view = createTemporaryObject(sizedListComponent, testCase, { width: width, height: height })
        verify(view)
        return view
    }

    // The cards the view made, by their place in the model.
    function madeCards(view) {
        const cards = []
        const children = view.list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "eventCardItem")
                cards.push(children[i])
        }
        return cards.sort((a, b) => a.index - b.index)
    }

    function test_eachWidthHasItsLayout_data() {
        return [
            { tag: "smallest phone", width: 360, view: "eventList", columns: 1, floatingAdd: true },
            { tag: "phone", width: 390, view: "eventList", columns: 1, floatingAdd: true },
            { tag: "tablet", width: 700, view: "eventList", columns: 1, floatingAdd: false },
            { tag: "small desktop", width: 900, view: "eventGrid", columns: 2, floatingAdd: false },
            { tag: "desktop", width: 1440, view: "eventGrid", columns: 3, floatingAdd: false },
        ]
    }

    function test_eachWidthHasItsLayout(data) {
        for (const title of ["Grid one", "Grid two", "Grid three", "Grid four"])
            ListTestSupport.addEvent(title, 6)
        const view = createSizedList(data.width, 800)
        view.viewModel.appear()
        tryVerify(() => view.list.count >= 4)
        compare(view.list.objectName, data.view)
        verify(view.list.visible)
        tryVerify(() => madeCards(view).length >= 4)
        const cards = madeCards(view)

        // The first row holds `columns` cards side by side at one height; the next card starts a row.
        for (let i = 1; i < data.columns; ++i) {
            compare(cards[i].y, cards[0].y, "card " + i)
            compare(cards[i].x - cards[i - 1].x, 390, "card " + i)
        }
        verify(cards[data.columns].y >= cards[0].y + cards[0].height)
        // A grid's cards keep the width they were drawn for; the list's fill its column.
        if (data.columns > 1)
            compare(cards[0].width, 390)
        // The grid stands in the middle of the window.
        const first = cards[0].mapToItem(view, 0, 0)
        const last = cards[data.columns - 1].mapToItem(view, cards[data.columns - 1].width, 0)
        verify(Math.abs(first.x - (view.width - last.x)) <= 1, first.x + " against " + (view.width - last.x))

        // On a phone the add button floats in the corner; elsewhere it is one of the header's buttons,
        // and it is the same action.
        compare(findChild(view, "addButton").visible, data.floatingAdd)
        const headerAdd = findChild(view, "addHeaderButton")
        compare(headerAdd.visible, !data.floatingAdd)
        compare(headerAdd.Accessible.name, "Add Event")
        mouseClick(data.floatingAdd ? findChild(view, "addButton") : headerAdd)
        verify(view.viewModel.openAddEventView)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.viewModel.openAddEventView)
    }

    // The keys move the current card through the grid as they move it through the list; Return opens
    // it. `from` is the current card before `keys`; the grid is three cards wide.
    function test_keysMoveThroughTheGrid_data() {
        return [
            { tag: "down from nothing starts at the first", from: -1, keys: [Qt.Key_Down], to: 0 },
            { tag: "right", from: 0, keys: [Qt.Key_Right], to: 1 },
            { tag: "right on past the row's end", from: 2, keys: [Qt.Key_Right], to: 3 },
            { tag: "left at the first stays", from: 0, keys: [Qt.Key_Left], to: 0 },
            { tag: "down keeps to the column", from: 1, keys: [Qt.Key_Down], to: 4 },
            { tag: "down then up comes back", from: 2, keys: [Qt.Key_Down, Qt.Key_Up], to: 2 },
            { tag: "up on the first row stays", from: 1, keys: [Qt.Key_Up], to: 1 },
            { tag: "end", from: 0, keys: [Qt.Key_End], to: "last" },
            { tag: "home", from: 5, keys: [Qt.Key_Home], to: 0 },
        ]
    }

    function test_keysMoveThroughTheGrid(data) {
        for (const title of ["Key one", "Key two", "Key three", "Key four", "Key five", "Key six",
                             "Key seven"])
            ListTestSupport.addEvent(title, 9)
        const view = createSizedList(1440, 900)
        view.viewModel.appear()
        tryVerify(() => view.list.count >= 7)
        compare(view.columns, 3)
        const grid = view.list
        grid.forceActiveFocus()
        grid.currentIndex = data.from
        for (const key of data.keys)
            keyClick(key)
        const expected = data.to === "last" ? grid.count - 1 : data.to
        compare(grid.currentIndex, expected)
        // The current card shows, with the ring of the keyboard around it.
        verify(grid.currentItem)
        verify(grid.currentItem.focused)
        const place = grid.currentItem.mapToItem(view, 0, 0)
        verify(place.y >= findChild(view, "topBar").height - 1 && place.y + grid.currentItem.height <= view.height + 1,
               "card at " + place.y)

        keyClick(Qt.Key_Return)
        tryVerify(() => view.viewModel.hasSelectedEvent)
        compare(view.viewModel.selectedEvent.eventId, grid.currentItem.event.eventId)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.viewModel.hasSelectedEvent)
    }

    // The Page keys scroll the grid as they scroll the list, and Ctrl+Home goes back to the top.
    function test_pageKeysScrollTheGrid() {
        for (let i = 0; i < 12; ++i)
            ListTestSupport.addEvent("Page " + i, 12)
        const view = createSizedList(900, 600)
        view.viewModel.appear()
        tryVerify(() => view.list.count >= 12)
        const grid = view.list
        compare(grid.objectName, "eventGrid")
        grid.forceActiveFocus()
        const top = grid.contentY
        keyClick(Qt.Key_PageDown)
        verify(grid.contentY > top + 100, grid.contentY + " from " + top)
        keyClick(Qt.Key_PageUp)
        compare(grid.contentY, top)
        keyClick(Qt.Key_End)
        compare(grid.currentIndex, grid.count - 1)
        verify(grid.contentY > top)
        keyClick(Qt.Key_Home, Qt.ControlModifier)
        compare(grid.currentIndex, 0)
        compare(grid.contentY, top)
    }

    function test_1_emptyThenListStates() {
        const view = createList()
        compare(view.viewModel.listState, EventListViewModel.Empty)
        tryVerify(() => findChild(view, "emptyState") !== null && findChild(view, "emptyState").visible)
        compare(findChild(view, "emptyTitle").text, "No events yet!")
        verify(!findChild(view, "loadingState").visible)

        ListTestSupport.addEvent("Trip", 3)
        ListTestSupport.addEvent("Party", 5)
        view.viewModel.appear()
        compare(view.viewModel.listState, EventListViewModel.List)
        tryCompare(view.list, "count", 2)
        verify(!findChild(view, "emptyState").visible)
        // Fewer than a page: no "Load More".
        verify(!findChild(view, "loadMoreButton").visible)
    }

    function test_sortMenuShowsOneCheckmark() {
        const view = createList()
        mouseClick(findChild(view, "sortButton"))
        tryCompare(view.sortMenu, "opened", true)
        const marks = []
        for (let option = 0; option < 4; ++option) {
            const item = findChild(view.sortMenu.contentItem, "sortOption" + option)
                || view.sortMenu.itemAt(option)
            verify(item, "option " + option)
            marks.push(item.showsCheckmark)
        }
        compare(marks.filter(m => m).length, 1)

        // Picking another option moves the one checkmark.
        const titleDescending = view.sortMenu.itemAt(3)
        mouseClick(titleDescending)
        compare(view.viewModel.sortService.currentSortOption, 3)
        mouseClick(findChild(view, "sortButton"))
        tryCompare(view.sortMenu, "opened", true)
        let checked = []
        for (let i = 0; i < 4; ++i)
            checked.push(view.sortMenu.itemAt(i).showsCheckmark)
        compare(checked, [false, false, false, true])
        view.sortMenu.close()
    }

    function test_searchGrowsTheHeader() {
        const view = createList()
        const bar = view.topBar
        tryCompare(bar, "height", 70)
        mouseClick(findChild(view, "searchButton"))
        verify(view.viewModel.searchService.isSearchActive)
        tryCompare(bar, "height", 120)
        tryCompare(findChild(view, "searchBar"), "opacity", 1)

        const field = findChild(view, "searchField")
        verify(field.activeFocus)
        keyClick(Qt.Key_X)
        compare(view.viewModel.searchService.searchText, "x")

        mouseClick(findChild(view, "searchButton"))
        verify(!view.viewModel.searchService.isSearchActive)
        compare(view.viewModel.searchService.searchText, "")
        tryCompare(bar, "height", 70)
    }

    function test_toastShownAndDismissed() {
        const view = createList()
        const toast = findChild(view, "toast")
        verify(!toast.visible)
        view.viewModel.toastPresented = true
        tryCompare(toast, "opacity", 1)
        tryCompare(toast, "y", 60)
        mouseClick(findChild(toast, "toastDismissButton"))
        verify(!view.viewModel.toastPresented)
        tryCompare(toast, "visible", false)
    }

    function test_presentedScreensOpenAndClose() {
        const view = createList()
        mouseClick(findChild(view, "addButton"))
        verify(view.viewModel.openAddEventView)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.viewModel.openAddEventView)

        mouseClick(findChild(view, "settingsButton"))
        verify(view.viewModel.openSettings)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.viewModel.openSettings)
    }

    function test_keyboardShortcuts() {
        const view = createList()
        view.forceActiveFocus()
        keyClick(Qt.Key_F, Qt.ControlModifier)
        verify(view.viewModel.searchService.isSearchActive)
        verify(findChild(view, "searchField").activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!view.viewModel.searchService.isSearchActive)

        keyClick(Qt.Key_N, Qt.ControlModifier)
        verify(view.viewModel.openAddEventView)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.viewModel.openAddEventView)
    }

    // Whether every card that the list made starts 16 points under the one above it.
    function cardsFollowEachOther(list) {
        const cards = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "eventCardItem")
                cards.push(children[i])
        }
        cards.sort((a, b) => a.index - b.index)
        for (let i = 1; i < cards.length; ++i) {
            if (cards[i].index !== cards[i - 1].index + 1)
                continue
            if (Math.abs(cards[i].y - (cards[i - 1].y + cards[i - 1].height + list.spacing)) > 1)
                return false
        }
        return cards.length > 1
    }

    // The cards that come back when a search ends are laid out one under the other, although the search
    // bar shrinks above them while they come in.
    function test_cardsFollowEachOtherAfterASearch() {
        const view = createList()
        for (const title of ["Lisbon flight", "Quarterly review", "Lima trip", "Team offsite",
                             "Linda's birthday", "Launch party"])
            ListTestSupport.addEvent(title, 3)
        view.viewModel.appear()
        tryVerify(() => view.list.count >= 6)
        const all = view.list.count
        tryVerify(() => cardsFollowEachOther(view.list), 5000, "the first list laid out")

        view.forceActiveFocus()
        keyClick(Qt.Key_F, Qt.ControlModifier)
        keyClick(Qt.Key_L)
        keyClick(Qt.Key_I)
        tryVerify(() => view.list.count < all)
        tryVerify(() => cardsFollowEachOther(view.list), 5000, "the search results laid out")

        keyClick(Qt.Key_Escape)
        tryCompare(view.list, "count", all)
        tryVerify(() => cardsFollowEachOther(view.list), 5000, "the whole list laid out again")
    }

    // The card of `title` among those the list made; null while it has none.
    function cardTitled(view, title) {
        const children = view.list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "eventCardItem" && children[i].event.title === title)
                return children[i]
        }
        return null
    }

    function listWithCard(title) {
        ListTestSupport.addEvent(title, 4)
        const view = createList()
        view.viewModel.appear()
        tryVerify(() => cardTitled(view, title) !== null)
        const card = cardTitled(view, title)
        view.list.positionViewAtIndex(card.index, ListView.Contain)
        waitForRendering(view)
        return view
    }

    function openCardMenu(view, title, how) {
        const card = cardTitled(view, title)
        if (how === "right click") {
            mouseClick(card, card.width / 2, card.height / 2, Qt.RightButton)
        } else {
            view.list.forceActiveFocus()
            view.list.currentIndex = card.index
            if (how === "menu key")
                keyClick(Qt.Key_Menu)
            else
                keyClick(Qt.Key_F10, Qt.ShiftModifier)
        }
        const menu = findChild(view, "cardMenu")
        tryCompare(menu, "opened", true)
        return menu
    }

    // Where a phone would long-press, a desktop opens the card's menu: the detail screen's actions on
    // that card, with the same question before a delete.
    function test_cardMenuOffersTheDetailActions_data() {
        return [{ tag: "right click", how: "right click", title: "Menu by mouse" },
                { tag: "menu key", how: "menu key", title: "Menu by key" },
                { tag: "shift+f10", how: "shift+f10", title: "Menu by F10" }]
    }
    function test_cardMenuOffersTheDetailActions(data) {
        const view = listWithCard(data.title)
        const menu = openCardMenu(view, data.title, data.how)
        const texts = []
        for (let i = 0; i < menu.count; ++i)
            texts.push(menu.itemAt(i).text)
        compare(texts, ["Edit", "Share", "Archive", "Delete"])
        compare(view.viewModel.menuEvent.title, data.title)

        mouseClick(findChild(menu, "cardDeleteItem"))
        const sheets = findChild(view, "cardSheets")
        tryCompare(sheets.deleteDialog, "opened", true)
        verify(findChild(sheets.deleteDialog, "deleteMessage").text.indexOf(data.title) >= 0)
        mouseClick(findChild(sheets.deleteDialog, "confirmDeleteButton"))
        tryVerify(() => cardTitled(view, data.title) === null)
        tryCompare(sheets.deleteDialog, "visible", false)
    }

    function test_cardMenuArchivesEditsAndShares() {
        const view = listWithCard("Menu actions")
        const sheets = findChild(view, "cardSheets")

        mouseClick(findChild(openCardMenu(view, "Menu actions", "right click"), "cardEditItem"))
        tryCompare(sheets.editSheet, "opened", true)
        sheets.editSheet.close()
        tryCompare(sheets.editSheet, "visible", false)

        mouseClick(findChild(openCardMenu(view, "Menu actions", "menu key"), "cardShareItem"))
        tryCompare(sheets.shareTray, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(sheets.shareTray, "visible", false)

        mouseClick(findChild(openCardMenu(view, "Menu actions", "right click"), "cardArchiveItem"))
        tryVerify(() => cardTitled(view, "Menu actions") === null)
    }

    // Icon-only buttons say what they do: after the pointer rests on one, or at once it has the
    // keyboard's focus; not while it is pressed.
    function test_iconButtonsShowTheirNameAsATooltip() {
        const view = createList()
        const sort = findChild(view, "sortButton")
        // The offscreen platform says it has no hover effects; a desktop's window system has them.
        sort.hoverEnabled = true
        waitForRendering(view)
        verify(!sort.ToolTip.visible)
        mouseMove(sort, sort.width / 2, sort.height / 2)
        tryVerify(() => sort.hovered)
        tryVerify(() => sort.ToolTip.visible)
        compare(sort.ToolTip.text, "Sort")
        compare(sort.ToolTip.delay, 700)
        mousePress(sort, sort.width / 2, sort.height / 2)
        tryVerify(() => !sort.ToolTip.visible)
        mouseRelease(sort, sort.width / 2, sort.height / 2)
        findChild(view, "sortMenu").close()
        mouseMove(view, 5, view.height - 5)
        tryVerify(() => !sort.hovered)
        tryVerify(() => !sort.ToolTip.visible)

        const settings = findChild(view, "settingsButton")
        settings.forceActiveFocus(Qt.TabFocusReason)
        verify(settings.visualFocus)
        tryVerify(() => settings.ToolTip.visible)
        compare(settings.ToolTip.text, "Settings")
        compare(findChild(view, "addButton").ToolTip.text, "Add Event")
    }
}
