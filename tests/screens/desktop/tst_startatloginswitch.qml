import QtQuick
import QtTest
import Dayspark.Screens
import Dayspark.TestSupport

// The settings row that starts the widgets at login, over the test app's own autostart folder.
TestCase {
    id: testCase
    name: "StartAtLoginSwitch"
    width: 390
    height: 120
    when: windowShown
    visible: true

    Component {
        id: rowComponent
        StartAtLoginSwitch {
            width: testCase.width
        }
    }

    function cleanup() {
        DesktopTestSupport.blockAutostartFolder(false)
        StartAtLoginViewModel.enabled = false
    }

    function test_tapSwitchesTheEntry() {
        const row = createTemporaryObject(rowComponent, testCase)
        const toggle = findChild(row, "startAtLoginToggle")
        compare(toggle.checked, false)
        compare(toggle.Accessible.name, "Start Widgets at Login")

        mouseClick(toggle)
        compare(toggle.checked, true)
        verify(DesktopTestSupport.autostartEntryExists())
        mouseClick(toggle)
        compare(toggle.checked, false)
        verify(!DesktopTestSupport.autostartEntryExists())
    }

    function test_entryWrittenElsewhereShowsWhenTheRowOpens() {
        StartAtLoginViewModel.enabled = true
        const row = createTemporaryObject(rowComponent, testCase)
        compare(findChild(row, "startAtLoginToggle").checked, true)
    }

    function test_failureShowsAndTheSwitchStaysOff() {
        DesktopTestSupport.blockAutostartFolder(true)
        const row = createTemporaryObject(rowComponent, testCase)
        const toggle = findChild(row, "startAtLoginToggle")
        const detail = findChild(row, "startAtLoginDetail")
        compare(detail.text, "Shows your widgets and live countdowns when you log in")

        mouseClick(toggle)
        compare(toggle.checked, false)
        verify(detail.text.startsWith("Failed to change starting at login: "), detail.text)

        // Once the folder can be had, the next tap works and the message goes.
        DesktopTestSupport.blockAutostartFolder(false)
        mouseClick(toggle)
        compare(toggle.checked, true)
        compare(detail.text, "Shows your widgets and live countdowns when you log in")
    }
}
