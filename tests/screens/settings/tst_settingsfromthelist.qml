import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Screens
import Dayspark.TestSupport

// The settings screen where the app shows it: over the list, from the gear and from the notification
// settings that another screen asks for.
TestCase {
    id: testCase
    name: "SettingsFromTheList"
    when: windowShown
    visible: true
    width: 1200
    height: 844

    Component {
        id: listComponent
        EventListView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_gearOpensSettingsAndEscapeCloses() {
        const list = createTemporaryObject(listComponent, testCase)
        const sheet = findChild(list, "settingsSheet")
        mouseClick(findChild(list, "settingsButton"))
        tryCompare(sheet, "opened", true)
        verify(list.viewModel.openSettings)
        // A readable column on a wide window.
        verify(sheet.width <= 640)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
        verify(!list.viewModel.openSettings)
    }

    function test_notificationSettingsLandOnSettings() {
        SettingsTestSupport.resetPermission()
        const list = createTemporaryObject(listComponent, testCase)
        const sheet = findChild(list, "settingsSheet")
        NotificationService.permissionService.openSettings()
        tryCompare(sheet, "opened", true)
        compare(findChild(sheet.contentItem, "permissionState").text, "Disabled")
    }
}
