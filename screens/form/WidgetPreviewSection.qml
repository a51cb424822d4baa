import QtQuick
import Dayspark.Look
import Dayspark.Widget
import Dayspark.Screens

// How the event will look as a home-screen widget.
Rectangle {
    id: root

    required property AddEventViewModel viewModel

    implicitHeight: column.implicitHeight + 2 * 16
    radius: 12
    color: Colors.complementary

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Widget Preview")
            font: Typography.withWeight(Typography.title2, Font.DemiBold)
            color: Colors.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        WidgetView {
            objectName: "widgetPreview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            event: root.viewModel.event
            displayText: root.viewModel.widgetPhrase
            dateLabel: root.viewModel.widgetDateLabel
            isError: false
            viewState: WidgetView.Preview
        }

        Text {
            width: parent.width
            text: qsTr("This widget will show on your home screen and update automatically")
            font: Typography.caption
            color: Colors.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
