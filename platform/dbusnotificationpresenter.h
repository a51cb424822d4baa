#pragma once

#include "notificationpresenter.h"

#include <QDBusConnection>
#include <QHash>

class QDBusMessage;

// Desktop notifications through the freedesktop notification server (org.freedesktop.Notifications)
// on the given bus: the session bus in the app, a private one in tests. Calls are asynchronous, so a
// slow or missing server never blocks the main thread.
class DBusNotificationPresenter final : public NotificationPresenter
{
    Q_OBJECT
public:
    explicit DBusNotificationPresenter(
        QDBusConnection connection, QString appName = QStringLiteral("Dayspark"), QObject *parent = nullptr);

    void present(const Notification &notification) override;

private slots:
    void onActionInvoked(const QDBusMessage &message);
    void onNotificationClosed(const QDBusMessage &message);

private:
    QDBusConnection m_connection;
    QString m_appName;
    // The server's notification ids of what we showed, and the tokens they stand for.
    QHash<quint32, quint64> m_tokens;
};
