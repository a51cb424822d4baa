#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// A freedesktop notification server of the test's own: keeps what it was asked to show, and sends
// the signals a real one sends when the user acts on a notification.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static constexpr const char *service = "org.freedesktop.Notifications";
    static constexpr const char *path = "/org/freedesktop/Notifications";

    struct Shown
    {
        uint id;
        QString appName;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;

    // Takes the server's name on `connection`; false when it could not.
    bool registerOn(QDBusConnection connection);
    // Sends one of the interface's signals from `connection`, with any arguments, well-formed or not.
    static bool sendSignal(
        const QDBusConnection &connection, const QString &name, const QVariantList &arguments);

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
        const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);
    void CloseNotification(uint id);
};
