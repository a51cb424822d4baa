import QtQuick
import Dayspark.Look
import Dayspark.Widget

// The home-screen widget drawing one timeline entry: the container's card gradient around a
// WidgetView in its Widget state.
Rectangle {
    id: root

    required property WidgetEntryView entry

    implicitWidth: 170
    implicitHeight: 170
    radius: Math.round(width * 0.13)
    gradient: StandardGradient { base: view.cardColor }

    WidgetView {
        id: view
        anchors.fill: parent
        anchors.margins: Math.round(root.width * 0.094)
        event: root.entry.event
        displayText: root.entry.displayText
        isError: root.entry.isError
        dateLabel: root.entry.dateLabel
        viewState: WidgetView.Widget
    }
}
