#pragma once

#include "notificationpresenter.h"

#include <QDBusConnection>
#include <QHash>

class QDBusMessage;

// Desktop notifications through the freedesktop notification server (org.freedesktop.Notifications)
// on the given bus: the session bus in the app, a private one in tests. Calls are asynchronous, so a
// slow or missing server never blocks the main thread.
//
// Every notification names the app by its desktop entry and icon, so that the server shows our icon
// and the desktop's per-app notification settings apply to it, whichever program showed it.
class DBusNotificationPresenter final : public NotificationPresenter
{
    Q_OBJECT
public:
    // The desktop entry's id (without ".desktop"), which is also the name of the app's themed icon.
    static constexpr const char *desktopEntry = "app.dayspark.Countdown";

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
