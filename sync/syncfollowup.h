#pragma once

#include "event.h"

#include <QHash>
#include <QUuid>

#include <optional>

class EventRepositoryProtocol;
class EventService;
class NotificationService;
struct SyncOutcome;

// A sync writes the store beside the event service; this makes the app follow what a run received as
// it follows its own changes (list, reminders, live countdowns, widgets), by comparing the events
// before and after the run.
class SyncFollowUp
{
public:
    // `notifications` may be null (a start without the notification service schedules nothing).
    SyncFollowUp(
        EventRepositoryProtocol &events, EventService &eventService, NotificationService *notifications);

    // Before a run changes anything.
    void runStarting();
    // After it: nothing to do unless it received something.
    void runFinished(const SyncOutcome &outcome);

private:
    EventRepositoryProtocol &m_events;
    EventService &m_eventService;
    NotificationService *m_notifications;
    std::optional<QHash<QUuid, Event>> m_before;
};
