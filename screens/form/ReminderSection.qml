import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// "Reminder" with the current choice; opens into the list of choices. "When Finished" always comes.
Column {
    id: root

    required property AddEventViewModel viewModel
    readonly property color eventColor: Colors.eventColor(viewModel.color)

    spacing: 8

    AbstractButton {
        id: header
        objectName: "reminderHeader"
        width: root.width
        implicitHeight: headerColumn.implicitHeight + 2 * 12
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Reminder") + ", " + root.viewModel.reminderSummary
        onClicked: root.viewModel.toggleReminderExpanded()
        Keys.onReturnPressed: clicked()

        background: Panel {
            border.width: header.visualFocus ? 2 : 0
        }

        contentItem: Item {
            Column {
                id: headerColumn
                x: 16
                y: 12
                spacing: 2
                Text {
                    text: qsTr("Reminder")
                    font: Typography.withWeight(Typography.headline, Font.Medium)
                    color: Colors.primaryText
                }
                Text {
                    objectName: "reminderSummary"
                    text: root.viewModel.reminderSummary
                    font: Typography.subheadline
                    color: Colors.secondaryText
                }
            }
            Symbol {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: root.viewModel.isReminderExpanded ? "chevron.up" : "chevron.down"
                size: 18
                color: Colors.secondaryText
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Item {
        id: listSlot
        width: root.width
        height: root.viewModel.isReminderExpanded ? list.implicitHeight : 0
        visible: height > 0
        Behavior on height {
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }

        Panel {
            id: list
            objectName: "reminderList"
            width: parent.width
            implicitHeight: rows.implicitHeight
            opacity: root.viewModel.isReminderExpanded ? 1 : 0
            scale: root.viewModel.isReminderExpanded ? 1 : 0.95
            Behavior on opacity {
                NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
            }
            Behavior on scale {
                NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
            }

            Column {
                id: rows
                width: parent.width

                ReminderRow {
                    objectName: "reminderWhenFinished"
                    text: OptionNames.reminderOption(ReminderOption.WhenFinished)
                    chosen: true
                    muted: true
                    isFirst: true
                }
                Divider {}
                ReminderRow {
                    objectName: "reminderOneDay"
                    text: OptionNames.reminderOption(ReminderOption.OneDay)
                    chosen: root.viewModel.reminderOption === ReminderOption.OneDay
                    onClicked: root.viewModel.selectReminder(ReminderOption.OneDay)
                }
                Divider {}
                ReminderRow {
                    objectName: "reminderOneWeek"
                    text: OptionNames.reminderOption(ReminderOption.OneWeek)
                    chosen: root.viewModel.reminderOption === ReminderOption.OneWeek
                    isLast: true
                    onClicked: root.viewModel.selectReminder(ReminderOption.OneWeek)
                }
            }
        }
    }

    component Panel: Item {
        property alias border: plate.border
        Rectangle {
            id: shadowSource
            anchors.fill: parent
            radius: 12
            color: Colors.complementary
            visible: false
        }
        DropShadow {
            anchors.fill: shadowSource
            source: shadowSource
            color: Qt.rgba(0, 0, 0, 0.05)
            radius: 2
            verticalOffset: 1
            transparentBorder: true
        }
        Rectangle {
            id: plate
            anchors.fill: parent
            radius: 12
            color: Colors.complementary
            border.width: 0
            border.color: root.eventColor
        }
    }

    component Divider: Rectangle {
        x: 16
        width: root.width - 16
        height: 1
        color: Colors.withAlpha(Colors.secondaryText, 0.2)
    }

    component ReminderRow: AbstractButton {
        id: row
        property bool chosen: false
        // The row that is always on: drawn quieter, and no choice of its own.
        property bool muted: false
        property bool isFirst: false
        property bool isLast: false

        width: root.width
        implicitHeight: label.implicitHeight + 2 * 12
        focusPolicy: muted ? Qt.NoFocus : Qt.StrongFocus
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: chosen
        Keys.onReturnPressed: clicked()

        background: Item {
            clip: true
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: row.isFirst ? 0 : -12
                anchors.bottomMargin: row.isLast ? 0 : -12
                radius: 12
                visible: row.chosen
                color: Colors.withAlpha(root.eventColor, 0.1)
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: row.visualFocus ? 2 : 0
                border.color: root.eventColor
            }
        }

        contentItem: Item {
            Text {
                id: label
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                font: Typography.body
                color: row.muted ? Colors.secondaryText : Colors.primaryText
            }
            Symbol {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: row.chosen
                name: "checkmark"
                size: Typography.subheadline.pixelSize + 2
                font.bold: true
                color: row.muted ? Colors.secondaryText : root.eventColor
            }
        }

        HoverHandler {
            enabled: !row.muted
            cursorShape: Qt.PointingHandCursor
        }
    }
}
