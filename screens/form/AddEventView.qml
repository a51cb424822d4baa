import QtQuick
import QtQuick.Controls
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.TimeDisplay
import Dayspark.Screens

// The form on which an event is added (no `editingEventId`) or edited: the editable card in the
// user's card style, then the count line, colours, time units, tags, the widget sample and the
// reminder. It closes (`closeRequested`) after a successful save or on the close button; the working
// copy is dropped then.
FocusScope {
    id: root

    property string editingEventId: ""
    // The widest the form grows on a wide window, for a readable column.
    property real maximumColumnWidth: 640
    property int cardStyle: UserPreferences.selectedCardStyle

    signal closeRequested()

    readonly property AddEventViewModel viewModel: model
    readonly property alias emojiTray: emojiTray
    readonly property alias dateTray: dateTray
    readonly property alias flickable: flick
    readonly property alias topBar: bar
    readonly property bool trayShown: emojiTray.opened || dateTray.opened
    // Under a tray or the discard question nothing of the form takes input (pointer handlers are not
    // held back by a modal popup above them).
    readonly property bool covered: emojiTray.visible || dateTray.visible || discardDialog.visible
    property bool emojiPickerShown: false
    property bool datePickerShown: false

    focus: true

    AddEventViewModel {
        id: model
        editingEventId: root.editingEventId
        userPreferences: UserPreferences
        notificationService: NotificationService
        hapticService: HapticService
        reviewTriggerManager: ReviewTriggerManager
        timeSource: TimeSource
        onCloseRequested: root.closeRequested()
        onTitleEditingFinished: root.endEditing()
    }

    Component.onCompleted: model.appear()

    function endEditing() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.hide()
        flick.forceActiveFocus()
    }

    function openEmojiPicker() {
        model.lightImpact()
        root.datePickerShown = false
        root.emojiPickerShown = true
    }

    function openDatePicker() {
        model.lightImpact()
        root.emojiPickerShown = false
        root.datePickerShown = true
    }

    // Brings a focused control into view: above an on-screen keyboard, and below the header bar.
    function reveal(item) {
        let inForm = item
        while (inForm && inForm !== column)
            inForm = inForm.parent
        if (!inForm)
            return
        const top = column.mapFromItem(item, 0, 0).y + column.y
        const bottom = top + item.height
        const keyboardTop = keyboard.keyboardHeight > 0 ? flick.height - keyboard.keyboardHeight - 16 : flick.height
        if (bottom - flick.contentY > keyboardTop)
            flick.contentY = Math.min(bottom - keyboardTop, Math.max(0, flick.contentHeight - flick.height + keyboard.keyboardHeight))
        else if (top - flick.contentY < bar.height)
            flick.contentY = Math.max(-flick.topMargin, top - bar.height - 8)
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.dominant
    }

    TopBar {
        id: bar
        objectName: "topBar"
        z: 2
        enabled: !root.covered
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, root.maximumColumnWidth)
        title: model.screenTitle
        titleFont: Typography.title2
        barHeight: 60
        background: Colors.dominant
        isCollapsed: model.scrollTracker.isCollapsed
        leading: Component {
            NavBarButton {
                objectName: "closeButton"
                iconName: "xmark"
                text: qsTr("Close")
                backgroundColor: Colors.red
                onClicked: model.close()
            }
        }
        trailing: Component {
            NavBarButton {
                objectName: "saveButton"
                iconName: "checkmark"
                text: qsTr("Save")
                // Dimmed while the form has findings; still tappable, so the save names the first.
                opacity: model.hasValidationErrors ? 0.5 : 1
                onClicked: model.save()
            }
        }
    }

    Flickable {
        id: flick
        objectName: "form"
        anchors.fill: parent
        enabled: !root.covered
        topMargin: bar.expandedHeight
        contentWidth: width
        contentHeight: column.height + 50
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        activeFocusOnTab: false
        Accessible.name: model.screenTitle

        onContentYChanged: model.scrollTracker.scrollOffset = -(contentY + topMargin)

        // Tapping beside a field ends editing; the controls above it take their own taps.
        MouseArea {
            z: -1
            width: flick.contentWidth
            height: Math.max(flick.contentHeight, flick.height)
            onClicked: root.endEditing()
        }

        Column {
            id: column
            objectName: "sections"
            x: (flick.width - width) / 2
            width: Math.min(flick.width, root.maximumColumnWidth)
            spacing: 18

            Loader {
                id: card
                objectName: "card"
                width: parent.width
                sourceComponent: root.cardStyle === EventCardStyle.Gradient ? gradientCard
                               : root.cardStyle === EventCardStyle.Modern ? modernCard : simpleCard
            }

            Row {
                objectName: "countLine"
                x: 16
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: model.countLineText

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: model.countLineSymbol
                    size: Typography.caption.pixelSize + 2
                    color: Colors.eventColor(model.color)
                }
                Text {
                    objectName: "countLineText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.countLineText
                    font: Typography.caption
                    color: Colors.secondaryText
                    Accessible.ignored: true
                    Behavior on text {
                        SequentialAnimation {
                            NumberAnimation { target: parent; property: "opacity"; to: 0.3; duration: 100 }
                            PropertyAction {}
                            NumberAnimation { target: parent; property: "opacity"; to: 1; duration: 100 }
                        }
                    }
                }
            }

            ColorSwatchSection {
                width: parent.width
                viewModel: model
            }

            TimeDisplaySettingsView {
                x: 16
                width: parent.width - 32
                viewModel: model
            }

            TagSelectionView {
                objectName: "tagSelection"
                x: 16
                width: parent.width - 32
                selectedTagIds: model.selectedTagIds
                eventColor: Colors.eventColor(model.color)
                maxTags: 2
                onSelectedTagIdsEdited: ids => model.selectedTagIds = ids
                onErrorRaised: (message, toastType) => model.showToast(message, toastType)
            }

            WidgetPreviewSection {
                x: 16
                width: parent.width - 32
                viewModel: model
            }

            ReminderSection {
                x: 16
                width: parent.width - 32
                viewModel: model
            }
        }
    }

    Component {
        id: simpleCard
        AddSimpleEventCardView {
            viewModel: model
            onEmojiRequested: root.openEmojiPicker()
            onDateRequested: root.openDatePicker()
        }
    }
    Component {
        id: gradientCard
        AddGradientEventCardView {
            viewModel: model
            onEmojiRequested: root.openEmojiPicker()
            onDateRequested: root.openDatePicker()
        }
    }
    Component {
        id: modernCard
        AddModernEventCardView {
            viewModel: model
            onEmojiRequested: root.openEmojiPicker()
            onDateRequested: root.openDatePicker()
        }
    }

    ToastNotificationModifier {
        anchors.fill: parent
        message: model.toastMessage
        type: model.toastType
        isPresented: model.showingToast
        onDismissed: model.showingToast = false
    }

    KeyboardDismissModifier {
        id: keyboard
        objectName: "keyboardDismissModifier"
        anchors.fill: parent
        // The keyboard comes up after the field took the focus, and may change its height.
        onKeyboardHeightChanged: {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null
            if (item && item !== flick)
                Qt.callLater(root.reveal, item)
        }
        onDismiss: {
            HapticService.lightImpact()
            model.validateTitle()
            root.endEditing()
        }
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null
            if (item && item !== flick)
                Qt.callLater(root.reveal, item)
        }
    }

    FloatingTray {
        id: emojiTray
        objectName: "emojiTray"
        presented: root.emojiPickerShown
        onDismissed: root.emojiPickerShown = false

        EmojiPickerSheet {
            width: emojiTray.width
            emojis: model.emojis
            selectedEmoji: model.emoji
            eventColor: Colors.eventColor(model.color)
            onPicked: emoji => {
                model.selectEmoji(emoji)
                root.emojiPickerShown = false
            }
        }
    }

    FloatingTray {
        id: dateTray
        objectName: "dateTray"
        presented: root.datePickerShown
        onDismissed: root.datePickerShown = false
        onOpened: datePicker.begin()

        Column {
            width: dateTray.width
            padding: 8
            spacing: 15

            DatePickerSheet {
                id: datePicker
                width: parent.width - 16
                selectedDate: model.date
                latestDate: model.latestSelectableDate()
                eventColor: Colors.accentColor
                onDateEdited: date => model.date = date
                onAccepted: chooseButton.choose()
            }

            Button {
                id: chooseButton
                objectName: "chooseButton"
                width: parent.width - 16
                text: qsTr("Choose")
                focusPolicy: Qt.StrongFocus
                Accessible.name: text
                function choose() {
                    HapticService.mediumImpact()
                    root.datePickerShown = false
                }
                onClicked: choose()
                Keys.onReturnPressed: choose()
                contentItem: Text {
                    text: chooseButton.text
                    font: Typography.headline
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 15 * 2 + 22
                    radius: height / 2
                    color: Colors.accentColor
                    opacity: chooseButton.down ? 0.8 : 1
                    border.width: chooseButton.visualFocus ? 2 : 0
                    border.color: Colors.primaryText
                }
            }

            Item {
                width: 1
                height: 8
            }
        }
    }

    Shortcut {
        sequence: StandardKey.Save
        enabled: !root.trayShown
        onActivated: model.save()
    }
    Shortcut {
        sequence: "Escape"
        enabled: !root.trayShown && !discardDialog.visible
        onActivated: root.handleEscape()
    }

    // Escape leaves a text field first; on the form itself it closes, asking before a changed form
    // is thrown away. The close button closes at once, as it always did.
    function handleEscape() {
        const item = root.Window.window ? root.Window.window.activeFocusItem : null
        if (item && "cursorPosition" in item && "selectByMouse" in item) {
            root.endEditing()
        } else if (model.hasUnsavedChanges()) {
            discardDialog.open()
        } else {
            model.close()
        }
    }

    Dialog {
        id: discardDialog
        objectName: "discardDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 380)
        modal: true
        focus: true
        title: model.isEditing ? qsTr("Discard your changes?") : qsTr("Discard this event?")
        closePolicy: Popup.CloseOnEscape

        Column {
            width: discardDialog.availableWidth
            Text {
                objectName: "discardMessage"
                width: parent.width
                text: qsTr("What you entered will be lost.")
                font: Typography.body
                color: Colors.secondaryText
                wrapMode: Text.Wrap
            }
        }

        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            background: null
            Button {
                id: keepEditingButton
                objectName: "keepEditingButton"
                text: qsTr("Keep Editing")
                flat: true
                // The safe answer has the focus from the moment the question shows.
                focus: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                objectName: "discardButton"
                text: qsTr("Discard")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    discardDialog.close()
                    model.close()
                }
            }
        }

        // The safe answer has the focus: Return keeps the form.
        // The box orders its buttons by role, so the safe answer is found by name.
        onOpened: keepEditingButton.forceActiveFocus()
        onClosed: if (root.visible) flick.forceActiveFocus()
    }
}
