import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.TagFixtures

// The sheet behind "View All": rows, selection, creation, deletion with its dialog, Escape and the
// close button.
TestCase {
    id: testCase
    name: "TagManagementSheet"
    width: 390
    height: 700
    when: windowShown
    visible: true

    Component {
        id: sceneComponent
        TagScene {}
    }

    // Key by key, as a user types.
    function typeText(text) {
        for (const character of text)
            keyClick(character === " " ? Qt.Key_Space : character)
    }

    function init() {
        TagFixtures.reset()
    }

    // A scene with the sheet open over it.
    function openSheet(properties) {
        const scene = createTemporaryObject(sceneComponent, testCase, properties || {})
        waitForRendering(scene)
        mouseClick(findChild(scene.view, "viewAllButton"))
        const sheet = scene.view.sheet
        tryVerify(() => sheet.opened)
        waitForRendering(sheet.contentItem)
        return sheet
    }

    function row(sheet, name) {
        return findChild(sheet.contentItem, "row_" + name)
    }

    function rowNames(sheet) {
        let names = []
        const content = sheet.rows.contentItem
        for (let i = 0; i < content.children.length; ++i) {
            const child = content.children[i]
            if (child.objectName.startsWith("row_"))
                names.push(child.displayName)
        }
        return names.sort()
    }

    function test_rowsAndCustomMarks() {
        TagFixtures.storeTag("work")
        const sheet = openSheet()
        compare(rowNames(sheet), ["Anniversaries", "Birthdays", "Work"])
        verify(!row(sheet, "Birthdays").deleteButton.visible)
        verify(row(sheet, "Work").deleteButton.visible)
    }

    function test_toggleRowsUpToTheLimit() {
        TagFixtures.storeTag("work")
        const sheet = openSheet()
        mouseClick(row(sheet, "Work"))
        mouseClick(row(sheet, "Birthdays"))
        compare(sheet.selectedTagIds.length, 2)
        verify(row(sheet, "Work").isSelected)
        const plus = findChild(sheet.contentItem, "plusButton")
        verify(!plus.enabled)
        tryCompare(plus, "scale", 0.9)

        mouseClick(row(sheet, "Anniversaries"))
        compare(sheet.viewModel.toastMessage, "Maximum 2 tags allowed")
        verify(sheet.viewModel.showingToast)
        compare(sheet.selectedTagIds.length, 2)
        // Keyboard: Space on a focused row takes it off.
        row(sheet, "Work").forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(sheet.selectedTagIds, [TagFixtures.tagId("birthdays")])
    }

    function test_createFromTheSheet() {
        const sheet = openSheet()
        const plus = findChild(sheet.contentItem, "plusButton")
        mouseClick(plus)
        const field = findChild(sheet.contentItem, "newTagField")
        const confirm = findChild(sheet.contentItem, "confirmTagButton")
        tryVerify(() => field.activeFocus)
        verify(!confirm.enabled)
        typeText("  ")
        verify(!confirm.enabled)
        // Return still checks a blank name; the row stays open.
        keyClick(Qt.Key_Return)
        compare(sheet.viewModel.toastMessage, "Tag name cannot be empty")
        verify(field.visible)

        typeText("Garden")
        verify(confirm.enabled)
        // Once the row has slid in.
        tryCompare(findChild(sheet.contentItem, "creationRow"), "y", 2)
        mouseClick(confirm)
        verify(TagFixtures.storedNames().includes("garden"))
        tryVerify(() => row(sheet, "Garden") !== null)
        verify(row(sheet, "Garden").isSelected)
        verify(!field.visible)
        verify(plus.visible)
    }

    function test_deleteWithConfirmation() {
        const workId = TagFixtures.storeTag("work")
        const sheet = openSheet({ selectedTagIds: [workId] })
        const dialog = sheet.deleteDialog

        mouseClick(row(sheet, "Work").deleteButton)
        tryVerify(() => dialog.opened)
        compare(findChild(dialog.contentItem, "deleteMessage").text,
                "Are you sure you want to delete 'work'? This action cannot be undone.")
        mouseClick(findChild(dialog.contentItem, "cancelDeleteButton"))
        tryVerify(() => !dialog.visible)
        verify(TagFixtures.storedNames().includes("work"))
        compare(sheet.selectedTagIds, [workId])

        // The Delete key on a focused custom row asks too.
        row(sheet, "Work").forceActiveFocus()
        keyClick(Qt.Key_Delete)
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "confirmDeleteButton"))
        tryVerify(() => !dialog.visible)
        verify(!TagFixtures.storedNames().includes("work"))
        compare(sheet.selectedTagIds, [])
        tryVerify(() => row(sheet, "Work") === null)
    }

    function test_deleteKeyLeavesSystemTags() {
        const sheet = openSheet()
        row(sheet, "Birthdays").forceActiveFocus()
        keyClick(Qt.Key_Delete)
        wait(0)
        verify(!sheet.deleteDialog.visible)
    }

    function test_escapeGivesUpCreationThenCloses() {
        const sheet = openSheet()
        mouseClick(findChild(sheet.contentItem, "plusButton"))
        const field = findChild(sheet.contentItem, "newTagField")
        tryVerify(() => field.activeFocus)
        typeText("Gar")
        keyClick(Qt.Key_Escape)
        verify(!field.visible)
        verify(sheet.opened)
        compare(sheet.viewModel.newTagName, "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sheet.visible)
    }

    function test_closeButtonAndSwipeDown() {
        let sheet = openSheet()
        mouseClick(findChild(sheet.contentItem, "closeTagsButton"))
        tryVerify(() => !sheet.visible)

        sheet = openSheet()
        const bar = findChild(sheet.contentItem, "manageTagsBar")
        // A short pull springs back; a long one closes.
        mouseDrag(bar, bar.width / 2, 20, 0, 40)
        tryCompare(sheet, "dragOffset", 0)
        verify(sheet.opened)
        mouseDrag(bar, bar.width / 2, 20, 0, 300)
        tryVerify(() => !sheet.visible)
        // The view that opened it knows it is gone.
        verify(!sheet.presented)
    }
}
