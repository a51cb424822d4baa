#pragma once

#include "calendar.h"
#include "clock.h"
#include "deliveryjournal.h"
#include "deliverylock.h"
#include "notificationpresenter.h"
#include "notificationrequest.h"
#include "usernotificationcenterdelegate.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class NotificationResponseHandoff;
class PermissionPrompter;

// Local notifications: the user's permission, categories of actions, pending requests that fire at a
// calendar minute, and delivery to the desktop.
//
// Everything runs on the main thread and is synchronous (operations return or throw PlatformError),
// except requestAuthorization, whose answer comes from a dialog and arrives through its completion.
//
// Pending requests and the permission answer are kept in the data folder and survive restarts. Due
// requests are delivered by a timer while the program runs, at the start of their trigger minute;
// start() delivers what fell due while it was not running. Tests move a ManualClock and call
// deliverDueRequests().
//
// Two programs run a centre over the same folder: the app (Role::app), which owns the pending
// requests, and Dialface (Role::agent), which only reads them and delivers them while the app is not
// running. One of them delivers at a time: the holder of the DeliveryLock. The app takes the lock at
// its first delivery and keeps it until it ends; the agent takes it for a round of deliveries and
// gives it back, so the app gets it within a moment of starting. What the deliverer has taken on is
// recorded in the DeliveryJournal, which keeps a request from being shown twice or lost when either
// program is killed (see there).
class UserNotificationCenter : public QObject
{
    Q_OBJECT
public:
    enum class AuthorizationStatus { notDetermined, denied, authorized, provisional };
    enum class AuthorizationOption { alert = 0x1, badge = 0x2, sound = 0x4, provisional = 0x8 };
    Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)

    struct NotificationSettings
    {
        AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
    };

    // The action identifier of a click on the notification itself.
    static constexpr const char *defaultActionIdentifier = "app.dayspark.notification.defaultAction";
    static constexpr const char *pendingFileName = "pending-notifications.json";
    static constexpr const char *settingsFileName = "notification-settings.json";

    enum class Role {
        app, // owns the pending requests and the categories; delivers from its first delivery on
        agent, // reads what the app keeps; delivers only while the app does not
    };

    // `dataPath` is the app's data folder; `calendar` gives the zone the triggers are read in (the
    // device's calendar follows the device's zone as it changes).
    UserNotificationCenter(
        QString dataPath, const Clock &clock, Calendar calendar = Calendar(), QObject *parent = nullptr);
    ~UserNotificationCenter() override;

    // Non-owning; each must outlive the centre or be reset first. Without a presenter, delivered
    // notifications become console lines.
    void setPermissionPrompter(PermissionPrompter *prompter) { m_prompter = prompter; }
    void setPresenter(NotificationPresenter *presenter);
    void setDelegate(UserNotificationCenterDelegate *delegate) { m_delegate = delegate; }
    // Before anything else is called. An agent never writes the pending requests, follows the app's
    // changes to them, and adding or removing requests is the app's alone.
    void setRole(Role role);
    Role role() const { return m_role; }
    // Whether this centre is the one that delivers now.
    bool isDeliverer() const { return m_lock.isHeld(); }
    UserNotificationCenterDelegate *delegate() const { return m_delegate; }

    // --- permission
    NotificationSettings notificationSettings() const { return { m_status }; }
    using AuthorizationCompletion = std::function<void(bool granted, const QString &error)>;
    // Asks the user once; after that answers from what they said. The completion may run before this
    // returns. `error` is empty unless the question could not be asked at all.
    void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion);
    // The app's own settings page: asks the same question again whatever the user said before, since
    // a refusal must not be final; the new answer is kept. Answers at once when already authorized.
    void askAgain(AuthorizationCompletion completion);
    // What a settings page of ours changes. Throws PlatformError when it cannot be saved.
    void setAuthorizationStatus(AuthorizationStatus status);

    // --- categories (the app registers them at every start; they are kept beside the pending requests
    // so that an agent shows the same actions)
    void setNotificationCategories(const QList<NotificationCategory> &categories);
    QList<NotificationCategory> notificationCategories() const { return m_categories; }

    // --- pending requests
    // Adds the request, replacing a pending one with the same identifier. A request whose trigger minute
    // has already gone by is accepted but not kept: it would never fire. Throws PlatformError when
    // notifications are not allowed, the request is malformed, or it cannot be saved.
    void add(const NotificationRequest &request);
    // Takes the requests named in `identifiers` off the pending list and adds `requests`, each as add()
    // does (a later one replaces an earlier one with the same identifier), with one write of the list:
    // thousands of requests cost one write rather than one each, and a program killed meanwhile finds
    // the list as it was or with the whole change. Returns, for each of `requests` in its order, why it
    // was refused (as add() would refuse it) or an empty text when it was accepted; a refused request
    // is left out and the others go ahead. Throws PlatformError, changing nothing, when notifications
    // are not allowed or the list cannot be saved.
    QStringList replacePendingRequests(
        const QStringList &identifiers, const QList<NotificationRequest> &requests);
    // Identifiers that are not pending are ignored.
    void removePendingRequests(const QStringList &identifiers);
    void removeAllPendingRequests();
    // In the order they were added.
    QList<NotificationRequest> pendingRequests() const { return m_pending; }

    // The instant a trigger fires: the start of its minute in the calendar's zone.
    QDateTime fireDate(const CalendarNotificationTrigger &trigger) const;

    // --- delivery
    // Delivers what is already due (it fell due while the program was not running) and starts the timer.
    void start();
    // Delivers every pending request whose minute has begun, oldest first, and every one a deliverer
    // that was killed had taken on without showing. Does nothing while the other program delivers
    // (and looks again shortly, while something is due).
    void deliverDueRequests();

    // The user acted on a notification that another program showed and handed over (see
    // NotificationResponseHandoff), named on the command line: answered as if this centre had shown it.
    // False when `arguments` name no response that `handoff` holds.
    bool receiveForwardedResponse(const QStringList &arguments, const NotificationResponseHandoff &handoff);

