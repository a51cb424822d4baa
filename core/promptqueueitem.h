#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

struct Event;

// One queued offer to start an event's live countdown. The queue is kept in the standard suite as a
// JSON array of these records, so the keys and the date form are a file format: never change them.
// Dates are seconds since 2001-01-01 00:00:00 UTC, ids canonical upper-case UUID strings.
struct PromptQueueItem
{
    QUuid id;
    QString eventId;
    QString eventTitle;
    QString eventEmoji;
    QDateTime eventDate;
    QString eventColor; // an EventColor raw value
    QDateTime addedAt;

    // A new item (fresh id) for the event, queued at `now`.
    static PromptQueueItem forEvent(const Event &event, const QDateTime &now);

    QJsonObject toJson() const;
    // Nothing when a key is missing or holds something that is not its type.
    static std::optional<PromptQueueItem> fromJson(const QJsonObject &object);

    // The whole queue; a blob that is not an array of well-formed items reads as nothing.
    static QByteArray encode(const QList<PromptQueueItem> &items);
    static std::optional<QList<PromptQueueItem>> decode(const QByteArray &data);

    // The date form of the records.
    static double secondsSinceReferenceDate(const QDateTime &instant);
    static std::optional<QDateTime> fromSecondsSinceReferenceDate(double seconds);

    friend bool operator==(const PromptQueueItem &, const PromptQueueItem &) = default;
};
