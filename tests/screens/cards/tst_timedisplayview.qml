import QtQuick
import QtTest
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.CardFixtures

TestCase {
    id: testCase
    name: "TimeDisplayView"
    width: 390
    height: 400
    when: windowShown
    // A TestCase is hidden by default; the displays listen to the clock only while visible.
    visible: true

    readonly property int day: 86400
    readonly property int hour: 3600

    Component {
        id: viewComponent
        TimeDisplayView {
            width: testCase.width
        }
    }

    Component {
        id: customNotice
        Text {
            objectName: "customNotice"
            property eventValue event
            property int cardStyle
            text: "custom " + event.title
        }
    }

    Component {
        id: digitsComponent
        FixedDigitsText {
            font: Typography.rounded(24, Font.Bold)
        }
    }

    // Seconds ticking from 11 to 08 must not move anything sideways.
    function test_digitsKeepTheirWidth_data() {
        return [
            { tag: "two digits", texts: ["11", "88", "40", "07"] },
            { tag: "three digits", texts: ["111", "184", "999"] },
        ]
    }

    function test_digitsKeepTheirWidth(data) {
        const text = createTemporaryObject(digitsComponent, testCase)
        let widths = []
        for (const value of data.texts) {
            text.text = value
            widths.push(text.implicitWidth)
        }
        for (const width of widths)
            compare(width, widths[0])
        verify(widths[0] > 0)
    }

    function test_digitsShrinkToFit() {
        const text = createTemporaryObject(digitsComponent, testCase,
                                           { text: "1234567890", maximumWidth: 80, minimumScale: 0.8 })
        // Too long for 80 even at 0.8: it stops shrinking there.
        compare(text.fit, 0.8)
        text.text = "12"
        compare(text.fit, 1)
    }

    function badgesOf(row) {
        let badges = []
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.unit !== undefined && child.visible)
                badges.push(child)
        }
        return badges
    }

    function textOf(badge, name) {
        return findChild(badge, name).text
    }

    function test_rows_data() {
        const units = [TimeUnit.Years, TimeUnit.Months, TimeUnit.Days, TimeUnit.Hours, TimeUnit.Minutes,
                       TimeUnit.Seconds]
        return [
            { tag: "dynamic, two days ahead", units: null, first: ["2", "3", "4"], second: [] },
            { tag: "all six units", units: units, first: ["0", "0", "2"], second: ["3", "4", "5"] },
            { tag: "days and minutes", units: [TimeUnit.Days, TimeUnit.Minutes], first: ["2", "184"], second: [] },
        ]
    }

    function test_rows(data) {
        const event = CardFixtures.event("Trip", "✈️", 2 * day + 3 * hour + 4 * 60 + 5, EventColor.Indigo,
                                         CountMode.Countdown, data.units)
        const view = createTemporaryObject(viewComponent, testCase, { event: event })
        const first = badgesOf(findChild(view, "firstRow"))
        compare(first.map(badge => textOf(badge, "value")), data.first)
        // The second row rises into place.
        tryCompare(view, "height", data.second.length > 0 ? 2 * 72 + 12 : 72)
        const second = badgesOf(findChild(view, "secondRow"))
        compare(second.map(badge => textOf(badge, "value")), data.second)
        // Badges in the event colour on a plain card.
        for (const badge of first)
            compare(badge.color, Colors.eventColor(EventColor.Indigo))
    }

    function test_labels_data() {
        return [
            { tag: "exactly one day", seconds: day + 2 * hour, days: "1", label: "DAY" },
            { tag: "no days", seconds: 2 * hour, days: "0", label: "DAYS" },
        ]
    }

    function test_labels(data) {
        const event = CardFixtures.event("Trip", "✈️", data.seconds, EventColor.Red, CountMode.Countdown,
                                         [TimeUnit.Days, TimeUnit.Hours])
        const view = createTemporaryObject(viewComponent, testCase, { event: event })
        const badge = badgesOf(findChild(view, "firstRow"))[0]
        compare(textOf(badge, "value"), data.days)
        compare(textOf(badge, "unit"), data.label)
    }

    function test_gradientBadgesAreWhite() {
        const event = CardFixtures.event("Trip", "✈️", 3 * day, EventColor.Green, CountMode.Countdown)
        const view = createTemporaryObject(viewComponent, testCase,
                                           { event: event, cardStyle: EventCardStyle.Gradient })
        for (const badge of badgesOf(findChild(view, "firstRow"))) {
            compare(badge.color, Qt.color("white"))
            compare(findChild(badge, "unit").color, Qt.rgba(1, 1, 1, 0.8))
        }
    }

    function test_noticesFollowTheEvent() {
        const event = CardFixtures.event("Launch", "🚀", 30, EventColor.Orange, CountMode.Countdown)
        const view = createTemporaryObject(viewComponent, testCase, { event: event })
        compare(view.content, TimeDisplayController.Badges)
        verify(findChild(view, "badges").visible)

        CardFixtures.advance(30)
        compare(view.content, TimeDisplayController.Started)
        verify(!findChild(view, "badges").visible)
        compare(findChild(view, "headline").text, "Event Started!")
        verify(findChild(view, "caption").text.startsWith("Started at "))

        CardFixtures.advance(3601)
        compare(view.content, TimeDisplayController.Completed)
        compare(findChild(view, "headline").text, "Completed!")
        verify(findChild(view, "caption").text.startsWith("Completed on Mar 5, 2026"))
    }

    function test_screensHandInTheirNotices() {
        const event = CardFixtures.event("Launch", "🚀", -10, EventColor.Orange, CountMode.Countdown)
        const view = createTemporaryObject(viewComponent, testCase,
                                           { event: event, startedNotice: customNotice })
        const notice = findChild(view, "customNotice")
        verify(notice)
        compare(notice.text, "custom Launch")
    }

    function test_listensOnlyWhileVisible() {
        const before = CardFixtures.listenerCount()
        const event = CardFixtures.event("Trip", "✈️", 2 * day, EventColor.Purple, CountMode.Countdown)
        const view = createTemporaryObject(viewComponent, testCase, { event: event })
        compare(CardFixtures.listenerCount(), before + 1)
        view.visible = false
        compare(CardFixtures.listenerCount(), before)
        view.visible = true
        compare(CardFixtures.listenerCount(), before + 1)
    }
}
