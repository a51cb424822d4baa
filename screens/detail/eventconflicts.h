#pragma once

#include "syncstate.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class CoreDataStack;
class QJSEngine;
class QQmlEngine;
class SyncStateRepository;

// The values of an event that lost a merge with another device's change, for the detail screen to
// offer back. Reads and writes the sync state beside the events in the app's store; the store is
// opened on first use, so building one costs nothing before the store is loaded.
class EventConflicts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The one the program's root built.
    QML_SINGLETON

public:
    EventConflicts(CoreDataStack &stack, const Clock &clock, QObject *parent = nullptr);
    ~EventConflicts() override;

    static EventConflicts *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The event's kept values that can still be brought back (younger than the keeping time), newest
    // first. Throws the store's errors.
    QList<SyncConflict> conflicts(const QUuid &eventId);
    // Writes the kept value back to its event in one save, as a change of this device that goes up at
    // the next sync. False when it is gone or no longer fits; throws the store's errors.
    bool restore(qint64 conflictId);

private:
    SyncStateRepository &repository();

    CoreDataStack &m_stack;
    const Clock &m_clock;
    std::unique_ptr<SyncStateRepository> m_repository;
};
