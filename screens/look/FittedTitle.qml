import QtQuick

// A title on at most two lines that keeps its words whole: a word too long for a line first makes
// the title shrink, down to `minimumScale` of its size; a word too long even then breaks with a
// hyphen (soft hyphens between its letters) instead of being cut without a sign. Screen readers get
// the title as it was written.
Text {
    id: root

    property string title
    property real minimumScale: 0.8

    // Soft hyphens between the letters of every word wider than a line at the smallest size.
    function hyphenated(source) {
        if (width <= 0)
            return source
        return source.split(" ").map(word => smallest.advanceWidth(word) <= width ? word
                                              : Array.from(word).join("\u00AD")).join(" ")
    }

    text: hyphenated(title)
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.floor(font.pixelSize * minimumScale)
    Accessible.name: title

    FontMetrics {
        id: smallest
        font: Qt.font({ family: root.font.family, pixelSize: root.minimumPixelSize, weight: root.font.weight })
    }
}
