#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// The line layer of iCalendar (RFC 5545 §3.1), beneath libical's parser and writer.
namespace ICalendarLines {
// Calls `line` with each unfolded content line of `text`, without its line break, in one pass (libical's
// own reader copies a long line again for every chunk it reads). Stops and gives false when a line is
// longer than `maxLineBytes` or `line` gives false.
bool forEachLine(
    const QByteArray &text, qsizetype maxLineBytes, const std::function<bool(QByteArray &line)> &line);

// `text` as libical wrote it, with the commas and semicolons in X- property values escaped: libical
// escapes them in the standard TEXT properties only, and a server that splits X- values at a comma
// keeps only the first part of an unescaped one. Lines it changes are folded again at 75 octets.
QByteArray escapeExtensionValues(const QByteArray &text);
} // namespace ICalendarLines
