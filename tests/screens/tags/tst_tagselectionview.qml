import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.TagFixtures

// The tag section as the add screen holds it: chips, the limit, inline creation and "View All", by
// mouse and keyboard.
TestCase {
    id: testCase
    name: "TagSelectionView"
    width: 390
    height: 600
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

    function makeScene(properties) {
        const scene = createTemporaryObject(sceneComponent, testCase, properties || {})
        waitForRendering(scene)
        return scene
    }

    function chip(scene, name) {
        return findChild(scene.view, "chip_" + name)
    }

    function chipNames(scene) {
        let names = []
        const layout = findChild(scene.view, "tagChips")
        for (let i = 0; i < layout.children.length; ++i) {
            const child = layout.children[i]
            if (child.objectName.startsWith("chip_"))
                names.push(child.displayName)
        }
        return names
    }

    function test_showsTagsButNeverUncategorized() {
        TagFixtures.storeTag("work")
        const scene = makeScene()
        compare(chipNames(scene), ["Anniversaries", "Birthdays", "Work"])
        // One created behind its back shows once the service reloads.
        TagFixtures.storeTag("garden")
        tryCompare(scene.view.viewModel.choices, "count", 4)
    }

    function test_toggleByMouseAndKeyboard() {
        const scene = makeScene()
        const birthdays = TagFixtures.tagId("birthdays")
        mouseClick(chip(scene, "Birthdays"))
        compare(scene.selectedTagIds, [birthdays])
        verify(chip(scene, "Birthdays").isSelected)

        chip(scene, "Anniversaries").forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(scene.selectedTagIds.length, 2)
        keyClick(Qt.Key_Return)
        compare(scene.selectedTagIds, [birthdays])
        // Tab walks on to the next chip.
        keyClick(Qt.Key_Tab)
        verify(chip(scene, "Birthdays").activeFocus)
    }

    // Selecting a chip never changes its width, so the chips after it stay under the pointer.
    function test_selectionKeepsTheLayout() {
        TagFixtures.storeTag("work")
        const scene = makeScene()
        const places = ["Anniversaries", "Birthdays", "Work"].map(name => {
            const item = chip(scene, name)
            return [item.x, item.y, item.width]
        })
        mouseClick(chip(scene, "Anniversaries"))
        mouseClick(chip(scene, "Birthdays"))
        waitForRendering(scene)
        ;["Anniversaries", "Birthdays", "Work"].forEach((name, index) => {
            const item = chip(scene, name)
            compare([item.x, item.y, item.width], places[index], name)
        })
    }

    function test_limitOfTwo() {
        TagFixtures.storeTag("work")
        const scene = makeScene({ selectedTagIds: [TagFixtures.tagId("birthdays"), TagFixtures.tagId("work")] })
        const addButton = findChild(scene.view, "addTagButton")
        verify(!addButton.enabled)
        compare(addButton.opacity, 0.5)
        mouseClick(chip(scene, "Anniversaries"))
        compare(scene.lastError, "Maximum 2 tags allowed")
        compare(scene.lastErrorType, 0)
        compare(scene.selectedTagIds.length, 2)
        // A selected chip still comes off.
        mouseClick(chip(scene, "Work"))
        compare(scene.selectedTagIds, [TagFixtures.tagId("birthdays")])
        verify(addButton.enabled)
    }

    function test_createWithReturn() {
        const scene = makeScene({ selectedTagIds: [TagFixtures.tagId("uncategorized")] })
        const addButton = findChild(scene.view, "addTagButton")
        const field = findChild(scene.view, "tagNameField")
        mouseClick(addButton)
        verify(field.visible)
        tryVerify(() => field.activeFocus)
        typeText("Garden")
        keyClick(Qt.Key_Return)
        verify(TagFixtures.storedNames().includes("garden"))
        compare(scene.selectedTagIds, [TagFixtures.tagId("garden")])
        verify(!field.visible)
        verify(addButton.visible)
        compare(scene.lastError, "")
        verify(chip(scene, "Garden").isSelected)
    }

    function test_blankNameClosesTheFieldWithTheMessage() {
        const scene = makeScene()
        const field = findChild(scene.view, "tagNameField")
        mouseClick(findChild(scene.view, "addTagButton"))
        tryVerify(() => field.activeFocus)
        typeText("   ")
        keyClick(Qt.Key_Return)
        compare(scene.lastError, "Tag name cannot be empty")
        verify(!field.visible)
    }

    // Digits and blanks pass the name check, so the store takes them too.
    function test_nameWithADigitIsCreated() {
        const scene = makeScene()
        const field = findChild(scene.view, "tagNameField")
        mouseClick(findChild(scene.view, "addTagButton"))
        tryVerify(() => field.activeFocus)
        typeText("Trip 2")
        keyClick(Qt.Key_Return)
        compare(scene.lastError, "")
        verify(TagFixtures.storedNames().includes("trip 2"))
        compare(scene.selectedTagIds, [TagFixtures.tagId("trip 2")])
        verify(!field.visible)
    }

    function test_escapeCancelsCreation() {
        const scene = makeScene()
        const field = findChild(scene.view, "tagNameField")
        mouseClick(findChild(scene.view, "addTagButton"))
        tryVerify(() => field.activeFocus)
        typeText("Gar")
        keyClick(Qt.Key_Escape)
        verify(!field.visible)
        compare(scene.view.viewModel.newTagName, "")
        verify(findChild(scene.view, "addTagButton").activeFocus)
    }

    function test_viewAllOpensTheSheet() {
        const scene = makeScene()
        mouseClick(findChild(scene.view, "viewAllButton"))
        tryVerify(() => scene.view.sheet.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !scene.view.sheet.visible)
        verify(!scene.view.viewModel.showingTagManagement)
    }
}
