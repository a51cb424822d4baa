/*
 * Converts the notification centre's requests, categories and responses to and from JSON objects.
 * Writing copies each field into a nested object. Reading goes through small helpers that yield
 * nothing on a wrong type, so each to-function returns either a whole value or nothing, never a
 * partly filled one. toRequest adds the trigger's range check to the field checks, and toResponse
 * reads its embedded request through toRequest, so a response with an out-of-range trigger fails
 * as a whole.
 */
#include "notificationrequestjson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace {
// The key names and the nesting under "content" and "trigger" are what requestFromJson reads back,
// so a key renamed here alone makes JSON already kept unreadable.
QJsonObject requestToJson(const NotificationRequest &request)
{
    const NotificationContent &c = request.content;
    const CalendarNotificationTrigger &t = request.trigger;
    return QJsonObject {
        { QStringLiteral("identifier"), request.identifier },
        { QStringLiteral("content"),
            QJsonObject { { QStringLiteral("title"), c.title }, { QStringLiteral("body"), c.body },
                { QStringLiteral("sound"), c.sound },
                { QStringLiteral("categoryIdentifier"), c.categoryIdentifier },
                { QStringLiteral("userInfo"), c.userInfo } } },
        { QStringLiteral("trigger"),
            QJsonObject { { QStringLiteral("year"), t.year }, { QStringLiteral("month"), t.month },
                { QStringLiteral("day"), t.day }, { QStringLiteral("hour"), t.hour },
                { QStringLiteral("minute"), t.minute } } },
    };
}

// A missing key reads as undefined, which is not a double, so it yields nothing too. For example,
// 12 gives 12, 12.5 fails on trunc, and 3e9 fails the range check.
std::optional<int> integer(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // A double beyond int's range has no int to turn into (the conversion is undefined), so the range
    // is checked before the conversion; NaN fails both comparisons.
    if (!(number >= double(std::numeric_limits<int>::min())
            && number <= double(std::numeric_limits<int>::max()))
        || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

// Unlike integer, a missing key is accepted and reads as an empty string, while a present value of
// another type (a number, null) yields nothing.
std::optional<QString> text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Each field is checked alone: month 2 with day 31 passes, since the day is never matched against
// its month.
bool inRange(const CalendarNotificationTrigger &t)
{
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31
        && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59;
}

// All fields are read first, then one test rejects the whole object. toObject turns a non-object
// into an empty object, so a missing "trigger" fails because its integers read as missing. A
// missing "content" instead gives empty texts. The identifier must be non-empty, while sound and
// userInfo may be absent.
std::optional<NotificationRequest> requestFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonObject content = object.value(QStringLiteral("content")).toObject();
    const QJsonObject trigger = object.value(QStringLiteral("trigger")).toObject();
    const auto identifier = text(object, QStringLiteral("identifier"));
    const auto title = text(content, QStringLiteral("title"));
    const auto body = text(content, QStringLiteral("body"));
    const auto category = text(content, QStringLiteral("categoryIdentifier"));
    const QJsonValue userInfo = content.value(QStringLiteral("userInfo"));
    const QJsonValue sound = content.value(QStringLiteral("sound"));
    const auto year = integer(trigger, QStringLiteral("year"));
    const auto month = integer(trigger, QStringLiteral("month"));
    const auto day = integer(trigger, QStringLiteral("day"));
    const auto hour = integer(trigger, QStringLiteral("hour"));
    const auto minute = integer(trigger, QStringLiteral("minute"));
    if (!identifier || identifier->isEmpty() || !title || !body || !category
        || !(userInfo.isObject() || userInfo.isUndefined()) || !(sound.isBool() || sound.isUndefined())
        || !year || !month || !day || !hour || !minute)
        return std::nullopt;
    NotificationRequest request;
    request.identifier = *identifier;
    // Absent sound and userInfo become false and an empty object, through toBool and toObject on
    // undefined.
    request.content = { *title, *body, sound.toBool(), *category, userInfo.toObject() };
    request.trigger = { *year, *month, *day, *hour, *minute };
    return request;
}
} // namespace

namespace NotificationJson {

QJsonObject fromRequest(const NotificationRequest &request)
{
    return requestToJson(request);
}

// The trigger's ranges are checked only here, after the fields have been read, so requestFromJson
// on its own accepts month 13.
std::optional<NotificationRequest> toRequest(const QJsonValue &value)
{
    auto request = requestFromJson(value);
    if (!request || !inRange(request->trigger))
        return std::nullopt;
    return request;
}

bool isInRange(const CalendarNotificationTrigger &trigger)
{
    return inRange(trigger);
}

// Options are stored as the flags' integer value; for example, foreground together with
// destructive is stored as 3.
QJsonObject fromCategory(const NotificationCategory &category)
{
    QJsonArray actions;
    for (const NotificationAction &action : category.actions) {
        actions.append(QJsonObject { { QStringLiteral("identifier"), action.identifier },
            { QStringLiteral("title"), action.title }, { QStringLiteral("options"), int(action.options) } });
    }
    return { { QStringLiteral("identifier"), category.identifier }, { QStringLiteral("actions"), actions } };
}

// A single bad action rejects the whole category rather than being dropped. fromInt keeps the
// option bits exactly as stored. An empty actions array gives a category with no actions.
std::optional<NotificationCategory> toCategory(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue identifier = object.value(QStringLiteral("identifier"));
    const QJsonValue actions = object.value(QStringLiteral("actions"));
    if (!identifier.isString() || !actions.isArray())
        return std::nullopt;
    NotificationCategory category { identifier.toString(), {} };
    for (const QJsonValue &entry : actions.toArray()) {
        const QJsonObject action = entry.toObject();
        const auto actionIdentifier = text(action, QStringLiteral("identifier"));
        const auto title = text(action, QStringLiteral("title"));
        const auto options = integer(action, QStringLiteral("options"));
        if (!actionIdentifier || actionIdentifier->isEmpty() || !title || !options)
            return std::nullopt;
        category.actions.append(
            { *actionIdentifier, *title, NotificationAction::Options::fromInt(*options) });
    }
    return category;
}

QJsonObject fromResponse(const NotificationResponse &response)
{
    // The delivery date is written in UTC with milliseconds.
    return { { QStringLiteral("actionIdentifier"), response.actionIdentifier },
        { QStringLiteral("request"), requestToJson(response.request) },
        { QStringLiteral("deliveryDate"), response.deliveryDate.toUTC().toString(Qt::ISODateWithMs) } };
}

// Only actionIdentifier and a valid request are required. A missing or unreadable deliveryDate
// does not reject the response; it comes back as an invalid QDateTime.
std::optional<NotificationResponse> toResponse(const QJsonObject &object)
{
    const auto actionIdentifier = text(object, QStringLiteral("actionIdentifier"));
    const auto request = toRequest(object.value(QStringLiteral("request")));
    const QDateTime deliveryDate
        = QDateTime::fromString(object.value(QStringLiteral("deliveryDate")).toString(), Qt::ISODateWithMs);
    if (!actionIdentifier || actionIdentifier->isEmpty() || !request)
        return std::nullopt;
    return NotificationResponse { *actionIdentifier, *request, deliveryDate };
}

} // namespace NotificationJson
