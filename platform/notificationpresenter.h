#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Shows delivered notifications on the desktop and reports what the user does with them. Every
// notification carries a token of the caller's choosing; the signals name it again.
class NotificationPresenter : public QObject
{
    Q_OBJECT
public:
    struct Action
    {
        QString key;
        QString label;
        friend bool operator==(const Action &, const Action &) = default;
    };
    struct Notification
    {
        quint64 token = 0;
        QString title;
        QString body;
        bool sound = false;
        QList<Action> actions; // besides the default action (a click on the notification)
    };

    static constexpr const char *defaultActionKey = "default";

    using QObject::QObject;

    // Asynchronous; the outcome comes back through the signals.
    virtual void present(const Notification &notification) = 0;

signals:
    // The notification is on screen (the server took it).
    void shown(quint64 token);
    // `actionKey` is one of the notification's action keys, or "default".
    void actionInvoked(quint64 token, const QString &actionKey);
    void closed(quint64 token);
    // Nothing could show it (no notification server); the caller may fall back to something else.
    void presentationFailed(quint64 token);
};
