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

    implicitHeight: hasTags ? 36 + 20 : 0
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

        delegate: TagChipView {
            required property var model

            y: (strip.height - height) / 2
            displayName: model.displayName
            eventColor: root.eventColor
            isSelected: model.isSelected
            onTap: root.toggled(model.tagId)
        }
    }
}
