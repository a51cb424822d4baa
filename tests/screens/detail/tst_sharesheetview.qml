import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TestSupport

TestCase {
    id: testCase
    name: "ShareSheetView"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: sheetComponent
        ShareSheetView {
            width: testCase.width
            property int closes: 0
            onCloseRequested: ++closes
        }
    }

    // A warning of our own QML while the screen is up, a binding loop say, is a fault of the screen.
    function init() {
        failOnWarning(/^qrc:\/qt\/qml\/Dayspark\//)
    }

    function openSheet(style) {
        DetailTestSupport.setCardStyle(style)
        const id = DetailTestSupport.storeEvent("Trip to Paris", 86400)
        const sheet = createTemporaryObject(sheetComponent, testCase, { event: DetailTestSupport.eventValue(id) })
        DetailTestSupport.takeOverShareDelay(sheet.viewModel)
        return sheet
    }

    // The button waits for the preview's measurement, renders, waits a second and shows the panel;
    // closing the panel shows "Share" again.
    function test_shareMainPath() {
        const sheet = openSheet(EventCardStyle.Simple)
        const button = sheet.shareButton
        compare(button.text, "Share")
        verify(!button.enabled)
        tryCompare(button, "enabled", true)
        compare(sheet.viewModel.cardSize.width, sheet.preview.width)
        compare(sheet.viewModel.cardSize.height, sheet.preview.height)

        mouseClick(button)
        compare(button.text, "Generating…")
        verify(!button.enabled)
        tryVerify(() => DetailTestSupport.shareDelayRunning() || sheet.viewModel.showingError)
        compare(sheet.viewModel.errorMessage, "")
        compare(button.text, "Generating…")
        DetailTestSupport.advanceShareDelay(1000)
        tryCompare(sheet.sharePanel, "opened", true)
        // Three pixels a point at least, sharp where it is shared.
        compare(sheet.viewModel.imagePixelSize.width, Math.ceil(sheet.preview.width * Math.max(3, sheet.Screen.devicePixelRatio)))

        mouseClick(findChild(sheet.sharePanel, "copyImageButton"))
        compare(sheet.viewModel.statusMessage, "Copied to Clipboard")

        mouseClick(findChild(sheet.sharePanel, "panelCloseButton"))
        tryCompare(sheet.sharePanel, "visible", false)
        compare(button.text, "Share")
        verify(button.enabled)
    }

    function test_backdropFollowsTheCardStyle_data() {
        return [{ tag: "simple", style: EventCardStyle.Simple, radial: false },
                { tag: "gradient", style: EventCardStyle.Gradient, radial: true },
                { tag: "modern", style: EventCardStyle.Modern, radial: false }]
    }
    function test_backdropFollowsTheCardStyle(data) {
        const sheet = openSheet(data.style)
        compare(findChild(sheet.preview, "radialBackdrop").visible, data.radial)
        compare(findChild(sheet.preview, "flatBackdrop").visible, !data.radial)
    }

    function test_closeButton() {
        const sheet = openSheet(EventCardStyle.Simple)
        mouseClick(findChild(sheet, "shareCloseButton"))
        compare(sheet.closes, 1)
    }
}
