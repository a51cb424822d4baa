import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// Where a rendered picture goes on the desktop: saved to a file the user picks, copied to the
// clipboard, or opened in the desktop's image viewer. Shown in a tray over the share screen while
// the view model's `showingShareSheet` is set; closing it returns to the share screen.
FloatingTray {
    id: panel

    property ShareSheetViewModel viewModel
    readonly property alias saveDialog: saveDialog
    readonly property alias overwriteDialog: overwriteDialog

    objectName: "sharePanel"
    presented: viewModel ? viewModel.showingShareSheet : false
    onDismissed: viewModel.showingShareSheet = false

    ColumnLayout {
        width: panel.width
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            // The close button leads, as on every other sheet of the app.
            Layout.leftMargin: 16
            Layout.rightMargin: 20
            Layout.topMargin: 16
            spacing: 12
            NavBarButton {
                objectName: "panelCloseButton"
                iconName: "xmark"
                backgroundColor: Colors.red
                text: qsTr("Close")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    panel.viewModel.lightImpact()
                    panel.viewModel.showingShareSheet = false
                }
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Share Picture")
                font: Typography.withWeight(Typography.title3, Font.DemiBold)
                color: Colors.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Image {
            objectName: "thumbnail"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(panel.width - 80, 220)
            Layout.preferredHeight: status === Image.Ready && sourceSize.width > 0
                                    ? Layout.preferredWidth * sourceSize.height / sourceSize.width : 0
            visible: status === Image.Ready
            source: panel.viewModel ? panel.viewModel.imageUrl : ""
            cache: false
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("The picture to share")
        }

        Text {
            objectName: "pixelSize"
            Layout.alignment: Qt.AlignHCenter
            visible: panel.viewModel && panel.viewModel.hasImage
            text: panel.viewModel ? qsTr("%1 × %2 pixels").arg(panel.viewModel.imagePixelSize.width)
                                                       .arg(panel.viewModel.imagePixelSize.height) : ""
            font: Typography.footnote
            color: Colors.secondaryText
        }

        PanelButton {
            objectName: "saveImageButton"
            symbol: "square.and.arrow.down"
            text: qsTr("Save Image…")
            onClicked: saveDialog.open()
        }
        PanelButton {
            objectName: "copyImageButton"
            symbol: "doc.on.doc"
            text: qsTr("Copy Image")
            onClicked: panel.viewModel.copyImage()
        }
        PanelButton {
            objectName: "openImageButton"
            symbol: "photo"
            text: qsTr("Open in Image Viewer")
            onClicked: panel.viewModel.openImage()
        }

        Text {
            objectName: "statusMessage"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            horizontalAlignment: Text.AlignHCenter
            text: panel.viewModel ? panel.viewModel.statusMessage : ""
            font: Typography.subheadline
            color: Colors.secondaryText
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    component PanelButton: AbstractButton {
        id: button
        property string symbol
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        padding: 14
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: 12
            color: button.down ? Qt.darker(Colors.complementary, 1.08) : Colors.complementary
            border.width: button.visualFocus ? 2 : 0
            border.color: Colors.focusRing
        }
        contentItem: RowLayout {
            spacing: 12
            Symbol {
                name: button.symbol
                size: 22
                color: Colors.accentColor
            }
            Text {
                Layout.fillWidth: true
                text: button.text
                font: Typography.withWeight(Typography.body, Font.Medium)
                color: Colors.primaryText
            }
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    // Our own question stands for the dialog's: it is asked whatever dialog the desktop provides.
    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTr("Save Image")
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        nameFilters: [qsTr("PNG images (*.png)")]
        defaultSuffix: "png"
        options: FileDialog.DontConfirmOverwrite
        currentFolder: panel.viewModel ? panel.viewModel.defaultSaveFolder : ""
        selectedFile: panel.viewModel ? panel.viewModel.suggestedFileUrl : ""
        onAccepted: panel.viewModel.saveImage(selectedFile)
    }

    Dialog {
        id: overwriteDialog
        objectName: "overwriteDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 380)
        modal: true
        visible: panel.viewModel ? panel.viewModel.showingOverwriteConfirmation : false
        title: panel.viewModel ? qsTr("Replace “%1”?").arg(panel.viewModel.overwriteFileName) : ""
        closePolicy: Popup.CloseOnEscape

        // The message sits in a column of the dialog's width: as the dialog's only child, a wrapped
        // text would feed its own width back into the dialog's size and loop.
        Column {
            width: overwriteDialog.availableWidth
            Text {
                width: parent.width
                text: qsTr("A file with this name already exists. Replacing it overwrites its contents.")
                font: Typography.body
                color: Colors.secondaryText
                wrapMode: Text.Wrap
            }
        }
        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            Button {
                objectName: "cancelReplaceButton"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
            }
            Button {
                objectName: "replaceButton"
                text: qsTr("Replace")
                flat: true
                Tint.color: Colors.errorText
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                Accessible.name: text
            }
        }
        onAccepted: panel.viewModel.confirmOverwrite()
        onRejected: panel.viewModel.cancelOverwrite()
    }
}
