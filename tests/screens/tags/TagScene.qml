import QtQuick
import Dayspark.Look
import Dayspark.Screens

// The tag section alone, as the add screen holds it: on a card of its own over the screen's colour,
// keeping the selection the view hands out and showing its messages as toasts.
Rectangle {
    id: scene

    property var selectedTagIds: []
    property color eventColor: Colors.purple
    property int maxTags: 2
    property bool dark: false
    property string lastError
    property int lastErrorType: -1
    readonly property alias view: view

    width: 390
    height: 480
    color: Colors.dominant

    onDarkChanged: Colors.dark = dark
    Component.onCompleted: Colors.dark = dark

    Rectangle {
        id: card
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 600)
        height: view.height + 32
        radius: 16
        color: Colors.complementary

        TagSelectionView {
            id: view
            x: 16
            y: 16
            width: parent.width - 32
            selectedTagIds: scene.selectedTagIds
            eventColor: scene.eventColor
            maxTags: scene.maxTags
            onSelectedTagIdsEdited: ids => scene.selectedTagIds = ids
            onErrorRaised: (message, toastType) => {
                scene.lastError = message
                scene.lastErrorType = toastType
                toast.isPresented = true
            }
        }
    }

    ToastNotificationModifier {
        id: toast
        anchors.fill: parent
        message: scene.lastError
        type: scene.lastErrorType < 0 ? 0 : scene.lastErrorType
        onDismissed: isPresented = false
    }
}
