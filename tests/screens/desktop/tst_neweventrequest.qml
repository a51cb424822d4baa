import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TestSupport

// `Countdown --new-event`, from this start or a later one: the add screen opens once the list is up.
TestCase {
    id: testCase
    name: "NewEventRequest"
    width: 390
    height: 844
    when: windowShown
    visible: true

    Component {
        id: rootComponent
        MainContentView {
            width: testCase.width
            height: testCase.height
            launchWait: 0
        }
    }

    function list(view) {
        let found = null
        tryVerify(() => (found = findChild(view, "eventListView")) !== null)
        return found
    }

    function cleanup() {
        CommandLineRequests.takeNewEventRequest()
    }

    function test_requestAtStartOpensTheAddScreenAfterTheSplash() {
        UserPreferences.hasCompletedOnboarding = true
        verify(DesktopTestSupport.handleCommandLine(["Countdown", "--new-event"]))
        const view = createTemporaryObject(rootComponent, testCase)
        // Kept through the splash, taken by the list.
        verify(CommandLineRequests.newEventPending)
        tryCompare(list(view).viewModel, "openAddEventView", true)
        verify(!CommandLineRequests.newEventPending)
    }

    function test_requestWaitsThroughTheOnboarding() {
        UserPreferences.hasCompletedOnboarding = false
        DesktopTestSupport.handleCommandLine(["Countdown", "--new-event"])
        const view = createTemporaryObject(rootComponent, testCase)
        tryVerify(() => findChild(view, "onboardingView") !== null)
        verify(CommandLineRequests.newEventPending)
        const onboarding = findChild(view, "onboardingView")
        tryCompare(onboarding, "opacity", 1)
        onboarding.viewModel.currentPage = onboarding.viewModel.count - 1
        const lastPage = findChild(view, "onboardingPage" + (onboarding.viewModel.count - 1))
        tryVerify(() => onboarding.pager.contentItem.contentX === lastPage.x)
        mouseClick(lastPage.continueButton)
        tryCompare(list(view).viewModel, "openAddEventView", true)
        verify(!CommandLineRequests.newEventPending)
    }

    function test_laterStartOpensTheAddScreenOverTheList() {
        UserPreferences.hasCompletedOnboarding = true
        const view = createTemporaryObject(rootComponent, testCase)
        const model = list(view).viewModel
        wait(0)
        verify(!model.openAddEventView)

        // A start without the option, or one this app does not understand, opens nothing.
        verify(DesktopTestSupport.handleCommandLine(["Countdown"]))
        verify(!DesktopTestSupport.handleCommandLine(["Countdown", "--new-event", "--bogus"]))
        verify(!model.openAddEventView)

        verify(DesktopTestSupport.handleCommandLine(["Countdown", "--new-event"]))
        compare(model.openAddEventView, true)
        verify(!CommandLineRequests.newEventPending)
    }
}
