import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The settings screen: a column of sections under a fixed header, each section a file of its own.
// Every choice is stored as it is made, so closing the screen by any means keeps it.
FocusScope {
    id: root

    readonly property SettingsViewModel viewModel: model
    // The widest the sections grow on a wide window, for a readable column.
    property real maximumColumnWidth: 600

    signal closeRequested()

    focus: true

    SettingsViewModel {
        id: model
        userPreferences: UserPreferences
        themeSettings: AppThemeSettings
        hapticService: HapticService
        notificationService: NotificationService
        reviewTriggerManager: ReviewTriggerManager
        timeSource: TimeSource
        onCloseRequested: root.closeRequested()
    }

    Keys.onEscapePressed: model.close()

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    // Under a tray or an alert nothing of the screen takes input (pointer handlers are not held back
    // by a modal popup above them).
    readonly property bool covered: themeTray.visible || styleTray.visible || mailAlert.visible

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        enabled: !root.covered
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: sections.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: sections
            y: 8
            width: Math.min(scroller.width - 32, root.maximumColumnWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            AppearanceSection {
                width: parent.width
                viewModel: model
            }
            HapticsSection {
                width: parent.width
                viewModel: model
            }
            NotificationsSection {
                width: parent.width
                viewModel: model
            }
            CalendarAndBackupSection {
                width: parent.width
            }
            SyncSection {
                width: parent.width
            }
            SettingsSection {
                width: parent.width
                title: qsTr("Desktop")
                StartAtLoginSwitch {
                    width: parent.width
                }
            }
            FeedbackSection {
                width: parent.width
                viewModel: model
            }
            VersionFooter {
                width: parent.width
                viewModel: model
            }
        }
    }

    // A control the keyboard or a screen reader moves to scrolls into view: the sections run far below
    // the window's edge on a phone, and a focus ring out of sight helps nobody.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            root.reveal(root.Window.window.activeFocusItem)
        }
    }

    function reveal(item) {
        let inside = item
        while (inside && inside !== sections)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const bottom = top + item.height
        const margin = 16
        if (bottom - scroller.contentY > scroller.height - margin)
            scroller.contentY = Math.max(0, Math.min(bottom - scroller.height + margin, scroller.contentHeight - scroller.height))
        else if (top - scroller.contentY < margin)
            scroller.contentY = Math.max(0, top - margin)
    }

    TopBar {
        id: bar
        enabled: !root.covered
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Settings")
        titleFont: Typography.title2
        background: Colors.dominant
        leading: Component {
            NavBarButton {
                objectName: "closeButton"
                iconName: "xmark"
                backgroundColor: Colors.red
                text: qsTr("Close")
                onClicked: model.close()
            }
        }
    }

    ThemePickerTray {
        id: themeTray
        viewModel: model
    }

    CardStyleTray {
        id: styleTray
        viewModel: model
    }

    MailNotAvailableAlert {
        id: mailAlert
        viewModel: model
    }
}
