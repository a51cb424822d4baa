#pragma once

#include "event.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The parts of an event that two devices can change apart from each other, each with a text form of
// its value: what a merge reports as lost and the store keeps for a while, so that the value can be
// brought back.
enum class EventField {
    title,
    emoji,
    date,
    color,
    countMode,
    timeDisplayMode,
    reminderOption,
    isArchived,
    tags,
};

namespace EventFields {
inline constexpr EventField all[]
    = { EventField::title, EventField::emoji, EventField::date, EventField::color, EventField::countMode,
          EventField::timeDisplayMode, EventField::reminderOption, EventField::isArchived, EventField::tags };

// The field's name as stored ("title", "timeDisplayMode"); stable, never translated.
QString name(EventField field);
std::optional<EventField> fromName(const QString &name);

// The value of `field` in `event`; for tags, `tagNames` (stored names) rather than the event's tags,
// so that versions read from a calendar file, which carry names only, compare alike.
QString valueText(const Event &event, const QStringList &tagNames, EventField field);
// Stored tag names in one text, sorted: the same set always gives the same text.
QString tagsText(QStringList names);
QStringList tagNamesFrom(const QString &text);
// Writes a value of `valueText` back into `event` (tags are the caller's: see `tagNamesFrom`). False,
// and the event as it was, when the text is no value of the field.
bool setValue(Event &event, EventField field, const QString &text);
} // namespace EventFields
