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

    function createList() {
        const view = createTemporaryObject(listComponent, testCase)
        verify(view)
        return view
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
