import QtQuick
import QtTest
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TimeDisplay
import Dayspark.Widget
import Dayspark.TestSupport

// Text and controls read at the WCAG AA ratios (4.5:1 for text, 3:1 for large text, controls and
// the focus ring) in both appearances. The ratios are computed here from the colours the screens
// draw with, independently of the theme's own helpers.
TestCase {
    id: testCase
    name: "Contrast"
    when: windowShown

    Component {
        id: chipComponent
        TagChipView {
            displayName: "Travel"
        }
    }

    // The form's widget preview draws its own card; on the desktop the widget window draws the same
    // gradient around the same view.
    Component {
        id: widgetComponent
        WidgetView {
            width: 170
            height: 170
            viewState: WidgetView.Preview
            displayText: "3 Days left"
            dateLabel: "Mar 8, 2026"
        }
    }

    Component {
        id: liveActivityComponent
        CountdownLiveActivity {
            presentation: CountdownLiveActivity.LockScreen
        }
    }

    Component {
        id: dateBadgeComponent
        DateBadge {
            date: new Date(2026, 2, 14)
        }
    }

    Component {
        id: timeBadgeComponent
        TimeBadge {
            value: 23
            unit: "Hours"
        }
    }

    Component {
        id: gradientCardComponent
        GradientCardView {
            width: 390
        }
    }

    function linear(v) {
        return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    }
    function luminance(c) {
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function ratio(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // `c` at `alpha` over the opaque `background`.
    function blend(c, alpha, background) {
        return Qt.rgba(background.r + (c.r - background.r) * alpha, background.g + (c.g - background.g) * alpha,
                       background.b + (c.b - background.b) * alpha, 1)
    }

    function expectAtLeast(what, foreground, background, minimum) {
        const measured = ratio(foreground, background)
        verify(measured >= minimum, what + ": " + measured.toFixed(2) + ":1, needs " + minimum + ":1 ("
               + foreground + " on " + background + ")")
    }

    readonly property var eventColors: [EventColor.Purple, EventColor.Red, EventColor.Green, EventColor.Orange,
                                        EventColor.Indigo]

    function init_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function cleanup() {
        Colors.dark = false
    }

    function test_screenTextAndControls(data) {
        Colors.dark = data.dark
        const white = Qt.rgba(1, 1, 1, 1)
        for (const background of [Colors.dominant, Colors.complementary]) {
            expectAtLeast("primary text", Colors.primaryText, background, 4.5)
            expectAtLeast("secondary text (empty state, captions)", Colors.secondaryText, background, 4.5)
            expectAtLeast("accent as text", Colors.accentText, background, 4.5)
            expectAtLeast("accent control", Colors.accentColor, background, 3)
            expectAtLeast("focus ring", Colors.focusRing, background, 3)
            // "Not Now": primary text, outlined in the secondary colour.
            expectAtLeast("outlined button's border", Colors.secondaryText, background, 3)
            // A setting that failed, a unit left unchosen: red text on a screen or a section.
            expectAtLeast("error text", Colors.errorText, background, 4.5)
            // Whether notifications are on, in green or orange words and symbols.
            expectAtLeast("success text", Colors.successText, background, 4.5)
            expectAtLeast("warning text", Colors.warningText, background, 4.5)
        }
        expectAtLeast("white on the accent", white, Colors.accentColor, 4.5)
        // The navigation buttons draw the accent at 80% over the screen.
        expectAtLeast("white on a navigation button", white, blend(Colors.accentColor, 0.8, Colors.dominant), 3)
    }

    function test_eventColours(data) {
        Colors.dark = data.dark
        const white = Qt.rgba(1, 1, 1, 1)
        for (const value of eventColors) {
            const base = Colors.eventColor(value)
            const label = OptionNames.eventColor(value)
            // The gradient card, every stop of it.
            for (const opacity of [0.8, 0.95, 1])
                expectAtLeast("white on the " + label + " card at " + opacity, white, Colors.cardStop(base, opacity), 4.5)
            // Its focus ring lies just outside the card, on the screen.
            expectAtLeast("focus ring beside a " + label + " card", Colors.focusRing, Colors.dominant, 3)

            // A tag chip as it is drawn, resting and selected.
            const chip = createTemporaryObject(chipComponent, testCase, { eventColor: base })
            expectAtLeast(label + " chip's name", chip.nameColor, chip.restingFill, 4.5)
            compare(chip.restingFill, blend(base, 0.1, Colors.dominant))
            chip.isSelected = true
            expectAtLeast(label + " selected chip", white, chip.selectedFill, 4.5)
        }
    }

    // White on every stop of a widget's card: the title and date are small text, the phrase large.
    function test_widgetCards(data) {
        Colors.dark = data.dark
        for (const value of eventColors) {
            const label = OptionNames.eventColor(value)
            const view = createTemporaryObject(widgetComponent, testCase, { event: ListTestSupport.event(value) })
            const stops = findChild(view, "card").gradient.stops
            compare(stops.length, 2)
            for (let i = 0; i < stops.length; ++i) {
                const stop = stops[i]
                const where = label + " widget at " + stop.position
                expectAtLeast(where + ", title", findChild(view, "title").color, stop.color, 4.5)
                expectAtLeast(where + ", date", findChild(view, "dateLabel").color, stop.color, 4.5)
                expectAtLeast(where + ", phrase", findChild(view, "phrase").color, stop.color, 3)
            }
        }
        // The error look: translucent white on the black card.
        const failed = createTemporaryObject(widgetComponent, testCase, { isError: true })
        const errorText = findChild(failed, "errorText").color
        const failedStops = findChild(failed, "card").gradient.stops
        for (let i = 0; i < failedStops.length; ++i)
            expectAtLeast("widget's error text", blend(errorText, errorText.a, failedStops[i].color),
                          failedStops[i].color, 4.5)
    }

    // The live countdown's card as the desktop overlay shows it: white title and timer, the caption
    // in white at 0.8, on each end of the event colour's gradient.
    function test_liveCountdownCard(data) {
        Colors.dark = data.dark
        for (const name of ["purple", "red", "green", "orange", "indigo"]) {
            const view = createTemporaryObject(liveActivityComponent, testCase,
                                               { countdown: ListTestSupport.countdown(name) })
            const card = findChild(view, "lockScreen")
            verify(card)
            const stops = card.gradient.stops
            compare(stops.length, 2)
            for (let i = 0; i < stops.length; ++i) {
                const stop = stops[i]
                const where = name + " live countdown at " + stop.position
                compare(stop.color.a, 1)
                expectAtLeast(where + ", title", findChild(card, "lockTitle").color, stop.color, 4.5)
                const caption = findChild(card, "lockCaption").color
                expectAtLeast(where + ", caption", blend(caption, caption.a, stop.color), stop.color, 4.5)
                expectAtLeast(where + ", timer", findChild(card, "lockTimer").color, stop.color, 3)
            }
        }
    }

    // The date capsule of the simple and modern cards and the form: the date in white.
    function test_dateBadge(data) {
        Colors.dark = data.dark
        for (const value of eventColors) {
            const badge = createTemporaryObject(dateBadgeComponent, testCase, { eventColor: Colors.eventColor(value) })
            const capsule = findChild(badge, "capsule").color
            compare(capsule.a, 1)
            expectAtLeast(OptionNames.eventColor(value) + " date badge", findChild(badge, "dateText").color, capsule, 4.5)
            expectAtLeast(OptionNames.eventColor(value) + " date badge's symbol", findChild(badge, "symbol").color,
                          capsule, 3)
        }
    }

    // The amounts of the simple and modern cards: the event colour on its own tint over the card (large
    // bold digits, 3:1).
    function test_timeBadge(data) {
        Colors.dark = data.dark
        for (const value of eventColors) {
            const base = Colors.eventColor(value)
            const badge = createTemporaryObject(timeBadgeComponent, testCase, { color: base })
            const tile = blend(base, 0.1, Colors.complementary)
            expectAtLeast(OptionNames.eventColor(value) + " amount", findChild(badge, "value").color, tile, 3)
        }
    }

    // The calendar leaf of a gradient card: the event colour as text on white laid at 0.9 over the
    // card (taken over its deepest stop, where dark text reads worst).
    function test_dateLeaf(data) {
        Colors.dark = data.dark
        const white = Qt.rgba(1, 1, 1, 1)
        for (const value of eventColors) {
            const label = OptionNames.eventColor(value)
            const card = createTemporaryObject(gradientCardComponent, testCase, { event: ListTestSupport.event(value) })
            const leaf = blend(white, 0.9, Colors.cardStop(Colors.eventColor(value), 1))
            for (const part of ["month", "day", "year"]) {
                const text = findChild(card, part).color
                expectAtLeast(label + " leaf's " + part, blend(text, text.a, leaf), leaf, 4.5)
            }
        }
    }

    // What the tests above hold the theme to, printed for the record.
    function test_reportRatios(data) {
        Colors.dark = data.dark
        const white = Qt.rgba(1, 1, 1, 1)
        let lines = ["white on accent " + ratio(white, Colors.accentColor).toFixed(2),
                     "secondary on dominant " + ratio(Colors.secondaryText, Colors.dominant).toFixed(2),
                     "focus ring on dominant " + ratio(Colors.focusRing, Colors.dominant).toFixed(2)]
        for (const value of eventColors) {
            const base = Colors.eventColor(value)
            lines.push(OptionNames.eventColor(value) + ": card " + ratio(white, Colors.cardStop(base, 0.8)).toFixed(2)
                       + ", chip text " + ratio(Colors.readableOn(base, blend(base, 0.1, Colors.dominant)),
                                                blend(base, 0.1, Colors.dominant)).toFixed(2))
        }
        lines.push("error text on dominant " + ratio(Colors.errorText, Colors.dominant).toFixed(2)
                   + ", on complementary " + ratio(Colors.errorText, Colors.complementary).toFixed(2))
        for (const value of eventColors) {
            const base = Colors.eventColor(value)
            const leaf = blend(white, 0.9, Colors.cardStop(base, 1))
            lines.push(OptionNames.eventColor(value) + ": widget top " + ratio(white, Colors.gradientTop(base)).toFixed(2)
                       + ", bottom " + ratio(white, Colors.gradientBottom(base)).toFixed(2)
                       + ", leaf " + ratio(Colors.leafText(base, 1), leaf).toFixed(2))
        }
        console.log(data.tag + ": " + lines.join("; "))
    }
}
