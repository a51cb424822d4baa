import QtQuick
import QtMultimedia
import Dayspark.Screens

// An onboarding clip. The page keeps one player for its whole life: a player freed while its media
// pipeline is still decoding brings the process down (Qt 6.4's GStreamer backend), so turning pages
// never destroys one. Only the current page holds its clip: each time the page becomes current (or
// gets a new restart token while current) the player takes the clip afresh and plays it from the
// start, one second later at the latest; leaving the page stops the player and lets the clip go while
// the player is alive. The clip's first frame stands in until it plays, and for good when it cannot.
Item {
    id: root

    property string videoName
    property string videoExtension: "mp4"
    property bool isActive: false
    property int restartToken: 0
    property int pageIndex: 0

    readonly property alias player: mediaPlayer
    readonly property bool showsVideo: mediaPlayer.error === MediaPlayer.NoError && mediaPlayer.hasVideo
                                       && (mediaPlayer.playbackState !== MediaPlayer.StoppedState
                                           || mediaPlayer.mediaStatus === MediaPlayer.EndOfMedia)
    // The clip this page plays while it is current; none otherwise. Drawn off screen (renders,
    // tests) there is no surface to play on, and the media pipeline can bring the process down when
    // it finds none: the still stands in.
    readonly property url clipUrl: Qt.platform.pluginName === "offscreen"
                                   ? "" : coordinator.videoUrl(root.videoName, root.videoExtension)

    Accessible.role: Accessible.Animation
    Accessible.name: videoName

    OnboardingVideoCoordinator {
        id: coordinator
    }

    Image {
        objectName: "clipStill"
        anchors.fill: parent
        source: coordinator.stillUrl(root.videoName)
        fillMode: Image.PreserveAspectCrop
        visible: !root.showsVideo
    }

    MediaPlayer {
        id: mediaPlayer
        videoOutput: output
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: root.showsVideo
    }

    Timer {
        id: startLater
        interval: 1000
        onTriggered: if (root.isActive) mediaPlayer.play()
    }

    // Stopping and clearing the source tear the pipeline down at once, on this thread, while the
    // player still exists; nothing of it is left to call back into a freed player.
    function release() {
        startLater.stop()
        mediaPlayer.stop()
        mediaPlayer.source = ""
    }

    function apply() {
        if (!root.isActive) {
            if (mediaPlayer.source.toString() !== "")
                root.release()
            return
        }
        if (mediaPlayer.source.toString() === "" && root.clipUrl.toString() !== "") {
            mediaPlayer.source = root.clipUrl
            startLater.restart()
        }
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

    onIsActiveChanged: {
        // A page that becomes current again starts its clip from the beginning.
        if (!isActive)
            coordinator.reset()
        Qt.callLater(root.apply)
    }
    onRestartTokenChanged: Qt.callLater(root.apply)
    Component.onCompleted: Qt.callLater(root.apply)
    Component.onDestruction: root.release()
}
