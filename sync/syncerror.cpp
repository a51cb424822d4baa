/*
 * Sorts an HTTP status into a SyncError kind and turns each kind into the text shown to the user.
 */
#include "syncerror.h"

#include <QCoreApplication>

SyncError SyncError::fromStatus(int status, const QString &reason, std::optional<qint64> retryAfterSeconds)
{
    // E.g. status 412 with reason "Precondition Failed" gives the detail "412 Precondition Failed"
    // and the kind conflict; with no reason the detail is "412".
    const QString detail
        = reason.isEmpty() ? QString::number(status) : QStringLiteral("%1 %2").arg(status).arg(reason);
    if (status == 401)
        return { Kind::wrongPassword, detail, status };
    if (status == 404 || status == 410)
        return { Kind::notFound, detail, status };
    if (status == 412)
        return { Kind::conflict, detail, status };
    // Only server failures keep retryAfterSeconds; any status not matched above, such as 400 or
    // 403, becomes forbidden.
    if (status == 429 || status >= 500)
        return { Kind::serverFailed, detail, status, retryAfterSeconds };
    return { Kind::forbidden, detail, status };
}

QString SyncError::userText() const
{
    // Kinds whose text has no placeholder leave m_detail out of it.
    switch (m_kind) {
    case Kind::offline:
        return QCoreApplication::translate("SyncError", "Offline — will sync when the network is back");
    case Kind::wrongPassword:
        return QCoreApplication::translate("SyncError", "Password needed");
    case Kind::forbidden:
        return QCoreApplication::translate("SyncError", "The server refused: %1").arg(m_detail);
    case Kind::notFound:
        return QCoreApplication::translate("SyncError", "Not found on the server: %1").arg(m_detail);
    case Kind::conflict:
        return QCoreApplication::translate("SyncError", "Changed on the server in the meantime");
    case Kind::tokenRefused:
        return QCoreApplication::translate(
            "SyncError", "The server lost track of our changes; reading the calendar in full");
    case Kind::serverFailed:
        return QCoreApplication::translate(
            "SyncError", "The server is busy or failing (%1); will try again later")
            .arg(m_detail);
    case Kind::malformedAnswer:
        return QCoreApplication::translate("SyncError", "The server's answer could not be read: %1")
            .arg(m_detail);
    case Kind::tooLarge:
        return QCoreApplication::translate("SyncError", "The server's answer is too large: %1").arg(m_detail);
    case Kind::insecureConnection:
        return QCoreApplication::translate("SyncError", "Insecure connection refused: %1").arg(m_detail);
    case Kind::redirectRefused:
        return QCoreApplication::translate("SyncError", "Redirect refused: %1").arg(m_detail);
    case Kind::serverEmptied:
        return QCoreApplication::translate("SyncError",
            "The server holds none of the synced countdowns any more; nothing was deleted on this device");
    case Kind::storeFailed:
        return QCoreApplication::translate(
            "SyncError", "The countdowns on this device could not be saved: %1")
            .arg(m_detail);
    }
    // Reached only for a value outside the listed kinds.
    return {};
}
