import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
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

    Rectangle {
        id: fieldBackground
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: Colors.complementary
        layer.enabled: true
        layer.effect: DropShadow {
            // Blurred again only when its source changes, not in every frame the window draws.
            cached: true
            verticalOffset: 1
            radius: 2
            samples: 5
            color: Qt.rgba(0, 0, 0, Colors.dark ? 0.3 : 0.1)
        }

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
