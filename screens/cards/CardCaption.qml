import QtQuick
import Dayspark.Model
import Dayspark.Look

// Under a card's countdown while the event is still ahead: "until the celebration!" or, for an event
// that counts up, "since the celebration!".
Text {
    property int countMode: CountMode.Countdown

    text: countMode === CountMode.Countup ? qsTr("since the celebration!") : qsTr("until the celebration!")
    font: Typography.caption
    color: Colors.secondaryText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    Accessible.ignored: true
}
