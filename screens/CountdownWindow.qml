import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    // Dialogs and popups that Qt puts above the screens (the file dialogs) take the window's look, not
    // the screens': the same as ThemeSwitcher gives the screens.
    Material.theme: Colors.dark ? Material.Dark : Material.Light
    Material.accent: Colors.accentColor
    Material.primary: Colors.accentColor
    Material.background: Colors.dominant
    Material.foreground: Colors.primaryText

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
