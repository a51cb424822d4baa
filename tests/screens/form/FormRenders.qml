import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens
import Dayspark.FormFixtures

// Writes the add screen in each card style, light and dark, narrow and wide, to renders/ of the build
// folder, for looking at (scripts/render-screens runs it; not part of the test run).
TestCase {
    id: testCase
    name: "FormRenders"
    width: 1200
    height: 1700
    when: windowShown
    visible: true

    Component {
        id: formComponent
        AddEventView {}
    }

    function test_render_data() {
        let rows = []
        for (const style of [{ name: "simple", value: EventCardStyle.Simple },
                             { name: "gradient", value: EventCardStyle.Gradient },
                             { name: "modern", value: EventCardStyle.Modern }]) {
            for (const dark of [false, true]) {
                for (const width of [390, 1200]) {
                    const name = style.name + "-" + (dark ? "dark" : "light") + "-" + (width > 390 ? "wide" : "narrow")
                    rows.push({ tag: name, style: style.value, dark: dark, width: width })
                }
            }
        }
        return rows
    }

    function test_render(data) {
        Colors.dark = data.dark
        const form = createTemporaryObject(formComponent, testCase,
                                           { cardStyle: data.style, width: data.width, height: 1700 })
        form.viewModel.title = "Lisbon Trip"
        form.viewModel.selectEmoji("✈️")
        form.viewModel.date = new Date(Date.UTC(2026, 3, 18, 9, 30))
        form.viewModel.selectColor(data.style === EventCardStyle.Modern ? EventColor.Indigo : EventColor.Purple)
        form.viewModel.selectCustomMode()
        form.viewModel.isReminderExpanded = true
        tryVerify(() => findChild(form, "reminderList").opacity === 1, 3000)
        waitForRendering(form)
        let saved = false
        form.grabToImage(result => { saved = result.saveToFile(FormFixtures.renderPath(data.tag)) })
        tryVerify(() => saved, 5000, "render " + data.tag)
        Colors.dark = false
    }
}
