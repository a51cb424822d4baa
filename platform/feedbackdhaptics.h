#pragma once

#include "hapticoutput.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Haptics through feedbackd, the feedback daemon of Linux phones (Phosh, Plasma Mobile): each feedback
// becomes a TriggerFeedback call with an event name of the freedesktop event naming, which the user's
// feedback theme turns into a rumble of the motor.
//
// Calls go out only while the daemon holds its name on the bus. Whether it does is asked once without
// waiting and then followed as it comes and goes, so a desktop without it sends nothing, waits for
// nothing and logs nothing. The daemon is never started on our behalf: a session that wants haptics
// runs it.
class FeedbackdHaptics : public QObject, public HapticOutput
{
    Q_OBJECT

public:
    static constexpr const char *service = "org.sigxcpu.Feedback";
    static constexpr const char *path = "/org/sigxcpu/Feedback";
    static constexpr const char *interface = "org.sigxcpu.Feedback";

    FeedbackdHaptics(const QDBusConnection &bus, const QString &appId, QObject *parent = nullptr);

    // The event of the feedback theme that stands for a kind of feedback.
    static QString eventName(FeedbackGenerator::Feedback feedback);

    bool isAvailable() const { return m_available; }
    // How many calls went out, for those that want to see that an absent daemon cost nothing.
    int sentCount() const { return m_sent; }

    void give(FeedbackGenerator::Feedback feedback) override;

signals:
    void availableChanged();

private:
    void setAvailable(bool available);
    void handleOwnerReply(QDBusPendingCallWatcher *watcher);

    QDBusConnection m_bus;
    QString m_appId;
    bool m_available = false;
    int m_sent = 0;
};
