import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// The onboarding: six pages of clip and title, swiped or stepped with the button, the arrow keys or
// Escape (back), with the page dots below; the last page's button finishes and hands over to the list.
FocusScope {
    id: root

    property AppStateManager appStateManager
    readonly property OnboardingViewModel viewModel: onboarding
    readonly property alias pager: pager

    focus: true

    OnboardingViewModel {
        id: onboarding
        appStateManager: root.appStateManager
        hapticService: HapticService
        notificationService: NotificationService
    }

    Keys.onLeftPressed: pager.decrementCurrentIndex()
    Keys.onRightPressed: pager.incrementCurrentIndex()
    Keys.onEscapePressed: pager.decrementCurrentIndex()

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SwipeView {
            id: pager
            objectName: "onboardingPager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            currentIndex: onboarding.currentPage
            onCurrentIndexChanged: onboarding.currentPage = currentIndex
            Accessible.role: Accessible.PageTabList
            Accessible.name: onboarding.caption
            Component.onCompleted: contentItem.highlightMoveDuration = 400

            Repeater {
                model: onboarding

                OnboardingPageView {
                    required property int index
                    required property string title
                    required property string videoName
                    required property bool showsNotificationSection
                    required property bool isLastPage

                    objectName: "onboardingPage" + index
                    pageTitle: title
                    pageVideoName: videoName
                    showsNotifications: showsNotificationSection
                    lastPage: isLastPage
                    isActive: SwipeView.isCurrentItem
                    restartToken: onboarding.restartToken
                    pageIndex: index
                    totalPages: onboarding.count
                    onIsActiveChanged: if (isActive) onboarding.pageAppeared(index)
                    Component.onCompleted: if (isActive) onboarding.pageAppeared(index)
                    onContinueRequested: onboarding.continueTapped()
                    onNotificationsRequested: onboarding.requestNotifications()
                    onSettingsRequested: onboarding.openNotificationSettings()
                }
            }
        }

        OnboardingPageIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 30
            viewModel: onboarding
        }
    }

    // The notification settings of the app are on the settings screen, over the onboarding as over
    // the list.
    SettingsSheet {
        id: settingsSheet
        onClosed: pager.forceActiveFocus()
    }

    Connections {
        target: NotificationService.permissionService
        function onSettingsPageRequested() {
            settingsSheet.open()
        }
    }
}
