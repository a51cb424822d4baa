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
        tryVerify(() => findChild(view, "onboardingPlaceholder") !== null)
        tryVerify(() => findChild(view, "loadingView") === null)
        // The onboarding fades in and takes taps once it is there.
        tryCompare(findChild(view, "onboardingPlaceholder"), "opacity", 1)

        const next = findChild(view, "continueButton")
        verify(next)
        compare(next.text, "Continue")
        mouseClick(next)
        verify(UserPreferences.hasCompletedOnboarding)
        compare(manager.currentState, AppStateManager.Main)
        tryVerify(() => findChild(view, "eventListPlaceholder") !== null)
        tryVerify(() => findChild(view, "onboardingPlaceholder") === null)
        compare(stateSpy.count, 2)
    }

    function test_returningUserGoesStraightToTheList() {
        UserPreferences.hasCompletedOnboarding = true
        const view = createTemporaryObject(rootComponent, testCase)
        stateSpy.target = view.appStateManager
        verify(findChild(view, "loadingView"))
        tryCompare(view.appStateManager, "currentState", AppStateManager.Main)
        tryVerify(() => findChild(view, "eventListPlaceholder") !== null)
        compare(stateSpy.count, 1)
    }
}
