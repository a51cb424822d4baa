import QtQuick
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// The strip of tags the listed events carry; tapping one filters the list by it.
Item {
    id: root

    required property TagFilterService tagFilterService
    property color eventColor: Colors.accentColor
    signal toggled(string tagId)

    readonly property bool hasTags: strip.count > 0

    implicitHeight: hasTags ? 34 + 20 : 0
    visible: hasTags

    ListView {
        id: strip
        objectName: "tagStrip"
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.tagFilterService.availableTags

        delegate: ListTagChip {
            required property string tagId
            required property string displayName
            required property bool isSelected

            text: displayName
            eventColor: root.eventColor
            isSelected: isSelected
            onClicked: root.toggled(tagId)
        }
    }
}
