import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// The app's window as CountdownWindow builds it, without the splash's wait.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: Colors.dominant
    font.family: Typography.family

    ThemeSwitcher {
        anchors.fill: parent

        MainContentView {
            anchors.fill: parent
            launchWait: 0
        }

        NotificationPermissionDialog {}

        LiveActivityPromptSheet {}
    }
}
