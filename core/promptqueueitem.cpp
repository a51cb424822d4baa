/*
 * Converts queued prompt records to and from their stored JSON form. forEvent builds a record from
 * an event, toJson and fromJson handle one record, and encode and decode wrap a whole queue in a
 * compact JSON array by calling those once per item. Every date goes through
 * secondsSinceReferenceDate and fromSecondsSinceReferenceDate, which count milliseconds from one
 * fixed UTC instant. These refuse non-finite or out-of-range numbers, so one corrupt date makes
 * its record, and so the whole queue, unreadable.
 */
#include "promptqueueitem.h"

#include "event.h"
#include "jsonstring.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {
// Fixed in UTC so that the stored seconds do not depend on the device's time zone.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Dates a record may carry: years 1 to 9999 around the reference date. Anything beyond is no event's
// date, and keeps the conversion to milliseconds far from overflowing.
constexpr double earliestSeconds = -63114076800.0;
constexpr double latestSeconds = 252423993599.0;

// Reads a date field: a missing key or a non-number gives nothing, and so does a number outside
// the accepted range, through fromSecondsSinceReferenceDate.
std::optional<QDateTime> date(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return PromptQueueItem::fromSecondsSinceReferenceDate(value.toDouble());
}
} // namespace

PromptQueueItem PromptQueueItem::forEvent(const Event &event, const QDateTime &now)
{
    // Both dates are turned to UTC before they are kept, and the color is kept as its raw string
    // value.
    return { QUuid::createUuid(), event.idString(), event.title, event.emoji, event.date.toUTC(),
        rawValue(event.color), now.toUTC() };
}

double PromptQueueItem::secondsSinceReferenceDate(const QDateTime &instant)
{
    // Millisecond precision: an instant 1500 ms after the reference date gives 1.5, and an instant
    // before it gives a negative number.
    return double(referenceDate.msecsTo(instant)) / 1000.0;
}

std::optional<QDateTime> PromptQueueItem::fromSecondsSinceReferenceDate(double seconds)
{
    // NaN and infinities fail isfinite; the bounds keep the multiplication below well inside the
    // range llround can return.
    if (!std::isfinite(seconds) || seconds < earliestSeconds || seconds > latestSeconds)
        return std::nullopt;
    // Rounds to the nearest millisecond, so 0.0004 seconds becomes 0 ms, which is the reference
    // date itself.
    return referenceDate.addMSecs(std::llround(seconds * 1000.0));
}

QJsonObject PromptQueueItem::toJson() const
{
    return {
        { QLatin1String("id"), uuidString(id) },
        { QLatin1String("eventId"), eventId },
        { QLatin1String("eventTitle"), eventTitle },
        { QLatin1String("eventEmoji"), eventEmoji },
        { QLatin1String("eventDate"), secondsSinceReferenceDate(eventDate) },
        { QLatin1String("eventColor"), eventColor },
        { QLatin1String("addedAt"), secondsSinceReferenceDate(addedAt) },
    };
}

std::optional<PromptQueueItem> PromptQueueItem::fromJson(const QJsonObject &object)
{
    // The id must be a JSON string and must also parse as a UUID; either failure leaves id empty.
    const auto idText = jsonString(object.value(QLatin1String("id")));
    const auto id = idText ? uuidFromString(*idText) : std::nullopt;
    const auto eventId = jsonString(object.value(QLatin1String("eventId")));
    const auto title = jsonString(object.value(QLatin1String("eventTitle")));
    const auto emoji = jsonString(object.value(QLatin1String("eventEmoji")));
    const auto eventDate = date(object, QLatin1String("eventDate"));
    const auto color = jsonString(object.value(QLatin1String("eventColor")));
    const auto addedAt = date(object, QLatin1String("addedAt"));
    // Every field is read before this check, and any one missing value discards the whole record.
    if (!id || !eventId || !title || !emoji || !eventDate || !color || !addedAt)
        return std::nullopt;
    return PromptQueueItem { *id, *eventId, *title, *emoji, *eventDate, *color, *addedAt };
}

QByteArray PromptQueueItem::encode(const QList<PromptQueueItem> &items)
{
    QJsonArray array;
    for (const PromptQueueItem &item : items)
        array.append(item.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<PromptQueueItem>> PromptQueueItem::decode(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Malformed JSON counts as unreadable, and so does a valid document whose top level is an
    // object.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    // All or nothing: a queue with one bad record is not a queue.
    QList<PromptQueueItem> items;
    for (const QJsonValue &value : document.array()) {
        // An element that is not an object, such as a bare number, fails the same way as a
        // malformed record.
        const auto item = value.isObject() ? fromJson(value.toObject()) : std::nullopt;
        if (!item)
            return std::nullopt;
        items.append(*item);
    }
    return items;
}
