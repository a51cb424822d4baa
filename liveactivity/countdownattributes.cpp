/*
 * Converts live countdown payloads to and from the keyed JSON records that the widget host also
 * reads, and hashes them for use as keys in Qt containers. Writing emits every required key and
 * adds completionTime only when it is set. Reading returns nothing unless each required key holds
 * the right JSON type and every date parses, so a half-formed record is rejected rather than
 * filled with defaults. Each hash covers the same fields that the defaulted equality compares.
 */
#include "countdownattributes.h"

#include "event.h"
#include "jsonstring.h"

#include <QHashFunctions>

namespace {
const QString eventIDKey = QStringLiteral("eventID");
const QString endDateKey = QStringLiteral("endDate");
const QString titleKey = QStringLiteral("title");
const QString emojiKey = QStringLiteral("emoji");
const QString colorNameKey = QStringLiteral("colorName");
const QString isCompletedKey = QStringLiteral("isCompleted");
const QString completionTimeKey = QStringLiteral("completionTime");

// Dates travel as UTC ISO 8601 text with milliseconds, so nothing is lost on the way and the file
// stays readable by hand.
QJsonValue dateValue(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// Only a string that parses as an ISO date is accepted, and the result is converted to UTC, so
// text written with an offset still reads back as the same instant.
std::optional<QDateTime> readDate(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}
} // namespace

QJsonObject CountdownAttributes::ContentState::toJson() const
{
    QJsonObject object {
        { endDateKey, dateValue(endDate) },
        { titleKey, title },
        { emojiKey, emoji },
        { colorNameKey, colorName },
        { isCompletedKey, isCompleted },
    };
    // An absent completion time leaves the key out rather than writing null; fromJson accepts
    // either form.
    if (completionTime)
        object.insert(completionTimeKey, dateValue(*completionTime));
    return object;
}

std::optional<CountdownAttributes::ContentState> CountdownAttributes::ContentState::fromJson(
    const QJsonObject &object)
{
    const auto endDate = readDate(object.value(endDateKey));
    const auto title = jsonString(object.value(titleKey));
    const auto emoji = jsonString(object.value(emojiKey));
    const auto colorName = jsonString(object.value(colorNameKey));
    const QJsonValue isCompleted = object.value(isCompletedKey);
    // isCompleted must be a real JSON boolean: the string "false" rejects the whole record.
    if (!endDate || !title || !emoji || !colorName || !isCompleted.isBool())
        return std::nullopt;

    ContentState state { *endDate, *title, *emoji, *colorName, isCompleted.toBool(), std::nullopt };
    const QJsonValue completion = object.value(completionTimeKey);
    // A completion time that is present but does not parse fails the whole record, rather than
    // reading as still counting down.
    if (!completion.isUndefined() && !completion.isNull()) {
        state.completionTime = readDate(completion);
        if (!state.completionTime)
            return std::nullopt;
    }
    return state;
}

QJsonObject CountdownAttributes::toJson() const
{
    return QJsonObject { { eventIDKey, uuidString(eventID) } };
}

std::optional<CountdownAttributes> CountdownAttributes::fromJson(const QJsonObject &object)
{
    const auto text = jsonString(object.value(eventIDKey));
    const auto id = text ? uuidFromString(*text) : std::nullopt;
    if (!id)
        return std::nullopt;
    return CountdownAttributes { *id };
}

size_t qHash(const CountdownAttributes::ContentState &state, size_t seed)
{
    // The presence flag is hashed so that an absent time and one holding a default QDateTime,
    // which value_or would make alike, hash apart.
    return qHashMulti(seed, state.endDate, state.title, state.emoji, state.colorName, state.isCompleted,
        state.completionTime.has_value(), state.completionTime.value_or(QDateTime()));
}

size_t qHash(const CountdownAttributes &attributes, size_t seed)
{
    // Only the id is hashed, matching the one field that equality compares.
    return qHash(attributes.eventID, seed);
}
