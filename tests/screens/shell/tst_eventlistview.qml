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
}
