import QtQuick
import Dayspark.Look

// One row of a widget's menu: a symbol or a check mark, the event's emoji in colour, and the whole
// label, wrapped rather than cut when it is long.
Item {
    id: row

    property string label
    property string emoji
    property string symbol
    // Leads to more rows (a chevron at the end).
    property bool more: false
    property bool checkable: false
    property bool checked: false
    property bool highlighted: false
    // The choice's heading: in bold, and the way back.
    property bool heading: false
    // Only there to be measured: nothing a screen reader should find.
    property bool measuring: false
    readonly property alias hovered: hover.hovered

    signal chosen()

    // From the label's natural width, so that a row never depends on the width it is given.
    implicitWidth: 12 + 20 + content.spacing + (emoji !== "" ? emojiText.implicitWidth + content.spacing : 0)
        + labelWidth + (more ? content.spacing + 20 : 0) + 16
    // The label's width on one line, rounded up and a pixel over: a label given exactly its fractional
    // width may still wrap. Measured apart from the label, whose implicit width follows its wrapping.
    readonly property int labelWidth: Math.ceil(natural.advanceWidth) + 1
    implicitHeight: Math.max(40, content.implicitHeight + 12)

    Accessible.ignored: row.measuring
    Accessible.role: row.checkable ? Accessible.RadioButton : Accessible.MenuItem
    Accessible.name: row.emoji ? row.emoji + " " + row.label : row.label
    Accessible.checkable: row.checkable
    Accessible.checked: row.checked
    Accessible.onPressAction: row.chosen()

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        radius: 6
        color: Colors.withAlpha(Colors.accentColor, 0.16)
        visible: row.highlighted && !row.heading
    }

    Row {
        id: content
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        // Always there, if empty, so that the labels stand in one column.
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            name: row.checkable ? "checkmark" : row.symbol
            opacity: row.checkable && !row.checked ? 0 : 1
            color: row.checkable ? Colors.accentColor : Colors.primaryText
            size: 18
        }
        Text {
            id: emojiText
            anchors.verticalCenter: parent.verticalCenter
            visible: row.emoji !== ""
            text: row.emoji
            font: Typography.emoji(18)
            Accessible.ignored: true
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            // Wraps at the menu's widest; the whole title is always there.
            width: Math.min(row.labelWidth, Math.max(40, row.width - (row.implicitWidth - row.labelWidth)))
            text: row.label
            font: row.heading ? Typography.headline : Typography.body
            color: Colors.primaryText
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.more
            name: "chevron.right"
            color: Colors.secondaryText
            size: 18
        }
    }

    TextMetrics {
        id: natural
        font: label.font
        text: row.label
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: row.chosen()
    }
}
