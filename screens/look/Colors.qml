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

    // "AccentColor": buttons, pills, selection. The logo's orange, deep enough that white on it
    // reads at 4.5:1 and it stands out at 3:1 from either background.
    readonly property color accentColor: dark ? "#C04F26" : "#B84C24"
    // The accent as text or a symbol on the screen and card backgrounds (4.5:1 on both).
    readonly property color accentText: dark ? "#FF7A45" : "#B84C24"
    // "dominant": screen and header background.
    readonly property color dominant: dark ? "#121214" : "#F7F4F1"
    // "complementary": card, field and section background.
    readonly property color complementary: dark ? "#1F1F23" : "#FFFFFF"

    readonly property color primaryText: dark ? "#F5F5F7" : "#1C1C1E"
    readonly property color secondaryText: dark ? "#98989F" : "#6C6C70"
    readonly property color onAccent: "#FFFFFF"
    // An error told in a line of text (a setting that could not be changed): the system red, deep
    // or light enough to read at 4.5:1 on the screen and the sections alike.
    readonly property color errorText: readableOn(readableOn(red, dominant), complementary)
    // Green and orange as a state told in text and symbols ("Notifications enabled", "...disabled"):
    // the same reading on either background.
    readonly property color successText: readableOn(readableOn(green, dominant), complementary)
    readonly property color warningText: readableOn(readableOn(orange, dominant), complementary)
    // The keyboard focus ring: the primary text colour, so it stands out at 3:1 from the screen,
    // the fields and every card colour alike.
    readonly property color focusRing: primaryText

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

    // Relative luminance of an opaque colour (WCAG 2), 0 for black to 1 for white.
    function luminance(c) {
        function linear(v) {
            return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        }
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    }

    // Contrast ratio of two opaque colours, 1 to 21.
    function contrast(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // `base` laid at `opacity` over the opaque `background`: what the eye sees.
    function over(base, opacity, background) {
        return Qt.rgba(background.r + (base.r - background.r) * opacity,
                       background.g + (base.g - background.g) * opacity,
                       background.b + (base.b - background.b) * opacity, 1)
    }

    // `color` moved toward `target` (black or white) step by step until it reads at `ratio` against
    // `against`; `color` itself when it already does. The hue stays, so an orange card stays orange.
    function untilContrast(color, target, against, ratio) {
        let result = Qt.rgba(color.r, color.g, color.b, 1)
        for (let step = 1; step <= 50 && contrast(result, against) < ratio; ++step)
            result = over(target, step / 50, Qt.rgba(color.r, color.g, color.b, 1))
        return result
    }

    // The shade of a colour that white text reads on (4.5:1): cards, selected chips, toasts.
    function underWhite(base) {
        return untilContrast(base, Qt.rgba(0, 0, 0, 1), onAccent, 4.5)
    }

    // The shade of a colour that white at `opacity` reads on (4.5:1), for a caption drawn in
    // translucent white.
    function underWhiteAt(base, opacity) {
        let result = Qt.rgba(base.r, base.g, base.b, 1)
        for (let step = 1; step <= 50 && contrast(over(onAccent, opacity, result), result) < 4.5; ++step)
            result = over(Qt.rgba(0, 0, 0, 1), step / 50, Qt.rgba(base.r, base.g, base.b, 1))
        return result
    }

    // A colour as text or a symbol on `background` (4.5:1): deepened on a light background,
    // lightened on a dark one.
    function readableOn(base, background) {
        const light = luminance(background) > 0.18
        return untilContrast(base, light ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1), background, 4.5)
    }

    // A stop of a card's gradient: `base` at `opacity` over the screen's background, deepened where
    // white text would not read on it.
    function cardStop(base, opacity) {
        return underWhite(over(base, opacity, dominant))
    }

    // `base` as small text drawn at `opacity` on the opaque `background` (a year under a date):
    // deepened or lightened until what shows reads at 4.5:1.
    function readableAt(base, opacity, background) {
        const light = luminance(background) > 0.18
        const target = light ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1)
        let result = Qt.rgba(base.r, base.g, base.b, 1)
        for (let step = 1; step <= 50 && contrast(over(result, opacity, background), background) < 4.5; ++step)
            result = over(target, step / 50, Qt.rgba(base.r, base.g, base.b, 1))
        return result
    }

    // The white calendar leaf on a gradient card (white at 0.9 over the card's deepest stop, the
    // worst case for dark text), and an event colour as its text at `opacity`.
    function leafFill(base) {
        return over(Qt.rgba(1, 1, 1, 1), 0.9, cardStop(base, 1))
    }
    function leafText(base, opacity) {
        return readableAt(base, opacity, leafFill(base))
    }

    // An event colour as text on the screen's background, as tag chips and labels draw it.
    function eventText(base) {
        return readableOn(base, dominant)
    }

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
    // widgets draw their colour under white text; see StandardGradient. The top is deepened where
    // white would not read on it (bright orange and green), and the bottom keeps its depth below
    // the top, so every colour keeps the same gentle slope.
    function gradientTop(base) {
        return underWhite(Qt.lighter(base, 1.18))
    }
    function gradientBottom(base) {
        return Qt.darker(gradientTop(base), 1.18 * 1.1)
    }
}
