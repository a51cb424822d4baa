#pragma once

#include "notificationrequest.h"

#include <QList>
#include <QStringList>

// The identifiers of `requests`, in their order.
inline QStringList identifiers(const QList<NotificationRequest> &requests)
{
    QStringList result;
    for (const NotificationRequest &request : requests)
        result.append(request.identifier);
    return result;
}
