import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// The settings' sync section: adding the calendar account, choosing its calendar, and the account's
// state with what can be done about it. Everything it shows and decides is its view model's; the
// section lays it out and forwards taps and keys.
SettingsSection {
    id: root

    property SyncSettingsViewModel viewModel: SyncSettingsViewModel
    readonly property int page: viewModel.page

    title: qsTr("Sync")

    Component.onCompleted: viewModel.active = true
    Component.onDestruction: viewModel.active = false

    component ActionButton: AbstractButton {
        id: action
        property bool prominent: false
        property bool destructive: false
        implicitWidth: implicitContentWidth + 28
        implicitHeight: Math.max(36, implicitContentHeight + 14)
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: height / 2
            color: action.prominent ? Colors.accentColor : Colors.withAlpha(action.destructive ? Colors.errorText : Colors.accentColor, 0.12)
            opacity: action.enabled ? 1 : 0.5
            border.width: action.visualFocus ? 2 : 0
            border.color: Colors.focusRing
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: action.down ? Qt.rgba(0, 0, 0, 0.18) : action.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            }
        }
        contentItem: Text {
            text: action.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Typography.withWeight(Typography.subheadline, Font.DemiBold)
            color: action.prominent ? Colors.onAccent : action.destructive ? Colors.errorText : Colors.accentText
            wrapMode: Text.WordWrap
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    component FormField: TextField {
        id: field
        Layout.fillWidth: true
        leftPadding: 12
        rightPadding: 12
        color: Colors.primaryText
        placeholderTextColor: Colors.secondaryText
        selectionColor: Colors.withAlpha(Colors.accentColor, 0.3)
        selectedTextColor: Colors.primaryText
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        enabled: !root.viewModel.connecting
        Accessible.name: placeholderText
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: Colors.dominant
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Colors.accentColor : Colors.withAlpha(Colors.secondaryText, 0.4)
        }
        Keys.onReturnPressed: root.viewModel.submit()
        Keys.onEnterPressed: root.viewModel.submit()
    }

    component Line: Text {
        Layout.fillWidth: true
        font: Typography.footnote
        color: Colors.secondaryText
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        width: parent.width
        implicitHeight: content.implicitHeight + 28

        ColumnLayout {
            id: content
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 12

            // No account.
            ColumnLayout {
                objectName: "notSetUp"
                visible: root.page === SyncSettingsViewModel.NotSetUp
                Layout.fillWidth: true
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Keep the same countdowns on all your devices through your calendar account (CalDAV).")
                    font: Typography.body
                    color: Colors.primaryText
                    wrapMode: Text.WordWrap
                }
                ActionButton {
                    objectName: "addAccountButton"
                    prominent: true
                    text: qsTr("Add Account")
                    onClicked: {
                        root.viewModel.addAccount()
                        serverField.forceActiveFocus()
                    }
                }
            }

            // The account form. Escape leaves it, Enter in any field connects.
            ColumnLayout {
                id: form
                objectName: "accountForm"
                visible: root.page === SyncSettingsViewModel.Form
                Layout.fillWidth: true
                spacing: 8
                Keys.onEscapePressed: event => {
                    root.viewModel.cancelForm()
                    event.accepted = true
                }

                Line {
                    text: qsTr("Server address")
                    color: Colors.primaryText
                    Accessible.ignored: true
                }
                FormField {
                    id: serverField
                    objectName: "serverField"
                    placeholderText: "https://dav.example.org"
                    Accessible.name: qsTr("Server address")
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    text: root.viewModel.serverAddress
                    onTextEdited: root.viewModel.serverAddress = text
                }
                Line {
                    text: qsTr("User name")
                    color: Colors.primaryText
                    Accessible.ignored: true
                }
                FormField {
                    objectName: "userField"
                    placeholderText: qsTr("User name")
                    text: root.viewModel.userName
                    onTextEdited: root.viewModel.userName = text
                }
                Line {
                    text: qsTr("App password")
                    color: Colors.primaryText
                    Accessible.ignored: true
                }
                FormField {
                    objectName: "passwordField"
                    placeholderText: qsTr("App password")
                    echoMode: TextInput.Password
                    text: root.viewModel.password
                    onTextEdited: root.viewModel.password = text
                }
                Line {
                    text: qsTr("Create an app password for Dayspark in your account's security settings; it is kept in your keyring.")
                }
                Text {
                    objectName: "formError"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.viewModel.formError
                    font: Typography.footnote
                    color: Colors.errorText
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    BusyIndicator {
                        objectName: "connectingIndicator"
                        visible: root.viewModel.connecting
                        running: visible
                        implicitWidth: 32
                        implicitHeight: 32
                        Accessible.name: qsTr("Connecting…")
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    ActionButton {
                        objectName: "cancelFormButton"
                        text: qsTr("Cancel")
                        enabled: !root.viewModel.connecting
                        onClicked: root.viewModel.cancelForm()
                    }
                    ActionButton {
                        objectName: "connectButton"
                        prominent: true
                        text: qsTr("Connect")
                        enabled: !root.viewModel.connecting
                        onClicked: root.viewModel.submit()
                    }
                }
            }

            // Several calendars could be ours.
            ColumnLayout {
                objectName: "calendarChoice"
                visible: root.page === SyncSettingsViewModel.ChoosingCalendar
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Several calendars could hold your countdowns. Which one should be used?")
                    font: Typography.body
                    color: Colors.primaryText
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: root.viewModel.calendarChoices
                    delegate: ActionButton {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        text: modelData
                        onClicked: root.viewModel.chooseCalendar(index)
                    }
                }
            }

            // Set up: who, where, and how it is going.
            ColumnLayout {
                objectName: "account"
                visible: root.page === SyncSettingsViewModel.Account
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Symbol {
                        name: "calendar"
                        size: 22
                        color: Colors.accentText
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "accountText"
                            Layout.fillWidth: true
                            text: root.viewModel.accountText
                            font: Typography.body
                            color: Colors.primaryText
                            elide: Text.ElideMiddle
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Line {
                            objectName: "calendarText"
                            visible: root.viewModel.calendarName.length > 0
                            text: qsTr("Calendar: %1").arg(root.viewModel.calendarName)
                        }
                    }
                }

                // Laid out by hand: a wrapping text beside a symbol misleads a row layout's height.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(stateText.implicitHeight, 20)
                    BusyIndicator {
                        visible: root.viewModel.tone === SyncSettingsViewModel.Busy
                        running: visible
                        width: 20
                        height: 20
                        padding: 0
                    }
                    Symbol {
                        visible: root.viewModel.tone !== SyncSettingsViewModel.Busy
                        width: 20
                        height: 20
                        name: root.viewModel.tone === SyncSettingsViewModel.Normal ? "checkmark.circle.fill"
                                                                                    : "exclamationmark.triangle.fill"
                        size: 18
                        color: stateText.color
                    }
                    Text {
                        id: stateText
                        objectName: "statusText"
                        x: 28
                        width: parent.width - 28
                        text: root.viewModel.statusText
                        font: Typography.subheadline
                        color: root.viewModel.tone === SyncSettingsViewModel.Problem ? Colors.errorText
                             : root.viewModel.tone === SyncSettingsViewModel.Attention ? Colors.warningText
                             : root.viewModel.tone === SyncSettingsViewModel.Normal ? Colors.successText
                             : Colors.primaryText
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                ProgressBar {
                    objectName: "syncProgress"
                    Layout.fillWidth: true
                    visible: root.viewModel.progress >= 0
                    value: Math.max(0, root.viewModel.progress)
                    Accessible.name: root.viewModel.statusText
                }

                // The keyring has no password, or the server refused it.
                RowLayout {
                    objectName: "passwordRow"
                    visible: root.viewModel.needsPassword
                    Layout.fillWidth: true
                    spacing: 8
                    FormField {
                        id: newPassword
                        objectName: "newPasswordField"
                        enabled: true
                        placeholderText: qsTr("App password")
                        echoMode: TextInput.Password
                        text: root.viewModel.newPassword
                        onTextEdited: root.viewModel.newPassword = text
                        Keys.onReturnPressed: root.viewModel.submitPassword()
                        Keys.onEnterPressed: root.viewModel.submitPassword()
                    }
                    ActionButton {
                        objectName: "usePasswordButton"
                        prominent: true
                        text: qsTr("Use Password")
                        enabled: root.viewModel.newPassword.length > 0
                        onClicked: root.viewModel.submitPassword()
                    }
                }

                // The server suddenly holds none of the synced countdowns.
                ColumnLayout {
                    objectName: "serverEmptied"
                    visible: root.viewModel.serverEmptied
                    Layout.fillWidth: true
                    spacing: 8
                    Line {
                        color: Colors.primaryText
                        text: qsTr("It may have been reset or replaced. Upload this device's countdowns to it again, or stop syncing and keep them here only.")
                    }
                    // Side by side when both fit, else one above the other.
                    GridLayout {
                        Layout.fillWidth: true
                        columns: uploadAgain.implicitWidth + stopAfterEmptied.implicitWidth + 8 <= content.width ? 2 : 1
                        columnSpacing: 8
                        rowSpacing: 8
                        ActionButton {
                            id: uploadAgain
                            objectName: "uploadAgainButton"
                            prominent: true
                            text: qsTr("Upload Countdowns Again")
                            onClicked: root.viewModel.uploadAllAgain()
                        }
                        ActionButton {
                            id: stopAfterEmptied
                            objectName: "stopAfterEmptiedButton"
                            destructive: true
                            text: qsTr("Stop Syncing")
                            onClicked: root.viewModel.requestStop()
                        }
                    }
                }

                RowLayout {
                    objectName: "dropsProperties"
                    visible: root.viewModel.serverDropsProperties
                    Layout.fillWidth: true
                    spacing: 8
                    Symbol {
                        Layout.alignment: Qt.AlignTop
                        name: "info.circle"
                        size: 16
                        color: Colors.secondaryText
                    }
                    Line {
                        text: qsTr("This server keeps only titles and dates: colors, units and reminders stay on this device.")
                    }
                }

                // Stopping asks first, in place.
                ColumnLayout {
                    objectName: "stopConfirmation"
                    visible: root.viewModel.confirmingStop
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Stop syncing with this account? Your countdowns stay on this device.")
                        font: Typography.subheadline
                        color: Colors.primaryText
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: cancelStop.implicitWidth + confirmStop.implicitWidth + 8 <= content.width ? 2 : 1
                        columnSpacing: 8
                        rowSpacing: 8
                        ActionButton {
                            id: cancelStop
                            objectName: "cancelStopButton"
                            text: qsTr("Cancel")
                            onClicked: root.viewModel.cancelStop()
                        }
                        ActionButton {
                            id: confirmStop
                            objectName: "confirmStopButton"
                            prominent: true
                            text: qsTr("Stop Syncing")
                            onClicked: root.viewModel.confirmStop()
                        }
                    }
                }

                GridLayout {
                    visible: !root.viewModel.confirmingStop && !root.viewModel.serverEmptied
                    Layout.fillWidth: true
                    columns: syncNowButton.implicitWidth + stopButton.implicitWidth + 8 <= content.width ? 2 : 1
                    columnSpacing: 8
                    rowSpacing: 8
                    ActionButton {
                        id: syncNowButton
                        objectName: "syncNowButton"
                        prominent: true
                        text: qsTr("Sync Now")
                        enabled: root.viewModel.canSyncNow
                        onClicked: root.viewModel.syncNow()
                    }
                    ActionButton {
                        id: stopButton
                        objectName: "stopSyncingButton"
                        destructive: true
                        text: qsTr("Stop Syncing")
                        onClicked: root.viewModel.requestStop()
                    }
                }
            }

            Line {
                objectName: "appOnlyNote"
                text: qsTr("Only this app syncs: while it is closed, nothing syncs.")
            }
        }
    }
}
