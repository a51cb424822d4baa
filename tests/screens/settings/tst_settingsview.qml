import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "SettingsView"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: settingsComponent
        SettingsView {
            width: testCase.width
            height: testCase.height
            property int closes: 0
            onCloseRequested: ++closes
        }
    }

    function init() {
        AppThemeSettings.theme = Theme.System
        UserPreferences.selectedCardStyle = EventCardStyle.Gradient
        HapticService.isEnabled = true
        SettingsTestSupport.resetPermission()
    }

    function makeView() {
        const view = createTemporaryObject(settingsComponent, testCase)
        SettingsTestSupport.fakeMail(view.viewModel, true)
        view.forceActiveFocus()
        return view
    }

    // Scrolls the settings until the named item is on screen, as a user would before tapping it.
    function reveal(view, name) {
        const item = findChild(view, name)
        const scroller = findChild(view, "settingsScroller")
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(top - 100, scroller.contentHeight - scroller.height))
        return item
    }

    // Moving the keyboard focus below the window's edge, or back above its top, scrolls the control
    // into view.
    function test_focusScrollsIntoView() {
        const view = makeView()
        const scroller = findChild(view, "settingsScroller")
        compare(scroller.contentY, 0)
        const rate = findChild(view, "rateAppRow")
        rate.forceActiveFocus()
        const top = rate.mapToItem(scroller, 0, 0).y
        verify(top >= 0 && top + rate.height <= scroller.height, "the last row is on screen: " + top)
        verify(scroller.contentY > 0)
        const pill = findChild(view, "themePill")
        pill.forceActiveFocus()
        verify(pill.mapToItem(scroller, 0, 0).y >= 0, "the first control is on screen again")
    }

    function openTray(view, pillName, trayName) {
        mouseClick(findChild(view, pillName))
        const tray = findChild(view, trayName)
        tryCompare(tray, "opened", true)
        return tray
    }

    function test_pickingTheThemeStoresItAndCloses_data() {
        return [
            { tag: "dark", theme: Theme.Dark, name: "Dark", description: "Always use dark appearance" },
            { tag: "light", theme: Theme.Light, name: "Light", description: "Always use light appearance" },
            { tag: "the current one", theme: Theme.System, name: "System", description: "Follows your device's appearance" },
        ]
    }

    function test_pickingTheThemeStoresItAndCloses(data) {
        const view = makeView()
        compare(findChild(view, "themePill").text, "System")
        const tray = openTray(view, "themePill", "themePickerTray")
        verify(findChild(tray.contentItem, "themeOption" + Theme.System).current)

        mouseClick(findChild(tray.contentItem, "themeOption" + data.theme))
        compare(AppThemeSettings.theme, data.theme)
        tryCompare(tray, "visible", false)
        verify(!view.viewModel.showThemePicker)
        compare(findChild(view, "themePill").text, data.name)
        compare(findChild(view, "themeDescription").text, data.description)
    }

    function test_themeByKeyboardAndCancel() {
        const view = makeView()
        const tray = openTray(view, "themePill", "themePickerTray")
        // The current theme has the focus; the arrows move it and Enter takes it.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(AppThemeSettings.theme, Theme.Light)
        tryCompare(tray, "visible", false)

        openTray(view, "themePill", "themePickerTray")
        mouseClick(findChild(tray.contentItem, "cancelThemeButton"))
        tryCompare(tray, "visible", false)
        compare(AppThemeSettings.theme, Theme.Light)
    }

    // Swiping already stores the style; the tray has no cancel, Escape only closes it.
    function test_cardStyleTray() {
        const view = makeView()
        compare(findChild(view, "cardStylePill").text, "Gradient")
        const tray = openTray(view, "cardStylePill", "cardStyleTray")
        const pager = findChild(tray.contentItem, "cardStylePager")
        compare(pager.currentIndex, 1)
        keyClick(Qt.Key_Right)
        compare(UserPreferences.selectedCardStyle, EventCardStyle.Modern)
        tryVerify(() => findChild(tray.contentItem, "styleDot2").scale > 1.1)

        keyClick(Qt.Key_Escape)
        tryCompare(tray, "visible", false)
        compare(UserPreferences.selectedCardStyle, EventCardStyle.Modern)
        compare(findChild(view, "cardStylePill").text, "Modern")

        openTray(view, "cardStylePill", "cardStyleTray")
        pager.currentIndex = 0
        mouseClick(findChild(tray.contentItem, "chooseButton"))
        tryCompare(tray, "visible", false)
        compare(UserPreferences.selectedCardStyle, EventCardStyle.Simple)
    }

    function test_hapticsSwitch() {
        const view = makeView()
        const toggle = findChild(view, "hapticsSwitch")
        verify(toggle.checked)
        mouseClick(toggle)
        verify(!HapticService.isEnabled)
        verify(!toggle.checked)
        mouseClick(toggle)
        verify(HapticService.isEnabled)
    }

    // Not granted: the "Enable" button and the hint; granted: one row with the check.
    function test_permissionRows() {
        const view = makeView()
        compare(findChild(view, "permissionState").text, "Disabled")
        verify(findChild(view, "enableButton").visible)
        verify(findChild(view, "permissionHint").visible)
        verify(!findChild(view, "permissionGrantedMark").visible)

        mouseClick(findChild(view, "enableButton"))
        verify(PermissionDialogController.isPresented)
        PermissionDialogController.answer(true)
        compare(findChild(view, "permissionState").text, "Enabled")
        verify(!findChild(view, "enableButton").visible)
        verify(!findChild(view, "permissionHint").visible)
        verify(findChild(view, "permissionGrantedMark").visible)
    }

    function test_refusedThenAllowed() {
        const view = makeView()
        mouseClick(findChild(view, "enableButton"))
        PermissionDialogController.answer(false)
        compare(findChild(view, "permissionState").text, "Disabled")
        verify(!PermissionDialogController.isPresented)

        mouseClick(findChild(view, "enableButton"))
        verify(PermissionDialogController.isPresented)
        PermissionDialogController.answer(true)
        compare(findChild(view, "permissionState").text, "Enabled")
    }

    function test_mail() {
        const view = makeView()
        const before = SettingsTestSupport.openedUrls().length
        mouseClick(reveal(view, "requestFeatureRow"))
        const opened = SettingsTestSupport.openedUrls()
        compare(opened.length, before + 1)
        verify(String(opened[opened.length - 1]).startsWith("mailto:support@dayspark.app?subject=Feature"))

        SettingsTestSupport.fakeMail(view.viewModel, false)
        mouseClick(reveal(view, "reportBugRow"))
        const alert = findChild(view, "mailNotAvailableAlert")
        tryCompare(alert, "opened", true)
        compare(SettingsTestSupport.openedUrls().length, before + 1)
        // Enter takes "OK", which only closes the alert.
        keyClick(Qt.Key_Return)
        tryCompare(alert, "visible", false)
        verify(!view.viewModel.showingMailError)
    }

    function test_versionLineAndClosing() {
        const view = makeView()
        verify(/^Version \S+ \(\S+\)$/.test(findChild(view, "versionLine").text))
        mouseClick(findChild(view, "closeButton"))
        compare(view.closes, 1)
        keyClick(Qt.Key_Escape)
        compare(view.closes, 2)
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    // Adding an account by keyboard alone: the form keeps what was typed through a refusal, Escape
    // leaves the form and not the settings, and stopping asks first.
    function test_syncAccountByKeyboard() {
        SettingsTestSupport.useFakeSync()
        const view = makeView()
        mouseClick(reveal(view, "addAccountButton"))
        const form = findChild(view, "accountForm")
        verify(form.visible)
        const server = findChild(view, "serverField")
        tryVerify(() => server.activeFocus)
        typeText("dav.example.org")
        keyClick(Qt.Key_Tab)
        typeText("alice")
        keyClick(Qt.Key_Tab)
        verify(findChild(view, "passwordField").activeFocus)
        // Enter before the password is given: said in words, nothing sent.
        keyClick(Qt.Key_Return)
        compare(findChild(view, "formError").text, "Enter the app password.")
        compare(SettingsTestSupport.syncCalls(), [])
        typeText("secret")
        keyClick(Qt.Key_Return)
        compare(SettingsTestSupport.syncCalls(), ["setUp https://dav.example.org alice secret"])
        verify(findChild(view, "connectingIndicator").visible)
        verify(!server.enabled)

        SettingsTestSupport.finishSyncSetUp("The server did not accept this password.")
        compare(findChild(view, "formError").text, "The server did not accept this password.")
        compare(server.text, "dav.example.org")
        compare(findChild(view, "passwordField").text, "secret")
        server.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!form.visible)
        verify(findChild(view, "addAccountButton").visible)
        compare(view.closes, 0)

        // Again, this time stored.
        mouseClick(reveal(view, "addAccountButton"))
        tryVerify(() => server.activeFocus)
        compare(server.text, "dav.example.org")
        keyClick(Qt.Key_Return)
        SettingsTestSupport.finishSyncSetUp("")
        verify(findChild(view, "account").visible)
        verify(!form.visible)

        // The rows move as the confirmation comes and goes: each tap waits for the laid-out frame.
        waitForRendering(view)
        mouseClick(reveal(view, "stopSyncingButton"))
        verify(findChild(view, "stopConfirmation").visible)
        waitForRendering(view)
        mouseClick(reveal(view, "cancelStopButton"))
        verify(!findChild(view, "stopConfirmation").visible)
        waitForRendering(view)
        mouseClick(reveal(view, "stopSyncingButton"))
        waitForRendering(view)
        mouseClick(reveal(view, "confirmStopButton"))
        compare(SettingsTestSupport.syncCalls().slice(-1), ["stopSyncing"])
        verify(findChild(view, "notSetUp").visible)
    }
}
