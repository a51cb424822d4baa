/*
 * Keeps a date-ordered queue of upcoming events to offer a live countdown for, plus a set of event
 * ids already offered. Both live in the user defaults suite and are re-read on every call.
 * checkForEventsNeedingPrompts adds qualifying loaded events and then calls processQueue, which
 * drops expired or unusable items and publishes the first offerable event. The sheet's accept or
 * dismiss removes that item, marks it offered and closes the sheet; a dismiss also processes again
 * from the event loop. Separately, a clean-up at most once a day removes queue items and marks
 * whose event day has passed.
 */
#include "liveactivitypromptservice.h"

#include "clock.h"
#include "console.h"
#include "eventlistmodel.h"
#include "liveactivitymanager.h"
#include "qmlinstance.h"
#include "unsavedpreference.h"
#include "userdefaults.h"

#include <QTimer>

#include <algorithm>

LiveActivityPromptService::LiveActivityPromptService(UserDefaults &userDefaults,
    LiveActivityManager &liveActivityManager, const Clock &clock, Calendar calendar, EventSource loadedEvents,
    QObject *parent)
    : QObject(parent)
    , m_userDefaults(userDefaults)
    , m_liveActivityManager(liveActivityManager)
    , m_clock(clock)
    , m_calendar(std::move(calendar))
    , m_loadedEvents(std::move(loadedEvents))
{
}

LiveActivityPromptService *LiveActivityPromptService::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<LiveActivityPromptService>::create(qmlEngine, jsEngine);
}

void LiveActivityPromptService::setShowingLiveActivityPrompt(bool showing)
{
    if (m_showingLiveActivityPrompt == showing)
        return;
    m_showingLiveActivityPrompt = showing;
    emit showingLiveActivityPromptChanged();
}

EventValue LiveActivityPromptService::eventForPromptValue() const
{
    // QML sees a default-constructed EventValue while nothing is on offer.
    return m_eventForPrompt ? EventValue(*m_eventForPrompt) : EventValue();
}

void LiveActivityPromptService::setEventForPrompt(const std::optional<Event> &event)
{
    // Compares the events themselves, so offering an equal event again, or clearing an already
    // empty offer, emits nothing.
    if (m_eventForPrompt == event)
        return;
    m_eventForPrompt = event;
    emit eventForPromptChanged();
}

void LiveActivityPromptService::setHasCheckedForCurrentSession(bool checked)
{
    if (m_hasCheckedForCurrentSession == checked)
        return;
    m_hasCheckedForCurrentSession = checked;
    emit hasCheckedForCurrentSessionChanged();
}

// ----- the stored queue and offered marks

QList<PromptQueueItem> LiveActivityPromptService::loadQueue() const
{
    const auto data = m_userDefaults.dataValue(promptQueueKey);
    if (!data)
        return {};
    // Data that fails to decode reads as an empty queue rather than an error, and the next
    // saveQueue replaces it because the encodings differ.
    return PromptQueueItem::decode(*data).value_or(QList<PromptQueueItem>());
}

void LiveActivityPromptService::saveQueue(const QList<PromptQueueItem> &items)
{
    const QByteArray data = PromptQueueItem::encode(items);
    // A search saves once per loaded event; an unchanged queue need not reach the disk again.
    if (m_userDefaults.dataValue(promptQueueKey) == data)
        return;
    reportUnsavedPreference(m_userDefaults.setData(promptQueueKey, data), promptQueueKey);
}

void LiveActivityPromptService::removeFromQueue(const QString &eventId)
{
    QList<PromptQueueItem> queue = loadQueue();
    // Removes every item with this id, not only the first.
    queue.removeIf([&](const PromptQueueItem &item) { return item.eventId == eventId; });
    saveQueue(queue);
}

QSet<QString> LiveActivityPromptService::shownPrompts() const
{
    const QStringList ids = m_userDefaults.stringArrayValue(shownPromptsKey).value_or(QStringList());
    return QSet<QString>(ids.cbegin(), ids.cend());
}

