import QtQuick
import QtQuick.Templates as T
import Dayspark.Look

T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2
    verticalPadding: 5

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: Colors.withAlpha(Colors.secondaryText, 0.35)
    }
}
