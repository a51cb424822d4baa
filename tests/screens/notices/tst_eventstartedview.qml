import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "EventStartedView"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: startedView
        EventStartedView {
            width: 300
            confettiDelay: 0
        }
    }

    Component {
        id: completionView
        EventCompletionView {
            width: 300
        }
    }

    function confettiOf(view) {
        return findChild(view, "confetti")
    }

    // An event 10 seconds past, seen for the first time: the notice, a success haptic, then a burst
    // of 80 particles; seen again: the notice alone.
    function test_confettiPlaysOncePerEvent() {
        const event = NoticeTestSupport.eventAt(-10)
        const feedbackBefore = NoticeTestSupport.successFeedbackCount()

        const first = createTemporaryObject(startedView, testCase, { event: event })
        verify(ConfettiService.confettiShownEvents.indexOf(event.eventId) >= 0)
        compare(NoticeTestSupport.successFeedbackCount(), feedbackBefore + 1)
        tryCompare(first, "showConfetti", true)
        const confetti = confettiOf(first)
        tryCompare(confetti, "status", Loader.Ready)
        compare(confetti.item.particles.count, 80)
        compare(confetti.item.isAnimating, true)
        first.destroy()

        const again = createTemporaryObject(startedView, testCase, { event: event })
        wait(0)
        compare(again.showConfetti, false)
        compare(confettiOf(again).status, Loader.Null)
        compare(NoticeTestSupport.successFeedbackCount(), feedbackBefore + 1)

        // Another event celebrates on its own.
        const other = createTemporaryObject(startedView, testCase, { event: NoticeTestSupport.eventAt(-5) })
        tryCompare(other, "showConfetti", true)
    }

    function test_noConfettiBeforeTheEventOrLongAfter_data() {
        return [
            { tag: "in the future", seconds: 30 },
            { tag: "more than a day ago", seconds: -90000 }
        ]
    }

    function test_noConfettiBeforeTheEventOrLongAfter(data) {
        const view = createTemporaryObject(startedView, testCase, { event: NoticeTestSupport.eventAt(data.seconds) })
        wait(0)
        compare(view.showConfetti, false)
    }

    function test_gradientCardConfettiIsYellow() {
        const view = createTemporaryObject(startedView, testCase,
            { event: NoticeTestSupport.eventAt(-3, EventColor.Green), cardStyle: EventCardStyle.Gradient })
        tryCompare(view, "showConfetti", true)
        const confetti = confettiOf(view)
        tryCompare(confetti, "status", Loader.Ready)
        let particles = 0
        for (let i = 0; i < confetti.item.children.length; ++i) {
            const child = confetti.item.children[i]
            if (child.particleColor === undefined)
                continue
            ++particles
            verify(Qt.colorEqual(child.particleColor, Colors.yellow), "particle " + i)
        }
        compare(particles, 80)
    }

    function test_captionsShowTheEventsOwnDate() {
        const event = NoticeTestSupport.eventAt(-7200)
        const completed = createTemporaryObject(completionView, testCase, { event: event })
        const started = createTemporaryObject(startedView, testCase, { event: event })
        const date = NoticeDates.abbreviatedDateTime(event.date)
        verify(date.length > 0)
        compare(findChild(completed, "noticeBox").headline, "Completed!")
        compare(findChild(completed, "noticeBox").caption, "Completed on " + date)
        compare(findChild(started, "noticeBox").headline, "Event Started!")
        compare(findChild(started, "noticeBox").caption, "Started at " + date)
    }
}
