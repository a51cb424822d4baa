import QtQuick
import Dayspark.Look
import Dayspark.Screens

// Stands in for the edit screen, with its interface (`editingEventId`, `closeRequested`), until the
// add and edit screen is part of the app.
PresentedScreenPlaceholder {
    property string editingEventId

    title: qsTr("Edit Event")
}
