import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Look
import Dayspark.Screens

// The two trays' own controls: the emoji grid and the date tray, by touch, wheel and keyboard.
TestCase {
    id: testCase
    name: "FormTrays"
    width: 390
    height: 844
    when: windowShown
    visible: true

    Component {
        id: pickerComponent
        EmojiPickerSheet {
            width: 360
            emojis: ["🎂", "🎉", "🎊", "🎈", "🎁", "❤️", "💕", "🌟"]
        }
    }

    Component {
        id: dateComponent
        DatePickerSheet {
            width: 360
            // The picker reports; the owner decides. Here the owner takes every date.
            onDateEdited: date => selectedDate = date
        }
    }

    SignalSpy {
        id: pickedSpy
        signalName: "picked"
    }

    function test_emojiGridByTouchAndKeys() {
        const picker = createTemporaryObject(pickerComponent, testCase, { selectedEmoji: "🎊" })
        pickedSpy.target = picker
        pickedSpy.clear()
        waitForRendering(picker)
        mouseClick(findChild(picker, "emoji4"))
        compare(pickedSpy.count, 1)
        compare(pickedSpy.signalArguments[0][0], "🎁")

        // One down (six to a row) and one left, then Return.
        findChild(picker, "emoji1").forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Return)
        compare(pickedSpy.count, 2)
        compare(pickedSpy.signalArguments[1][0], "💕")
    }

    function test_datePickerKeysWheelAndLimit() {
        const start = new Date(2026, 2, 5, 10, 30)
        const limit = new Date(2027, 2, 5, 10, 30)
        const picker = createTemporaryObject(dateComponent, testCase,
                                             { selectedDate: start, latestDate: limit, locale: Qt.locale("de_DE") })
        waitForRendering(picker)
        picker.begin()
        verify(picker.calendarGrid.activeFocus)

        keyClick(Qt.Key_Right)
        compare(picker.selectedDate.getDate(), 6)
        keyClick(Qt.Key_Down)
        compare(picker.selectedDate.getDate(), 13)
        keyClick(Qt.Key_PageDown)
        compare(picker.selectedDate.getMonth(), 3)
        compare(picker.selectedDate.getDate(), 13)
        compare(picker.selectedDate.getHours(), 10)
        compare(picker.selectedDate.getMinutes(), 30)

        // A tap on a day of the month on show.
        mouseClick(findChild(picker, "day20"))
        compare(picker.selectedDate.getDate(), 20)

        // The wheel turns the page, not the date.
        mouseWheel(picker.calendarGrid, 20, 60, 0, -120)
        compare(picker.shownMonth, 4)
        compare(picker.selectedDate.getMonth(), 3)

        // Typing a time.
        const hour = findChild(picker, "hour")
        hour.contentItem.forceActiveFocus()
        hour.contentItem.selectAll()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_8)
        // Two digits count at once, before Return or Tab.
        compare(picker.selectedDate.getHours(), 18)
        keyClick(Qt.Key_Return)
        compare(picker.selectedDate.getHours(), 18)
        verify(!findChild(picker, "period").visible)

        // Nothing after the limit: a year of Page Down stops on it.
        picker.calendarGrid.forceActiveFocus()
        for (let i = 0; i < 14; ++i)
            keyClick(Qt.Key_PageDown)
        verify(picker.selectedDate.getTime() <= limit.getTime())
        compare(picker.selectedDate.getFullYear(), 2027)
        compare(picker.selectedDate.getMonth(), 2)
        verify(!findChild(picker, "nextMonth").enabled)
        mouseClick(findChild(picker, "day28"))
        verify(picker.selectedDate.getDate() <= 5)
    }

    // Where the locale writes AM and PM, so does the picker; typing still sets the hour.
    function test_twelveHourClock() {
        const start = new Date(2026, 2, 5, 10, 30)
        const picker = createTemporaryObject(dateComponent, testCase, { selectedDate: start, locale: Qt.locale("en_US") })
        waitForRendering(picker)
        const hour = findChild(picker, "hour")
        const period = findChild(picker, "period")
        verify(period.visible)
        compare(hour.displayText, "10")
        compare(period.text, Qt.locale("en_US").amText)

        mouseClick(period)
        compare(picker.selectedDate.getHours(), 22)
        compare(hour.displayText, "10")
        compare(period.text, Qt.locale("en_US").pmText)

        hour.contentItem.forceActiveFocus()
        hour.contentItem.selectAll()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        compare(picker.selectedDate.getHours(), 12)
        keyClick(Qt.Key_Tab)
        compare(picker.selectedDate.getMinutes(), 30)
    }

    // Without a locale of the user's, the weekdays are English names, not numbers.
    function test_weekdaysWithoutALocale() {
        const picker = createTemporaryObject(dateComponent, testCase, { selectedDate: new Date(2026, 2, 5) })
        picker.locale = picker.usable(Qt.locale("C"))
        waitForRendering(picker)
        for (let day = 0; day < 7; ++day) {
            const text = findChild(picker, "weekday" + day).text
            verify(/^[A-Za-z]+$/.test(text), "weekday " + day + " reads " + text)
        }
        compare(picker.locale.name, "en_US")
        compare(picker.usable(Qt.locale("de_DE")).name, "de_DE")
    }
}
