#pragma once

#include "notificationpresenter.h"

#include <QList>

// Keeps what it was asked to show; tests play the user through the invoke/close/fail calls.
class RecordingNotificationPresenter final : public NotificationPresenter
{
    Q_OBJECT
public:
    using NotificationPresenter::NotificationPresenter;

    // While unavailable, every notification fails at once, as with no notification server.
    void setAvailable(bool available) { m_available = available; }
    void present(const Notification &notification) override
    {
        m_presented.append(notification);
        if (m_available)
            emit shown(notification.token);
        else
            emit presentationFailed(notification.token);
    }
    const QList<Notification> &presented() const { return m_presented; }
    void clear() { m_presented.clear(); }

    void invoke(quint64 token, const QString &actionKey) { emit actionInvoked(token, actionKey); }
    void close(quint64 token) { emit closed(token); }
    void fail(quint64 token) { emit presentationFailed(token); }

private:
    QList<Notification> m_presented;
    bool m_available = true;
};
