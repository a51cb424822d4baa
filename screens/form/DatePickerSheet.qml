import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens
import Dayspark.TimeDisplay

// "Select Date & Time": a month calendar and the hour and minute, up to `latestDate` (no lower
// bound). Arrow keys move the day, Page Up and Page Down the month, the mouse wheel turns the month;
// hour and minute take typing. Every change goes out as `dateEdited`; Return is `accepted`.
Item {
    id: root

    property date selectedDate: new Date()
    property date latestDate: new Date(8640000000000000)
    property color eventColor: Colors.accentColor

    signal dateEdited(date date)
    signal accepted()

    // The month on show: its year and month (0-11).
    readonly property int shownYear: grid.shownYear
    readonly property int shownMonth: grid.shownMonth - 1
    // The locale the calendar and the time are written in: the user's.
    property var locale: usable(Qt.locale())
    // Whether the locale writes the time with AM and PM, as the rest of the app then shows it.
    readonly property bool twelveHour: /a/i.test(locale.timeFormat(Locale.ShortFormat).replace(/'[^']*'/g, ""))
    readonly property bool afternoon: grid.selectedHour >= 12
    readonly property alias calendarGrid: days

    implicitHeight: column.implicitHeight + 2 * 16

    // Shows the selected date's month and takes the keyboard.
    function begin() {
        grid.showSelectedMonth()
        days.forceActiveFocus()
    }

    // Without a locale of the user's (the C locale, LANG unset) weekday names are bare numbers, so
    // the picker reads English instead.
    function usable(locale) {
        return locale.name === "C" ? Qt.locale("en_US") : locale
    }

    MonthGrid {
        id: grid
        timeSource: TimeSource
        selectedDate: root.selectedDate
        latestDate: root.latestDate
        locale: root.locale
        onDateEdited: date => root.dateEdited(date)
    }

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        Text {
            text: qsTr("Select Date & Time")
            font: Typography.withWeight(Typography.title3, Font.DemiBold)
            color: Colors.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item {
            width: parent.width
            height: 36

            Text {
                objectName: "shownMonth"
                anchors.verticalCenter: parent.verticalCenter
                text: grid.title
                font: Typography.headline
                color: Colors.primaryText
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                PageButton {
                    objectName: "previousMonth"
                    symbol: "chevron.left"
                    text: qsTr("Previous Month")
                    onClicked: grid.turnPage(-1)
                }
                PageButton {
                    objectName: "nextMonth"
                    symbol: "chevron.right"
                    text: qsTr("Next Month")
                    enabled: grid.canTurnForward
                    onClicked: grid.turnPage(1)
                }
            }
        }

        Grid {
            id: days
            objectName: "calendar"
            width: parent.width
            columns: 7
            rowSpacing: 4
            activeFocusOnTab: true
            focus: true
            readonly property real cell: width / 7
            // Blank cells before the first day, counted from the locale's first day of the week.
            readonly property int lead: grid.leadingBlanks
            readonly property int dayCount: grid.dayCount
            Accessible.role: Accessible.Table
            Accessible.name: qsTr("Date: %1").arg(grid.selectedDateText)

            Keys.onLeftPressed: grid.moveDays(-1)
            Keys.onRightPressed: grid.moveDays(1)
            Keys.onUpPressed: grid.moveDays(-7)
            Keys.onDownPressed: grid.moveDays(7)
            Keys.onReturnPressed: root.accepted()
            Keys.onEnterPressed: root.accepted()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp) {
                    grid.moveMonths(-1)
                    event.accepted = true
                } else if (event.key === Qt.Key_PageDown) {
                    grid.moveMonths(1)
                    event.accepted = true
                }
            }

            Repeater {
                model: 7
                Text {
                    required property int index
                    objectName: "weekday" + index
                    width: days.cell
                    height: 24
                    text: grid.weekdayNames[index]
                    font: Typography.withWeight(Typography.caption, Font.DemiBold)
                    color: Colors.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Repeater {
                model: 42
                Item {
                    id: dayCell
                    required property int index
                    readonly property int day: index - days.lead + 1
                    readonly property bool inMonth: day >= 1 && day <= days.dayCount
                    readonly property bool selectable: inMonth && grid.isSelectable(day)
                    readonly property bool chosen: inMonth && grid.selectedDay === day
                    objectName: inMonth ? "day" + day : ""
                    width: days.cell
                    height: Math.min(days.cell, 40)
                    visible: inMonth || index < 35 || days.lead + days.dayCount > 35

                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 2
                        height: width
                        radius: width / 2
                        color: dayCell.chosen ? root.eventColor : "transparent"
                        border.width: dayCell.chosen && days.activeFocus ? 2 : 0
                        border.color: Colors.primaryText
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: dayCell.inMonth
                        text: dayCell.day
                        font: dayCell.chosen ? Typography.headline : Typography.body
                        color: dayCell.chosen ? "white" : dayCell.selectable ? Colors.primaryText
                                                                               : Colors.withAlpha(Colors.secondaryText, 0.5)
                    }
                    TapHandler {
                        enabled: dayCell.selectable
                        onTapped: {
                            grid.pickDay(dayCell.day)
                            days.forceActiveFocus()
                        }
                    }
                }
            }

            WheelHandler {
                onWheel: event => {
                    grid.turnPage(event.angleDelta.y > 0 ? -1 : 1)
                }
            }
        }

        Row {
            id: timeRow
            // A phone of 360 px leaves the row under 300: closer steps keep the AM/PM button inside.
            readonly property bool tight: root.width - 32 < 320
            spacing: tight ? 4 : 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Time")
                font: Typography.headline
                color: Colors.primaryText
            }
            TimeSpin {
                objectName: "hour"
                from: root.twelveHour ? 1 : 0
                to: root.twelveHour ? 12 : 23
                value: root.twelveHour ? (grid.selectedHour + 11) % 12 + 1 : grid.selectedHour
                twoDigits: !root.twelveHour
                Accessible.name: qsTr("Hour")
                onPicked: number => grid.setTime(root.twelveHour ? number % 12 + (root.afternoon ? 12 : 0) : number,
                                                 grid.selectedMinute)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Typography.title3
                color: Colors.primaryText
            }
            TimeSpin {
                objectName: "minute"
                from: 0
                to: 59
                value: grid.selectedMinute
                Accessible.name: qsTr("Minute")
                onPicked: number => grid.setTime(grid.selectedHour, number)
            }
            AbstractButton {
                id: period
                objectName: "period"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.twelveHour
                implicitWidth: Math.max(48, periodText.implicitWidth + 20)
                implicitHeight: 44
                focusPolicy: Qt.StrongFocus
                text: root.afternoon ? root.locale.pmText : root.locale.amText
                checkable: false
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("%1, switch to %2").arg(text)
                    .arg(root.afternoon ? root.locale.amText : root.locale.pmText)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // A or P typed on the button, as on the hour, sets the half of the day.
                Keys.onPressed: event => {
                    const key = event.text.toUpperCase()
                    if (key === root.locale.amText.charAt(0).toUpperCase() && root.afternoon
                            || key === root.locale.pmText.charAt(0).toUpperCase() && !root.afternoon) {
                        clicked()
                        event.accepted = true
                    }
                }
                onClicked: grid.setTime((grid.selectedHour + 12) % 24, grid.selectedMinute)
                background: Rectangle {
                    radius: 10
                    color: Colors.withAlpha(root.eventColor, period.down ? 0.3 : 0.12)
                    border.width: period.visualFocus ? 2 : 0
                    border.color: Colors.focusRing
                }
                contentItem: Text {
                    id: periodText
                    text: period.text
                    font: Typography.withWeight(Typography.headline, Font.DemiBold)
                    color: Colors.readableOn(root.eventColor, Colors.over(root.eventColor, 0.12, Colors.dominant))
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    component PageButton: AbstractButton {
        id: page
        property string symbol
        implicitWidth: 36
        implicitHeight: 36
        focusPolicy: Qt.StrongFocus
        opacity: enabled ? 1 : 0.3
        Accessible.role: Accessible.Button
        Accessible.name: text
        ToolTip.text: page.Accessible.name
        ToolTip.visible: ToolTips.shows(page) && ToolTip.text.length > 0
        ToolTip.delay: ToolTips.delay
        background: Rectangle {
            radius: width / 2
            color: Colors.withAlpha(root.eventColor, page.down ? 0.25 : 0.12)
            border.width: page.visualFocus ? 2 : 0
            border.color: root.eventColor
        }
        contentItem: Symbol {
            name: page.symbol
            size: 22
            color: root.eventColor
        }
    }

    component TimeSpin: SpinBox {
        id: spin
        // Minutes and 24-hour hours with a leading zero; 12-hour hours without, as clocks write them.
        property bool twoDigits: true
        readonly property real stepWidth: root.twelveHour ? 30 : 36
        // A number the user chose, by the steps, the arrow keys or typing.
        signal picked(int number)
        onValueModified: picked(value)
        editable: true
        wrap: true
        // Narrower beside the AM/PM button, so that the row fits a phone's width.
        implicitWidth: root.twelveHour ? (timeRow.tight ? 88 : 96) : 112
        implicitHeight: 44
        // The number sits in the middle between the two step buttons, whatever the style's padding.
        leftPadding: stepWidth
        rightPadding: stepWidth
        topPadding: 0
        bottomPadding: 0
        font: Typography.title3
        textFromValue: (value, locale) => (twoDigits && value < 10 ? "0" : "") + value
        valueFromText: (text, locale) => parseInt(text, 10)
        validator: IntValidator { bottom: spin.from; top: spin.to }
        Accessible.role: Accessible.SpinBox

        contentItem: TextInput {
            text: spin.displayText
            font: spin.font
            color: Colors.primaryText
            selectionColor: root.eventColor
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !spin.editable
            validator: spin.validator
            inputMethodHints: Qt.ImhDigitsOnly
            selectByMouse: true
            // Two typed digits count at once, without Return or Tab: "Choose" then takes the time as
            // shown. A single digit waits for the next or for the field to be left.
            onTextEdited: {
                if (!acceptableInput || text.length < 2)
                    return
                const typed = spin.valueFromText(text, spin.locale)
                if (typed !== spin.value)
                    spin.picked(typed)
            }
        }
        up.indicator: Step {
            x: spin.width - width
            symbol: "plus"
            pressed: spin.up.pressed
        }
        down.indicator: Step {
            x: 0
            symbol: "minus"
            pressed: spin.down.pressed
        }
        background: Rectangle {
            radius: 10
            color: Colors.complementary
            border.width: spin.activeFocus ? 2 : 0
            border.color: root.eventColor
        }
    }

    component Step: Rectangle {
        property string symbol
        property bool pressed: false
        width: root.twelveHour ? 30 : 36
        height: parent ? parent.height : 44
        radius: 10
        color: Colors.withAlpha(root.eventColor, pressed ? 0.3 : 0.12)
        Symbol {
            anchors.centerIn: parent
            name: parent.symbol
            size: 20
            color: root.eventColor
        }
    }
}
