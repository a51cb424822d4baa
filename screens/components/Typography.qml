pragma Singleton
import QtQuick

// The text styles of the screens: Inter for text, Noto Color Emoji for emoji.
QtObject {
    readonly property string family: "Inter"
    readonly property string emojiFamily: "Noto Color Emoji"

    readonly property font largeTitle: Qt.font({ family: family, pixelSize: 34, weight: Font.Bold })
    readonly property font title: Qt.font({ family: family, pixelSize: 28, weight: Font.Bold })
    readonly property font headline: Qt.font({ family: family, pixelSize: 17, weight: Font.DemiBold })
    readonly property font body: Qt.font({ family: family, pixelSize: 17 })
    readonly property font subheadline: Qt.font({ family: family, pixelSize: 15 })
    readonly property font caption: Qt.font({ family: family, pixelSize: 12 })
}
