#pragma once

#include "event.h"
#include "fetchrequest.h"
#include "tagentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// A stored event as read from or written to the store. `tags` is what the store held when the event
// was read; links change only through the context's addTag and removeTag.
struct EventEntity
{
    static constexpr const char *entityName = "EventEntity";
    // The stored attributes; requests name columns only through this list.
    static constexpr std::array<const char *, 12> columns { "pk", "id", "title", "emoji", "eventDate",
        "colorString", "countMode", "timeDisplayModeData", "reminderOption", "isArchived", "savedDate",
        "lastModified" };

    qint64 objectId = 0; // the row in the store; 0 until inserted
    QUuid id;
    QString title;
    QString emoji;
    QDateTime eventDate;
    QString colorString;
    QString countMode;
    std::optional<QByteArray> timeDisplayModeData;
    QString reminderOption;
    bool isArchived = false;
    QDateTime savedDate;
    QDateTime lastModified;
    QList<TagEntity> tags;

    // Unknown stored strings read as purple; writing stores the colour's stored string.
    EventColor color() const;
    void setColor(EventColor color);
    // Missing data reads as dynamic; data that does not decode also reads as dynamic and says so on
    // the console.
    TimeDisplayMode timeDisplayMode() const;
    void setTimeDisplayMode(const TimeDisplayMode &mode);

    // The value with the fallbacks for unreadable stored strings (purple, countdown, none, dynamic).
    Event toEvent() const;
    // Every field of the value but its tags, which change only through the tag operations.
    void setValues(const Event &event);

    static FetchRequest<EventEntity> fetchRequest() { return {}; }

    friend bool operator==(const EventEntity &, const EventEntity &) = default;
};

struct EventKey
{
    static constexpr Attribute<EventEntity, QUuid> id { 1 };
    static constexpr Attribute<EventEntity, QString> title { 2 };
    static constexpr Attribute<EventEntity, QString> emoji { 3 };
    static constexpr Attribute<EventEntity, QDateTime> eventDate { 4 };
    static constexpr Attribute<EventEntity, QString> colorString { 5 };
    static constexpr Attribute<EventEntity, QString> countMode { 6 };
    static constexpr Attribute<EventEntity, QString> reminderOption { 8 };
    static constexpr Attribute<EventEntity, bool> isArchived { 9 };
    static constexpr Attribute<EventEntity, QDateTime> savedDate { 10 };
    static constexpr Attribute<EventEntity, QDateTime> lastModified { 11 };
};
