import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// One onboarding page: the clip, the title, on the reminder page the notification section, and the
// continue button ("Get Started" on the last page). A readable column on a wide window.
Item {
    id: root

    property string pageTitle
    property string pageVideoName
    property bool showsNotifications: false
    property bool lastPage: false
    property bool isActive: false
    property int restartToken: 0
    property int pageIndex: 0
    property int totalPages: 0
    // The widest the page's column grows.
    property real maximumColumnWidth: 560

    signal continueRequested()
    signal notificationsRequested()
    signal settingsRequested()

    readonly property alias continueButton: continueButton

    // The permission flags are read again whenever a page comes on screen (the view model does it).

    ColumnLayout {
        width: Math.min(parent.width, root.maximumColumnWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(120, (root.Window.height > 0 ? root.Window.height : 844) * 0.4) + 40

            OnboardingVideoPlayer {
                id: clipView
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                videoName: root.pageVideoName
                videoExtension: "mp4"
                isActive: root.isActive
                restartToken: root.restartToken
                pageIndex: root.pageIndex
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: clipView.width
                        height: clipView.height
                        radius: 12
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                Text {
                    objectName: "pageTitle"
                    Layout.fillWidth: true
                    Layout.leftMargin: 32
                    Layout.rightMargin: 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.pageTitle
                    font: Typography.rounded(Typography.title2.pixelSize, Font.Bold)
                    color: Colors.primaryText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                OnboardingNotificationSection {
                    objectName: "notificationSection"
                    visible: root.showsNotifications
                    Layout.fillWidth: true
                    onEnableRequested: root.notificationsRequested()
                    onSettingsRequested: root.settingsRequested()
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 0
            }

            AbstractButton {
                id: continueButton
                objectName: "continueButton"
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                implicitHeight: 40 + 8
                focusPolicy: Qt.StrongFocus
                text: root.lastPage ? qsTr("Get Started") : qsTr("Continue")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.continueRequested()

                background: Rectangle {
                    radius: 24
                    color: Colors.accentColor
                    border.width: continueButton.visualFocus ? 2 : 0
                    border.color: Colors.primaryText
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: continueButton.down ? Qt.rgba(0, 0, 0, 0.18)
                                                   : continueButton.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                    }
                }
                contentItem: Text {
                    text: continueButton.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Typography.withWeight(Typography.title3, Font.DemiBold)
                    color: Colors.onAccent
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
