import QtQuick
import Dayspark.Look

// The soft shadow of a rounded shape, laid over the shape's own rectangle (anchors.fill: shape) and
// put behind it. A blurred picture drawn once per look and shared by every card, not a live effect:
// no layer, no blur pass per frame, and it shows with every scene graph backend.
Item {
    id: root

    property real cornerRadius: 0
    property real blurRadius: 0
    property color color: "black"
    property real horizontalOffset: 0
    property real verticalOffset: 0

    readonly property int reach: Math.ceil(blurRadius)
    readonly property int patchBorder: LookImages.shadowBorder(cornerRadius, blurRadius)

    BorderImage {
        x: -root.reach + root.horizontalOffset
        y: -root.reach + root.verticalOffset
        width: root.width + 2 * root.reach
        height: root.height + 2 * root.reach
        source: LookImages.shadow(root.cornerRadius, root.blurRadius, root.color)
        border.left: root.patchBorder
        border.right: root.patchBorder
        border.top: root.patchBorder
        border.bottom: root.patchBorder
        smooth: true
    }
}
