import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "EventDetailView"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: detailComponent
        EventDetailView {
            width: testCase.width
            height: testCase.height
            property int closes: 0
            onCloseRequested: ++closes
        }
    }

    // A warning of our own QML while the screen is up, a binding loop say, is a fault of the screen.
    function init() {
        failOnWarning(/^qrc:\/qt\/qml\/Dayspark\//)
    }

    function open(title, seconds, archived) {
        const id = DetailTestSupport.storeEvent(title, seconds, archived || false)
        const view = createTemporaryObject(detailComponent, testCase, { eventId: id })
        view.forceActiveFocus()
        waitForRendering(view)
        return view
    }

    function named(view, name) {
        const item = findChild(view, name)
        verify(item, name)
        return item
    }

    function test_showsTheEvent() {
        const view = open("Dentist", 1800)
        compare(named(view, "title").text, "Dentist")
        compare(named(view, "headerDate").text, "March 5, 2026")
        compare(named(named(view, "statusRow"), "value").text, "Active")
        compare(named(named(view, "reminderRow"), "value").text, "When Finished")
        compare(named(view, "countModeChip").Accessible.name, "Countdown")
        verify(named(view, "detailScroller").visible)
        verify(!named(view, "notFound").visible)
    }

    // Rows of one height, and a long reminder on one whole line at 390 wide, not broken inside it.
    function test_detailRowsAreEven() {
        const view = open("Dentist", 1800)
        const reminder = named(view, "reminderRow")
        reminder.value = "When Finished, 1 Week Before"
        waitForRendering(view)
        const value = named(reminder, "value")
        compare(value.lineCount, 1)
        verify(!value.truncated)
        for (const name of ["dateRow", "timeRow", "statusRow", "createdRow"])
            compare(named(view, name).height, reminder.height, name)
    }

    function test_menuOffersArchiveOrUnarchive_data() {
        return [{ tag: "active", archived: false, text: "Archive" },
                { tag: "archived", archived: true, text: "Unarchive" }]
    }
    function test_menuOffersArchiveOrUnarchive(data) {
        const view = open("Trip", 86400, data.archived)
        mouseClick(named(view, "menuButton"))
        tryCompare(view.actionsMenu, "opened", true)
        compare(named(view.actionsMenu, "archiveItem").text, data.text)
        mouseClick(named(view.actionsMenu, "archiveItem"))
        tryCompare(view, "closes", 1)
    }

    function test_deleteAsksAndCancelKeepsTheEvent() {
        const view = open("Trip", 86400)
        keyClick(Qt.Key_Delete)
        tryCompare(view.deleteDialog, "opened", true)
        compare(named(view.deleteDialog, "deleteMessage").text,
                "Are you sure you want to delete Trip? This action cannot be undone.")
        mouseClick(named(view.deleteDialog, "cancelDeleteButton"))
        tryCompare(view.deleteDialog, "visible", false)
        verify(!view.viewModel.showingDeleteConfirmation)
        verify(view.viewModel.isFound)
        compare(view.closes, 0)

        // Escape answers "Cancel" too.
        view.viewModel.requestDelete()
        tryCompare(view.deleteDialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(view.deleteDialog, "visible", false)
        verify(!view.viewModel.showingDeleteConfirmation)
        verify(view.viewModel.isFound)
    }

    function test_confirmedDeleteCloses() {
        const view = open("Trip", 86400)
        view.viewModel.requestDelete()
        tryCompare(view.deleteDialog, "opened", true)
        mouseClick(named(view.deleteDialog, "confirmDeleteButton"))
        tryCompare(view, "closes", 1)
        verify(!view.viewModel.isFound)
        // It closes on the event, not on "Event not found".
        verify(!named(view, "notFound").visible)
    }

    function test_deletedElsewhereIsNotFound() {
        const view = open("Trip", 86400)
        DetailTestSupport.deleteElsewhere(view.eventId)
        tryVerify(() => named(view, "notFound").visible)
        verify(!named(view, "detailScroller").visible)
        const goBack = named(view, "goBackButton")
        goBack.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(view.closes, 1)
    }

    // Ctrl+E opens the edit sheet; Escape closes the topmost sheet only.
    function test_editSheetAndEscape() {
        const view = open("Trip", 86400)
        keyClick(Qt.Key_E, Qt.ControlModifier)
        tryCompare(view.editSheet, "opened", true)
        verify(view.viewModel.showingEditSheet)
        keyClick(Qt.Key_Escape)
        tryCompare(view.editSheet, "visible", false)
        verify(!view.viewModel.showingEditSheet)
        compare(view.closes, 0)
    }

    function test_closeButtonCloses() {
        const view = open("Trip", 86400)
        const before = DetailTestSupport.lightImpacts()
        mouseClick(named(view, "closeButton"))
        compare(view.closes, 1)
        compare(DetailTestSupport.lightImpacts(), before + 1)
    }

    function test_everyControlHasAName() {
        const view = open("Trip", 86400)
        for (const name of ["closeButton", "shareButton", "editButton", "menuButton"])
            verify(named(view, name).Accessible.name.length > 0, name)
    }

    function test_shareOpensTheShareSheet() {
        const view = open("Trip", 86400)
        mouseClick(named(view, "shareButton"))
        tryCompare(view.shareTray, "opened", true)
        verify(view.viewModel.showingShareSheet)
        keyClick(Qt.Key_Escape)
        tryCompare(view.shareTray, "visible", false)
        verify(!view.viewModel.showingShareSheet)
    }
}
