/*
 * Splits calendar text into unfolded content lines, and rewrites a file so that commas and
 * semicolons in X- property values are escaped. forEachLine undoes folding and hands each logical
 * line to a callback; escapeExtensionValues uses it, escapes each X- value, then refolds every
 * line at 75 octets with CRLF endings.
 */
#include "icalendarlines.h"

namespace {
// Where the value of a content line starts: after the first colon outside a quoted parameter value.
qsizetype valueStart(const QByteArray &line)
{
    // A double quote toggles the quoted state, so in X-A;P="a:b":v the colon inside the quotes is
    // skipped and the value starts at v; -1 when there is no such colon.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return -1;
}

bool isContinuationByte(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// Folds a content line at 75 octets, never inside a UTF-8 sequence.
QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    qsizetype start = 0;
    int limit = 75;
    while (line.size() - start > limit) {
        qsizetype end = start + limit;
        // Backs up over continuation bytes so the cut falls before a lead byte, never down to
        // `start`, so each segment keeps at least one byte. A 160-byte ASCII line gives segments
        // of 75, 74 and 11 bytes.
        while (end > start + 1 && isContinuationByte(line[end]))
            --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        limit = 74; // the leading blank counts
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}
} // namespace

bool ICalendarLines::forEachLine(
    const QByteArray &text, qsizetype maxLineBytes, const std::function<bool(QByteArray &line)> &line)
{
    QByteArray current;
    bool haveLine = false;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        if (stop > at && text[stop - 1] == '\r')
            --stop;
        const char first = stop > at ? text[at] : '\0';
        // A line starting with a blank or tab continues the one before, with that one blank
        // dropped; a logical line is handed on only when the next one starts, and empty ones never
        // are.
        if (haveLine && (first == ' ' || first == '\t')) {
            current.append(text.constData() + at + 1, stop - at - 1);
        } else {
            if (haveLine && !current.isEmpty() && !line(current))
                return false;
            current = QByteArray(text.constData() + at, stop - at);
            haveLine = true;
        }
        // Checked as each physical line is added, so an overlong logical line stops the read
        // before it grows further; a callback returning false stops it too.
        if (current.size() > maxLineBytes)
            return false;
        at = end + 1;
    }
    if (haveLine && !current.isEmpty())
        return line(current);
    return true;
}

QByteArray ICalendarLines::escapeExtensionValues(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 50);
    // The limit is above the text's size and the callback always returns true, so every line comes
    // through. Lines not starting with X- are only refolded, and the parameters of X- lines are
    // left as they are.
    forEachLine(text, text.size() + 1, [&out](QByteArray &line) {
        const qsizetype start = line.startsWith("X-") ? valueStart(line) : -1;
        bool changed = false;
        if (start > 0) {
            // libical escaped every backslash already, so any comma or semicolon here is a bare one.
            QByteArray value;
            value.reserve(line.size() - start + 8);
            for (qsizetype i = start; i < line.size(); ++i) {
                const char c = line[i];
                if (c == ',' || c == ';') {
                    value += '\\';
                    changed = true;
                }
                value += c;
            }
            if (changed)
                line = line.left(start) + value;
        }
        out += folded(line);
        return true;
    });
    return out;
}
