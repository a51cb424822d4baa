#pragma once

#include <QDateTime>
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QString>

// The values the notification centre keeps and hands back: categories with their actions, requests
// with content and trigger, and the user's response to a delivered request.

struct NotificationAction
{
    enum class Option {
        foreground = 0x1, // invoking it brings the app to the front
        destructive = 0x2,
        authenticationRequired = 0x4,
    };
    Q_DECLARE_FLAGS(Options, Option)

    QString identifier;
    QString title;
    Options options;
    friend bool operator==(const NotificationAction &, const NotificationAction &) = default;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(NotificationAction::Options)

struct NotificationCategory
{
    QString identifier;
    QList<NotificationAction> actions;
    friend bool operator==(const NotificationCategory &, const NotificationCategory &) = default;
};

struct NotificationContent
{
    QString title;
    QString body;
    bool sound = false; // the desktop's default notification sound
    QString categoryIdentifier;
    // JSON types are what survives a restart unchanged, so the payload is JSON: numbers read back as
    // numbers (QJsonValue::toDouble), whole or not.
    QJsonObject userInfo;
    friend bool operator==(const NotificationContent &, const NotificationContent &) = default;
};

// Fires once, at the start of the given minute in the device's time zone.
struct CalendarNotificationTrigger
{
    int year = 0;
    int month = 0; // 1-12
    int day = 0;
    int hour = 0;
    int minute = 0;
    friend bool operator==(const CalendarNotificationTrigger &, const CalendarNotificationTrigger &)
        = default;
};

struct NotificationRequest
{
    QString identifier;
    NotificationContent content;
    CalendarNotificationTrigger trigger;
    friend bool operator==(const NotificationRequest &, const NotificationRequest &) = default;
};

struct NotificationResponse
{
    // One of the category's action identifiers, or UserNotificationCenter::defaultActionIdentifier when
    // the user clicked the notification itself.
    QString actionIdentifier;
    NotificationRequest request;
    QDateTime deliveryDate;
};
