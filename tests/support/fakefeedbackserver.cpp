/*
 * Exports the fake feedback daemon's slots on a D-Bus connection and records each TriggerFeedback
 * call.
 */
#include "fakefeedbackserver.h"

bool FakeFeedbackServer::registerOn(QDBusConnection connection)
{
    return connection.registerObject(QLatin1String(path), this, QDBusConnection::ExportAllSlots)
        && connection.registerService(QLatin1String(service));
}

void FakeFeedbackServer::unregisterFrom(QDBusConnection connection)
{
    connection.unregisterService(QLatin1String(service));
    connection.unregisterObject(QLatin1String(path));
}

uint FakeFeedbackServer::TriggerFeedback(
    const QString &appId, const QString &event, const QVariantMap &hints, int timeout)
{
    triggered.append({ appId, event, hints, timeout });
    // The id is the running count, so the first request gets 1 and the second 2.
    return uint(triggered.size());
}

void FakeFeedbackServer::EndFeedback(uint id)
{
    Q_UNUSED(id);
}
