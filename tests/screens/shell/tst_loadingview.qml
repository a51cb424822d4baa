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
        verify(logo.width > 0 && logo.height > 0)
        compare(title.text, "Dayspark")
        verify(spinner.running)

        // Top to bottom without overlapping, each centred on the screen (the pulse scales about the
        // centre).
        verify(title.y >= logo.y + logo.height)
        verify(spinner.y >= title.y + title.height)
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
