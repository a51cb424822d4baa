/*
 * Holds the path of one store and opens its container lazily. load builds the container once and
 * reports a StoreFailure instead of throwing, while persistenceContainer opens it on demand and
 * ends the program if that fails.
 */
#include "coredatastack.h"

#include "console.h"

#include <QDir>

#include <cstdlib>

CoreDataStack::CoreDataStack(QString storePath)
    : m_storePath(std::move(storePath))
{
}

CoreDataStack::~CoreDataStack() = default;

std::optional<StoreFailure> CoreDataStack::load()
{
    // Once the container is open, a further load does nothing.
    if (m_container)
        return std::nullopt;
    try {
        m_container = std::make_unique<PersistentContainer>(QString::fromLatin1(modelName), m_storePath);
    } catch (const StoreError &error) {
        // m_container stays null here, so a later load or persistenceContainer tries again.
        return error.failure();
    }
    return std::nullopt;
}

PersistentContainer &CoreDataStack::persistenceContainer()
{
    if (!m_container) {
        if (const std::optional<StoreFailure> failure = load()) {
            // Subclasses may change the prefix printed before the description.
            console(loadFailurePrefix() + failure->description);
            std::abort();
        }
    }
    return *m_container;
}

QString CoreDataStack::loadFailurePrefix() const
{
    return QStringLiteral("Core Data store failed to load: ");
}
