pragma Singleton
import QtQuick

// The text styles of the screens, by the names the screens use (large title ... caption 2), as sizes
// and weights: Inter for text, Quicksand where a rounded design is asked for, Noto Color Emoji for
// emoji. Emoji fall back to Noto Color Emoji from any style, as the application font lists it.
QtObject {
    readonly property string family: "Inter"
    readonly property string roundedFamily: "Quicksand"
    readonly property string emojiFamily: "Noto Color Emoji"

    readonly property font largeTitle: style(34, Font.Normal)
    readonly property font title: style(28, Font.Normal)
    readonly property font title2: style(22, Font.Normal)
    readonly property font title3: style(20, Font.Normal)
    readonly property font headline: style(17, Font.DemiBold)
    readonly property font body: style(17, Font.Normal)
    readonly property font callout: style(16, Font.Normal)
    readonly property font subheadline: style(15, Font.Normal)
    readonly property font footnote: style(13, Font.Normal)
    readonly property font caption: style(12, Font.Normal)
    readonly property font caption2: style(11, Font.Normal)

    // A text style at `pixelSize` and `weight` in the text face.
    function style(pixelSize, weight) {
        return Qt.font({ family: family, pixelSize: pixelSize, weight: weight })
    }

    // The same in the rounded face (its heaviest cut is bold).
    function rounded(pixelSize, weight) {
        return Qt.font({ family: roundedFamily, pixelSize: pixelSize, weight: weight })
    }

    // A style made heavier, e.g. withWeight(largeTitle, Font.Bold).
    function withWeight(base, weight) {
        return Qt.font({ family: base.family, pixelSize: base.pixelSize, weight: weight })
    }

    // An emoji at `pixelSize`.
    function emoji(pixelSize) {
        return Qt.font({ family: emojiFamily, pixelSize: pixelSize })
    }
}
