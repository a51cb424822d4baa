import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "NotificationPermissionDialog"
    width: 390
    height: 844
    when: windowShown
    visible: true // taps and keys reach only what is shown

    Component {
        id: dialogComponent
        NotificationPermissionDialog {}
    }

    SignalSpy {
        id: finished
        target: NotificationService.permissionService
        signalName: "permissionRequestFinished"
    }

    function init() {
        PermissionTestSupport.forgetAnswer(NotificationService)
        finished.clear()
    }

    // Asks the way a screen asks, and waits for the dialog to be up.
    function ask() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(!dialog.visible)
        NotificationService.permissionService.requestPermission()
        verify(PermissionDialogController.isPresented)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_showsTheQuestion() {
        const dialog = ask()
        const permission = NotificationService.permissionService
        compare(findChild(dialog.contentItem, "permissionTitle").text,
                "“Dayspark” Would Like to Send You Notifications")
        verify(!findChild(dialog.contentItem, "permissionMessage").visible)
        const deny = findChild(dialog.contentItem, "denyButton")
        const allow = findChild(dialog.contentItem, "allowButton")
        compare(deny.text, "Don't Allow")
        compare(allow.text, "Allow")
        verify(deny.mapToItem(null, 0, 0).x < allow.mapToItem(null, 0, 0).x)
        verify(Qt.colorEqual(allow.fill, Colors.accentColor))
        // Nothing is decided while the question is open.
        compare(finished.count, 0)
        verify(!permission.isPermissionRequested)
        verify(!permission.isPermissionGranted)
    }

    function test_answers_data() {
        return [
            { tag: "click Allow", button: "allowButton", granted: true },
            { tag: "click Don't Allow", button: "denyButton", granted: false },
            { tag: "Escape", key: Qt.Key_Escape, granted: false },
            { tag: "Enter", key: Qt.Key_Return, granted: true },
            { tag: "Left to Don't Allow, Enter", key: Qt.Key_Return, tabBack: true, granted: false },
        ]
    }

    function test_answers(data) {
        const dialog = ask()
        if (data.button) {
            mouseClick(findChild(dialog.contentItem, data.button))
        } else {
            if (data.tabBack)
                keyClick(Qt.Key_Left)
            keyClick(data.key)
        }
        compare(finished.count, 1)
        compare(finished.signalArguments[0][0], data.granted)
        const permission = NotificationService.permissionService
        compare(permission.isPermissionGranted, data.granted)
        verify(permission.isPermissionRequested)
        verify(!PermissionDialogController.isPresented)
        tryCompare(dialog, "visible", false)
    }

    function test_closesOnlyWithAnAnswer() {
        const dialog = ask()
        // A click beside the dialog is no answer.
        mouseClick(testCase, 5, 5)
        verify(dialog.opened)
        compare(finished.count, 0)
        mouseClick(findChild(dialog.contentItem, "allowButton"))
        compare(finished.count, 1)
    }
}
