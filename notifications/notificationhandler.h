#pragma once

#include "usernotificationcenterdelegate.h"

#include <QObject>
#include <QPointer>

class NotificationService;

// The notification centre's delegate: shows notifications while the app is in front as it would in
// the background, and hands the user's taps to the notification service. It never keeps the service
// alive; when the service is gone, a tap is written to the console and otherwise ignored.
class NotificationHandler : public QObject, public UserNotificationCenterDelegate
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setNotificationService(NotificationService *service) { m_notificationService = service; }
    NotificationService *notificationService() const { return m_notificationService; }

    PresentationOptions willPresent(const NotificationRequest &request) override;
    // Returns at once; the service acts on the tap from the event loop.
    void didReceive(const NotificationResponse &response) override;

private:
    QPointer<NotificationService> m_notificationService;
};
