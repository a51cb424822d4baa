import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

ApplicationWindow {
    width: 390
    height: 844
    // The smallest phone screens: every screen is laid out to fit this, in every language we ship.
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: qsTr("Dayspark")
    color: Colors.dominant
    font.family: Typography.family
    // Dialogs that Qt puts above the screens (the file dialogs) draw with the style's fallback, which
    // colours by the palette: the palette carries the screens' colours to them.
    palette.window: Colors.dominant
    palette.windowText: Colors.primaryText
    palette.base: Colors.complementary
    palette.alternateBase: Colors.systemGray6
    palette.text: Colors.primaryText
    palette.button: Colors.systemGray5
    palette.buttonText: Colors.primaryText
    palette.brightText: Colors.onAccent
    palette.highlight: Colors.accentColor
    palette.highlightedText: Colors.onAccent
    palette.placeholderText: Colors.secondaryText
    palette.light: Colors.complementary
    palette.midlight: Colors.systemGray6
    palette.mid: Colors.secondaryText
    palette.dark: Colors.secondaryText
    palette.shadow: "black"

    ThemeSwitcher {
        anchors.fill: parent

        MainContentView {
            anchors.fill: parent
        }

        // Above every screen, whichever asks.
        NotificationPermissionDialog {}

        LiveActivityPromptSheet {}
    }
}
