import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Look

// The search field under the header's title row.
Item {
    id: root

    required property EventSearchService searchService
    // The clear button was used (the screen gives the feedback and empties the search).
    signal clearRequested()

    readonly property alias field: input

    function focusField() {
        input.forceActiveFocus()
    }

    implicitHeight: 50

    // A shared picture rather than a layer over the field: a layer would be drawn and blurred again
    // at every blink of the cursor.
    SoftShadow {
        anchors.fill: fieldBackground
        cornerRadius: fieldBackground.radius
        blurRadius: 2
        verticalOffset: 1
        color: Qt.rgba(0, 0, 0, Colors.dark ? 0.3 : 0.1)
    }

    Rectangle {
        id: fieldBackground
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: Colors.complementary

        Row {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 18
                color: Colors.secondaryText
            }

            TextField {
                id: input
                objectName: "searchField"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 26 - (clearButton.visible ? clearButton.width + 8 : 0) - 8
                placeholderText: qsTr("Search events…")
                placeholderTextColor: Colors.secondaryText
                color: Colors.primaryText
                font.family: Typography.family
                font.pixelSize: 16
                background: null
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
                Accessible.name: qsTr("Search events…")
                text: root.searchService.searchText
                onTextEdited: root.searchService.updateSearchText(text)
            }

            AbstractButton {
                id: clearButton
                objectName: "clearSearchButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.searchService.searchText.length > 0
                width: 26
                height: 26
                text: qsTr("Clear Search")
                Accessible.name: text
                ToolTip.text: clearButton.Accessible.name
                ToolTip.visible: ToolTips.shows(clearButton) && ToolTip.text.length > 0
                ToolTip.delay: ToolTips.delay
                Accessible.role: Accessible.Button
                contentItem: Symbol {
                    name: "xmark.circle.fill"
                    size: 18
                    color: Colors.secondaryText
                }
                onClicked: root.clearRequested()
            }
        }
    }
}
