#pragma once

#include "activityservice.h"
#include "countdownattributes.h"
#include "event.h"
#include "liveactivityerror.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUuid>

#include <optional>

class Clock;

// Starts, updates, completes, ends and cleans up the app's live countdowns. It keeps no list of its
// own: every decision is taken on the live activity service's current list, so countdowns that the
// user or the system ended simply stop being found.
//
// Main thread only. The service answers synchronously, so every operation has finished when it
// returns. Starting and updating throw LiveActivityError (a change the service could not save is a
// systemError); the rest never throw, and a change that could not be saved is never announced as done.
class LiveActivityManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLiveActivityEnabled READ isLiveActivityEnabled NOTIFY isLiveActivityEnabledChanged)
    Q_PROPERTY(int activeActivitiesCount READ activeActivitiesCount NOTIFY activeActivitiesCountChanged)

public:
    static constexpr int maxConcurrentActivities = 3;
    // How long a completed countdown stays on screen, in seconds.
    static constexpr double completionRetentionDuration = 1800.0;
    // A countdown starts only in the last ten minutes before its event.
    static constexpr qint64 startWindowMilliseconds = 600'000;

    // One of this app's live countdowns, read back from the service.
    struct Activity
    {
        QString id;
        CountdownAttributes attributes;
        CountdownAttributes::ContentState content;
    };

    // Reads whether live activities are allowed once, now; then cleans up expired countdowns from the
    // event loop, and again at every handleAppDidBecomeActive().
    LiveActivityManager(ActivityService &service, const Clock &clock, QObject *parent = nullptr);

    bool isLiveActivityEnabled() const { return m_isLiveActivityEnabled; }
    int activeActivitiesCount() const { return m_activeActivitiesCount; }
    ActivityService &activityService() const { return m_service; }

    Activity startLiveActivity(const Event &event);
    void updateLiveActivity(const Event &event);
    // False when the end could not be saved: the countdown is still listed.
    bool endLiveActivity(const QUuid &eventId);
    // False when the completed state could not be saved: the countdown shows what it showed before.
    bool markLiveActivityCompleted(const Event &event);
    void cleanupExpiredActivities();

    // This app's live countdowns, in the service's order; entries of the service that do not hold a
    // countdown payload are not ours and are left alone.
    QList<Activity> activities() const;
    // The first countdown whose event id matches.
    std::optional<Activity> activity(const QUuid &eventId) const;

    // When the ends of completed countdowns are due, earliest first.
    QList<QDateTime> pendingDelayedEnds() const;
    // Ends the completed countdowns whose time on screen is over; the timer calls it, tests call it
    // after moving the clock.
    void runDueDelayedEnds();

public slots:
    // The app came to the front: ends what expired while it was away.
    void handleAppDidBecomeActive();

signals:
    void isLiveActivityEnabledChanged();
    void activeActivitiesCountChanged();

private:
    struct DelayedEnd
    {
        QDateTime due;
        QUuid eventId;
    };

    // Returns the error text of a completion the service could not save.
    QString complete(const Activity &current, const Event &event);
    void countActivities();
    void scheduleCleanupTask();
    void scheduleDelayedEndTimer();

    ActivityService &m_service;
    const Clock &m_clock;
    bool m_isLiveActivityEnabled = false;
    int m_activeActivitiesCount = 0;
    QList<DelayedEnd> m_delayedEnds;
    QTimer m_delayedEndTimer;
};
