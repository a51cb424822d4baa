#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// A feedback daemon of the test's own, speaking feedbackd's interface: keeps every feedback it was
// asked for and rumbles nothing.
class FakeFeedbackServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sigxcpu.Feedback")
public:
    static constexpr const char *service = "org.sigxcpu.Feedback";
    static constexpr const char *path = "/org/sigxcpu/Feedback";

    struct Triggered
    {
        QString appId;
        QString event;
        QVariantMap hints;
        int timeout;
    };
    QList<Triggered> triggered;

    // Takes the daemon's name on `connection`; false when it could not.
    bool registerOn(QDBusConnection connection);
    // Gives the name up again, as a daemon that quits.
    void unregisterFrom(QDBusConnection connection);

public slots:
    uint TriggerFeedback(const QString &appId, const QString &event, const QVariantMap &hints, int timeout);
    void EndFeedback(uint id);
};
