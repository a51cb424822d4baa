#pragma once

#include "options.h"
#include "tag.h"
#include "timedisplaymode.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

// One countdown. Plain value: two events are equal only when every field is; lists and selections
// identify an event by `id` alone.
struct Event
{
    QUuid id;
    QString title;
    QString emoji;
    QDateTime date;
    EventColor color = EventColor::purple;
    CountMode countMode = CountMode::countdown;
    TimeDisplayMode timeDisplayMode = TimeDisplayMode::dynamic();
    ReminderOption reminderOption = ReminderOption::whenFinished;
    bool isArchived = false;
    QDateTime savedDate;
    QDateTime lastModified;
    QSet<Tag> tags;

    // What the add screen starts from before the user has typed anything.
    static Event newEvent(const QDateTime &now);

    // Ids travel as 36 upper-case characters, e.g. in notification payloads and widget records.
    QString idString() const;

    friend bool operator==(const Event &, const Event &) = default;
};

size_t qHash(const Event &event, size_t seed = 0);

// The canonical text form of an id: 8-4-4-4-12 upper-case hex digits, no braces.
QString uuidString(const QUuid &id);
// Reads an id written in the 8-4-4-4-12 form (either case); nothing for any other text. Stricter than
// QUuid::fromString, which also takes braces.
std::optional<QUuid> uuidFromString(QStringView text);
