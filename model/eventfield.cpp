/*
 * Maps each EventField to its stored name and to a text form of its value, and parses such text
 * back into an event. Names come from a table indexed by the enum's value. valueText and setValue
 * mirror each other field by field, except tags: their text is written by tagsText and read back
 * only as names by tagNamesFrom, for the caller to resolve.
 */
#include "eventfield.h"

#include "storedinstant.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// The order must follow the EventField enumerators, since name() and fromName() index this table
// by the field's value.
constexpr const char *names[] = { "title", "emoji", "date", "color", "countMode", "timeDisplayMode",
    "reminderOption", "isArchived", "tags" };
// Catches a field added to the enum list without a name here; only the count is checked, not the
// order.
static_assert(std::size(names) == std::size(EventFields::all));

template <typename Option> bool setOption(Option &target, const QString &text)
{
    // fromRawValue accepts only an exact stored string; on failure target is left untouched and
    // false is returned.
    const auto value = fromRawValue<Option>(text);
    if (value)
        target = *value;
    return value.has_value();
}
} // namespace

QString EventFields::name(EventField field)
{
    return QString::fromLatin1(names[std::size_t(field)]);
}

std::optional<EventField> EventFields::fromName(const QString &name)
{
    for (EventField field : all) {
        // Linear search: an unknown or differently cased name gives nothing.
        if (name == QLatin1StringView(names[std::size_t(field)]))
            return field;
    }
    return std::nullopt;
}

QString EventFields::valueText(const Event &event, const QStringList &tagNames, EventField field)
{
    switch (field) {
    case EventField::title:
        return event.title;
    case EventField::emoji:
        return event.emoji;
    case EventField::date:
        // Written in UTC with milliseconds, so the same instant gives the same text whatever zone
        // it was held in.
        return event.date.toUTC().toString(Qt::ISODateWithMs);
    case EventField::color:
        return rawValue(event.color);
    case EventField::countMode:
        return rawValue(event.countMode);
    case EventField::timeDisplayMode:
        return QString::fromUtf8(event.timeDisplayMode.toJson());
    case EventField::reminderOption:
        return rawValue(event.reminderOption);
    case EventField::isArchived:
        return event.isArchived ? QStringLiteral("true") : QStringLiteral("false");
    case EventField::tags:
        return tagsText(tagNames);
    }
    return {};
}

QString EventFields::tagsText(QStringList names)
{
    // Sorting comes before removing duplicates: e.g. ["b","a","b"] becomes ["a","b"] and is
    // written as compact JSON.
    names.sort();
    names.removeDuplicates();
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
}

QStringList EventFields::tagNamesFrom(const QString &text)
{
    QStringList names;
    // Text that is not a JSON array reads as an empty array, so it yields no names; non-string
    // entries are skipped.
    for (const QJsonValue &value : QJsonDocument::fromJson(text.toUtf8()).array()) {
        if (value.isString())
            names.append(value.toString());
    }
    return names;
}

bool EventFields::setValue(Event &event, EventField field, const QString &text)
{
    switch (field) {
    case EventField::title:
        event.title = text;
        return true;
    case EventField::emoji:
        event.emoji = text;
        return true;
    case EventField::date: {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
        // Unparsable text gives an invalid QDateTime. StoredInstant decides whether the date can
        // be kept, and on false the event stays unchanged.
        if (!StoredInstant::isStorable(date))
            return false;
        event.date = date.toUTC();
        return true;
    }
    case EventField::color:
        return setOption(event.color, text);
    case EventField::countMode:
        return setOption(event.countMode, text);
    case EventField::timeDisplayMode:
        if (const auto mode = TimeDisplayMode::fromJson(text.toUtf8())) {
            event.timeDisplayMode = *mode;
            return true;
        }
        return false;
    case EventField::reminderOption:
        return setOption(event.reminderOption, text);
    case EventField::isArchived:
        // Only the exact lowercase words that valueText writes are accepted.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return false;
        event.isArchived = text == QLatin1String("true");
        return true;
    case EventField::tags:
        // Tags are never set from text here; callers resolve the names from tagNamesFrom
        // themselves.
        return false;
    }
    return false;
}
