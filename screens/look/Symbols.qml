pragma Singleton
import QtQuick

// The one table from the symbol names the screens use ("gear", "xmark.circle.fill", ...) to glyphs of
// the Material Icons font. Screens say the symbol's name and never a glyph; a name missing here is a
// mistake that shows as a question mark and a warning.
QtObject {
    readonly property string family: "Material Icons"

    // Material Icons draws a glyph for each of these names through its ligatures.
    readonly property var glyphs: ({
        "ant": "bug_report",
        "app.badge": "notifications_active",
        "archivebox": "archive",
        "archivebox.fill": "archive",
        "arrow.up.arrow.down": "swap_vert",
        "arrow.uturn.backward": "unarchive",
        "bell": "notifications_none",
        "bell.badge": "notification_important",
        "bell.fill": "notifications",
        "bell.slash": "notifications_off",
        "bell.slash.fill": "notifications_off",
        "calendar": "calendar_today",
        "calendar.badge.plus": "edit_calendar",
        "checkmark": "check",
        "checkmark.circle.fill": "check_circle",
        "checkmark.seal": "verified",
        "chevron.down": "expand_more",
        "chevron.left": "chevron_left",
        "chevron.right": "chevron_right",
        "chevron.up": "expand_less",
        "circle.grid.2x1": "more_horiz",
        "clock": "schedule",
        "clock.arrow.circlepath": "history",
        "clock.badge.checkmark": "alarm_on",
        "doc.on.doc": "content_copy",
        "ellipsis": "more_horiz",
        "ellipsis.circle": "more_horiz",
        "envelope": "mail_outline",
        "exclamationmark.triangle.fill": "warning",
        "externaldrive": "backup",
        "gear": "settings",
        "hand.thumbsup": "thumb_up",
        "info.circle": "info_outline",
        "info.circle.fill": "info",
        "iphone": "smartphone",
        "keyboard.chevron.compact.down": "keyboard_hide",
        "ladybug": "bug_report",
        "lightbulb": "lightbulb",
        "magnifyingglass": "search",
        "minus": "remove",
        "moon": "dark_mode",
        "paintpalette": "palette",
        "pencil": "edit",
        "photo": "image",
        "plus": "add",
        "plus.circle.fill": "add_circle",
        "power": "power_settings_new",
        "sparkles": "auto_awesome",
        "square.and.arrow.down": "file_download",
        "square.and.arrow.up": "ios_share",
        "star": "star_border",
        "star.fill": "star",
        "sun.max": "light_mode",
        "tag": "sell",
        "tag.fill": "sell",
        "timer": "timer",
        "trash": "delete",
        "trash.fill": "delete",
        "xmark": "close",
        "xmark.circle.fill": "cancel"
    })

    function glyph(name) {
        const found = glyphs[name]
        if (found === undefined) {
            console.warn("Symbols: no glyph for", name)
            return "help_outline"
        }
        return found
    }
}
