import QtQuick
import QtQuick.Controls
import QtTest
import Dayspark.Look

// The app's control style: text as written (never capitals), the keyboard focus ring standing out
// at 3:1 from what lies around it in both appearances, and the colours a screen asks for. The
// ratios are computed here from the colours the controls draw with.
TestCase {
    id: testCase
    name: "ControlStyle"
    width: 390
    height: 600
    when: windowShown
    visible: true

    Component { id: button; Button { text: "Load More" } }
    Component { id: flatButton; Button { text: "Load More"; flat: true } }
    Component { id: highlightedButton; Button { text: "Go Back"; highlighted: true } }
    Component { id: roundButton; RoundButton { text: "Add" } }
    Component { id: toolButton; ToolButton { text: "Edit" } }
    Component { id: switchControl; Switch { text: "Haptic Feedback" } }
    Component { id: checkBox; CheckBox { text: "Remind me" } }
    Component { id: itemDelegate; ItemDelegate { text: "Days" } }
    Component { id: comboBox; ComboBox { model: ["Days", "Weeks"] } }
    Component { id: textField; TextField { text: "Lisbon" } }
    Component {
        id: buttonBox
        DialogButtonBox {
            standardButtons: DialogButtonBox.Cancel | DialogButtonBox.Ok
        }
    }
    Component {
        id: destructiveBox
        DialogButtonBox {
            Button {
                text: "Discard"
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            }
        }
    }
    Component { id: tintedFlatButton; Button { text: "Replace"; flat: true; Tint.color: Colors.errorText } }
    Component { id: tintedButton; Button { text: "Start"; highlighted: true; Tint.color: "#123456" } }
    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "Edit Event" }
            MenuItem { text: "Delete Event" }
        }
    }

    // WCAG 2 relative luminance and contrast of opaque colours.
    function luminance(c) {
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }
    function ratio(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function cleanup() {
        Colors.dark = false
    }

    function appearances() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function test_textAsWritten_data() {
        return [
            { tag: "button", component: button, text: "Load More" },
            { tag: "flat button", component: flatButton, text: "Load More" },
            { tag: "highlighted button", component: highlightedButton, text: "Go Back" },
            { tag: "round button", component: roundButton, text: "Add" },
            { tag: "tool button", component: toolButton, text: "Edit" },
            { tag: "switch", component: switchControl, text: "Haptic Feedback" },
            { tag: "item delegate", component: itemDelegate, text: "Days" },
        ]
    }

    function test_textAsWritten(data) {
        const control = createTemporaryObject(data.component, testCase)
        verify(control.font.capitalization !== Font.AllUppercase, "the control's font")
        verify(control.contentItem.font.capitalization !== Font.AllUppercase, "the label's font")
        compare(control.contentItem.text, data.text)
    }

    // A dialog's answers and a menu's entries as written: "Cancel", not "CANCEL".
    function test_answersAndEntriesAsWritten() {
        const box = createTemporaryObject(buttonBox, testCase)
        const cancel = box.standardButton(DialogButtonBox.Cancel)
        verify(cancel)
        compare(cancel.text, "Cancel")
        for (const answer of [cancel, box.standardButton(DialogButtonBox.Ok)])
            verify(answer.font.capitalization !== Font.AllUppercase, answer.text)

        const menu = createTemporaryObject(menuComponent, testCase)
        menu.open()
        tryCompare(menu, "opened", true)
        for (let i = 0; i < menu.count; ++i)
            verify(menu.itemAt(i).font.capitalization !== Font.AllUppercase, menu.itemAt(i).text)
        menu.close()
    }

    function test_focusRingStandsOut_data() {
        const controls = [
            { name: "button", component: button },
            { name: "flat button", component: flatButton },
            { name: "highlighted button", component: highlightedButton },
            { name: "round button", component: roundButton },
            { name: "tool button", component: toolButton },
            { name: "switch", component: switchControl },
            { name: "check box", component: checkBox },
            { name: "item delegate", component: itemDelegate },
            { name: "combo box", component: comboBox },
        ]
        const rows = []
        for (const appearance of appearances())
            for (const control of controls)
                rows.push({ tag: control.name + ", " + appearance.tag, component: control.component,
                            dark: appearance.dark })
        return rows
    }

    // Reached by the keys, every control shows a ring that reads at 3:1 on the screen's and the
    // sections' backgrounds; reached by the pointer, none.
    function test_focusRingStandsOut(data) {
        Colors.dark = data.dark
        const control = createTemporaryObject(data.component, testCase)
        control.forceActiveFocus(Qt.MouseFocusReason)
        const ring = findChild(control, "focusRing")
        verify(ring, "the control has a focus ring")
        verify(!ring.visible, "no ring for a click")
        control.focus = false
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.activeFocus, "focus by the keys")
        verify(control.visualFocus, "shown as keyboard focus")
        verify(ring.visible, "the ring shows")
        verify(ring.border.width >= 2)
        for (const background of [Colors.dominant, Colors.complementary])
            verify(ratio(ring.border.color, background) >= 3,
                   `ring ${ring.border.color} on ${background}: ${ratio(ring.border.color, background).toFixed(2)}:1`)
    }

    function test_fieldsAndSwitchesStandOut_data() {
        return appearances()
    }

    // A text field's outline while typing, and a switch's track on and off, stand out at 3:1 from
    // the section they sit on.
    function test_fieldsAndSwitchesStandOut(data) {
        Colors.dark = data.dark
        const field = createTemporaryObject(textField, testCase)
        field.forceActiveFocus()
        verify(ratio(field.background.border.color, Colors.complementary) >= 3, "the focused outline")
        verify(field.background.border.width >= 2)
        verify(ratio(field.color, field.background.color) >= 4.5, "the text")

        const toggle = createTemporaryObject(switchControl, testCase)
        for (const on of [false, true]) {
            toggle.checked = on
            for (const background of [Colors.dominant, Colors.complementary])
                verify(ratio(toggle.indicator.color, background) >= 3, `track ${on ? "on" : "off"} on ${background}`)
        }
    }

    function test_inkByRole_data() {
        return appearances()
    }

    // A destructive answer reads red, a tint is taken as asked, and every label reads at 4.5:1 on
    // what it is drawn on.
    function test_inkByRole(data) {
        Colors.dark = data.dark
        const box = createTemporaryObject(destructiveBox, testCase)
        const discard = box.itemAt(0)
        compare(discard.contentItem.color, Colors.errorText)
        verify(ratio(discard.contentItem.color, Colors.complementary) >= 4.5)

        const plain = createTemporaryObject(button, testCase)
        verify(ratio(plain.contentItem.color, plain.background.color) >= 4.5, "a plain button's label")
        const filled = createTemporaryObject(highlightedButton, testCase)
        verify(ratio(filled.contentItem.color, filled.background.color) >= 4.5, "a highlighted button's label")
        const flat = createTemporaryObject(flatButton, testCase)
        for (const background of [Colors.dominant, Colors.complementary])
            verify(ratio(flat.contentItem.color, background) >= 4.5, "a flat button's label")

        const tinted = createTemporaryObject(tintedFlatButton, testCase)
        compare(tinted.contentItem.color, Colors.errorText)
        const tintedFill = createTemporaryObject(tintedButton, testCase)
        verify(Qt.colorEqual(tintedFill.background.color, "#123456"))
        compare(tintedFill.contentItem.color, Colors.onAccent)
    }
}
