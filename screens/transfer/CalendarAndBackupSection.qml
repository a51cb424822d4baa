import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Dayspark.Look
import Dayspark.Screens

// The settings' section for calendar files and backups: four rows, and under them the state of the
// running operation (progress, the import preview, the summary). Self-contained: it needs nothing
// but its view model.
Item {
    id: root

    property CalendarAndBackupViewModel viewModel: CalendarAndBackupViewModel
    readonly property int phase: viewModel.phase

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    component SectionRow: ItemDelegate {
        id: row
        required property string symbol
        required property string title
        required property string subtitle
        Layout.fillWidth: true
        enabled: !root.viewModel.busy
        padding: 12
        Accessible.name: title
        Accessible.description: subtitle
        background: Rectangle {
            color: row.down ? Colors.withAlpha(Colors.accentColor, 0.12) : "transparent"
        }
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: Colors.withAlpha(Colors.accentColor, 0.15)
                Symbol {
                    anchors.centerIn: parent
                    name: row.symbol
                    size: 18
                    color: Colors.accentColor
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: row.title
                    font: Typography.body
                    color: Colors.primaryText
                    wrapMode: Text.WordWrap
                }
                Text {
                    Layout.fillWidth: true
                    text: row.subtitle
                    font: Typography.footnote
                    color: Colors.secondaryText
                    wrapMode: Text.WordWrap
                }
            }
            Symbol {
                name: "chevron.right"
                size: 16
                color: Colors.secondaryText
            }
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 56
        implicitHeight: 1
        color: Colors.withAlpha(Colors.secondaryText, 0.2)
    }

    component PillButton: Button {
        id: pill
        property bool prominent: false
        Accessible.name: text
        contentItem: Text {
            text: pill.text
            font: Typography.headline
            color: pill.prominent ? Colors.onAccent : Colors.accentColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 40
            implicitWidth: 110
            radius: 20
            color: pill.prominent ? Colors.accentColor : Colors.withAlpha(Colors.accentColor, 0.12)
            opacity: pill.down ? 0.7 : 1
        }
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 8

        Text {
            Layout.leftMargin: 16
            text: qsTr("Calendar & Backup").toUpperCase()
            font: Typography.footnote
            color: Colors.secondaryText
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight
            radius: 12
            color: Colors.complementary
            clip: true

            ColumnLayout {
                id: rows
                width: parent.width
                spacing: 0

                SectionRow {
                    objectName: "exportRow"
                    symbol: "square.and.arrow.up"
                    title: qsTr("Export to Calendar File")
                    subtitle: qsTr("All events as an .ics file that other calendars open")
                    onClicked: exportDialog.open()
                }
                Divider {}
                SectionRow {
                    objectName: "importRow"
                    symbol: "square.and.arrow.down"
                    title: qsTr("Import from Calendar File")
                    subtitle: qsTr("See what will be added before anything is saved")
                    onClicked: importDialog.open()
                }
                Divider {}
                SectionRow {
                    objectName: "backupRow"
                    symbol: "externaldrive"
                    title: qsTr("Back Up")
                    subtitle: qsTr("Events, tags and preferences in one file")
                    onClicked: backupDialog.open()
                }
                Divider {}
                SectionRow {
                    objectName: "restoreRow"
                    symbol: "clock.arrow.circlepath"
                    title: qsTr("Restore from Backup")
                    subtitle: qsTr("Nothing is added twice")
                    onClicked: restoreDialog.open()
                }
            }
        }

        // What the running or last operation is doing.
        Rectangle {
            id: status
            objectName: "status"
            Layout.fillWidth: true
            visible: root.phase !== CalendarAndBackupViewModel.Idle
            implicitHeight: statusColumn.implicitHeight + 32
            radius: 12
            color: Colors.complementary

            ColumnLayout {
                id: statusColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                // Reading and saving.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.viewModel.busy
                    spacing: 8
                    Text {
                        objectName: "progressText"
                        Layout.fillWidth: true
                        text: root.viewModel.progressText
                        font: Typography.subheadline
                        color: Colors.primaryText
                    }
                    ProgressBar {
                        objectName: "progressBar"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        value: Math.max(0, root.viewModel.progress)
                        indeterminate: root.viewModel.progress < 0
                        Accessible.name: root.viewModel.progressText
                    }
                }

                // The summary, a failure or what a backup holds.
                RowLayout {
                    Layout.fillWidth: true
                    visible: root.phase === CalendarAndBackupViewModel.Finished
                             || root.phase === CalendarAndBackupViewModel.Failed
                             || root.phase === CalendarAndBackupViewModel.RestorePreview
                    spacing: 12
                    Symbol {
                        Layout.alignment: Qt.AlignTop
                        name: root.phase === CalendarAndBackupViewModel.Finished ? "checkmark.circle.fill"
                            : root.phase === CalendarAndBackupViewModel.Failed ? "exclamationmark.triangle.fill"
                            : "clock.arrow.circlepath"
                        size: 22
                        color: root.phase === CalendarAndBackupViewModel.Finished ? Colors.green
                            : root.phase === CalendarAndBackupViewModel.Failed ? Colors.orange : Colors.accentColor
                    }
                    Text {
                        objectName: "message"
                        Layout.fillWidth: true
                        text: root.viewModel.message
                        font: Typography.subheadline
                        color: Colors.primaryText
                        wrapMode: Text.WordWrap
                    }
                }

                // The import preview.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.phase === CalendarAndBackupViewModel.ImportPreview
                    spacing: 8
                    Text {
                        objectName: "previewTitle"
                        Layout.fillWidth: true
                        text: root.viewModel.updateCount > 0
                              ? qsTr("%1 to add, %2 to update, %3 left out").arg(root.viewModel.addCount).arg(root.viewModel.updateCount).arg(root.viewModel.skipCount)
                              : qsTr("%1 to add, %2 left out").arg(root.viewModel.addCount).arg(root.viewModel.skipCount)
                        font: Typography.headline
                        color: Colors.primaryText
                    }
                    ListView {
                        id: previewList
                        objectName: "previewList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight, 280)
                        clip: true
                        model: root.viewModel.preview
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        delegate: RowLayout {
                            required property string title
                            required property string emoji
                            required property string detail
                            required property string notes
                            required property bool skipped
                            width: ListView.view.width
                            spacing: 10
                            Text {
                                Layout.preferredWidth: 24
                                Layout.alignment: Qt.AlignTop
                                text: emoji
                                font: Typography.emoji(17)
                                visible: !skipped
                            }
                            Symbol {
                                Layout.preferredWidth: 24
                                Layout.alignment: Qt.AlignTop
                                name: "xmark.circle.fill"
                                size: 18
                                color: Colors.secondaryText
                                visible: skipped
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.bottomMargin: 8
                                spacing: 1
                                Text {
                                    Layout.fillWidth: true
                                    text: title
                                    font: Typography.callout
                                    color: skipped ? Colors.secondaryText : Colors.primaryText
                                    elide: Text.ElideRight
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: detail
                                    font: Typography.footnote
                                    color: Colors.secondaryText
                                    wrapMode: Text.WordWrap
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: notes
                                    visible: notes.length > 0
                                    font: Typography.caption
                                    color: Colors.accentColor
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    visible: !root.viewModel.busy
                    spacing: 8
                    PillButton {
                        objectName: "dismissButton"
                        text: root.phase === CalendarAndBackupViewModel.ImportPreview
                              || root.phase === CalendarAndBackupViewModel.RestorePreview ? qsTr("Cancel") : qsTr("Done")
                        onClicked: root.viewModel.dismiss()
                    }
                    PillButton {
                        objectName: "confirmButton"
                        prominent: true
                        visible: root.phase === CalendarAndBackupViewModel.ImportPreview
                                 || root.phase === CalendarAndBackupViewModel.RestorePreview
                        enabled: root.phase !== CalendarAndBackupViewModel.ImportPreview || root.viewModel.addCount + root.viewModel.updateCount > 0
                        text: root.phase === CalendarAndBackupViewModel.RestorePreview ? qsTr("Restore") : qsTr("Import")
                        onClicked: root.phase === CalendarAndBackupViewModel.RestorePreview
                                   ? root.viewModel.confirmRestore() : root.viewModel.confirmImport()
                    }
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Export to Calendar File")
        currentFolder: root.viewModel.startFolder
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        defaultSuffix: "ics"
        nameFilters: [qsTr("Calendar files (*.ics)")]
        selectedFile: root.viewModel.suggestedCalendarFile
        onAccepted: root.viewModel.exportCalendar(selectedFile)
    }
    FileDialog {
        id: importDialog
        title: qsTr("Import from Calendar File")
        currentFolder: root.viewModel.startFolder
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Calendar files (*.ics)"), qsTr("All files (*)")]
        onAccepted: root.viewModel.chooseImportFile(selectedFile)
    }
    FileDialog {
        id: backupDialog
        objectName: "backupDialog"
        title: qsTr("Back Up")
        currentFolder: root.viewModel.startFolder
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        defaultSuffix: "json"
        nameFilters: [qsTr("Backups (*.json)")]
        selectedFile: root.viewModel.suggestedBackupFile
        onAccepted: root.viewModel.backup(selectedFile)
    }
    FileDialog {
        id: restoreDialog
        title: qsTr("Restore from Backup")
        currentFolder: root.viewModel.startFolder
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Backups (*.json)"), qsTr("All files (*)")]
        onAccepted: root.viewModel.chooseRestoreFile(selectedFile)
    }
}
