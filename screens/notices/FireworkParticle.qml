import QtQuick
import QtQuick.Shapes

// A four-pointed star filling its rectangle: points at 0°, 90°, 180° and 270° on the outer radius,
// the waist at the diagonals on two fifths of it.
Shape {
    id: star

    property color color: "white"

    readonly property real centerX: width / 2
    readonly property real centerY: height / 2
    readonly property real outerRadius: Math.min(width, height) / 2
    readonly property real innerRadius: 0.4 * outerRadius
    readonly property real waist: innerRadius * Math.SQRT1_2

    ShapePath {
        fillColor: star.color
        strokeColor: "transparent"
        strokeWidth: 0

        PathPolyline {
            path: [
                Qt.point(star.centerX + star.outerRadius, star.centerY),
                Qt.point(star.centerX + star.waist, star.centerY + star.waist),
                Qt.point(star.centerX, star.centerY + star.outerRadius),
                Qt.point(star.centerX - star.waist, star.centerY + star.waist),
                Qt.point(star.centerX - star.outerRadius, star.centerY),
                Qt.point(star.centerX - star.waist, star.centerY - star.waist),
                Qt.point(star.centerX, star.centerY - star.outerRadius),
                Qt.point(star.centerX + star.waist, star.centerY - star.waist),
                Qt.point(star.centerX + star.outerRadius, star.centerY)
            ]
        }
    }
}
