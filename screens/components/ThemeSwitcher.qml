import QtQuick
import Dayspark.Core
import Dayspark.Look

// Wraps the whole screen tree and draws it in the app theme's appearance: the desktop's for
// "System", forced for "Light" and "Dark". Everything below binds to Colors, so a change of theme
// reaches every screen at once.
Item {
    id: root

    default property alias content: container.data

    Binding {
        target: Colors
        property: "dark"
        value: AppThemeSettings.isDark
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    Item {
        id: container
        anchors.fill: parent
    }
}
