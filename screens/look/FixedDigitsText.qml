import QtQuick

// A number whose digits each take the same width, so a ticking value never shifts sideways. Qt Quick
// has no tabular-figures switch, so every digit sits centred in a cell as wide as the font's widest
// digit; other characters keep their own width. Shrinks to `maximumWidth` (when set) down to
// `minimumScale` of its size, like one line of text that must fit.
Item {
    id: root

    property string text
    property font font
    property color color: Colors.primaryText
    property real maximumWidth: -1
    property real minimumScale: 1

    readonly property real cellWidth: {
        let widest = 0
        for (let digit = 0; digit <= 9; ++digit)
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        return Math.ceil(widest)
    }
    readonly property real naturalWidth: {
        let width = 0
        for (let i = 0; i < text.length; ++i)
            width += isDigit(text[i]) ? cellWidth : metrics.advanceWidth(text[i])
        return width
    }
    readonly property real fit: maximumWidth > 0 && naturalWidth > maximumWidth
        ? Math.max(minimumScale, maximumWidth / naturalWidth) : 1

    function isDigit(character) {
        return character >= "0" && character <= "9"
    }

    implicitWidth: naturalWidth * fit
    implicitHeight: metrics.height * fit
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font: root.font
    }

    Row {
        anchors.centerIn: parent
        scale: root.fit

        Repeater {
            model: root.text.length

            Text {
                required property int index
                readonly property string character: root.text.charAt(index)

                width: root.isDigit(character) ? root.cellWidth : implicitWidth
                height: metrics.height
                text: character
                font: root.font
                color: root.color
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }
}
