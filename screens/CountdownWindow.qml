import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    title: qsTr("Dayspark")
    color: Colors.dominant
    font.family: Typography.family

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
