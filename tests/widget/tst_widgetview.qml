import QtQuick
import QtTest
import Dayspark.Model
import Dayspark.Look
import Dayspark.Widget
import Dayspark.TestSupport

// What a widget entry shows in each state: the error look, an event with its phrase and date, the
// preview's own card, a long title, and the live countdown's colour and spoken label.
TestCase {
    id: testCase
    name: "WidgetView"
    when: windowShown
    width: 400
    height: 400

    Component {
        id: viewComponent
        WidgetView {
            width: 170
            height: 170
        }
    }

    Component {
        id: activityComponent
        CountdownLiveActivity { }
    }

    // A TestCase is never visible itself: the views go beside it, onto the window's root.
    function make(properties) {
        const view = createTemporaryObject(viewComponent, testCase.parent, properties)
        verify(view)
        return view
    }

    function test_errorEntry() {
        const view = make({ displayText: "No Event Data", isError: true })
        compare(findChild(view, "badgeEmoji").text, "📅")
        compare(findChild(view, "title").text, "No Event")
        verify(findChild(view, "errorText").visible)
        compare(findChild(view, "errorText").text, "Unable to load")
        verify(!findChild(view, "phrase").visible)
        compare(view.cardColor, Qt.color("black"))
        verify(!findChild(view, "card").visible)
    }

    function test_eventEntry_data() {
        return [
            { tag: "widget", viewState: WidgetView.Widget, margin: 0, card: false },
            { tag: "preview", viewState: WidgetView.Preview, margin: 16, card: true },
        ]
    }

    function test_eventEntry(data) {
        const view = make({ event: WidgetViewSupport.event("Birthday", EventColor.Green),
                            displayText: "1 Day left", dateLabel: "Tomorrow", viewState: data.viewState })
        compare(findChild(view, "badgeEmoji").text, "🎂")
        compare(findChild(view, "title").text, "Birthday")
        verify(findChild(view, "phrase").visible)
        compare(findChild(view, "phrase").text, "1 Day left")
        compare(findChild(view, "dateLabel").text, "Tomorrow")
        verify(!findChild(view, "errorText").visible)
        compare(view.cardColor, Colors.green)
        compare(findChild(view, "card").visible, data.card)
        compare(findChild(view, "content").x, data.margin)
    }

    function test_errorWinsOverEvent() {
        const view = make({ event: WidgetViewSupport.event("Trip", EventColor.Red), isError: true })
        compare(view.cardColor, Qt.color("black"))
        verify(findChild(view, "errorText").visible)
    }

    function test_longTitleKeepsTwoLines() {
        const view = make({ event: WidgetViewSupport.event(
                                "A very long event title that would need three lines or more", EventColor.Purple),
                            displayText: "3 Days left", dateLabel: "Mar 8, 2026" })
        const title = findChild(view, "title")
        waitForRendering(view)
        verify(title.lineCount <= 2)
        verify(title.fontInfo.pixelSize >= 12)
        verify(title.fontInfo.pixelSize <= 15)
        verify(title.truncated || title.fontInfo.pixelSize < 15)
    }

    function test_liveActivity_data() {
        return [
            { tag: "known colour", colorName: "indigo", expected: Colors.indigo },
            { tag: "unknown colour", colorName: "teal", expected: Qt.color("black") },
        ]
    }

    function test_liveActivity(data) {
        const countdown = WidgetViewSupport.countdown(data.colorName, 125, false)
        const view = createTemporaryObject(activityComponent, testCase.parent, { countdown: countdown })
        verify(view)
        compare(view.eventColor, data.expected)
        const card = findChild(view, "lockScreen")
        verify(card)
        compare(card.Accessible.name, "Launch: 2 minutes and 5 seconds until event starts")
        compare(countdown.timerText, "2:05")
        view.presentation = CountdownLiveActivity.Compact
        verify(findChild(view, "compact"))
    }

    function test_completedLabel() {
        const countdown = WidgetViewSupport.countdown("red", 0, true)
        const view = createTemporaryObject(activityComponent, testCase.parent, { countdown: countdown })
        compare(findChild(view, "lockScreen").Accessible.name, "Event Launch has started and is in progress")
        compare(countdown.timerText, "0:00")
    }
}
