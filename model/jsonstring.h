#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The text of a value read from outside (a file, a notification's payload): nothing when the value is
// not a string, so that a missing or mistyped field is told apart from an empty text.
inline std::optional<QString> jsonString(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}
