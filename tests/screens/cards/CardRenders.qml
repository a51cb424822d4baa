import QtQuick
import QtTest
import Dayspark.Model
import Dayspark.Look
import Dayspark.CardFixtures

// Writes each card style, light and dark, narrow and wide, to renders/ in the build folder, for
// looking at (scripts/render-screens runs it; not part of the test run). The shadows are pictures, so
// the renders show them offscreen (the software scene graph) as on a display:
//   QT_QPA_PLATFORM=xcb tests/screens/cards/tst_cards -input <source>/tests/screens/cards/CardRenders.qml
TestCase {
    id: testCase
    name: "CardRenders"
    width: 1200
    height: 1800
    when: windowShown
    // A TestCase is hidden by default; the displays listen to the clock only while visible.
    visible: true

    Component {
        id: sceneComponent
        CardScene {}
    }

    function renderEvents() {
        let events = CardFixtures.sampleEvents()
        const all = [TimeUnit.Years, TimeUnit.Months, TimeUnit.Days, TimeUnit.Hours, TimeUnit.Minutes,
                     TimeUnit.Seconds]
        events.push(CardFixtures.event("Flight to Lisbon", "✈️", 40 * 60 + 12, EventColor.Indigo,
                                       CountMode.Countdown))
        events.push(CardFixtures.event("Graduation", "🎓", 400 * 86400, EventColor.Orange, CountMode.Countdown, all))
        events.push(CardFixtures.event("Product Launch", "🚀", -600, EventColor.Purple, CountMode.Countdown))
        return events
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
        const scene = createTemporaryObject(sceneComponent, testCase,
                                            { events: renderEvents(), cardStyle: data.style, dark: data.dark,
                                              width: data.width })
        waitForRendering(scene)
        let saved = false
        scene.grabToImage(result => { saved = result.saveToFile(CardFixtures.renderPath(data.tag)) })
        tryVerify(() => saved, 5000, "render " + data.tag)
        Colors.dark = false
    }
}
