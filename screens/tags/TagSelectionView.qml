import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// The tag section of the add and edit screen: "Tags" with "View All", the chips of the shown tags and
// an inline field for a new tag. It never changes the caller's list: each change comes out of
// `selectedTagIdsEdited` for the caller to take, and each message out of `errorRaised`.
FocusScope {
    id: root

    // Ids of the tags the event carries.
    property var selectedTagIds: []
    property color eventColor: Colors.accentColor
    property int maxTags: 2

    signal selectedTagIdsEdited(var ids)
    // `toastType` is a ToastState.ToastType.
    signal errorRaised(string message, int toastType)

    readonly property TagSelectionViewModel viewModel: vm
    readonly property alias sheet: sheet

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    // The event colour as text: on the screen ("View All") and on the faint fill of "Add Tag".
    readonly property color textColor: Colors.readableOn(eventColor, Colors.dominant)
    readonly property color addTextColor: Colors.readableOn(eventColor, Colors.over(eventColor, 0.1, Colors.dominant))

    TagSelectionViewModel {
        id: vm
        selectedTagIds: root.selectedTagIds
        maxTags: root.maxTags
        hapticService: HapticService
        onSelectedTagIdsEdited: ids => root.selectedTagIdsEdited(ids)
        onErrorRaised: (message, toastType) => root.errorRaised(message, toastType)
        onIsCreatingChanged: {
            if (isCreating)
                focusDelay.restart()
            else if (creationField.activeFocus)
                addButton.forceActiveFocus()
        }
    }

    Component.onCompleted: vm.appear()

    // The field takes the keyboard once it has begun to grow in.
    Timer {
        id: focusDelay
        interval: 100
        onTriggered: if (vm.isCreating) creationField.forceActiveFocus()
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, viewAll.implicitHeight)

            Text {
                id: title
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Tags")
                font: Typography.withWeight(Typography.headline, Font.Medium)
                color: Colors.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            AbstractButton {
                id: viewAll
                objectName: "viewAllButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("View All")
                focusPolicy: Qt.StrongFocus
                padding: 4
                Accessible.role: Accessible.Button
                Accessible.name: text
                contentItem: Text {
                    text: viewAll.text
                    font: Typography.withWeight(Typography.caption, Font.Medium)
                    color: root.textColor
                    opacity: viewAll.down ? 0.6 : 1
                }
                background: Rectangle {
                    radius: 6
                    color: "transparent"
                    border.width: viewAll.visualFocus ? 2 : 0
                    border.color: Colors.accentColor
                }
                onClicked: vm.openManagement()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        TagLayout {
            id: chips
            objectName: "tagChips"
            width: parent.width
            spacing: 8

            Repeater {
                model: vm.choices

                delegate: TagChipView {
                    required property string tagId
                    required displayName
                    required isSelected

                    objectName: "chip_" + displayName
                    eventColor: root.eventColor
                    onTap: vm.toggleTag(tagId)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }

            AbstractButton {
                id: addButton
                objectName: "addTagButton"
                visible: !vm.isCreating
                enabled: !vm.atLimit
                opacity: enabled ? 1 : 0.5
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                text: qsTr("Add Tag")
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text

                contentItem: Row {
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: Typography.caption2.pixelSize + 2
                        font.bold: true
                        color: root.addTextColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: addButton.text
                        font: Typography.withWeight(Typography.caption, Font.Medium)
                        color: root.addTextColor
                    }
                }
                background: Rectangle {
                    radius: 16
                    color: root.faded(root.eventColor, addButton.down ? 0.2 : 0.1)
                    border.width: 1
                    border.color: root.faded(root.eventColor, 0.3)

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: parent.radius + 3
                        color: "transparent"
                        border.width: 2
                        border.color: Colors.focusRing
                        visible: addButton.visualFocus
                    }
                }
                onClicked: vm.beginCreating()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            TagCreationField {
                id: creationField
                objectName: "tagNameField"
                visible: vm.isCreating
                implicitWidth: 150
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                placeholderText: qsTr("Tag name")
                font: Typography.caption
                eventColor: root.eventColor
                text: vm.newTagName
                onTextEdited: vm.newTagName = text
                onAccepted: vm.submitNewTag()
                onCancelRequested: vm.cancelCreating()
                // Grows in from nothing while fading in.
                transformOrigin: Item.Left
                onVisibleChanged: if (visible) growIn.restart()

                ParallelAnimation {
                    id: growIn
                    NumberAnimation {
                        target: creationField
                        property: "scale"
                        from: 0
                        to: 1
                        duration: 350
                        easing.type: Easing.OutBack
                    }
                    NumberAnimation {
                        target: creationField
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 250
                    }
                }
            }
        }
    }

    TagManagementSheet {
        id: sheet
        objectName: "tagManagementSheet"
        presented: vm.showingTagManagement
        selectedTagIds: root.selectedTagIds
        eventColor: root.eventColor
        maxTags: root.maxTags
        onSelectedTagIdsEdited: ids => root.selectedTagIdsEdited(ids)
        onClosed: {
            vm.showingTagManagement = false
            // Back to what the user came from.
            viewAll.forceActiveFocus()
        }
    }
}
