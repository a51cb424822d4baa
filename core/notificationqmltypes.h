#pragma once

#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "qmlinstance.h"

#include <QtQml/qqml.h>

// The notification facade lives below the QML layer; these declarations bring it into Dayspark.Core.
// Screens reach the permission through NotificationService.permissionService.

// The process's NotificationService, handed out as the instance main() built.
struct NotificationServiceForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationService)
    QML_NAMED_ELEMENT(NotificationService)
    QML_SINGLETON

public:
    static NotificationService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
    {
        return QmlInstance<NotificationService>::create(qmlEngine, jsEngine);
    }
};

struct NotificationPermissionServiceForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationPermissionService)
    QML_NAMED_ELEMENT(NotificationPermissionService)
    QML_UNCREATABLE("Reached through NotificationService.permissionService")
};
