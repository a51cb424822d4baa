import QtQuick
import QtQuick.Controls
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The card-style tray: the sample event's card in each style, side by side; swiping (or the arrow
// keys) stores the style at once, "Choose" only closes the tray.
FloatingTray {
    id: tray

    required property SettingsViewModel viewModel
    readonly property var styles: [EventCardStyle.Simple, EventCardStyle.Gradient, EventCardStyle.Modern]
    readonly property alias pager: pager

    objectName: "cardStyleTray"
    presented: viewModel.showCardTray
    onDismissed: viewModel.showCardTray = false
    onOpened: pager.forceActiveFocus()

    Column {
        width: parent ? parent.width : implicitWidth
        padding: 8
        topPadding: 16
        bottomPadding: 16
        spacing: 0

        SwipeView {
            id: pager
            objectName: "cardStylePager"
            width: parent.width - 16
            height: 350
            clip: true
            focus: true
            currentIndex: Math.max(0, tray.styles.indexOf(tray.viewModel.cardStyle))
            onCurrentIndexChanged: tray.viewModel.selectCardStyle(tray.styles[currentIndex])
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTr("Card Style")
            Keys.onLeftPressed: decrementCurrentIndex()
            Keys.onRightPressed: incrementCurrentIndex()

            Repeater {
                model: tray.styles

                Item {
                    id: page
                    required property int modelData
                    required property int index
                    readonly property bool selected: pager.currentIndex === index

                    Accessible.role: Accessible.PageTab
                    Accessible.name: OptionNames.cardStyle(modelData)

                    EventCardManager {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, 420)
                        event: tray.viewModel.sampleEvent
                        cardStyle: page.modelData
                        activeFocusOnTab: false
                        scale: page.selected ? 1.0 : 0.95
                        opacity: page.selected ? 1.0 : 0.7
                        Behavior on scale {
                            NumberAnimation {
                                duration: 300
                                easing.type: Easing.InOutQuad
                            }
                        }
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 300
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 8
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 12
            spacing: 8
            Repeater {
                model: tray.styles
                Rectangle {
                    required property int index
                    objectName: "styleDot" + index
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: pager.currentIndex === index ? Colors.accentColor : Qt.rgba(0.5, 0.5, 0.5, 0.3)
                    scale: pager.currentIndex === index ? 1.2 : 1.0
                    Behavior on scale {
                        SpringAnimation {
                            spring: 4
                            damping: 0.5
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 15
        }

        AbstractButton {
            id: choose
            objectName: "chooseButton"
            width: parent.width - 16
            implicitHeight: label.implicitHeight + 30
            focusPolicy: Qt.StrongFocus
            text: qsTr("Choose")
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: tray.viewModel.chooseCardStyle()
            background: Rectangle {
                radius: height / 2
                color: Colors.accentColor
                border.width: choose.visualFocus ? 2 : 0
                border.color: Colors.primaryText
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: choose.down ? Qt.rgba(0, 0, 0, 0.18) : choose.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                }
            }
            contentItem: Text {
                id: label
                text: choose.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Typography.withWeight(Typography.body, Font.DemiBold)
                color: Colors.onAccent
            }
        }
    }
}
