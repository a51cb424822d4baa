import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// What an event's actions bring up over the screen they start from: the question before a delete,
// the share tray, the edit sheet, and the toast of an action that failed. The detail screen and the
// cards' context menu share them, so an action asks and answers the same wherever it is chosen.
// Lay it over the whole screen: the toast takes its place from it.
Item {
    id: root

    required property EventDetailViewModel viewModel
    readonly property alias deleteDialog: deleteDialog
    readonly property alias shareTray: shareTray
    readonly property alias editSheet: editSheet
    readonly property bool presenting: deleteDialog.opened || shareTray.opened || editSheet.opened
    readonly property bool covered: deleteDialog.visible || shareTray.visible || editSheet.visible

    // "Delete Event": asks before the event goes.
    Dialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 380)
        modal: true
        title: qsTr("Delete Event")
        closePolicy: Popup.CloseOnEscape

        // The message sits in a column of the dialog's width: as the dialog's only child, a wrapped
        // text would feed its own width back into the dialog's size and loop.
        Column {
            width: deleteDialog.availableWidth
            Text {
                objectName: "deleteMessage"
                width: parent.width
                text: root.viewModel.deleteConfirmationMessage
                font: Typography.body
                color: Colors.secondaryText
                wrapMode: Text.Wrap
            }
        }

        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            Button {
                id: cancelDeleteButton
                objectName: "cancelDeleteButton"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                objectName: "confirmDeleteButton"
                text: qsTr("Delete")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.viewModel.confirmDelete()
            }
        }

        // The box orders its buttons by role, so the safe answer is found by name.
        onOpened: cancelDeleteButton.forceActiveFocus()
        onRejected: root.viewModel.cancelDelete()
        // Escape and a confirmed delete close it too; the flag follows.
        onClosed: root.viewModel.showingDeleteConfirmation = false
    }

    // The share screen in a floating tray.
    FloatingTray {
        id: shareTray
        objectName: "shareTray"
        presented: root.viewModel.showingShareSheet
        onDismissed: root.viewModel.showingShareSheet = false

        ShareSheetView {
            width: shareTray.width
            event: root.viewModel.event
            maxHeight: shareTray.maxHeight
            onCloseRequested: root.viewModel.showingShareSheet = false
        }
    }

    // The edit screen, as a sheet over the whole window.
    Popup {
        id: editSheet
        objectName: "editSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        // The form handles Escape itself: a field or a tray of its own goes first, a changed form asks.
        closePolicy: Popup.NoAutoClose
        background: null
        enter: Transition {
            NumberAnimation {
                property: "y"
                from: editSheet.height
                to: 0
                duration: 350
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation {
                property: "y"
                from: 0
                to: editSheet.height
                duration: 300
                easing.type: Easing.InCubic
            }
        }
        onClosed: root.viewModel.showingEditSheet = false

        Loader {
            anchors.fill: parent
            active: editSheet.visible
            sourceComponent: AddEventView {
                editingEventId: root.viewModel.eventId
                onCloseRequested: editSheet.close()
            }
        }
    }

    ToastNotificationModifier {
        anchors.fill: parent
        message: root.viewModel.errorMessage
        type: ToastState.Error
        isPresented: root.viewModel.errorPresented
        onDismissed: {
            HapticService.lightImpact()
            root.viewModel.errorPresented = false
        }
    }

    Connections {
        target: root.viewModel
        function onShowingDeleteConfirmationChanged() {
            if (root.viewModel.showingDeleteConfirmation)
                deleteDialog.open()
            else
                deleteDialog.close()
        }
        function onShowingEditSheetChanged() {
            if (root.viewModel.showingEditSheet)
                editSheet.open()
            else
                editSheet.close()
        }
    }
}
