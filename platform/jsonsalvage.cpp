#include "jsonsalvage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-'
        || c == '.';
}

qsizetype skipSpace(const QByteArray &text, qsizetype at)
{
    while (at < text.size() && isSpace(text.at(at)))
        ++at;
    return at;
}

// Just past the closing quote of the string that opens at `at`; -1 when it runs off the end.
qsizetype stringEnd(const QByteArray &text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text.at(at) == '\\')
            ++at;
        else if (text.at(at) == '"')
            return at + 1;
    }
    return -1;
}

// Just past the value that starts at `at`, judged by its shape alone: a string, brackets that close in
// the right order, or a bare token with something after it. -1 when the value is cut short or its
// brackets do not match; whether it parses is for the JSON parser to say.
qsizetype valueEnd(const QByteArray &text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    const char first = text.at(at);
    if (first == '"')
        return stringEnd(text, at);
    if (first == '{' || first == '[') {
        QByteArray closers;
        while (at < text.size()) {
            const char c = text.at(at);
            if (c == '"') {
                at = stringEnd(text, at);
                if (at < 0)
                    return -1;
                continue;
            }
            if (c == '{') {
                closers.append('}');
            } else if (c == '[') {
                closers.append(']');
            } else if (c == '}' || c == ']') {
                if (closers.isEmpty() || closers.back() != c)
                    return -1;
                closers.chop(1);
                if (closers.isEmpty())
                    return at + 1;
            }
            ++at;
        }
        return -1;
    }
    qsizetype end = at;
    while (end < text.size() && isTokenChar(text.at(end)))
        ++end;
    // A token that reaches the end of the text may have lost its tail.
    if (end == at || end == text.size())
        return -1;
    return end;
}

std::optional<QJsonValue> parseValue(const QByteArray &text, qsizetype begin, qsizetype end)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.mid(begin, end - begin) + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

// Whether what follows a value at `end` shows the value was whole: a comma, the container's close, or
// the end of a text cut right after it. Anything else means the damage reaches into the value ("D"rk"
// reads as the string "D").
bool endsAnElement(const QByteArray &text, qsizetype end, char closer)
{
    end = skipSpace(text, end);
    return end == text.size() || text.at(end) == ',' || text.at(end) == closer;
}

// The next comma or closing bracket of the container being read, stepping over nested containers and
// strings; the end of the text when there is none.
qsizetype nextSeparator(const QByteArray &text, qsizetype at)
{
    int depth = 0;
    while (at < text.size()) {
        const char c = text.at(at);
        if (c == '"') {
            at = stringEnd(text, at);
            if (at < 0)
                return text.size();
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return at;
            --depth;
        } else if (c == ',' && depth == 0) {
            return at;
        }
        ++at;
    }
    return text.size();
}

// The complete elements of the array that opens at `at`.
QJsonArray salvageArray(const QByteArray &text, qsizetype at)
{
    QJsonArray elements;
    ++at;
    while (true) {
        at = skipSpace(text, at);
        if (at >= text.size() || text.at(at) == ']')
            break;
        const qsizetype end = valueEnd(text, at);
        if (end >= 0) {
            if (const auto value = parseValue(text, at, end); value && endsAnElement(text, end, ']'))
                elements.append(*value);
            at = end;
        }
        at = nextSeparator(text, at);
        if (at >= text.size() || text.at(at) != ',')
            break;
        ++at;
    }
    return elements;
}

// Reads the member at `at` into `members` when it is legible, and moves `at` as far as it could read.
void readMember(const QByteArray &text, qsizetype &at, QJsonObject &members)
{
    if (text.at(at) != '"')
        return;
    const qsizetype keyEnd = stringEnd(text, at);
    if (keyEnd < 0)
        return;
    const auto key = parseValue(text, at, keyEnd);
    if (!key || !key->isString())
        return;
    at = skipSpace(text, keyEnd);
    if (at >= text.size() || text.at(at) != ':')
        return;
    at = skipSpace(text, at + 1);
    const qsizetype valueStart = at;
    const qsizetype end = valueEnd(text, valueStart);
    if (end >= 0) {
        at = end;
        if (const auto value = parseValue(text, valueStart, end); value && endsAnElement(text, end, '}')) {
            members.insert(key->toString(), *value);
            return;
        }
    }
    if (valueStart < text.size() && text.at(valueStart) == '[')
        members.insert(key->toString(), salvageArray(text, valueStart));
}

} // namespace

QJsonObject JsonSalvage::salvageObject(const QByteArray &text)
{
    QJsonObject members;
    qsizetype at = skipSpace(text, text.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    if (at >= text.size() || text.at(at) != '{')
        return members;
    ++at;
    while (true) {
        at = skipSpace(text, at);
        if (at >= text.size() || text.at(at) == '}')
            break;
        readMember(text, at, members);
        // Whether the member was legible or not, reading goes on after the next comma of this object.
        at = nextSeparator(text, at);
        if (at >= text.size() || text.at(at) != ',')
            break;
        ++at;
    }
    return members;
}
