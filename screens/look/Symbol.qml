import QtQuick

// A symbol by its name, drawn from the Material Icons font at `size` pixels in `color`. Decorative:
// the control that holds it carries the accessible name.
Text {
    property string name
    property real size: 17

    text: Symbols.glyph(name)
    font.family: Symbols.family
    font.pixelSize: size
    color: Colors.primaryText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
