import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Look
import Dayspark.TagFixtures

// Writes the tag section and the sheet, light and dark, narrow and wide, to renders/ in the build
// folder, for looking at (scripts/render-screens runs it; not part of the test run).
TestCase {
    id: testCase
    name: "TagRenders"
    width: 1200
    height: 844
    when: windowShown
    visible: true

    Component {
        id: sceneComponent
        TagScene {}
    }

    function save(item, name) {
        waitForRendering(item)
        verify(TagFixtures.renderWindow(item, name), "render " + name)
    }

    function test_render_data() {
        let rows = []
        for (const dark of [false, true]) {
            for (const width of [390, 1200])
                rows.push({ tag: (dark ? "dark" : "light") + "-" + (width > 390 ? "wide" : "narrow"), dark: dark,
                            width: width })
        }
        return rows
    }

    function test_render(data) {
        testCase.width = data.width
        for (const name of ["work", "family", "travel", "fitness", "reading"])
            TagFixtures.storeTag(name)
        const scene = createTemporaryObject(sceneComponent, testCase,
                                            { dark: data.dark, width: data.width, height: 844,
                                              eventColor: data.dark ? Colors.indigo : Colors.purple,
                                              selectedTagIds: [TagFixtures.tagId("birthdays"),
                                                               TagFixtures.tagId("work")] })
        waitForRendering(scene)
        save(scene, "selection-" + data.tag)

        // Room for one more: the creation field open.
        scene.selectedTagIds = [TagFixtures.tagId("work")]
        scene.view.viewModel.beginCreating()
        scene.view.viewModel.newTagName = "Garden"
        wait(450)
        save(scene, "selection-creating-" + data.tag)
        scene.view.viewModel.cancelCreating()
        scene.selectedTagIds = [TagFixtures.tagId("birthdays"), TagFixtures.tagId("work")]

        const sheet = scene.view.sheet
        scene.view.viewModel.openManagement()
        tryVerify(() => sheet.opened)
        wait(50)
        save(scene, "sheet-" + data.tag)

        sheet.viewModel.toggleTag(TagFixtures.tagId("family"))
        wait(700)
        save(scene, "sheet-toast-" + data.tag)

        scene.selectedTagIds = [TagFixtures.tagId("work")]
        sheet.viewModel.beginCreating()
        sheet.viewModel.newTagName = "Garden"
        wait(300)
        save(scene, "sheet-creating-" + data.tag)
        sheet.viewModel.cancelCreating()

        sheet.viewModel.requestDelete(TagFixtures.tagId("travel"))
        tryVerify(() => sheet.deleteDialog.opened)
        save(scene, "sheet-delete-" + data.tag)
        sheet.viewModel.cancelDelete()
        sheet.close()
        tryVerify(() => !sheet.visible)
        testCase.width = 1200
        Colors.dark = false
    }
}
