import QtQuick
import Dayspark.Look
import Dayspark.Widget

// A live countdown, drawn from its current content: the lock-screen card, or one of the island's
// presentations (compact, expanded, minimal). The timer and rings come from the countdown object,
// which its owner moves on every second.
Item {
    id: root

    enum Presentation { LockScreen, Compact, Expanded, Minimal }

    required property LiveCountdown countdown
    property int presentation: CountdownLiveActivity.LockScreen

    readonly property color eventColor: Colors.eventColorNamed(countdown.colorName)
    // Once the event's time has come there is nothing left to count: "Now" rather than a frozen 0:00.
    readonly property string timerText: countdown.hasStarted ? qsTr("Now") : countdown.timerText

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: [lockScreen, compact, expanded, minimal][root.presentation]
    }

    Component {
        id: lockScreen
        Rectangle {
            objectName: "lockScreen"
            implicitWidth: 360
            implicitHeight: lockRow.implicitHeight + 40
            radius: 20
            // The event colour fading to 0.8 of itself over the screen's background, opaque so that
            // the desktop behind the overlay never shows through, and deep enough that the caption's
            // translucent white reads on every colour.
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Colors.underWhiteAt(root.eventColor, 0.8) }
                GradientStop {
                    position: 1
                    color: Colors.underWhiteAt(Colors.over(root.eventColor, 0.8, Colors.dominant), 0.8)
                }
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: root.countdown.accessibilityLabel

            Row {
                id: lockRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 20
                spacing: 12

                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    anchors.verticalCenter: parent.verticalCenter
                    color: Qt.rgba(1, 1, 1, 0.2)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.3)
                    Text {
                        anchors.centerIn: parent
                        text: root.countdown.emoji
                        font: Typography.emoji(Typography.title2.pixelSize)
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: lockRow.width - 40 - 60 - 2 * lockRow.spacing
                    spacing: 2
                    Text {
                        objectName: "lockTitle"
                        width: parent.width
                        text: root.countdown.title
                        font: Typography.headline
                        color: "white"
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        objectName: "lockCaption"
                        text: root.countdown.hasStarted ? qsTr("Event Has Started") : qsTr("Event Starting In")
                        font: Typography.caption
                        color: Qt.rgba(1, 1, 1, 0.8)
                    }
                }
                Item {
                    width: 60
                    height: 60
                    anchors.verticalCenter: parent.verticalCenter
                    CountdownRing {
                        anchors.fill: parent
                        scale: 1.2
                        fraction: root.countdown.ringFraction
                        lineWidth: 3
                    }
                    FixedDigitsText {
                        objectName: "lockTimer"
                        anchors.centerIn: parent
                        text: root.timerText
                        font: Typography.rounded(Typography.title3.pixelSize, Font.Bold)
                        maximumWidth: parent.width - 12
                        minimumScale: 0.8
                        color: "white"
                    }
                }
            }
        }
    }

    Component {
        id: compact
        Rectangle {
            objectName: "compact"
            implicitWidth: 200
            implicitHeight: 36
            radius: height / 2
            color: "black"
            Accessible.role: Accessible.StaticText
            Accessible.name: root.countdown.accessibilityLabel

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.countdown.emoji
                    font: Typography.emoji(Typography.title3.pixelSize - 4)
                }
                FixedDigitsText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.timerText
                    font: Typography.rounded(Typography.caption.pixelSize + 2, Font.Bold)
                    maximumWidth: 110
                    minimumScale: 0.8
                    color: "white"
                }
            }
            CountdownRing {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                lineWidth: 3
                color: root.eventColor
                fraction: root.countdown.ringFraction
            }
        }
    }

    Component {
        id: expanded
        Rectangle {
            objectName: "expanded"
            implicitWidth: 360
            implicitHeight: 150
            radius: 36
            color: "black"
            Accessible.role: Accessible.StaticText
            Accessible.name: root.countdown.accessibilityLabel

            Row {
                id: top
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 18
                spacing: 8

                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    color: Qt.rgba(1, 1, 1, 0.8)
                    border.width: 1
                    border.color: Qt.rgba(root.eventColor.r, root.eventColor.g, root.eventColor.b, 0.3)
                    Text {
                        anchors.centerIn: parent
                        text: root.countdown.emoji
                        font: Typography.emoji(Typography.title2.pixelSize)
                        Accessible.ignored: true
                    }
                }
                Column {
                    width: top.width - 40 - 90 - 2 * top.spacing
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 8
                        Column {
                            width: parent.width - 26
                            Text {
                                width: parent.width
                                text: root.countdown.title
                                font: Typography.headline
                                color: "white"
                                elide: Text.ElideRight
                                Accessible.name: root.countdown.title
                            }
                            Text {
                                text: root.countdown.hasStarted ? qsTr("Started") : qsTr("Starting In")
                                font: Typography.caption
                                color: "#98989F"
                                Accessible.name: root.countdown.hasStarted ? qsTr("Event has started") : qsTr("Event starting in")
                            }
                        }
                        CountdownRing {
                            width: 18
                            height: 18
                            lineWidth: 2.5
                            fraction: root.countdown.ringFraction
                        }
                    }
                }
                Item {
                    width: 90
                    height: trailingTimer.implicitHeight
                    FixedDigitsText {
                        id: trailingTimer
                        anchors.right: parent.right
                        text: root.timerText
                        font: Typography.rounded(Typography.title3.pixelSize, Font.Bold)
                        maximumWidth: 90
                        color: "white"
                    }
                }
            }
            CountdownRing {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                lineWidth: 5
                color: root.eventColor
                fraction: root.countdown.ringFraction
            }
        }
    }

    Component {
        id: minimal
        Rectangle {
            objectName: "minimal"
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: "black"
            Accessible.role: Accessible.StaticText
            Accessible.name: root.countdown.accessibilityLabel
            CountdownRing {
                anchors.centerIn: parent
                width: 22
                height: 22
                lineWidth: 3
                color: root.eventColor
                fraction: root.countdown.ringFraction
            }
        }
    }
}
