import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "OnboardingView"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: onboardingComponent
        Item {
            width: testCase.width
            height: testCase.height
            readonly property alias view: view
            readonly property alias manager: manager
            AppStateManager {
                id: manager
                userPreferences: UserPreferences
                launchWait: 0
            }
            OnboardingView {
                id: view
                anchors.fill: parent
                appStateManager: manager
            }
        }
    }

    function init() {
        UserPreferences.hasCompletedOnboarding = false
        OnboardingTestSupport.resetPermission()
    }

    function makeScreen() {
        const screen = createTemporaryObject(onboardingComponent, testCase)
        screen.manager.determineInitialState()
        tryCompare(screen.manager, "currentState", AppStateManager.Onboarding)
        screen.view.forceActiveFocus()
        return screen
    }

    function page(view, index) {
        return findChild(view, "onboardingPage" + index)
    }

    function dotOpacities(view) {
        const result = []
        for (let i = 0; i < 6; ++i)
            result.push(findChild(view, "pageDot" + i).opacity)
        return result
    }

    function settle(view) {
        tryVerify(() => view.pager.contentItem.contentX === page(view, view.viewModel.currentPage).x)
    }

    function test_dotsAndCaption() {
        const view = makeScreen().view
        compare(findChild(view, "pageCaption").text, "1 of 6")
        compare(findChild(view, "pageDot0").width, 24)

        mouseClick(page(view, 0).continueButton)
        settle(view)
        mouseClick(page(view, 1).continueButton)
        settle(view)
        compare(findChild(view, "pageCaption").text, "3 of 6")
        compare(dotOpacities(view), [0.6, 0.6, 1, 0.25, 0.25, 0.25])
        tryCompare(findChild(view, "pageDot2"), "width", 24)
        tryCompare(findChild(view, "pageDot0"), "width", 8)
    }

    function test_keyboard() {
        const view = makeScreen().view
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(view.viewModel.currentPage, 2)
        keyClick(Qt.Key_Escape)
        compare(view.viewModel.currentPage, 1)
        keyClick(Qt.Key_Left)
        compare(view.viewModel.currentPage, 0)
        keyClick(Qt.Key_Left)
        compare(view.viewModel.currentPage, 0)
        // Every page change restarts the clip of the page that comes on.
        compare(view.viewModel.restartToken, 4)
    }

    function test_onlyTheReminderPageShowsTheNotificationSection() {
        const view = makeScreen().view
        for (let i = 0; i < 6; ++i)
            compare(findChild(page(view, i), "notificationSection").visible, i === 4, "page " + (i + 1))
    }

    function test_notificationSection_data() {
        return [ { tag: "allowed", allow: true }, { tag: "refused", allow: false } ]
    }

    function test_notificationSection(data) {
        const view = makeScreen().view
        view.viewModel.currentPage = 4
        settle(view)
        const section = findChild(page(view, 4), "notificationSection")
        const enable = findChild(section, "enableNotificationsButton")
        verify(enable.visible)
        mouseClick(enable)
        verify(PermissionDialogController.isPresented)
        PermissionDialogController.answer(data.allow)
        verify(!enable.visible)
        compare(findChild(section, "notificationsEnabledRow").visible, data.allow)
        compare(findChild(section, "notificationsDisabledBlock").visible, !data.allow)
    }

    // A user who refused reaches the settings, and can allow notifications there.
    function test_openSettingsAfterARefusal() {
        const view = makeScreen().view
        view.viewModel.currentPage = 4
        settle(view)
        const section = findChild(page(view, 4), "notificationSection")
        mouseClick(findChild(section, "enableNotificationsButton"))
        PermissionDialogController.answer(false)

        mouseClick(findChild(section, "openSettingsButton"))
        const sheet = findChild(view, "settingsSheet")
        tryCompare(sheet, "opened", true)
        const enable = findChild(sheet.contentItem, "enableButton")
        mouseClick(enable)
        verify(PermissionDialogController.isPresented)
        PermissionDialogController.answer(true)
        compare(findChild(sheet.contentItem, "permissionState").text, "Enabled")

        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
        verify(findChild(section, "notificationsEnabledRow").visible)
    }

    function test_getStarted() {
        const screen = makeScreen()
        const view = screen.view
        for (let i = 0; i < 5; ++i) {
            compare(page(view, i).continueButton.text, "Continue")
            mouseClick(page(view, i).continueButton)
            settle(view)
        }
        const last = page(view, 5).continueButton
        compare(last.text, "Get Started")
        // Enter takes the focused button.
        last.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(UserPreferences.hasCompletedOnboarding)
        compare(screen.manager.currentState, AppStateManager.Main)
    }

    function test_clipPlaysOrShowsItsFirstFrame() {
        const view = makeScreen().view
        const player = findChild(page(view, 0), "clipStill")
        verify(player)
        verify(String(player.source).endsWith("CreateEvent.png"))
    }
}
