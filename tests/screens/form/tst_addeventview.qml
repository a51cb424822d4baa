import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Core
import Dayspark.Model
import Dayspark.Look
import Dayspark.Screens

// The form's main path with real input: a title typed, an emoji and a date picked, saved with Ctrl+S;
// and what keeps the form open.
TestCase {
    id: testCase
    name: "AddEventView"
    width: 390
    height: 844
    when: windowShown
    visible: true

    Component {
        id: formComponent
        AddEventView {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: closeSpy
        signalName: "closeRequested"
    }

    function openForm(properties) {
        const form = createTemporaryObject(formComponent, testCase, properties || {})
        closeSpy.clear()
        closeSpy.target = form
        form.forceActiveFocus()
        waitForRendering(form)
        return form
    }

    function typeText(text) {
        for (const ch of text)
            keyClick(ch)
    }

    function test_1_typePickAndSave() {
        const form = openForm()
        compare(findChild(form, "topBarTitle").text, "Add Event")
        verify(findChild(form, "dashedRing").visible, "an empty emoji shows the dashed plus")

        const field = findChild(form, "titleField")
        mouseClick(field)
        verify(field.activeFocus)
        typeText("Lisbon trip")
        compare(form.viewModel.title, "Lisbon trip")
        // Return ends the title instead of starting a second line.
        keyClick(Qt.Key_Return)
        compare(form.viewModel.title, "Lisbon trip")
        verify(!field.activeFocus)
        verify(!form.viewModel.showingToast)

        mouseClick(findChild(form, "emojiButton"))
        tryVerify(() => form.emojiTray.opened)
        mouseClick(findChild(form.emojiTray.contentItem, "emoji12"))
        compare(form.viewModel.emoji, "🚀")
        tryVerify(() => !form.emojiTray.visible)

        mouseClick(findChild(form, "dateControl"))
        tryVerify(() => form.dateTray.opened)
        // Ten days on by keyboard; the count line follows the date.
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_Right)
        const chosen = form.viewModel.date
        compare(Math.round((chosen.getTime() - Date.UTC(2026, 2, 5, 10, 0)) / 86400000), 10)
        compare(form.viewModel.countLineText, "Counting down to event")
        mouseClick(findChild(form.dateTray.contentItem, "chooseButton"))
        tryVerify(() => !form.dateTray.visible)

        verify(!form.viewModel.hasValidationErrors)
        keySequence(StandardKey.Save)
        // The first save asks for notification permission; the form waits for the answer.
        tryVerify(() => PermissionDialogController.isPresented)
        compare(closeSpy.count, 0)
        PermissionDialogController.answer(true)
        compare(closeSpy.count, 1)
        const stored = EventService.events
        compare(stored.rowCount(), 1)
    }

    function test_2_aFormWithFindingsStaysOpen() {
        const form = openForm()
        compare(findChild(form, "saveButton").opacity, 0.5)
        mouseClick(findChild(form, "saveButton"))
        compare(closeSpy.count, 0)
        verify(form.viewModel.showingToast)
        compare(findChild(form, "toast").message, "Event title cannot be empty")
    }

    function test_3_escapeClosesTheTopmostTrayFirst() {
        const form = openForm()
        mouseClick(findChild(form, "emojiButton"))
        tryVerify(() => form.emojiTray.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !form.emojiTray.visible)
        compare(closeSpy.count, 0)
        form.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(closeSpy.count, 1)
    }

    function test_4_timeUnitsAndReminder() {
        const form = openForm()
        const custom = findChild(form, "customMode")
        form.flickable.contentY = 600
        mouseClick(custom)
        verify(!form.viewModel.isDynamicMode)
        verify(findChild(form, "unitSection").visible)
        for (const unit of [TimeUnit.Days, TimeUnit.Hours, TimeUnit.Minutes])
            findChild(form, "unit" + unit).clicked()
        verify(findChild(form, "unitWarning").visible)

        findChild(form, "reminderHeader").clicked()
        verify(form.viewModel.isReminderExpanded)
        findChild(form, "reminderOneWeek").clicked()
        PermissionDialogController.answer(true)
        compare(findChild(form, "reminderSummary").text, "1 Week Before")
        tryVerify(() => !form.viewModel.isReminderExpanded, 2000)
    }

    function test_5_editingShowsTheEvent() {
        const form = openForm()
        form.viewModel.title = "Anniversary"
        form.viewModel.selectEmoji("💕")
        form.viewModel.date = new Date(Date.UTC(2026, 5, 1, 18, 0))
        keySequence(StandardKey.Save)
        if (PermissionDialogController.isPresented)
            PermissionDialogController.answer(true)
        compare(closeSpy.count, 1)
        const id = form.viewModel.event.eventId

        const editor = openForm({ editingEventId: id })
        compare(findChild(editor, "topBarTitle").text, "Edit Event")
        compare(findChild(editor, "titleField").text, "Anniversary")
        compare(editor.viewModel.event.eventId, id)
    }

    // A keyboard coming up over the field being typed in scrolls the form until the field shows
    // above it; the keyboard going leaves the field where it is.
    function test_6_theKeyboardNeverCoversTheFocusedField() {
        const form = openForm()
        const field = findChild(form, "titleField")
        const keyboard = findChild(form, "keyboardDismissModifier")
        const flick = findChild(form, "form")
        mouseClick(field)
        verify(field.activeFocus)
        const fieldBottom = () => field.mapToItem(form, 0, field.height).y
        // A keyboard tall enough to cover the title where it rests.
        const keyboardHeight = form.height - fieldBottom() + 40
        keyboard.keyboardRectangle = Qt.rect(0, form.height - keyboardHeight, form.width, keyboardHeight)
        tryVerify(() => fieldBottom() <= form.height - keyboardHeight, 1000, "the field shows above the keyboard")
        verify(flick.contentY > -flick.topMargin)
        verify(field.activeFocus)
        keyboard.keyboardRectangle = Qt.rect(0, 0, 0, 0)
    }
}
