/*
 * Copies every stored event, keyed by id, before a sync run. After a run that received or merged
 * anything, it reads the store again and splits the difference into created, updated (new with
 * old) and deleted events for the event service. runStarting must come before runFinished, and the
 * snapshot in m_before lives only between the two. When a read fails or there are no
 * notifications, it only reloads the list.
 */
#include "syncfollowup.h"

#include "errors.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "syncoutcome.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSync)

SyncFollowUp::SyncFollowUp(
    EventRepositoryProtocol &events, EventService &eventService, NotificationService *notifications)
    : m_events(events)
    , m_eventService(eventService)
    , m_notifications(notifications)
{
}

void SyncFollowUp::runStarting()
{
    // Cleared first, so that a failed read leaves no snapshot from an earlier run and runFinished
    // falls back to a plain reload.
    m_before.reset();
    try {
        QHash<QUuid, Event> before;
        for (const Event &event : m_events.fetchEvents())
            before.insert(event.id, event);
        m_before = std::move(before);
    } catch (const AppError &error) {
        qCWarning(lcSync) << "could not read the events before a sync:" << error.localizedDescription();
    }
}

void SyncFollowUp::runFinished(const SyncOutcome &outcome)
{
    std::optional<QHash<QUuid, Event>> before = std::move(m_before);
    // A moved-from optional still holds a value, so the reset is needed for the next run to find
    // no snapshot.
    m_before.reset();
    if (outcome.summary.received == 0 && outcome.summary.merged == 0)
        return;
    if (!before) {
        // Nothing to compare with: the list at least shows what is stored now.
        m_eventService.loadEvents(true);
        return;
    }
    QList<Event> created;
    QList<std::pair<Event, Event>> updated;
    try {
        for (const Event &event : m_events.fetchEvents()) {
            const auto previous = before->constFind(event.id);
            if (previous == before->cend())
                created.append(event);
            else if (!(*previous == event))
                updated.append({ event, *previous });
            // Removing every event that is still stored leaves in `before` only the events gone
            // after the run, which become the deleted list.
            before->remove(event.id);
        }
    } catch (const AppError &error) {
        qCWarning(lcSync) << "could not read the events after a sync:" << error.localizedDescription();
        m_eventService.loadEvents(true);
        return;
    }
    const QList<Event> deleted = before->values();
    if (!m_notifications) {
        m_eventService.loadEvents(true);
        return;
    }
    m_eventService.followStoredChanges(created, updated, deleted, *m_notifications);
}
