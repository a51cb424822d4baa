import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// Every tag as a row over the whole window: tap to select, create a custom tag, delete custom tags.
// It edits the same selection as the view that opened it, handing each change out through
// `selectedTagIdsEdited`. Its close button, Escape (once any creation is given up) or a swipe down
// close it.
Popup {
    id: sheet

    // The flag the sheet is shown on; `dismissed` tells the owner to clear it.
    property bool presented: false
    property var selectedTagIds: []
    property color eventColor: Colors.accentColor
    property int maxTags: 2
    // The widest the rows grow on a wide window.
    property real maximumColumnWidth: 600

    signal selectedTagIdsEdited(var ids)

    readonly property TagManagementViewModel viewModel: vm
    readonly property alias rows: rowList
    readonly property alias deleteDialog: deleteDialog
    // How far the sheet is dragged down.
    property real dragOffset: 0

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    y: dragOffset
    modal: true
    focus: true
    padding: 0
    // Escape is handled below: first it gives up a creation.
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    background: Rectangle {
        color: Colors.dominant
    }

    TagManagementViewModel {
        id: vm
        selectedTagIds: sheet.selectedTagIds
        maxTags: sheet.maxTags
        hapticService: HapticService
        onSelectedTagIdsEdited: ids => sheet.selectedTagIdsEdited(ids)
        onDismissRequested: sheet.close()
    }

    onPresentedChanged: presented ? open() : close()
    Component.onCompleted: if (presented) open()
    onAboutToShow: vm.appear()
    onOpened: content.forceActiveFocus()
    onClosed: {
        dragOffset = 0
        vm.cancelCreating()
    }

    enter: Transition {
        NumberAnimation {
            property: "dragOffset"
            from: sheet.height
            to: 0
            duration: 350
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "dragOffset"
            to: sheet.height
            duration: 300
            easing.type: Easing.InCubic
        }
    }

    contentItem: FocusScope {
        id: content
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Manage Tags")

        Keys.onEscapePressed: event => {
            if (vm.isCreating)
                vm.cancelCreating()
            else
                sheet.close()
            event.accepted = true
        }

        Item {
            id: column
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, sheet.maximumColumnWidth)
        }

        TopBar {
            id: header
            objectName: "manageTagsBar"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: column.width
            title: qsTr("Manage Tags")
            titleFont: Typography.title2
            barHeight: 60
            leading: Component {
                NavBarButton {
                    objectName: "closeTagsButton"
                    iconName: "xmark"
                    text: qsTr("Close")
                    foregroundColor: "white"
                    backgroundColor: Colors.red
                    onClicked: vm.dismiss()
                }
            }

            // A swipe down on the header closes the sheet.
            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (sheet.dragOffset > Math.min(140, sheet.height / 4))
                        sheet.close()
                    else
                        settle.start()
                }
            }
        }

        NumberAnimation {
            id: settle
            target: sheet
            property: "dragOffset"
            to: 0
            duration: 250
            easing.type: Easing.OutBack
        }

        ListView {
            id: rowList
            objectName: "tagRows"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: column.left
            anchors.right: column.right
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 24
            spacing: 8
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            ScrollBar.vertical: null
            model: vm.choices
            keyNavigationEnabled: false
            Accessible.name: qsTr("Tags")

            header: Item {
                width: rowList.width - rowList.leftMargin - rowList.rightMargin
                height: actionArea.height + 18

                Item {
                    id: actionArea
                    width: parent.width
                    height: (vm.isCreating ? creationRow.implicitHeight : plusButton.implicitHeight) + 4

                    AbstractButton {
                        id: plusButton
                        objectName: "plusButton"
                        y: 2
                        visible: !vm.isCreating
                        enabled: !vm.atLimit
                        opacity: enabled ? 1 : 0.5
                        scale: enabled ? 1 : 0.9
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 6
                        bottomPadding: 6
                        text: qsTr("New Tag")
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        contentItem: Symbol {
                            name: "plus"
                            size: Typography.title3.pixelSize + 2
                            font.bold: true
                            color: sheet.eventColor
                        }
                        background: Rectangle {
                            radius: 16
                            color: sheet.faded(sheet.eventColor, plusButton.down ? 0.2 : 0.1)
                            border.width: plusButton.visualFocus ? 2 : 1
                            border.color: plusButton.visualFocus ? Colors.accentColor : sheet.faded(sheet.eventColor, 0.3)
                        }
                        Behavior on scale {
                            NumberAnimation {
                                duration: 200
                            }
                        }
                        onClicked: vm.beginCreating()
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Row {
                        id: creationRow
                        objectName: "creationRow"
                        y: 2
                        width: parent.width
                        spacing: 12
                        visible: vm.isCreating
                        onVisibleChanged: {
                            if (visible) {
                                slideIn.restart()
                                newTagField.forceActiveFocus()
                            } else if (newTagField.activeFocus) {
                                plusButton.forceActiveFocus()
                            }
                        }

                        ParallelAnimation {
                            id: slideIn
                            NumberAnimation {
                                target: creationRow
                                property: "y"
                                from: -creationRow.height
                                to: 2
                                duration: 200
                                easing.type: Easing.InOutQuad
                            }
                            NumberAnimation {
                                target: creationRow
                                property: "opacity"
                                from: 0
                                to: 1
                                duration: 200
                            }
                        }

                        TagCreationField {
                            id: newTagField
                            objectName: "newTagField"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - confirmButton.width - cancelButton.width - 2 * parent.spacing
                            padding: 8
                            placeholderText: qsTr("New tag name")
                            font: Typography.body
                            eventColor: sheet.eventColor
                            text: vm.newTagName
                            onTextEdited: vm.newTagName = text
                            onAccepted: vm.submitNewTag()
                            onCancelRequested: vm.cancelCreating()
                        }

                        RoundButton {
                            id: confirmButton
                            objectName: "confirmTagButton"
                            text: qsTr("Create Tag")
                            iconName: "checkmark"
                            fill: Qt.rgba(Colors.accentColor.r, Colors.accentColor.g, Colors.accentColor.b,
                                          vm.canConfirm ? 0.8 : 0.4)
                            enabled: vm.canConfirm
                            onClicked: vm.submitNewTag()
                        }

                        RoundButton {
                            id: cancelButton
                            objectName: "cancelTagButton"
                            text: qsTr("Cancel")
                            iconName: "xmark"
                            fill: Qt.rgba(Colors.red.r, Colors.red.g, Colors.red.b, 0.8)
                            onClicked: vm.cancelCreating()
                        }
                    }
                }
            }

            delegate: TagRow {
                id: tagRow
                required tagId
                required displayName
                required isSystemTag
                required isSelected

                objectName: "row_" + displayName
                width: rowList.width - rowList.leftMargin - rowList.rightMargin
                eventColor: sheet.eventColor
                onToggleRequested: vm.tapRow(tagId)
                onDeleteRequested: vm.requestDelete(tagId)
            }

            add: Transition {
                ParallelAnimation {
                    NumberAnimation {
                        property: "x"
                        from: rowList.width
                        duration: 350
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 300
                    }
                }
            }
            remove: Transition {
                ParallelAnimation {
                    NumberAnimation {
                        property: "x"
                        to: -rowList.width
                        duration: 350
                        easing.type: Easing.InCubic
                    }
                    NumberAnimation {
                        property: "opacity"
                        to: 0
                        duration: 300
                    }
                }
            }
            displaced: Transition {
                NumberAnimation {
                    properties: "x,y"
                    duration: 300
                    easing.type: Easing.OutCubic
                }
            }
        }

        ToastNotificationModifier {
            anchors.fill: parent
            message: vm.toastMessage
            type: vm.toastType
            isPresented: vm.showingToast
            onDismissed: {
                HapticService.lightImpact()
                vm.showingToast = false
            }
        }
    }

    DeleteTagDialog {
        id: deleteDialog
        objectName: "deleteTagDialog"
        message: vm.deleteConfirmationMessage
        onDeleteConfirmed: vm.confirmDelete()
        onCancelled: vm.cancelDelete()
    }

    Connections {
        target: vm
        function onDeleteConfirmationChanged() {
            if (vm.showingDeleteConfirmation)
                deleteDialog.open()
            else
                deleteDialog.close()
        }
    }

    // The creation row's round buttons: a symbol in white on a coloured circle.
    component RoundButton: AbstractButton {
        id: round
        property string iconName
        property color fill
        implicitWidth: 24 + 8
        implicitHeight: 24 + 8
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        ToolTip.text: round.Accessible.name
        ToolTip.visible: ToolTips.shows(round) && ToolTip.text.length > 0
        ToolTip.delay: ToolTips.delay
        contentItem: Symbol {
            name: round.iconName
            size: Typography.title3.pixelSize
            font.bold: true
            color: "white"
        }
        background: Rectangle {
            radius: width / 2
            color: round.fill
            border.width: round.visualFocus ? 2 : 0
            border.color: Colors.primaryText
            Behavior on color {
                ColorAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
