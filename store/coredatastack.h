#pragma once

#include "errors.h"
#include "persistentcontainer.h"

#include <QString>

#include <memory>
#include <optional>

// The event store of one program. The container is opened on first use; a store that cannot be
// opened stops the program, and its file is left exactly as it was found.
class CoreDataStack
{
public:
    static constexpr const char *modelName = "EventModel";
    static constexpr const char *storeFileName = "EventModel.sqlite";

    // A stack over any file, or over PersistentContainer::inMemoryPath.
    explicit CoreDataStack(QString storePath);
    virtual ~CoreDataStack();
    CoreDataStack(const CoreDataStack &) = delete;
    CoreDataStack &operator=(const CoreDataStack &) = delete;

    QString storePath() const { return m_storePath; }

    // Opens the store unless it is open; the failure, if it cannot be.
    std::optional<StoreFailure> load();
    bool isLoaded() const { return m_container != nullptr; }

    // The opened container; opening it stops the program if the store cannot be loaded.
    PersistentContainer &persistenceContainer();
    ManagedObjectContext &viewContext() { return persistenceContainer().viewContext(); }

protected:
    // The line a failed load stops the program with, before the failure's description.
    virtual QString loadFailurePrefix() const;

private:
    QString m_storePath;
    std::unique_ptr<PersistentContainer> m_container;
};
