import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Screens

TestCase {
    id: testCase
    name: "MainContentView"
    width: 390
    height: 844
    when: windowShown
    visible: true // taps reach only what is shown

    Component {
        id: rootComponent
        MainContentView {
            width: testCase.width
            height: testCase.height
            launchWait: 0
        }
    }

    SignalSpy {
        id: stateSpy
        signalName: "currentStateChanged"
    }

    function init() {
        UserPreferences.hasCompletedOnboarding = false
        stateSpy.clear()
    }

    function test_firstLaunchGoesFromSplashToOnboarding() {
        const view = createTemporaryObject(rootComponent, testCase)
        const manager = view.appStateManager
        stateSpy.target = manager
        compare(manager.currentState, AppStateManager.Loading)
        verify(findChild(view, "loadingView"))

        tryCompare(manager, "currentState", AppStateManager.Onboarding)
        verify(!manager.isLoading)
        tryVerify(() => findChild(view, "onboardingView") !== null)
        tryVerify(() => findChild(view, "loadingView") === null)
        // The onboarding fades in and takes taps once it is there.
        const onboarding = findChild(view, "onboardingView")
        tryCompare(onboarding, "opacity", 1)

        onboarding.viewModel.currentPage = onboarding.viewModel.count - 1
        const lastPage = findChild(view, "onboardingPage" + (onboarding.viewModel.count - 1))
        const finish = lastPage.continueButton
        compare(finish.text, "Get Started")
        tryVerify(() => onboarding.pager.contentItem.contentX === lastPage.x)
        mouseClick(finish)
        verify(UserPreferences.hasCompletedOnboarding)
        compare(manager.currentState, AppStateManager.Main)
        tryVerify(() => findChild(view, "eventListView") !== null)
        tryVerify(() => findChild(view, "onboardingView") === null)
        compare(stateSpy.count, 2)
    }

    function test_returningUserGoesStraightToTheList() {
        UserPreferences.hasCompletedOnboarding = true
        const view = createTemporaryObject(rootComponent, testCase)
        stateSpy.target = view.appStateManager
        verify(findChild(view, "loadingView"))
        tryCompare(view.appStateManager, "currentState", AppStateManager.Main)
        tryVerify(() => findChild(view, "eventListView") !== null)
        compare(stateSpy.count, 1)
    }
}
