import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// One event in full: the header, the details card, the live time display, and the actions (share,
// edit, archive or unarchive, delete). It looks the event up by id again whenever the loaded events
// change; when the event is gone it says so and offers the way back.
FocusScope {
    id: root

    property string eventId
    // The widest the content grows on a wide window, for a readable column.
    property real maximumColumnWidth: 640
    readonly property EventDetailViewModel viewModel: vm
    readonly property alias topBar: bar
    readonly property alias actionsMenu: menu
    readonly property Dialog deleteDialog: sheets.deleteDialog
    readonly property Popup shareTray: sheets.shareTray
    readonly property Popup editSheet: sheets.editSheet

    signal closeRequested()

    focus: true

    EventDetailViewModel {
        id: vm
        eventService: EventService
        notificationService: NotificationService
        timeSource: TimeSource
        hapticService: HapticService
        userPreferences: UserPreferences
        eventConflicts: EventConflicts
        eventId: root.eventId
        active: root.visible
        onCloseRequested: root.closeRequested()
    }

    readonly property color eventColor: Colors.eventColor(vm.event.color)
    readonly property bool showsEvent: vm.isFound || (vm.isClosing && vm.event.isValid)
    readonly property bool presenting: menu.opened || sheets.presenting
    // Under a sheet, tray, dialog or menu nothing of the screen takes input (pointer handlers are not
    // held back by a modal popup above them).
    readonly property bool covered: menu.visible || sheets.covered

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    // The event is gone (deleted elsewhere).
    Column {
        objectName: "notFound"
        anchors.centerIn: parent
        spacing: 16
        visible: !root.showsEvent

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Event not found")
            font: Typography.title2
            color: Colors.primaryText
        }
        Button {
            id: goBackButton
            objectName: "goBackButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Go Back")
            focus: !root.showsEvent
            highlighted: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: vm.close()
        }
    }

    Flickable {
        id: scroller
        enabled: !root.covered
        objectName: "detailScroller"
        anchors.fill: parent
        visible: root.showsEvent
        topMargin: bar.height
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: null
        Accessible.role: Accessible.Pane
        Accessible.name: vm.event.title

        Column {
            id: content
            x: (scroller.width - width) / 2
            width: Math.min(scroller.width, root.maximumColumnWidth)
            spacing: 16

            // Header: the emoji beside the title, the date and the count mode.
            RowLayout {
                objectName: "header"
                x: 16
                width: parent.width - 32
                spacing: 14

                Text {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 4
                    text: vm.event.emoji
                    font: Typography.emoji(28)
                    Accessible.ignored: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    FittedTitle {
                        objectName: "title"
                        Layout.fillWidth: true
                        title: vm.event.title
                        font: Typography.largeTitle
                        color: Colors.primaryText
                        Accessible.role: Accessible.Heading
                    }
                    Text {
                        objectName: "headerDate"
                        Layout.fillWidth: true
                        text: vm.dateText
                        font: Typography.title3
                        color: Colors.secondaryText
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        objectName: "countModeChip"
                        Layout.topMargin: 4
                        implicitWidth: chipRow.implicitWidth + 24
                        implicitHeight: chipRow.implicitHeight + 16
                        radius: 8
                        color: Colors.withAlpha(root.eventColor, 0.1)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: vm.countModeText

                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 6
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: vm.countModeSymbol
                                size: 17
                                color: root.eventColor
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: vm.countModeText
                                font: Typography.subheadline
                                color: Colors.primaryText
                            }
                        }
                    }
                }
            }

            // Values of this event that lost to another device's change, each offered back.
            Repeater {
                model: vm.conflictTexts
                delegate: Rectangle {
                    id: conflictNotice
                    required property string modelData
                    required property int index
                    objectName: "conflictNotice"
                    x: 16
                    width: content.width - 32
                    height: noticeContent.implicitHeight + 28
                    radius: 16
                    color: Colors.complementary
                    border.width: 1
                    border.color: Colors.withAlpha(Colors.warningText, 0.5)
                    Accessible.role: Accessible.Grouping
                    Accessible.name: qsTr("Changed on another device")

                    RowLayout {
                        id: noticeContent
                        x: 16
                        y: 14
                        width: parent.width - 32
                        spacing: 12
                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            name: "clock.arrow.circlepath"
                            size: 20
                            color: Colors.warningText
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Changed on another device")
                                font: Typography.withWeight(Typography.subheadline, Font.DemiBold)
                                color: Colors.primaryText
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                objectName: "conflictValue"
                                Layout.fillWidth: true
                                text: conflictNotice.modelData
                                font: Typography.footnote
                                color: Colors.secondaryText
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                            AbstractButton {
                                id: restoreButton
                                objectName: "restoreConflictButton"
                                Layout.topMargin: 6
                                Layout.maximumWidth: parent.width
                                implicitWidth: implicitContentWidth + 24
                                implicitHeight: implicitContentHeight + 12
                                text: qsTr("Restore My Version")
                                focusPolicy: Qt.StrongFocus
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Restore my version: %1").arg(conflictNotice.modelData)
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                onClicked: vm.restoreConflict(conflictNotice.index)
                                background: Rectangle {
                                    radius: height / 2
                                    color: Colors.withAlpha(Colors.accentColor, restoreButton.down ? 0.24 : 0.12)
                                    border.width: restoreButton.visualFocus ? 2 : 0
                                    border.color: Colors.focusRing
                                }
                                contentItem: Text {
                                    text: restoreButton.text
                                    font: Typography.withWeight(Typography.subheadline, Font.DemiBold)
                                    color: Colors.accentText
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }

            // The details card.
            Rectangle {
                objectName: "detailsCard"
                x: 16
                width: parent.width - 32
                height: details.implicitHeight + 40
                radius: 16
                color: Colors.complementary

                ColumnLayout {
                    id: details
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 16

                    Text {
                        text: qsTr("Event Details")
                        font: Typography.withWeight(Typography.title2, Font.DemiBold)
                        color: Colors.primaryText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    DetailRow {
                        objectName: "dateRow"
                        Layout.fillWidth: true
                        symbol: "calendar"
                        label: qsTr("Date")
                        value: vm.dateText
                        symbolColor: root.eventColor
                    }
                    DetailRow {
                        objectName: "timeRow"
                        Layout.fillWidth: true
                        symbol: "clock"
                        label: qsTr("Time")
                        value: vm.timeText
                        symbolColor: root.eventColor
                    }
                    DetailRow {
                        objectName: "statusRow"
                        Layout.fillWidth: true
                        symbol: "checkmark.seal"
                        label: qsTr("Status")
                        value: vm.statusText
                        symbolColor: root.eventColor
                    }
                    DetailRow {
                        objectName: "reminderRow"
                        Layout.fillWidth: true
                        symbol: vm.reminderSymbol
                        label: qsTr("Reminder")
                        value: vm.reminderText
                        symbolColor: root.eventColor
                    }
                    DetailRow {
                        objectName: "createdRow"
                        Layout.fillWidth: true
                        symbol: "clock.arrow.circlepath"
                        label: qsTr("Created")
                        value: vm.createdText
                        symbolColor: root.eventColor
                    }
                    RowLayout {
                        objectName: "tagsRow"
                        Layout.fillWidth: true
                        visible: vm.tagNames.length > 0
                        spacing: 10

                        Symbol {
                            Layout.preferredWidth: 20
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 4
                            name: "tag"
                            size: 18
                            color: root.eventColor
                        }
                        Text {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 3
                            text: qsTr("Tags")
                            font: Typography.body
                            color: Colors.secondaryText
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            layoutDirection: Qt.RightToLeft
                            Accessible.role: Accessible.List
                            Accessible.name: qsTr("Tags")

                            Repeater {
                                model: vm.tagNames
                                delegate: TagChipView {
                                    required property string modelData
                                    displayName: modelData
                                    isSelected: false
                                    eventColor: root.eventColor
                                    focusPolicy: Qt.NoFocus
                                    Accessible.role: Accessible.StaticText
                                }
                            }
                        }
                    }
                }
            }

            // The time card: the live time display in the user's card style.
            Rectangle {
                objectName: "timeCard"
                x: 16
                width: parent.width - 32
                height: timeColumn.implicitHeight + 40
                radius: 16
                color: vm.cardStyle === EventCardStyle.Gradient ? root.eventColor
                                                                   : Colors.withAlpha(root.eventColor, 0.1)

                ColumnLayout {
                    id: timeColumn
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 14

                    Text {
                        text: vm.countModeText
                        font: Typography.withWeight(Typography.title2, Font.DemiBold)
                        color: vm.cardStyle === EventCardStyle.Gradient ? "white" : Colors.primaryText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TimeDisplayView {
                        id: timeDisplay
                        objectName: "timeDisplay"
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        event: vm.event
                        cardStyle: vm.cardStyle
                        controller.active: root.visible && vm.isFound
                        startedNotice: Component {
                            EventStartedView {}
                        }
                        completedNotice: Component {
                            EventCompletionView {}
                        }
                        Accessible.role: Accessible.StaticText
                        Accessible.name: spokenText
                    }
                }
            }

            Item {
                width: parent.width
                height: 100
            }
        }
    }

    // The bar over the content: close on one side; share, edit and the menu on the other.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: bar.height
        color: Colors.dominant
        visible: root.showsEvent
    }

    TopBar {
        id: bar
        enabled: !root.covered
        objectName: "topBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, root.maximumColumnWidth)
        visible: root.showsEvent
        title: ""
        titleFont: Typography.title2
        barHeight: 60
        // The bar gives both sides the width of the wider one; the button keeps its own.
        leading: Component {
            Item {
                implicitWidth: closeButton.implicitWidth
                implicitHeight: closeButton.implicitHeight
                NavBarButton {
                    id: closeButton
                    objectName: "closeButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "xmark"
                    backgroundColor: Colors.red
                    text: qsTr("Close")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: vm.close()
                }
            }
        }
        trailing: Component {
            Row {
                spacing: 8

                NavBarButton {
                    objectName: "shareButton"
                    iconName: "square.and.arrow.up"
                    text: qsTr("Share")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: vm.share()
                }
                NavBarButton {
                    objectName: "editButton"
                    iconName: "pencil"
                    text: qsTr("Edit")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: vm.edit()
                }
                NavBarButton {
                    id: menuButton
                    objectName: "menuButton"
                    iconName: "circle.grid.2x1"
                    text: qsTr("More Actions")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: menu.popup(menuButton, menuButton.width - menu.width, menuButton.height + 6)
                }
            }
        }
    }

    Menu {
        id: menu
        objectName: "actionsMenu"
        width: 200

        SymbolMenuItem {
            objectName: "archiveItem"
            text: vm.archiveActionText
            symbol: vm.isArchived ? "arrow.uturn.backward" : "archivebox"
            onTriggered: vm.toggleArchived()
        }
        SymbolMenuItem {
            objectName: "deleteItem"
            text: qsTr("Delete")
            symbol: "trash"
            tint: Colors.errorText
            onTriggered: vm.requestDelete()
        }
    }

    // The question before a delete, the share tray, the edit sheet and the toast of a failed action.
    EventActionSheets {
        id: sheets
        anchors.fill: parent
        viewModel: vm
    }

    Shortcut {
        sequence: "Ctrl+E"
        enabled: vm.isFound && !vm.isClosing && !root.presenting
        onActivated: vm.edit()
    }
    Shortcut {
        sequences: [StandardKey.Delete]
        enabled: vm.isFound && !vm.isClosing && !root.presenting
        onActivated: vm.requestDelete()
    }
}
