#pragma once

#include "calendar.h"
#include "event.h"
#include "eventvalue.h"
#include "promptqueueitem.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Clock;
class LiveActivityManager;
class QJSEngine;
class QQmlEngine;
class UserDefaults;

// Offers, once per event, to start the live countdown of an event less than ten minutes away. The
// candidates wait in a queue kept in the standard suite (re-read and written whole by every operation,
// never cached, so interleaved searches simply let the last write win); the first valid one is put on
// screen through `showingLiveActivityPrompt` and `eventForPrompt`. Offered events are remembered so
// that each is offered only once until it is edited.
//
// Main thread only. Nothing here throws: a queue that cannot be read reads as empty, and a countdown
// that cannot start is written to the console.
class LiveActivityPromptService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showingLiveActivityPrompt READ showingLiveActivityPrompt WRITE
            setShowingLiveActivityPrompt NOTIFY showingLiveActivityPromptChanged)
    // The offered event as the sheet shows it; not valid when there is none.
    Q_PROPERTY(EventValue eventForPrompt READ eventForPromptValue NOTIFY eventForPromptChanged)
    Q_PROPERTY(bool hasCheckedForCurrentSession READ hasCheckedForCurrentSession WRITE
            setHasCheckedForCurrentSession NOTIFY hasCheckedForCurrentSessionChanged)

public:
    static inline const QString promptQueueKey = QStringLiteral("live_activity_prompt_queue");
    static inline const QString shownPromptsKey = QStringLiteral("shown_live_activity_prompts");
    static inline const QString lastCleanupKey = QStringLiteral("last_prompt_cleanup_date");
    // An event qualifies when it is at most this far ahead.
    static constexpr qint64 promptWindowMilliseconds = 600'000;

    using EventSource = std::function<QList<Event>()>;

    // `loadedEvents` gives the event service's current list; `calendar` is the device's, for the
    // day boundaries of the clean-up.
    LiveActivityPromptService(UserDefaults &userDefaults, LiveActivityManager &liveActivityManager,
        const Clock &clock, Calendar calendar, EventSource loadedEvents, QObject *parent = nullptr);

    static LiveActivityPromptService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool showingLiveActivityPrompt() const { return m_showingLiveActivityPrompt; }
    // The sheet was swiped away: the item stays queued and is offered again at the next processing.
    void setShowingLiveActivityPrompt(bool showing);
    const std::optional<Event> &eventForPrompt() const { return m_eventForPrompt; }
    EventValue eventForPromptValue() const;

    bool hasCheckedForCurrentSession() const { return m_hasCheckedForCurrentSession; }
    void setHasCheckedForCurrentSession(bool checked);

    // Queues the loaded events that qualify, in event-date order, and offers the first.
    void checkForEventsNeedingPrompts();
    // Drops items whose event time has passed, then every item in front that cannot be offered (its
    // event is not loaded, or already has a countdown, which then counts as offered), and offers the
    // first valid one.
    void processQueue();
    // The sheet's accept action.
    void startLiveActivityFromPrompt(const Event &event);
    // The sheet's decline action: the event is not offered again; the next candidate follows.
    Q_INVOKABLE void dismissPrompt();
    // Starts the countdown of the event on offer, if any.
    Q_INVOKABLE void acceptPrompt();

    // Removes queue items and offered marks whose event's day has passed.
    void cleanupExpiredPrompts();
    // cleanupExpiredPrompts() at most once per calendar day.
    void performDailyCleanupIfNeeded();

    QList<PromptQueueItem> loadQueue() const;
    void saveQueue(const QList<PromptQueueItem> &items);
    void removeFromQueue(const QString &eventId);

    QSet<QString> shownPrompts() const;
    void markPromptShown(const QString &eventId);
    void removeFromShown(const QString &eventId);

public slots:
    // The app came to the front: the daily clean-up runs from the event loop.
    void handleAppDidBecomeActive();

signals:
    void showingLiveActivityPromptChanged();
    void eventForPromptChanged();
    void hasCheckedForCurrentSessionChanged();

private:
    void storeShown(const QSet<QString> &ids);
    void setEventForPrompt(const std::optional<Event> &event);
    void closePrompt();

    UserDefaults &m_userDefaults;
    LiveActivityManager &m_liveActivityManager;
    const Clock &m_clock;
    Calendar m_calendar;
    EventSource m_loadedEvents;
    bool m_showingLiveActivityPrompt = false;
    std::optional<Event> m_eventForPrompt;
    bool m_hasCheckedForCurrentSession = false;
};
