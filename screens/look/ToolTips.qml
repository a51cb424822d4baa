pragma Singleton
import QtQuick

// When an icon-only button shows its name as a tooltip: as desktop toolkits do, after the pointer has
// rested on it for a moment, or while the keyboard focus is on it; never while it is pressed, and not
// for a touch (a touch does not hover).
QtObject {
    // The pause of Qt's widgets and of Plasma before a tooltip comes up.
    readonly property int delay: 700

    function shows(button) {
        return (button.hovered || button.visualFocus) && !button.pressed
    }
}