public slots:
    // An agent reads the app's files again (the folder is watched; tests call it).
    void reloadFromDisk();
    // The wall clock was set or the zone moved: what is due now is delivered at once and the timer
    // waits for the next request as the clock and zone now say. Triggers are wall-clock minutes, so a
    // request for 09:00 fires at 09:00 in whatever zone the device is in when that time comes. Nothing
    // happens before start().
    void reschedule();

signals:
    void pendingRequestsChanged();
    void authorizationStatusChanged();
    // The user chose the default action or an action with the foreground option: raise the window.
    void foregroundRequested();

private:
    struct Presented
    {
        NotificationRequest request;
        QDateTime deliveryDate;
        QStringList actionIdentifiers;
        QStringList foregroundActions;
        QString journalKey;
    };

    void loadPending();
    // Why add() refuses a malformed request: an empty text when it is well formed; `fire` receives its
    // firing instant.
    QString refusal(const NotificationRequest &request, QDateTime &fire) const;
    QString savePending(const QList<NotificationRequest> &requests) const;
    void loadSettings();
    // Returns an error text, empty on success.
    QString saveStatus(AuthorizationStatus status) const;
    void keepStatus(AuthorizationStatus status);
    void askUser(AuthorizationCompletion completion);
    void answerAuthorization(bool allowed);
    void present(const NotificationRequest &request, const QDateTime &now);
    // A request taken on is on screen, on the console or dropped on purpose: it is done with.
    void finishDelivery(const QString &journalKey);
    void respond(const NotificationResponse &response, bool foreground);
    void waitForLock();
    void releaseLockIfIdle();
    void onShown(quint64 token);
    void presentOnConsole(const NotificationRequest &request);
    void onActionInvoked(quint64 token, const QString &actionKey);
    void onClosed(quint64 token);
    void onPresentationFailed(quint64 token);
    void scheduleTimer();
    QString pendingPath() const;
    QString settingsPath() const;
    QString journalPath() const;

    QString m_dataPath;
    const Clock &m_clock;
    Calendar m_calendar;
    PermissionPrompter *m_prompter = nullptr;
    QPointer<NotificationPresenter> m_presenter;
    UserNotificationCenterDelegate *m_delegate = nullptr;

    AuthorizationStatus m_status = AuthorizationStatus::notDetermined;
    QList<AuthorizationCompletion> m_waitingForAnswer;
    QList<NotificationCategory> m_categories;
    QList<NotificationRequest> m_pending;
    QHash<quint64, Presented> m_presented;
    quint64 m_nextToken = 1;
    bool m_started = false;
    QTimer m_timer;

    Role m_role = Role::app;
    DeliveryLock m_lock;
    DeliveryJournal m_journal;
    // Journal keys handed to the presenter and not yet answered.
    QSet<QString> m_inFlight;
    QTimer m_lockRetry;
    class QFileSystemWatcher *m_watcher = nullptr;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(UserNotificationCenter::AuthorizationOptions)
