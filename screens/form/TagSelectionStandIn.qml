import QtQuick
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// Stands in for the tag section until it comes: the user's tags as chips, at most `maxTags` chosen.
// Same API as the real one.
Column {
    id: root

    property var selectedTagIds: []
    property color eventColor: Colors.accentColor
    property int maxTags: 2

    signal selectedTagIdsEdited(var ids)
    signal errorRaised(string message, int toastType)

    spacing: 12

    Text {
        text: qsTr("Tags")
        font: Typography.withWeight(Typography.title2, Font.Bold)
        color: Colors.primaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        width: root.width
        spacing: 8

        Repeater {
            model: TagService.tags
            TagChipView {
                required property var model
                readonly property string tagId: model.tagId
                visible: !(model.isSystemTag && model.name === "uncategorized")
                width: visible ? implicitWidth : 0
                displayName: model.displayName
                isSelected: root.selectedTagIds.indexOf(tagId) >= 0
                eventColor: root.eventColor
                onTap: {
                    let ids = root.selectedTagIds.slice()
                    const at = ids.indexOf(tagId)
                    if (at >= 0)
                        ids.splice(at, 1)
                    else if (ids.length < root.maxTags)
                        ids.push(tagId)
                    else
                        return
                    root.selectedTagIdsEdited(ids)
                }
            }
        }
    }
}