void LiveActivityPromptService::storeShown(const QSet<QString> &ids)
{
    QStringList list(ids.cbegin(), ids.cend());
    // A QSet has no fixed order, so sorting makes equal sets give equal lists, and the comparison
    // below can skip an unchanged write.
    list.sort();
    if (m_userDefaults.stringArrayValue(shownPromptsKey) == list)
        return;
    reportUnsavedPreference(m_userDefaults.setStringArray(shownPromptsKey, list), shownPromptsKey);
}

void LiveActivityPromptService::markPromptShown(const QString &eventId)
{
    QSet<QString> shown = shownPrompts();
    shown.insert(eventId);
    storeShown(shown);
}

void LiveActivityPromptService::removeFromShown(const QString &eventId)
{
    QSet<QString> shown = shownPrompts();
    shown.remove(eventId);
    storeShown(shown);
}

// ----- search and processing

void LiveActivityPromptService::checkForEventsNeedingPrompts()
{
    const QList<Event> events = m_loadedEvents();
    const QDateTime now = m_clock.now();
    QList<PromptQueueItem> queue = loadQueue();
    const QSet<QString> shown = shownPrompts();

    for (const Event &event : events) {
        const QString id = event.idString();
        // Positive only for future events. For example, now 12:00 and event 12:07 gives 420000,
        // inside the window; an event at exactly 12:10 gives 600000 and still qualifies, while one
        // at exactly now gives 0 and does not.
        const qint64 untilEvent = now.msecsTo(event.date);
        // An event is skipped if it is already queued, already offered, or already has a running
        // countdown.
        const bool qualifies = untilEvent > 0 && untilEvent <= promptWindowMilliseconds && !event.isArchived
            && std::none_of(
                queue.cbegin(), queue.cend(), [&](const PromptQueueItem &item) { return item.eventId == id; })
            && !shown.contains(id) && !m_liveActivityManager.activity(event.id);
        if (qualifies)
            queue.append(PromptQueueItem::forEvent(event, now));
        // Sorting, saving and processing run once per loaded event, so processQueue always reads
        // the list just saved. stable_sort keeps items with equal dates in the order they were
        // appended.
        std::stable_sort(queue.begin(), queue.end(),
            [](const PromptQueueItem &a, const PromptQueueItem &b) { return a.eventDate < b.eventDate; });
        saveQueue(queue);
        processQueue();
    }
}

void LiveActivityPromptService::processQueue()
{
    const QDateTime now = m_clock.now();
    QList<PromptQueueItem> queue = loadQueue();
    // Items whose event time is now or earlier go first, wherever they sit in the queue.
    queue.removeIf([&](const PromptQueueItem &item) { return item.eventDate <= now; });

    // Stale items in front are dropped one after the other, so that one of them never hides a valid
    // offer behind it until the next search.
    const QList<Event> events = m_loadedEvents();
    QStringList running;
    std::optional<Event> offer;
    // Stops at the first offerable item, which stays at the head of the queue along with
    // everything behind it.
    while (!queue.isEmpty() && !offer) {
        const PromptQueueItem &first = queue.constFirst();
        // Ids compared as UUIDs, which spares formatting every loaded event's id; an item id that is not
        // in canonical form matches no event, as with a text comparison.
        const std::optional<QUuid> itemEventId = uuidFromString(first.eventId);
        // An id that parses but does not format back to the same text counts as not loaded, so its
        // item is dropped below.
        const bool canonical = itemEventId && uuidString(*itemEventId) == first.eventId;
        const auto event = std::find_if(events.cbegin(), events.cend(),
            [&](const Event &e) { return canonical && e.id == *itemEventId; });
        if (event == events.cend()) {
            queue.removeFirst();
        } else if (m_liveActivityManager.activity(event->id)) {
            running.append(first.eventId);
            queue.removeFirst();
        } else {
            // The offered item is not removed here; only an accept or a dismiss takes it out of
            // the queue.
            offer = *event;
        }
    }
    // Saved even when nothing is offered, so the expired and dropped items stay gone.
    saveQueue(queue);
    if (!running.isEmpty()) {
        QSet<QString> shown = shownPrompts();
        for (const QString &id : std::as_const(running))
            shown.insert(id);
        storeShown(shown);
    }
    if (!offer)
        return;
    // The event is set before the flag, so a sheet reacting to showingLiveActivityPromptChanged
    // already finds eventForPrompt filled.
    setEventForPrompt(*offer);
    setShowingLiveActivityPrompt(true);
}

