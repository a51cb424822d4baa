import QtQuick
import QtQuick.Controls
import Dayspark.Look

// One tag of the management sheet: its name, a check mark while selected and, for a custom tag,
// "(Custom)" and a delete button. A tap anywhere else toggles it; Delete asks to delete a custom tag.
AbstractButton {
    id: row

    property string tagId
    property string displayName
    property bool isSystemTag: false
    property bool isSelected: false
    property color eventColor: Colors.accentColor

    signal toggleRequested()
    signal deleteRequested()

    readonly property alias deleteButton: trash

    padding: 12
    focusPolicy: Qt.StrongFocus
    // A check box to a screen reader, its state from the start; the owner's answer (`isSelected`)
    // holds over the flip of a click.
    checkable: true
    checked: isSelected
    Accessible.name: displayName

    contentItem: Item {
        implicitHeight: Math.max(name.implicitHeight, trash.implicitHeight)

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Text {
                id: name
                anchors.verticalCenter: parent.verticalCenter
                text: row.displayName
                font: Typography.body
                color: row.eventColor
            }

            Symbol {
                objectName: "rowCheckmark"
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: Typography.body.pixelSize + 2
                font.bold: true
                color: row.eventColor
                visible: scale > 0
                scale: row.isSelected ? 1 : 0
                Behavior on scale {
                    NumberAnimation {
                        duration: 250
                        easing.type: Easing.OutBack
                    }
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.isSystemTag
                text: qsTr("(Custom)")
                font: Typography.caption
                color: row.eventColor
            }
        }

        AbstractButton {
            id: trash
            objectName: "deleteTagButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.isSystemTag
            implicitWidth: 28
            implicitHeight: 28
            focusPolicy: Qt.StrongFocus
            text: qsTr("Delete %1").arg(row.displayName)
            Accessible.role: Accessible.Button
            Accessible.name: text
            ToolTip.text: trash.Accessible.name
            ToolTip.visible: ToolTips.shows(trash) && ToolTip.text.length > 0
            ToolTip.delay: ToolTips.delay
            contentItem: Symbol {
                name: "trash"
                size: Typography.body.pixelSize + 3
                color: row.eventColor
                opacity: trash.down ? 0.5 : 1
            }
            background: Rectangle {
                radius: width / 2
                color: trash.hovered ? Qt.rgba(row.eventColor.r, row.eventColor.g, row.eventColor.b, 0.12)
                                     : "transparent"
                border.width: trash.visualFocus ? 2 : 0
                border.color: Colors.accentColor
            }
            onClicked: row.deleteRequested()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: Qt.rgba(row.eventColor.r, row.eventColor.g, row.eventColor.b,
                       row.down ? 0.18 : row.hovered ? 0.14 : 0.1)
        border.width: row.visualFocus ? 2 : 0
        border.color: Colors.accentColor
    }

    onClicked: {
        row.toggleRequested()
        checked = Qt.binding(() => row.isSelected)
    }
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onDeletePressed: event => {
        if (!row.isSystemTag) {
            row.deleteRequested()
            event.accepted = true
        }
    }
}
