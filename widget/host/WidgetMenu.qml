import QtQuick
import QtQuick.Window
import Dayspark.Look
import Dayspark.Dialface

// A widget's menu in a window of its own beside the widget, as wide as its longest row, so that
// nothing is cut at the edge of the widget's small window: the widget's commands, and the event
// choice with every event's emoji and whole title. Arrow keys move, Enter chooses, Escape goes back
// and closes; a click elsewhere closes it.
PopupWindow {
    id: menu

    required property WidgetController controller
    required property DialfaceHost host

    // "commands" or "events".
    property string page: "commands"
    // The row the keyboard is on.
    property int current: 0
    // The events offered, as {id, emoji, title}, read from the store when the choice opens.
    property var entities: []
    readonly property var rows: page === "commands" ? commandRows() : eventRows()
    // A title this wide or wider wraps rather than making the menu wider than a phone's screen.
    readonly property int widest: 420

    color: Colors.complementary
    title: page === "commands" ? qsTr("Widget") : qsTr("Select Event")
    width: Math.max(180, Math.min(measure.implicitWidth, widest)) + 2
    height: frame.height

    function commandRows() {
        return [
            { kind: "command", key: "edit", label: qsTr("Edit Widget"), symbol: "pencil", more: true },
            { kind: "command", key: "add", label: qsTr("Add Widget"), symbol: "plus", more: false },
            { kind: "command", key: "remove", label: qsTr("Remove Widget"), symbol: "trash", more: false }
        ]
    }

    function eventRows() {
        const chosen = controller.chosenEventId
        const result = [{ kind: "event", key: "", label: qsTr("Automatic"), emoji: "", checked: chosen === "" }]
        for (const entity of entities)
            result.push({ kind: "event", key: entity.id, label: entity.title, emoji: entity.emoji,
                          checked: entity.id === chosen })
        return result
    }

    // Opens the commands at a point of the screen (the pointer, or the widget's corner), kept on the
    // screen the widget is on.
    function openAt(globalX, globalY) {
        page = "commands"
        current = 0
        place(globalX, globalY)
        show()
        requestActivate()
        keys.forceActiveFocus()
    }

    function place(globalX, globalY) {
        const area = availableArea
        x = Math.max(area.x, Math.min(globalX, area.x + area.width - width))
        y = Math.max(area.y, Math.min(globalY, area.y + area.height - height))
    }

    function showEvents() {
        entities = host.suggestedEntities()
        page = "events"
        current = Math.max(0, rows.findIndex(row => row.checked))
    }

    function activate(index) {
        const row = rows[index]
        if (!row)
            return
        if (row.kind === "event") {
            host.chooseEvent(controller, row.key)
            close()
        } else if (row.key === "edit") {
            showEvents()
        } else if (row.key === "add") {
            close()
            host.addWidget()
        } else {
            close()
            host.removeWidget(controller)
        }
    }

    function back() {
        if (page === "events") {
            page = "commands"
            current = 0
        } else {
            close()
        }
    }

    onActiveChanged: if (!active && visible) close()
    // Wider or taller with the event choice: kept on the screen.
    onWidthChanged: if (visible) place(x, y)
    onHeightChanged: if (visible) place(x, y)
    // The keyboard's row is scrolled into sight.
    onCurrentChanged: {
        const row = shownRows.itemAt(current)
        if (!row)
            return
        if (row.y < scroller.contentY)
            scroller.contentY = row.y
        else if (row.y + row.height > scroller.contentY + scroller.height)
            scroller.contentY = row.y + row.height - scroller.height
    }

    // The rows at their natural widths, never seen (a positioner leaves out hidden items, so these are
    // transparent instead) and never reached: the widest one sets the menu's width.
    Column {
        id: measure
        opacity: 0
        enabled: false
        z: -1
        WidgetMenuRow {
            measuring: true
            visible: menu.page === "events"
            symbol: "chevron.left"
            label: qsTr("Select Event")
            heading: true
        }
        Repeater {
            model: menu.rows
            WidgetMenuRow {
                required property var modelData
                measuring: true
                label: modelData.label
                emoji: modelData.emoji || ""
                symbol: modelData.symbol || ""
                more: modelData.more || false
                checkable: modelData.kind === "event"
            }
        }
    }

    Rectangle {
        id: frame
        width: menu.width
        height: Math.min(column.implicitHeight + 2, menu.availableArea.height * 0.8)
        color: "transparent"
        border.width: 1
        border.color: Colors.dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.16)

        Item {
            id: keys
            anchors.fill: parent
            focus: true
            Keys.onUpPressed: menu.current = Math.max(0, menu.current - 1)
            Keys.onDownPressed: menu.current = Math.min(menu.rows.length - 1, menu.current + 1)
            Keys.onReturnPressed: menu.activate(menu.current)
            Keys.onEnterPressed: menu.activate(menu.current)
            Keys.onSpacePressed: menu.activate(menu.current)
            Keys.onEscapePressed: menu.back()
            Keys.onLeftPressed: if (menu.page === "events") menu.back()
            Keys.onRightPressed: if (menu.rows[menu.current] && menu.rows[menu.current].more) menu.activate(menu.current)
        }

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: 1
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: scroller.width
                topPadding: 6
                bottomPadding: 6

                // The choice's heading, with the way back to the commands.
                WidgetMenuRow {
                    id: heading
                    visible: menu.page === "events"
                    width: column.width
                    symbol: "chevron.left"
                    label: qsTr("Select Event")
                    heading: true
                    onChosen: menu.back()
                    Accessible.name: qsTr("Back")
                }

                Repeater {
                    id: shownRows
                    model: menu.rows

                    WidgetMenuRow {
                        required property var modelData
                        required property int index
                        width: column.width
                        label: modelData.label
                        emoji: modelData.emoji || ""
                        symbol: modelData.symbol || ""
                        more: modelData.more || false
                        checkable: modelData.kind === "event"
                        checked: modelData.checked || false
                        highlighted: index === menu.current
                        onHoveredChanged: if (hovered) menu.current = index
                        onChosen: menu.activate(index)
                    }
                }
            }
        }
    }
}
