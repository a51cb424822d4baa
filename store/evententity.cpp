/*
 * Converts between a stored event row's strings and bytes and the app's Event value, reading
 * unknown stored text as defaults instead of failing. toEvent reads each attribute through
 * color(), timeDisplayMode() and the raw-value decoders. setValues writes them back through
 * setColor, setTimeDisplayMode and rawValue. When time display data does not decode,
 * decodingFailure parses it again only to name the reason on the console.
 */
#include "evententity.h"

#include "console.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Why stored time display data could not be read, for the console line.
QString decodingFailure(const QByteArray &data)
{
    // Runs only after TimeDisplayMode::fromJson has failed, so it checks from the outside in:
    // JSON, then object, then "type", then "selectedUnits". When all of those pass, the reason
    // left to report is an array element that is no time unit.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("the data is not valid JSON (%1 at offset %2)")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    if (!document.isObject())
        return QStringLiteral("the data is not a JSON object");
    const QJsonObject object = document.object();
    if (!object.value(QLatin1StringView("type")).isString())
        return QStringLiteral("no text under the key \"type\"");
    if (!object.value(QLatin1StringView("selectedUnits")).isArray())
        return QStringLiteral("no array under the key \"selectedUnits\"");
    return QStringLiteral("\"selectedUnits\" holds a value that is no time unit");
}
} // namespace

EventColor EventEntity::color() const
{
    return fromRawValue<EventColor>(colorString).value_or(EventColor::purple);
}

void EventEntity::setColor(EventColor color)
{
    colorString = rawValue(color);
}

TimeDisplayMode EventEntity::timeDisplayMode() const
{
    if (!timeDisplayModeData)
        return TimeDisplayMode::dynamic();
    if (const std::optional<TimeDisplayMode> mode = TimeDisplayMode::fromJson(*timeDisplayModeData))
        return *mode;
    // The line is written on every read of such a row, because reading never rewrites the stored
    // bytes; only a later setTimeDisplayMode replaces them.
    console(QStringLiteral("Failed to decode TimeDisplayMode: ") + decodingFailure(*timeDisplayModeData));
    return TimeDisplayMode::dynamic();
}

void EventEntity::setTimeDisplayMode(const TimeDisplayMode &mode)
{
    // Our encoding cannot fail, so the "store dynamic instead" path of a failing encoder never runs.
    timeDisplayModeData = mode.toJson();
}

Event EventEntity::toEvent() const
{
    Event event;
    event.id = id;
    event.title = title;
    event.emoji = emoji;
    event.date = eventDate;
    event.color = color();
    // Only the exact text "Count Up" reads as countup; any other stored string, the empty one
    // included, reads as countdown.
    event.countMode = countMode == QLatin1StringView("Count Up") ? CountMode::countup : CountMode::countdown;
    event.timeDisplayMode = timeDisplayMode();
    event.reminderOption = fromRawValue<ReminderOption>(reminderOption).value_or(ReminderOption::none);
    event.isArchived = isArchived;
    event.savedDate = savedDate;
    event.lastModified = lastModified;
    event.tags.reserve(tags.size());
    for (const TagEntity &tag : tags)
        event.tags.insert(tag.toTag());
    return event;
}

// Leaves objectId and tags untouched, so an entity fetched from the store keeps its row and its
// links when its values are overwritten before an update.
void EventEntity::setValues(const Event &event)
{
    id = event.id;
    title = event.title;
    emoji = event.emoji;
    eventDate = event.date;
    setColor(event.color);
    countMode = rawValue(event.countMode);
    setTimeDisplayMode(event.timeDisplayMode);
    reminderOption = rawValue(event.reminderOption);
    isArchived = event.isArchived;
    savedDate = event.savedDate;
    lastModified = event.lastModified;
}
