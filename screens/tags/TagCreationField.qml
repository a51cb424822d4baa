import QtQuick
import QtQuick.Controls
import Dayspark.Look

// The text field of an inline tag creation: plain, on a rounded field background outlined in the
// event's colour. Return submits, Escape gives up.
TextField {
    id: field

    property color eventColor: Colors.accentColor
    property real cornerRadius: 16
    signal cancelRequested()

    color: Colors.primaryText
    placeholderTextColor: Colors.secondaryText
    selectionColor: Qt.rgba(eventColor.r, eventColor.g, eventColor.b, 0.3)
    selectedTextColor: Colors.primaryText
    // Tag names are plain words: no prediction, no capitals forced, a Latin keyboard.
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText

    background: Rectangle {
        implicitHeight: 28
        radius: field.cornerRadius
        color: Colors.complementary
        border.width: field.activeFocus ? 1.5 : 1
        border.color: Qt.rgba(field.eventColor.r, field.eventColor.g, field.eventColor.b,
                              field.activeFocus ? 0.6 : 0.3)
    }

    Keys.onEscapePressed: event => {
        field.cancelRequested()
        event.accepted = true
    }
}
