/*
 * Shows notifications by sending Notify calls to the freedesktop server without waiting for them.
 * Each call's reply is handled later in a watcher callback, which records the server's id for the
 * caller's token. The ActionInvoked and NotificationClosed signals are matched back to tokens
 * through the m_tokens table. A token is known only once its Notify reply has come back; a signal
 * for an id not in the table is dropped. Closing removes the id from the table.
 */
#include "dbusnotificationpresenter.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcNotificationPresenter, "dayspark.platform.notifications")

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// Signal arguments come from another process: read them only when they have the expected types.
std::optional<quint32> notificationId(const QVariantList &arguments)
{
    // The id must be exactly a uint; any other type from the bus is treated as no id.
    if (arguments.isEmpty() || arguments.at(0).metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return arguments.at(0).value<uint>();
}
} // namespace

DBusNotificationPresenter::DBusNotificationPresenter(
    QDBusConnection connection, QString appName, QObject *parent)
    : NotificationPresenter(parent)
    , m_connection(std::move(connection))
    , m_appName(std::move(appName))
{
    if (!m_connection.isConnected())
        return;
    // Subscribed with the message itself rather than a typed slot, so that a signal with other
    // argument types is looked at and dropped here instead of silently mismatching.
    if (!m_connection.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
            SLOT(onActionInvoked(QDBusMessage)))
        || !m_connection.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
            SLOT(onNotificationClosed(QDBusMessage))))
        qCWarning(lcNotificationPresenter)
            << "cannot subscribe to the notification server's signals; actions will not reach the app";
}

void DBusNotificationPresenter::present(const Notification &notification)
{
    const quint64 token = notification.token;
    if (!m_connection.isConnected()) {
        // The failure is queued so that it arrives from the event loop, just as a failed bus call
        // does, and never during present itself.
        QMetaObject::invokeMethod(
            this, [this, token] { emit presentationFailed(token); }, Qt::QueuedConnection);
        return;
    }

    // Actions are sent as a flat list of key and label pairs. The first pair is defaultActionKey
    // with an empty label.
    QStringList actions { QLatin1String(defaultActionKey), QString() };
    for (const Action &action : notification.actions)
        actions << action.key << action.label;
    QVariantMap hints { { QStringLiteral("desktop-entry"), QLatin1String(desktopEntry) } };
    if (notification.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The Notify arguments in order: app name, id to replace (0 means a new notification), icon,
    // summary, body, actions, hints, and timeout (-1 leaves it to the server).
    call << m_appName << uint(0) << QLatin1String(desktopEntry) << notification.title << notification.body
         << actions << hints << int(-1);
    // The watcher is parented to the presenter and also deleted once finished, so completed calls
    // do not pile up.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, token](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCDebug(lcNotificationPresenter) << "Notify failed:" << reply.error().message();
            emit presentationFailed(token);
            return;
        }
        m_tokens.insert(reply.value(), token);
        emit shown(token);
    });
}

void DBusNotificationPresenter::onActionInvoked(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    const auto id = notificationId(arguments);
    // ActionInvoked carries the notification id and then the action key as a string; anything
    // shorter or typed otherwise is ignored.
    if (!id || arguments.size() < 2 || arguments.at(1).metaType() != QMetaType::fromType<QString>())
        return;
    const auto it = m_tokens.constFind(*id);
    if (it == m_tokens.cend())
        return; // another program's notification, or one we no longer know
    emit actionInvoked(*it, arguments.at(1).toString());
}

void DBusNotificationPresenter::onNotificationClosed(const QDBusMessage &message)
{
    const auto id = notificationId(message.arguments());
    if (!id)
        return;
    // take removes the mapping and returns 0 for an unknown id, so only our own notifications emit
    // closed.
    const auto token = m_tokens.take(*id);
    if (token != 0)
        emit closed(token);
}
