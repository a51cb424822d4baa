import QtQuick
import QtTest
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens
import Dayspark.CardFixtures

TestCase {
    id: testCase
    name: "EventCards"
    width: 390
    height: 700
    when: windowShown
    // A TestCase is hidden by default; the displays listen to the clock only while visible.
    visible: true

    readonly property int day: 86400

    Component {
        id: cardComponent
        EventCardManager {
            width: testCase.width
        }
    }

    Component {
        id: dateBadgeComponent
        DateBadge {}
    }

    SignalSpy {
        id: openedSpy
        signalName: "opened"
    }

    function styles() {
        return [
            { tag: "simple", style: EventCardStyle.Simple },
            { tag: "gradient", style: EventCardStyle.Gradient },
            { tag: "modern", style: EventCardStyle.Modern },
        ]
    }

    function visibleBadges(card) {
        const row = findChild(card, "firstRow")
        let badges = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].unit !== undefined)
                badges.push(row.children[i])
        }
        return badges
    }

    function test_showsTitleEmojiAndBadges_data() {
        return styles()
    }

    function test_showsTitleEmojiAndBadges(data) {
        const event = CardFixtures.event("Marlo's Birthday", "🎂", 2 * day + 2 * 3600, EventColor.Red,
                                         CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: data.style })
        compare(findChild(card, "title").text, "Marlo's Birthday")
        compare(findChild(card, "emoji").text, "🎂")
        const badges = visibleBadges(card)
        compare(badges.map(badge => findChild(badge, "unit").text), ["DAYS", "HOURS", "MINUTES"])
        compare(findChild(badges[0], "value").text, "2")
        compare(findChild(card, "caption").text, "until the celebration!")
        verify(findChild(card, "caption").visible)
        tryVerify(() => card.height > 150)
        // One element for a screen reader: the title and the time left.
        compare(card.Accessible.name, "Marlo's Birthday, 2 Days, 2 Hours, 0 Minutes")
    }

    // Every picture the card draws its background and shadows with (not live effects) loads: a
    // picture that fails leaves the card without its colour, on every backend.
    function test_backgroundsAndShadowsLoad_data() {
        return styles()
    }

    function test_backgroundsAndShadowsLoad(data) {
        const event = CardFixtures.event("Marlo's Birthday", "🎂", 2 * day + 2 * 3600, EventColor.Red,
                                         CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: data.style })
        waitForRendering(card)
        let pictures = []
        const walk = item => {
            if (String(item.source).startsWith("image://look/"))
                pictures.push(item)
            const children = item.children
            for (let i = 0; children && i < children.length; ++i)
                walk(children[i])
        }
        walk(card)
        if (data.style !== EventCardStyle.Simple)
            verify(pictures.length > 0, "the card's shape and shadow are pictures")
        for (const picture of pictures)
            tryCompare(picture, "status", Image.Ready, 5000, String(picture.source))
    }

    function test_captionOnlyWhileAhead_data() {
        return [
            { tag: "count-up ahead", seconds: 3 * day, mode: CountMode.Countup, shown: true,
              text: "since the celebration!" },
            { tag: "count-up past", seconds: -3 * day, mode: CountMode.Countup, shown: false },
            { tag: "count-down ahead", seconds: 3 * day, mode: CountMode.Countdown, shown: true,
              text: "until the celebration!" },
        ]
    }

    function test_captionOnlyWhileAhead(data) {
        for (const style of styles()) {
            const event = CardFixtures.event("Vacation", "🏖️", data.seconds, EventColor.Green, data.mode)
            const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: style.style })
            const caption = findChild(card, "caption")
            compare(caption.visible, data.shown, style.tag)
            if (data.shown)
                compare(caption.text, data.text, style.tag)
            // Count-up events show their badges, ahead or past.
            compare(visibleBadges(card).length, 3, style.tag)
        }
    }

    function test_twoRowsOfBadges() {
        const units = [TimeUnit.Years, TimeUnit.Months, TimeUnit.Days, TimeUnit.Hours, TimeUnit.Minutes,
                       TimeUnit.Seconds]
        const event = CardFixtures.event("Trip", "✈️", 40 * day, EventColor.Indigo, CountMode.Countdown, units)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Modern })
        const second = findChild(card, "secondRow")
        tryVerify(() => second.height > 0 && second.visible)
        compare(findChild(card, "timeDisplay").controller.secondRow.length, 3)
    }

    function test_dates() {
        // 10:00 UTC on 5 March plus ten days.
        const event = CardFixtures.event("Trip", "✈️", 10 * day, EventColor.Purple, CountMode.Countdown)
        const simple = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Simple })
        compare(findChild(simple, "date").text, "March 15, 2026")

        const gradient = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Gradient })
        compare(findChild(gradient, "month").text, "MAR")
        compare(findChild(gradient, "day").text, "15")
        compare(findChild(gradient, "year").text, "2026")

        const modern = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Modern })
        compare(findChild(modern, "dateBadge").text, "Mar 15, 2026")
    }

    function test_gradientCardIsWhiteThroughout() {
        const event = CardFixtures.event("Trip", "✈️", 3 * day, EventColor.Orange, CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Gradient })
        compare(findChild(card, "caption").color, Qt.color("white"))
        compare(findChild(card, "progressBar").eventColor, Qt.color("white"))
        for (const badge of visibleBadges(card))
            compare(badge.color, Qt.color("white"))
    }

    function test_tapOpens_data() {
        return styles()
    }

    function test_tapOpens(data) {
        const event = CardFixtures.event("Trip", "✈️", 3 * day, EventColor.Orange, CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: data.style })
        openedSpy.target = card
        openedSpy.clear()
        mouseClick(card, card.width / 2, card.height / 2)
        compare(openedSpy.count, 1)
        card.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(openedSpy.count, 2)
    }

    function test_dateBadge_data() {
        return [
            { tag: "with a date", date: new Date(Date.UTC(2025, 2, 5, 12)), text: "Mar 5, 2025", symbol: "calendar" },
            { tag: "without", date: new Date(NaN), text: "Add Date", symbol: "plus" },
        ]
    }

    function test_dateBadge(data) {
        const badge = createTemporaryObject(dateBadgeComponent, testCase, { date: data.date })
        compare(findChild(badge, "dateText").text, data.text)
        compare(findChild(badge, "symbol").name, data.symbol)
    }

    function test_editableDateBadgeRunsItsAction() {
        let runs = 0
        const badge = createTemporaryObject(dateBadgeComponent, testCase,
                                            { isEditable: true, action: () => ++runs })
        mouseClick(badge)
        compare(runs, 1)
        badge.isEditable = false
        mouseClick(badge)
        compare(runs, 1)
    }

    // A card shows the screens' own notices, for its event and in its style.
    function test_cardsShowTheNotices_data() {
        return [
            { tag: "started", seconds: -10, content: TimeDisplayController.Started, type: "EventStartedView" },
            { tag: "completed", seconds: -7200, content: TimeDisplayController.Completed, type: "EventCompletionView" },
        ]
    }

    function test_cardsShowTheNotices(data) {
        const event = CardFixtures.event("Launch", "🚀", data.seconds, EventColor.Red, CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Gradient })
        const display = findChild(card, "timeDisplay")
        compare(display.content, data.content)
        const notice = findChild(display, "notice").item
        verify(notice.toString().startsWith(data.type), notice.toString())
        compare(notice.event.title, "Launch")
        compare(notice.cardStyle, EventCardStyle.Gradient)
    }

    function test_fullProgressWhenSavedAfterTheDate() {
        // Saved a day ago, dated two days ago: nothing left to fill.
        const event = CardFixtures.event("Old", "📦", -2 * day, EventColor.Red, CountMode.Countdown)
        const card = createTemporaryObject(cardComponent, testCase, { event: event, cardStyle: EventCardStyle.Modern })
        compare(findChild(card, "progressBar").fraction, 1)
    }
}
