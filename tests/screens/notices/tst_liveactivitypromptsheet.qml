import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "LiveActivityPromptSheet"
    when: windowShown
    width: 390
    height: 844

    Item {
        id: host
        anchors.fill: parent
    }

    Component {
        id: sheetComponent
        LiveActivityPromptSheet {
            parent: host
        }
    }

    function button(sheet, name) {
        return findChild(sheet.contentItem, name)
    }

    function offer(seconds, title) {
        const id = NoticeTestSupport.storeEventAt(seconds, title)
        tryCompare(LiveActivityPromptService, "showingLiveActivityPrompt", true)
        compare(LiveActivityPromptService.eventForPrompt.eventId, id)
        return id
    }

    function test_notNowDeclinesTheOffer() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const id = offer(300, "Standup")
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "liveActivityPromptView").event.title, "Standup")
        const activitiesBefore = NoticeTestSupport.activityCount()

        mouseClick(button(sheet, "notNowButton"))
        tryCompare(sheet, "visible", false)
        compare(LiveActivityPromptService.showingLiveActivityPrompt, false)
        verify(NoticeTestSupport.offeredEventIds().indexOf(id) >= 0)
        compare(NoticeTestSupport.queuedCount(), 0)
        compare(NoticeTestSupport.activityCount(), activitiesBefore)
    }

    function test_startBeginsTheLiveCountdown() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const id = offer(200, "Launch")
        tryCompare(sheet, "opened", true)
        const activitiesBefore = NoticeTestSupport.activityCount()

        mouseClick(button(sheet, "startButton"))
        tryCompare(sheet, "visible", false)
        compare(NoticeTestSupport.activityCount(), activitiesBefore + 1)
        compare(LiveActivityPromptService.showingLiveActivityPrompt, false)
        verify(NoticeTestSupport.offeredEventIds().indexOf(id) >= 0)
    }

    // A countdown that cannot start leaves the offer up, to try again or decline.
    function test_failedStartKeepsTheOffer() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const id = offer(250, "Review")
        tryCompare(sheet, "opened", true)
        NoticeTestSupport.setActivitiesEnabled(false)

        mouseClick(button(sheet, "startButton"))
        wait(0)
        compare(sheet.opened, true)
        compare(LiveActivityPromptService.showingLiveActivityPrompt, true)
        verify(NoticeTestSupport.offeredEventIds().indexOf(id) < 0)

        NoticeTestSupport.setActivitiesEnabled(true)
        mouseClick(button(sheet, "notNowButton"))
        tryCompare(sheet, "visible", false)
    }

    // Swiping the sheet away only hides it: the offer stays queued and unmarked.
    function test_escapeOnlyHides() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const id = offer(350, "Dinner")
        tryCompare(sheet, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
        compare(LiveActivityPromptService.showingLiveActivityPrompt, false)
        verify(NoticeTestSupport.offeredEventIds().indexOf(id) < 0)
        compare(NoticeTestSupport.queuedCount(), 1)

        // The next processing offers it again, and the sheet comes back.
        LiveActivityPromptService.showingLiveActivityPrompt = true
        tryCompare(sheet, "opened", true)
        mouseClick(button(sheet, "notNowButton"))
        tryCompare(sheet, "visible", false)
    }

    // Once the event has begun there is no countdown left to start: the offer closes by itself, as
    // declined, instead of staying up with a button that does nothing.
    function test_offerClosesWhenItsEventBegins() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const id = offer(120, "Kickoff")
        tryCompare(sheet, "opened", true)
        const activitiesBefore = NoticeTestSupport.activityCount()

        NoticeTestSupport.advanceClock(121)
        tryCompare(sheet, "visible", false, 3000)
        compare(LiveActivityPromptService.showingLiveActivityPrompt, false)
        verify(NoticeTestSupport.offeredEventIds().indexOf(id) >= 0)
        compare(NoticeTestSupport.queuedCount(), 0)
        compare(NoticeTestSupport.activityCount(), activitiesBefore)
    }
}
