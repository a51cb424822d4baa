import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The share screen: a preview of the picture and the share button, which renders the picture and
// opens our share panel (save, copy, open). As tall as its content; the tray around it decides the rest.
FocusScope {
    id: root

    property eventValue event
    // The tallest the screen may be; the preview scrolls beyond it.
    property real maxHeight: 10000
    readonly property ShareSheetViewModel viewModel: vm
    readonly property alias shareButton: shareButton
    readonly property alias preview: preview
    readonly property alias sharePanel: panel
    readonly property alias errorAlert: errorAlert
    // The picture as last rendered, while the share button works.
    readonly property Item renderedPicture: renderLoader.item

    signal closeRequested()

    implicitHeight: Math.min(maxHeight, bar.height + body.implicitHeight)
    height: implicitHeight
    focus: true

    ShareSheetViewModel {
        id: vm
        event: root.event
        userPreferences: UserPreferences
        hapticService: HapticService
    }

    function share() {
        if (!vm.isGeneratingImage)
            renderLoader.active = true
        // Three pixels a point at least, whatever this screen's scale: a shared picture is looked at
        // on phones and in chats, where a picture at the desktop's one pixel a point looks soft.
        vm.share(renderLoader.item, Math.max(3, root.Screen.devicePixelRatio))
    }

    TopBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: ""
        titleFont: Typography.body
        barHeight: 44
        leading: Component {
            NavBarButton {
                objectName: "shareCloseButton"
                iconName: "xmark"
                backgroundColor: Colors.red
                text: qsTr("Close")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    vm.lightImpact()
                    root.closeRequested()
                }
            }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: parent.width
            topPadding: 20
            bottomPadding: 20
            spacing: 24

            // The preview, 8 points in from the sides; its own size (with those margins) is what
            // the picture is rendered at.
            Item {
                id: preview
                objectName: "preview"
                width: body.width
                height: previewCard.implicitHeight

                ShareCardView {
                    id: previewCard
                    x: 8
                    // The copy over it stands in while it renders.
                    opacity: renderLoader.item ? 0 : 1
                    width: parent.width - 16
                    height: implicitHeight
                    event: root.event
                    cardStyle: vm.cardStyle
                }

                // The copy the share button renders, laid out at exactly the measured size over
                // the preview while it renders (where a renderer that can only copy what is on
                // screen finds it), made fresh each time so that nothing is mid-animation.
                Loader {
                    id: renderLoader
                    objectName: "renderLoader"
                    z: 1
                    active: false
                    sourceComponent: ShareCardView {
                        width: vm.cardSize.width
                        height: vm.cardSize.height
                        event: root.event
                        cardStyle: vm.cardStyle
                    }
                }

                onWidthChanged: if (measureDelay.done) vm.reportMeasuredSize(Qt.size(width, height))
                onHeightChanged: if (measureDelay.done) vm.reportMeasuredSize(Qt.size(width, height))

                Timer {
                    id: measureDelay
                    property bool done: false
                    interval: 50
                    running: true
                    onTriggered: {
                        done = true
                        vm.reportMeasuredSize(Qt.size(preview.width, preview.height), true)
                    }
                }
            }

            AbstractButton {
                id: shareButton
                objectName: "shareImageButton"
                x: 20
                width: body.width - 40
                enabled: vm.canShare
                focusPolicy: Qt.StrongFocus
                focus: true
                padding: 16
                text: vm.isGeneratingImage ? qsTr("Generating…") : qsTr("Share")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: if (enabled) clicked()
                Keys.onEnterPressed: if (enabled) clicked()
                onClicked: root.share()

                background: Rectangle {
                    radius: 12
                    color: Colors.eventColor(root.event.color)
                    opacity: shareButton.enabled ? (shareButton.down ? 0.75 : 1) : 0.5
                    border.width: shareButton.visualFocus ? 2 : 0
                    border.color: Colors.primaryText
                }
                contentItem: Item {
                    implicitHeight: Math.max(label.implicitHeight, 24)
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        BusyIndicator {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: vm.isGeneratingImage
                            running: visible
                            width: 28
                            height: 28
                            scale: 0.8
                            Tint.color: "white"
                        }
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !vm.isGeneratingImage
                            name: "square.and.arrow.up"
                            size: 20
                            color: "white"
                        }
                        Text {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            text: shareButton.text
                            font: Typography.headline
                            color: "white"
                        }
                    }
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    Connections {
        target: vm
        function onIsGeneratingImageChanged() {
            if (!vm.isGeneratingImage)
                renderLoader.active = false
        }
    }

    SharePanel {
        id: panel
        viewModel: vm
    }

    Dialog {
        id: errorAlert
        objectName: "errorAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 360)
        modal: true
        visible: vm.showingError
        title: qsTr("Error")
        closePolicy: Popup.CloseOnEscape

        // The message sits in a column of the dialog's width: as the dialog's only child, a wrapped
        // text would feed its own width back into the dialog's size and loop.
        Column {
            width: errorAlert.availableWidth
            Text {
                width: parent.width
                text: vm.errorMessage
                font: Typography.body
                color: Colors.secondaryText
                wrapMode: Text.Wrap
            }
        }
        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            Button {
                objectName: "errorOkButton"
                text: qsTr("OK")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
        onAccepted: vm.lightImpact()
        onClosed: vm.showingError = false
    }
}
