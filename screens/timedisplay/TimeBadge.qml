import QtQuick
import Dayspark.Model
import Dayspark.Look

// One unit of a countdown: the amount over its upper-cased label, on a tinted rounded tile.
Item {
    id: root

    property real value: 0
    // The unit's label for this value ("Day", "Days").
    property string unit
    property color color: Colors.accentColor
    property int cardStyle: EventCardStyle.Simple
    // What the tile lies on: the card's own fill.
    property color surface: Colors.complementary

    readonly property bool onGradient: cardStyle === EventCardStyle.Gradient
    // The event colour itself is too light as text on its own tint (orange reads at 2:1 there): the
    // amount takes the shade of it that reads.
    readonly property color amountColor: onGradient ? color
                                                    : Colors.readableOn(color, Colors.over(color, 0.10, surface))

    implicitWidth: 80 + 2 * 4
    implicitHeight: 60 + 2 * 6
    Accessible.role: Accessible.StaticText
    Accessible.name: valueText.text + " " + root.unit

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Colors.withAlpha(root.color, 0.10)
        border.width: 1
        border.color: Colors.withAlpha(root.color, 0.30)
    }

    Column {
        anchors.centerIn: parent
        width: 80
        spacing: 2

        FixedDigitsText {
            id: valueText
            objectName: "value"
            anchors.horizontalCenter: parent.horizontalCenter
            // Plain digits, no grouping.
            text: String(Math.round(root.value))
            font: Typography.rounded(24, Font.Bold)
            color: root.amountColor
            maximumWidth: 80
            minimumScale: 0.8
        }

        Text {
            id: unitText
            objectName: "unit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 80)
            text: root.unit.toUpperCase()
            font.family: Typography.caption2.family
            font.pixelSize: Typography.caption2.pixelSize
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            color: root.onGradient ? Qt.rgba(1, 1, 1, 0.8) : Colors.secondaryText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideNone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(Typography.caption2.pixelSize * 0.7)
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
