import QtQuick
import QtTest
import Dayspark.Core
import Dayspark.Look
import Dayspark.Model
import Dayspark.Screens
import Dayspark.TestSupport

// Not a test: writes PNGs of the notices, chips and offer sheet, light and dark, narrow and wide,
// into the build folder for looking at. Run with -input on this file.
TestCase {
    id: testCase
    name: "RenderNotices"
    when: windowShown
    // A test case draws nothing of its own unless told to.
    visible: true
    width: 1200
    height: 900

    Rectangle {
        id: stage
        width: 390
        height: 844
        color: Colors.dominant

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            Repeater {
                model: [EventCardStyle.Simple, EventCardStyle.Gradient, EventCardStyle.Modern]
                delegate: Rectangle {
                    required property int modelData
                    width: column.width
                    height: 140
                    radius: 20
                    color: modelData === EventCardStyle.Gradient ? "transparent" : Colors.complementary
                    EventStartedView {
                        anchors.centerIn: parent
                        width: parent.width - 32
                        event: NoticeTestSupport.eventAt(-2, modelData === EventCardStyle.Modern ? EventColor.Indigo : EventColor.Purple)
                        cardStyle: parent.modelData
                        confettiDelay: 0
                    }
                }
            }

            EventCompletionView {
                width: column.width
                event: NoticeTestSupport.eventAt(-90000, EventColor.Green)
                cardStyle: EventCardStyle.Simple
            }

            TagLayout {
                width: column.width
                spacing: 8
                Repeater {
                    model: ["Birthday", "Work", "Travel", "Holidays", "Family", "Uncategorized", "Sport"]
                    delegate: TagChipView {
                        required property string modelData
                        required property int index
                        displayName: modelData
                        isSelected: index % 3 === 0
                        eventColor: Colors.eventColor(index % 5)
                    }
                }
            }
        }

        FloatingTray {
            id: tray
            parent: stage
            LiveActivityPromptView {
                width: parent ? parent.width : 0
                event: NoticeTestSupport.eventAt(421, EventColor.Orange)
                countdownText: "7:01"
            }
        }
    }

    function shoot(name) {
        wait(900)
        let done = false
        testCase.parent.grabToImage(function(result) {
            result.saveToFile(name)
            done = true
        })
        tryVerify(function() { return done })
    }

    function test_render() {
        for (const dark of [false, true]) {
            Colors.dark = dark
            for (const wide of [false, true]) {
                stage.width = wide ? 1200 : 390
                stage.height = wide ? 800 : 844
                tray.presented = false
                tray.close()
                wait(300)
                shoot("notices-" + (dark ? "dark" : "light") + "-" + (wide ? "wide" : "narrow") + ".png")
                tray.presented = true
                tryCompare(tray, "opened", true)
                shoot("offer-" + (dark ? "dark" : "light") + "-" + (wide ? "wide" : "narrow") + ".png")
            }
        }
        Colors.dark = false
    }
}
