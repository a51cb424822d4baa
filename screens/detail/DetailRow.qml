import QtQuick
import QtQuick.Layouts
import Dayspark.Look

// One row of the details card: a symbol in the event's colour, the label, and the value at the far
// side. Read out as "label: value". Every row has the same height: the value stays on one line,
// shrinking a little where it is long ("When Finished, 1 Day Before" on a narrow window) rather than
// breaking inside a phrase.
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
        Layout.preferredHeight: row.lineHeight
        verticalAlignment: Text.AlignVCenter
        name: row.symbol
        size: 18
        color: row.symbolColor
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        Layout.preferredHeight: row.lineHeight
        verticalAlignment: Text.AlignVCenter
        text: row.label
        font: Typography.body
        color: Colors.secondaryText
    }
    Text {
        objectName: "value"
        Layout.fillWidth: true
        Layout.preferredHeight: row.lineHeight
        verticalAlignment: Text.AlignVCenter
        text: row.value
        font: Typography.withWeight(Typography.body, Font.Medium)
        color: Colors.primaryText
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Typography.body.pixelSize * 0.75)
        elide: Text.ElideRight
    }

    readonly property real lineHeight: Math.ceil(metrics.height) + 4

    FontMetrics {
        id: metrics
        font: Typography.body
    }
}
