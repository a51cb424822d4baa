import QtQuick
import QtQuick.Controls.Material
import QtTest
import Dayspark.Core
import Dayspark.Screens

TestCase {
    id: testCase
    name: "ThemeSwitcher"
    width: 390
    height: 844
    when: windowShown

    Component {
        id: switcherComponent
        ThemeSwitcher {
            width: testCase.width
            height: testCase.height

            Rectangle {
                objectName: "card"
                width: 100
                height: 100
                color: Colors.complementary
            }
            Text {
                objectName: "label"
                text: "Dayspark"
                color: Material.foreground
            }
        }
    }

    function cleanup() {
        AppThemeSettings.theme = "System"
    }

    function test_forcedThemesReachEveryScreenAtOnce() {
        const switcher = createTemporaryObject(switcherComponent, testCase)
        const card = findChild(switcher, "card")
        const label = findChild(switcher, "label")

        AppThemeSettings.theme = "Dark"
        verify(Colors.dark)
        verify(Qt.colorEqual(card.color, Colors.complementary))
        compare(switcher.Material.theme, Material.Dark)
        // Colours are read as text: a colour value would follow its property.
        const darkCard = String(card.color)
        const darkText = String(label.color)

        AppThemeSettings.theme = "Light"
        verify(!Colors.dark)
        verify(String(card.color) !== darkCard)
        verify(String(label.color) !== darkText)
        compare(switcher.Material.theme, Material.Light)
        // Light and dark variants differ for every named and event colour.
        for (const name of ["AccentColor", "dominant", "complementary"]) {
            const light = String(Colors.named(name))
            AppThemeSettings.theme = "Dark"
            verify(String(Colors.named(name)) !== light, name)
            AppThemeSettings.theme = "Light"
        }
        for (const name of ["purple", "red", "green", "orange", "indigo"]) {
            const light = String(Colors.eventColor(name))
            AppThemeSettings.theme = "Dark"
            verify(String(Colors.eventColor(name)) !== light, name)
            AppThemeSettings.theme = "Light"
        }
    }

    function test_systemFollowsTheDesktop() {
        AppThemeSettings.theme = "System"
        compare(Colors.dark, AppThemeSettings.systemIsDark)
    }
}
