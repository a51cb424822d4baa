import QtQuick
import QtQuick.Layouts
import Dayspark.Core
import Dayspark.Look
import Dayspark.Screens

// A header bar: a title with optional side slots, the search field under it while search is active,
// and nothing at all while collapsed.
Item {
    id: root

    property string title
    property font titleFont: Typography.largeTitle
    property string subtitle
    property real barHeight: 60
    property bool showsDivider: false
    property color background: "transparent"
    property bool isCollapsed: false
    property EventSearchService searchService: null
    // The slots' contents; either may be empty.
    property Component leading: null
    property Component trailing: null

    readonly property bool searchShown: searchService !== null && searchService.isSearchActive
    readonly property alias searchBar: searchBar
    // Natural widths of the side slots, so that a centred title stays centred.
    readonly property real leadingW: leadingLoader.item ? leadingLoader.item.implicitWidth : 0
    readonly property real trailingW: trailingLoader.item ? trailingLoader.item.implicitWidth : 0
    readonly property real sideWidth: Math.max(leadingW, trailingW)
    // The title never runs into the buttons beside it: on a narrow window a long one ends in "…".
    readonly property real titleRoom: leading ? row.width - 2 * sideWidth - 16 : row.width - trailingW - 8
    readonly property real expandedHeight: barHeight + (searchShown ? 50 : 0) + 10
    signal clearSearchRequested()

    implicitHeight: isCollapsed ? 0 : expandedHeight
    height: implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 400
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.background
    }

    Item {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        y: 5
        height: root.barHeight
        opacity: root.isCollapsed ? 0 : 1
        scale: root.isCollapsed ? 0.8 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }

        Loader {
            id: leadingLoader
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: item ? root.sideWidth : 0
            sourceComponent: root.leading
        }

        Column {
            id: titleBlock
            anchors.verticalCenter: parent.verticalCenter
            x: root.leading ? (parent.width - width) / 2 : 0
            width: Math.min(implicitWidth, root.titleRoom)

            Text {
                objectName: "topBarTitle"
                width: Math.min(implicitWidth, root.titleRoom)
                anchors.horizontalCenter: root.leading ? parent.horizontalCenter : undefined
                text: root.title
                font: Typography.withWeight(root.titleFont, Font.Bold)
                color: Colors.primaryText
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                visible: root.subtitle.length > 0
                width: Math.min(implicitWidth, root.titleRoom)
                elide: Text.ElideRight
                anchors.horizontalCenter: root.leading ? parent.horizontalCenter : undefined
                text: root.subtitle
                font: Typography.subheadline
                color: Colors.secondaryText
            }
        }

        Loader {
            id: trailingLoader
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
        }
    }

    SearchBarView {
        id: searchBar
        objectName: "searchBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.top: row.bottom
        height: root.isCollapsed || !root.searchShown ? 0 : 50
        visible: root.searchService !== null && opacity > 0
        opacity: root.searchShown && !root.isCollapsed ? 1 : 0
        scale: root.searchShown ? 1 : 0.95
        searchService: root.searchService ? root.searchService : placeholderSearch
        onClearRequested: root.clearSearchRequested()

        Behavior on height {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
    }

    // Stands in for a missing search service so that the field always has one to bind to.
    EventSearchService {
        id: placeholderSearch
    }

    Rectangle {
        visible: root.showsDivider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Colors.secondaryText
        opacity: 0.3
    }
}
