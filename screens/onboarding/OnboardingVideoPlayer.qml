import QtQuick
import QtMultimedia
import Dayspark.Screens

// An onboarding clip. A fresh player is built whenever the page becomes active, stops being active,
// or gets a new restart token while active; each player follows the coordinator's rules after every
// change, deferred to the next turn of the event loop, and is also told to play one second after it
// was made. The clip's first frame stands in until it plays, and for good when it cannot play.
Item {
    id: root

    property string videoName
    property string videoExtension: "mp4"
    property bool isActive: false
    property int restartToken: 0
    property int pageIndex: 0

    // What the player view is rebuilt on.
    readonly property string identity: isActive ? "token:" + restartToken : "page:" + pageIndex
    readonly property Item view: playerView.item

    onIdentityChanged: {
        playerView.active = false
        playerView.active = true
    }

    Accessible.role: Accessible.Animation
    Accessible.name: videoName

    Loader {
        id: playerView
        anchors.fill: parent
        sourceComponent: Item {
            id: view

            readonly property alias player: mediaPlayer
            readonly property alias coordinator: coordinator
            readonly property bool showsVideo: mediaPlayer.error === MediaPlayer.NoError && mediaPlayer.hasVideo
                                               && (mediaPlayer.playbackState !== MediaPlayer.StoppedState
                                                   || mediaPlayer.mediaStatus === MediaPlayer.EndOfMedia)

            OnboardingVideoCoordinator {
                id: coordinator
            }

            Image {
                objectName: "clipStill"
                anchors.fill: parent
                source: coordinator.stillUrl(root.videoName)
                fillMode: Image.PreserveAspectCrop
                visible: !view.showsVideo
            }

            MediaPlayer {
                id: mediaPlayer
                // Drawn off screen (renders, tests) there is no surface to play on, and the media
                // pipeline can bring the process down when it finds none: the still stands in.
                source: Qt.platform.pluginName === "offscreen"
                        ? "" : coordinator.videoUrl(root.videoName, root.videoExtension)
                videoOutput: output
            }

            VideoOutput {
                id: output
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
                visible: view.showsVideo
            }

            Timer {
                interval: 1000
                running: true
                onTriggered: mediaPlayer.play()
            }

            function apply() {
                switch (coordinator.update(root.isActive, root.restartToken,
                                           mediaPlayer.playbackState === MediaPlayer.PlayingState)) {
                case OnboardingVideoCoordinator.Play:
                    mediaPlayer.play()
                    break
                case OnboardingVideoCoordinator.RestartAndPlay:
                    mediaPlayer.position = 0
                    mediaPlayer.play()
                    break
                case OnboardingVideoCoordinator.Pause:
                    mediaPlayer.pause()
                    break
                }
            }

            Connections {
                target: root
                function onIsActiveChanged() { Qt.callLater(view.apply) }
                function onRestartTokenChanged() { Qt.callLater(view.apply) }
            }

            Component.onCompleted: Qt.callLater(view.apply)
            Component.onDestruction: mediaPlayer.pause()
        }
    }
}
