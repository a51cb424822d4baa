import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Screens

TestCase {
    id: testCase
    name: "LoadingView"
    width: 390
    height: 844
    when: windowShown

    Component {
        id: loadingComponent
        LoadingView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_showsLogoTitleAndSpinnerInAColumn() {
        const view = createTemporaryObject(loadingComponent, testCase)
        const logo = findChild(view, "logo")
        const title = findChild(view, "title")
        const spinner = findChild(view, "spinner")
        verify(logo && title && spinner)

        tryCompare(logo, "status", Image.Ready)
        compare(logo.width, 80)
        compare(logo.height, 80)
        verify(logo.layer.enabled, "the logo is clipped to a rounded rectangle")
        compare(title.text, "Dayspark")
        verify(title.font.bold)
        verify(spinner.running)
        compare(spinner.scale, 1.2)

        // Top to bottom, 20 apart, each centred on the screen (the pulse scales about the centre).
        compare(title.y - (logo.y + logo.height), 20)
        compare(spinner.y - (title.y + title.height), 20)
        for (const item of [logo, title, spinner]) {
            const centre = item.mapToItem(view, item.width / 2, item.height / 2)
            fuzzyCompare(centre.x, view.width / 2, 1)
        }
    }

    function test_logoPulsesOnceShown() {
        const view = createTemporaryObject(loadingComponent, testCase)
        verify(view.isAnimating)
        const logo = findChild(view, "logo")
        // Up towards 1.2 and back down, for as long as the splash shows.
        tryVerify(() => logo.scale > 1.15, 2000)
        verify(logo.scale <= 1.2)
        tryVerify(() => logo.scale < 1.05, 2000)
        tryVerify(() => logo.scale > 1.15, 2000)
    }
}
