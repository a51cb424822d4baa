/*
 * Filters by age the conflicts that SyncStateRepository keeps for an event, and passes restores
 * through to it. The repository is built lazily on the store's view context.
 */
#include "eventconflicts.h"

#include "clock.h"
#include "coredatastack.h"
#include "qmlinstance.h"
#include "syncstaterepository.h"

EventConflicts::EventConflicts(CoreDataStack &stack, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_stack(stack)
    , m_clock(clock)
{
}

EventConflicts::~EventConflicts() = default;

EventConflicts *EventConflicts::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<EventConflicts>::create(qmlEngine, jsEngine);
}

QList<SyncConflict> EventConflicts::conflicts(const QUuid &eventId)
{
    // Expired ones may still be stored until the next sync forgets them: they are not offered.
    const QDateTime oldest = m_clock.now().addDays(-SyncStateRepository::conflictKeepDays);
    QList<SyncConflict> kept = repository().conflicts(eventId);
    // A conflict recorded exactly conflictKeepDays ago is already dropped, since the test is <=.
    kept.removeIf([&](const SyncConflict &conflict) { return conflict.recordedAt <= oldest; });
    return kept;
}

bool EventConflicts::restore(qint64 conflictId)
{
    return repository().restoreConflict(conflictId);
}

SyncStateRepository &EventConflicts::repository()
{
    // Built on the first call, then reused by every later call.
    if (!m_repository)
        m_repository = std::make_unique<SyncStateRepository>(m_stack.viewContext(), &m_clock);
    return *m_repository;
}
