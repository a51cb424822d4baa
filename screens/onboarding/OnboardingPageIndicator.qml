import QtQuick
import Dayspark.Look
import Dayspark.Screens

// The page dots and "n of 6": the current page a capsule, pages already seen brighter than the rest.
Column {
    id: root

    required property OnboardingViewModel viewModel

    spacing: 16

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: root.viewModel.count

            Rectangle {
                required property int index
                // Reads the current and visited pages so that the dot follows them.
                readonly property int dot: {
                    root.viewModel.currentPage
                    root.viewModel.visitedPages
                    return root.viewModel.dot(index)
                }

                objectName: "pageDot" + index
                width: dot === OnboardingViewModel.Current ? 24 : 8
                height: 8
                radius: 4
                color: Colors.accentColor
                opacity: dot === OnboardingViewModel.Current ? 1 : dot === OnboardingViewModel.Visited ? 0.6 : 0.25
                Behavior on width {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
    }

    Text {
        objectName: "pageCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.viewModel.caption
        font: Typography.caption
        color: Colors.secondaryText
    }
}
