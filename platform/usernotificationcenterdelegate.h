#pragma once

#include "notificationrequest.h"

#include <QFlags>

// The app's answers to the notification centre. Called on the main thread; must not throw.
class UserNotificationCenterDelegate
{
public:
    enum class PresentationOption { banner = 0x1, list = 0x2, sound = 0x4, badge = 0x8 };
    Q_DECLARE_FLAGS(PresentationOptions, PresentationOption)

    virtual ~UserNotificationCenterDelegate() = default;
    // A request falls due while the app runs: how to show it. Without banner or list it is not shown.
    virtual PresentationOptions willPresent(const NotificationRequest &request) = 0;
    // The user clicked a delivered notification or one of its actions.
    virtual void didReceive(const NotificationResponse &response) = 0;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(UserNotificationCenterDelegate::PresentationOptions)
