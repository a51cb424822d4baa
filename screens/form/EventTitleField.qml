import QtQuick
import QtQuick.Controls
import Dayspark.Look
import Dayspark.Screens

// The title of the working copy, over one or two lines. Return ends the title instead of starting a
// new line: the form validates it and editing ends.
TextArea {
    id: root

    required property AddEventViewModel viewModel
    property color textColor: Colors.primaryText

    objectName: "titleField"
    text: viewModel.title
    placeholderText: qsTr("Event Title")
    placeholderTextColor: Colors.withAlpha(textColor, 0.5)
    color: textColor
    wrapMode: TextEdit.Wrap
    padding: 0
    topPadding: 2
    bottomPadding: 2
    background: null
    activeFocusOnTab: true
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText
    // Two lines at most; the field scrolls beyond that.
    implicitHeight: Math.min(contentHeight, 2 * Math.ceil(fontMetrics.lineSpacing)) + topPadding + bottomPadding
    clip: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    Accessible.description: viewModel.titleError

    onTextChanged: if (text !== viewModel.title) viewModel.title = text
    Keys.onReturnPressed: viewModel.title = text + "\n"
    Keys.onEnterPressed: viewModel.title = text + "\n"
    // Tab moves on instead of writing a tab into the title.
    KeyNavigation.priority: KeyNavigation.BeforeItem

    FontMetrics {
        id: fontMetrics
        font: root.font
    }
}
