/*
 * Exports the fake notification server on a D-Bus connection, records each Notify call, and emits
 * the interface's signals when a test asks.
 */
#include "fakenotificationserver.h"

#include <QDBusMessage>

bool FakeNotificationServer::registerOn(QDBusConnection connection)
{
    // The object is registered before the name is taken, so a caller reaching the name finds its
    // methods; false if either step fails.
    return connection.registerObject(QLatin1String(path), this, QDBusConnection::ExportAllSlots)
        && connection.registerService(QLatin1String(service));
}

bool FakeNotificationServer::sendSignal(
    const QDBusConnection &connection, const QString &name, const QVariantList &arguments)
{
    // The signal has no destination, so every listener for this path and interface on the bus
    // receives it.
    QDBusMessage message = QDBusMessage::createSignal(
        QLatin1String(path), QLatin1String("org.freedesktop.Notifications"), name);
    message.setArguments(arguments);
    return connection.send(message);
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
    const QString &summary, const QString &body, const QStringList &actions, const QVariantMap &hints,
    int expireTimeout)
{
    Q_UNUSED(replacesId);
    Q_UNUSED(expireTimeout);
    // replacesId is ignored, so every call adds a new entry; ids start at 41 and rise by one, e.g.
    // the third call gets 43.
    const uint id = uint(shown.size()) + 41;
    shown.append({ id, appName, appIcon, summary, body, actions, hints });
    return id;
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return { QStringLiteral("actions"), QStringLiteral("body") };
}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("test");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}

void FakeNotificationServer::CloseNotification(uint)
{
}
