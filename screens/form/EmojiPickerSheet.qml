import QtQuick
import QtQuick.Controls
import Dayspark.Look

// The emojis to choose from, six to a row; the chosen one sits on its event colour. Arrow keys move
// between them, Return or Space picks.
Item {
    id: root

    property var emojis: []
    property string selectedEmoji
    property color eventColor: Colors.accentColor

    signal picked(string emoji)

    implicitHeight: grid.implicitHeight + 2 * 16
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Choose Emoji")

    Grid {
        id: grid
        objectName: "emojiGrid"
        x: 16
        y: 16
        width: root.width - 32
        columns: 6
        spacing: 15
        readonly property real cell: (width - (columns - 1) * spacing) / columns

        Repeater {
            id: repeater
            model: root.emojis

            AbstractButton {
                id: cell
                required property string modelData
                required property int index
                readonly property bool chosen: modelData === root.selectedEmoji

                objectName: "emoji" + index
                width: grid.cell
                height: grid.cell
                focusPolicy: Qt.StrongFocus
                focus: chosen || (root.selectedEmoji.length === 0 && index === 0)
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                onClicked: root.picked(modelData)
                Keys.onReturnPressed: clicked()
                Keys.onLeftPressed: root.move(index - 1)
                Keys.onRightPressed: root.move(index + 1)
                Keys.onUpPressed: root.move(index - grid.columns)
                Keys.onDownPressed: root.move(index + grid.columns)

                background: Rectangle {
                    radius: width / 2
                    color: cell.chosen ? Colors.withAlpha(root.eventColor, 0.2) : Qt.rgba(0.5, 0.5, 0.5, 0.1)
                    border.width: cell.activeFocus ? 2 : 0
                    border.color: root.eventColor
                }
                contentItem: Text {
                    text: cell.modelData
                    font: Typography.emoji(Math.max(8, Math.min(34, grid.cell - 16)))
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    function move(index) {
        if (index >= 0 && index < repeater.count)
            repeater.itemAt(index).forceActiveFocus(Qt.TabFocusReason)
    }
}
