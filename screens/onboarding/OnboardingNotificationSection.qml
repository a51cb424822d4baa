import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look

// The reminder page's notification section, by the permission flags: a button to enable them, the
// confirmation that they are on, or, after a refusal, the way to the settings.
Column {
    id: root

    readonly property NotificationPermissionService permission: NotificationService.permissionService

    signal enableRequested()
    signal settingsRequested()

    spacing: 16

    Text {
        x: 32
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Never miss an important moment")
        font: Typography.subheadline
        color: Colors.secondaryText
    }

    CapsuleButton {
        objectName: "enableNotificationsButton"
        visible: !root.permission.isPermissionRequested
        anchors.horizontalCenter: parent.horizontalCenter
        symbol: "bell.fill"
        text: qsTr("Enable Notifications")
        fill: Colors.accentColor
        textColor: Colors.onAccent
        horizontalPadding: 24
        verticalPadding: 12
        onClicked: root.enableRequested()
    }

    Row {
        objectName: "notificationsEnabledRow"
        visible: root.permission.isPermissionRequested && root.permission.isPermissionGranted
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 8
        bottomPadding: 8
        spacing: 8
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: Typography.title3.pixelSize + 2
            color: Colors.successText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Notifications enabled")
            font: Typography.withWeight(Typography.subheadline, Font.Medium)
            color: Colors.successText
        }
    }

    Column {
        objectName: "notificationsDisabledBlock"
        visible: root.permission.isPermissionRequested && !root.permission.isPermissionGranted
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "bell.slash.fill"
                size: Typography.title3.pixelSize + 2
                color: Colors.warningText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Notifications disabled")
                font: Typography.withWeight(Typography.subheadline, Font.Medium)
                color: Colors.warningText
            }
        }
        CapsuleButton {
            objectName: "openSettingsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Open Settings")
            fill: Colors.withAlpha(Colors.accentColor, 0.1)
            textColor: Colors.accentColor
            horizontalPadding: 16
            verticalPadding: 8
            onClicked: root.settingsRequested()
        }
    }

    component CapsuleButton: AbstractButton {
        id: button

        property string symbol
        property color fill
        property color textColor

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        background: Rectangle {
            radius: height / 2
            color: button.fill
            border.width: button.visualFocus ? 2 : 0
            border.color: Colors.primaryText
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: button.down ? Qt.rgba(0, 0, 0, 0.15) : button.hovered ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
            }
        }
        contentItem: Row {
            spacing: 8
            Symbol {
                visible: button.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol.length > 0 ? button.symbol : "bell.fill"
                size: Typography.subheadline.pixelSize + 3
                color: button.textColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: Typography.withWeight(Typography.subheadline, Font.Medium)
                color: button.textColor
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
