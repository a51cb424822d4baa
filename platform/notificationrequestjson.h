#pragma once

#include "notificationrequest.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

// The JSON form of the notification centre's values, as the centre keeps them on disk and as a
// response travels to the app (see NotificationResponseHandoff).
namespace NotificationJson {

QJsonObject fromRequest(const NotificationRequest &request);
// Nothing when a field is missing or of another type; the trigger's ranges are checked too.
std::optional<NotificationRequest> toRequest(const QJsonValue &value);
// Fields a calendar date and time can have; whether the day exists in its month is the calendar's call.
bool isInRange(const CalendarNotificationTrigger &trigger);

QJsonObject fromCategory(const NotificationCategory &category);
std::optional<NotificationCategory> toCategory(const QJsonValue &value);

// A response the user gave to a notification shown by another program.
QJsonObject fromResponse(const NotificationResponse &response);
// Nothing when it does not read.
std::optional<NotificationResponse> toResponse(const QJsonObject &object);

} // namespace NotificationJson
