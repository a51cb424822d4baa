pragma Singleton
import QtQuick
import Dayspark.Model

// Every colour the screens use, by role, in the appearance in force. The three named colours
// ("AccentColor", "dominant", "complementary") and the five event colours are defined here and
// nowhere else; each has a light and a dark variant.
QtObject {
    // Whether the dark variants are in force. The program decides: the app binds it to the theme
    // the user chose, the widget host to the desktop's colour scheme or its command line.
    property bool dark: false

    // "AccentColor": buttons, pills, selection. The logo's orange.
    readonly property color accentColor: dark ? "#FF7A45" : "#F26430"
    // "dominant": screen and header background.
    readonly property color dominant: dark ? "#121214" : "#F7F4F1"
    // "complementary": card, field and section background.
    readonly property color complementary: dark ? "#1F1F23" : "#FFFFFF"

    readonly property color primaryText: dark ? "#F5F5F7" : "#1C1C1E"
    readonly property color secondaryText: dark ? "#98989F" : "#6C6C70"
    readonly property color onAccent: "#FFFFFF"

    // The event colours, at the usual system values of each appearance.
    readonly property color purple: dark ? "#BF5AF2" : "#AF52DE"
    readonly property color red: dark ? "#FF453A" : "#FF3B30"
    readonly property color green: dark ? "#30D158" : "#34C759"
    readonly property color orange: dark ? "#FF9F0A" : "#FF9500"
    readonly property color indigo: dark ? "#5E5CE6" : "#5856D6"
    // Not an event colour: confetti over a card already filled with one.
    readonly property color yellow: dark ? "#FFD60A" : "#FFCC00"
    // The platform's fifth and sixth greys: quiet fills of options and secondary buttons.
    readonly property color systemGray5: dark ? "#2C2C2E" : "#E5E5EA"
    readonly property color systemGray6: dark ? "#1C1C1E" : "#F2F2F7"

    // `base` at `opacity` of its own alpha (Qt 6.4 has no Qt.alpha).
    function withAlpha(base, opacity) {
        return Qt.rgba(base.r, base.g, base.b, base.a * opacity)
    }

    // A named colour by its resource name.
    function named(name) {
        switch (name) {
        case "AccentColor": return accentColor
        case "dominant": return dominant
        case "complementary": return complementary
        }
        console.warn("Colors: no colour named", name)
        return "transparent"
    }

    // An event colour by its value (EventColor.Purple, ...).
    function eventColor(value) {
        switch (value) {
        case EventColor.Purple: return purple
        case EventColor.Red: return red
        case EventColor.Green: return green
        case EventColor.Orange: return orange
        case EventColor.Indigo: return indigo
        }
        console.warn("Colors: no event colour", value)
        return accentColor
    }

    // An event colour by its stored name ("purple", ...), as a live countdown carries it; any other
    // name is black.
    function eventColorNamed(name) {
        switch (name) {
        case "purple": return purple
        case "red": return red
        case "green": return green
        case "orange": return orange
        case "indigo": return indigo
        }
        return "black"
    }

    // The two ends of the standard gradient of a colour (top lighter, bottom a little deeper), as
    // cards and widgets draw their colour; see StandardGradient.
    function gradientTop(base) {
        return Qt.lighter(base, 1.18)
    }
    function gradientBottom(base) {
        return Qt.darker(base, 1.1)
    }
}
