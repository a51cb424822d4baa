/*
 * Presents notifications in the foreground with banner, sound and badge, and forwards each tap's
 * action and payload to the notification service.
 */
#include "notificationhandler.h"

#include "console.h"
#include "notificationservice.h"

#include <QMetaObject>

UserNotificationCenterDelegate::PresentationOptions NotificationHandler::willPresent(
    const NotificationRequest &)
{
    return PresentationOption::banner | PresentationOption::sound | PresentationOption::badge;
}

void NotificationHandler::didReceive(const NotificationResponse &response)
{
    const QString actionIdentifier = response.actionIdentifier;
    const QJsonObject payload = response.request.content.userInfo;
    // The call is queued, so it runs later on this object's thread. The values are captured by
    // copy, and the service pointer is checked only when the call runs.
    QMetaObject::invokeMethod(
        this,
        [this, actionIdentifier, payload] {
            if (!m_notificationService) {
                console(QStringLiteral("NotificationService not available"));
                return;
            }
            m_notificationService->handleNotificationAction(actionIdentifier, payload);
        },
        Qt::QueuedConnection);
}
