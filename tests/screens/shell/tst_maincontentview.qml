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

    Component {
        id: slowSplashComponent
        MainContentView {
            width: testCase.width
            height: testCase.height
            launchWait: 60000
        }
    }

    // The list is built under the splash (whose second is there anyway) but neither shown nor
    // reachable before the launch state says so.
    function test_listIsBuiltWhileTheSplashShows() {
        UserPreferences.hasCompletedOnboarding = true
        const view = createTemporaryObject(slowSplashComponent, testCase)
        tryVerify(() => findChild(view, "eventListView") !== null)
        compare(view.appStateManager.currentState, AppStateManager.Loading)
        verify(!findChild(view, "eventListView").visible)
        verify(findChild(view, "loadingView").visible)
    }

    function shownOpacity(item, top) {
        let opacity = 1
        for (; item && item !== top; item = item.parent)
            opacity *= item.opacity
        return opacity
    }

    // A start straight into the list shows it at once; only finishing the onboarding fades it in.
    function test_listFadesInOnlyAfterTheOnboarding() {
        UserPreferences.hasCompletedOnboarding = true
        let view = createTemporaryObject(rootComponent, testCase)
        tryCompare(view.appStateManager, "currentState", AppStateManager.Main)
        let list = findChild(view, "eventListView")
        verify(list.visible)
        compare(shownOpacity(list, view), 1)

        UserPreferences.hasCompletedOnboarding = false
        view = createTemporaryObject(rootComponent, testCase)
        tryCompare(view.appStateManager, "currentState", AppStateManager.Onboarding)
        tryVerify(() => findChild(view, "onboardingView") !== null)
        UserPreferences.hasCompletedOnboarding = true
        view.appStateManager.completeOnboarding()
        tryVerify(() => findChild(view, "eventListView") !== null)
        list = findChild(view, "eventListView")
        verify(shownOpacity(list, view) < 1)
        tryVerify(() => shownOpacity(list, view) === 1, 2000)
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
