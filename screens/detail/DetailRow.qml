import QtQuick
import QtQuick.Layouts
import Dayspark.Look

// One row of the details card: a symbol in the event's colour, the label, and the value at the far
// side. Read out as "label: value".
RowLayout {
    id: row

    property string symbol
    property string label
    property string value
    property color symbolColor: Colors.accentColor

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Symbol {
        Layout.preferredWidth: 20
        name: row.symbol
        size: 18
        color: row.symbolColor
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        text: row.label
        font: Typography.body
        color: Colors.secondaryText
    }
    Text {
        objectName: "value"
        Layout.fillWidth: true
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 2
        elide: Text.ElideRight
        text: row.value
        font: Typography.withWeight(Typography.body, Font.Medium)
        color: Colors.primaryText
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