// ----- the sheet's answers

void LiveActivityPromptService::closePrompt()
{
    setShowingLiveActivityPrompt(false);
    setEventForPrompt(std::nullopt);
}

void LiveActivityPromptService::startLiveActivityFromPrompt(const Event &event)
{
    // If starting fails, the item stays queued and unmarked and the sheet stays open.
    try {
        m_liveActivityManager.startLiveActivity(event);
    } catch (const AppError &error) {
        console(
            QStringLiteral("❌ Failed to start Live Activity from prompt: ") + error.localizedDescription());
        return;
    }
    removeFromQueue(event.idString());
    markPromptShown(event.idString());
    closePrompt();
}

void LiveActivityPromptService::acceptPrompt()
{
    if (m_eventForPrompt)
        startLiveActivityFromPrompt(*m_eventForPrompt);
}

void LiveActivityPromptService::dismissPrompt()
{
    if (!m_eventForPrompt)
        return;
    // The id is copied because closePrompt clears m_eventForPrompt.
    const QString id = m_eventForPrompt->idString();
    removeFromQueue(id);
    markPromptShown(id);
    closePrompt();
    // Deferred to the event loop, so the next candidate is offered only after this call has
    // returned with the sheet closed. With `this` as context, the call is dropped if the service
    // is destroyed first.
    QTimer::singleShot(0, this, &LiveActivityPromptService::processQueue);
}

// ----- clean-up

void LiveActivityPromptService::cleanupExpiredPrompts()
{
    const QDateTime today = m_calendar.startOfDay(m_clock.now());
    // Compares days, not times. At 00:01 today an event from 23:00 yesterday has passed, while one
    // at 08:00 today never does during today.
    const auto dayHasPassed = [&](const QDateTime &date) { return m_calendar.startOfDay(date) < today; };

    QList<PromptQueueItem> queue = loadQueue();
    const qsizetype queueBefore = queue.size();
    queue.removeIf([&](const PromptQueueItem &item) { return dayHasPassed(item.eventDate); });
    saveQueue(queue);

    const QList<Event> events = m_loadedEvents();
    QSet<QString> shown = shownPrompts();
    const qsizetype shownBefore = shown.size();
    // A mark goes when its id is not a UUID, its event is no longer loaded, or the event's day has
    // passed.
    shown.removeIf([&](const QString &id) {
        const auto uuid = uuidFromString(id);
        if (!uuid)
            return true;
        const auto event
            = std::find_if(events.cbegin(), events.cend(), [&](const Event &e) { return e.id == *uuid; });
        return event == events.cend() || dayHasPassed(event->date);
    });
    storeShown(shown);

    // Counts are taken from sizes before and after, so nothing is logged when neither store
    // changed.
    const qsizetype queueRemoved = queueBefore - queue.size();
    const qsizetype shownRemoved = shownBefore - shown.size();
    if (queueRemoved > 0 || shownRemoved > 0)
        console(QStringLiteral("🧹 Cleaned up %1 expired prompts and %2 shown prompts")
                    .arg(queueRemoved)
                    .arg(shownRemoved));
}

void LiveActivityPromptService::performDailyCleanupIfNeeded()
{
    const QDateTime now = m_clock.now();
    const auto last = m_userDefaults.dateValue(lastCleanupKey);
    // Runs when no date is stored or the stored day is before today. A stored date on today or any
    // later day skips the clean-up.
    if (last && !(m_calendar.startOfDay(*last) < m_calendar.startOfDay(now)))
        return;
    cleanupExpiredPrompts();
    // The date is stored only after the clean-up has run.
    reportUnsavedPreference(m_userDefaults.setDate(lastCleanupKey, now), lastCleanupKey);
}

void LiveActivityPromptService::handleAppDidBecomeActive()
{
    QTimer::singleShot(0, this, &LiveActivityPromptService::performDailyCleanupIfNeeded);
}
