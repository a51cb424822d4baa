import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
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
            // A control of the style: it draws in the theme's colours without being told.
            Button {
                objectName: "button"
                text: "Dayspark"
            }
        }
    }

    function cleanup() {
        AppThemeSettings.theme = Theme.System
    }

    function test_forcedThemesReachEveryScreenAtOnce() {
        const switcher = createTemporaryObject(switcherComponent, testCase)
        const card = findChild(switcher, "card")
        const label = findChild(switcher, "button").contentItem

        AppThemeSettings.theme = Theme.Dark
        verify(Colors.dark)
        verify(Qt.colorEqual(card.color, Colors.complementary))
        verify(Qt.colorEqual(label.color, Colors.primaryText))
        // Colours are read as text: a colour value would follow its property.
        const darkCard = String(card.color)
        const darkText = String(label.color)

        AppThemeSettings.theme = Theme.Light
        verify(!Colors.dark)
        verify(String(card.color) !== darkCard)
        verify(String(label.color) !== darkText)
        verify(Qt.colorEqual(label.color, Colors.primaryText))
        // Light and dark variants differ for every named and event colour.
        for (const name of ["AccentColor", "dominant", "complementary"]) {
            const light = String(Colors.named(name))
            AppThemeSettings.theme = Theme.Dark
            verify(String(Colors.named(name)) !== light, name)
            AppThemeSettings.theme = Theme.Light
        }
        const eventColors = [EventColor.Purple, EventColor.Red, EventColor.Green, EventColor.Orange,
                             EventColor.Indigo]
        const lightColors = eventColors.map(value => String(Colors.eventColor(value)))
        compare(new Set(lightColors).size, eventColors.length, "each event colour is its own")
        for (const value of eventColors) {
            const light = String(Colors.eventColor(value))
            AppThemeSettings.theme = Theme.Dark
            verify(String(Colors.eventColor(value)) !== light, OptionNames.eventColor(value))
            AppThemeSettings.theme = Theme.Light
        }
    }

    function test_systemFollowsTheDesktop() {
        AppThemeSettings.theme = Theme.System
        compare(Colors.dark, AppThemeSettings.systemIsDark)
    }
}
