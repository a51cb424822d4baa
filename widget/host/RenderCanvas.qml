import QtQuick
import Dayspark.Widget
import Dayspark.Look

// A widget on the desktop's background, for `Dialface --render`: laid out at its own size and scaled
// to the image, so that a larger image is a sharper picture of the same widget.
Rectangle {
    id: canvas

    required property WidgetEntryView entry
    property bool dark: false

    color: Colors.dominant

    Binding {
        target: Colors
        property: "dark"
        value: canvas.dark
    }

    Item {
        width: 190
        height: 190
        scale: canvas.width / width
        transformOrigin: Item.TopLeft

        DialfaceView {
            anchors.fill: parent
            anchors.margins: 10
            entry: canvas.entry
        }
    }
}
