#pragma once

#include "calendar.h"
#include "notificationresponsehandoff.h"
#include "usernotificationcenter.h"
#include "usernotificationcenterdelegate.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class NotificationPresenter;

// Dialface's part in reminders: while the app is not running it delivers the app's due reminders
// from the app's own folder (one deliverer at a time, see UserNotificationCenter), and what the user
// does with one goes to the app, started for it if need be, through a private file whose name alone is
// on the app's command line (see NotificationResponseHandoff).
class ReminderAgent final : public QObject, public UserNotificationCenterDelegate
{
    Q_OBJECT
public:
    // Starts the app with the arguments; false when it could not be started.
    using Launcher = std::function<bool(const QStringList &arguments)>;

    // `appDataPath`: where the app keeps its pending notifications. Without a connected bus the
    // reminders become console lines. `handoff`: where the user's answers wait for the app.
    ReminderAgent(QString appDataPath, const Clock &clock, Calendar calendar, QDBusConnection bus,
        Launcher launcher = launchCountdown,
        NotificationResponseHandoff handoff
        = NotificationResponseHandoff(NotificationResponseHandoff::runtimeFolder()),
        QObject *parent = nullptr);
    ~ReminderAgent() override;

    // Delivers what is due now and from then on at each due time.
    void start();
    UserNotificationCenter &center() { return *m_center; }

    // The app's data folder of this user: $XDG_DATA_HOME/dayspark.
    static QString appDataPath();
    // The Countdown beside this program, or the one on the PATH.
    static bool launchCountdown(const QStringList &arguments);

    PresentationOptions willPresent(const NotificationRequest &request) override;
    void didReceive(const NotificationResponse &response) override;

private:
    std::unique_ptr<NotificationPresenter> m_presenter;
    std::unique_ptr<UserNotificationCenter> m_center;
    Launcher m_launcher;
    NotificationResponseHandoff m_handoff;
};
