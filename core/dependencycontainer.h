#pragma once

#include <memory>

class CoreDataStack;
class EventRepositoryProtocol;
class TagRepositoryProtocol;

// The app's long-lived services, one of each, each created the first time it is asked for.
class DependencyContainer
{
public:
    // The process's container over the shared store stack.
    static DependencyContainer &shared();

    explicit DependencyContainer(CoreDataStack &coreDataStack);
    ~DependencyContainer();
    DependencyContainer(const DependencyContainer &) = delete;
    DependencyContainer &operator=(const DependencyContainer &) = delete;

    CoreDataStack &coreDataStack() const { return m_coreDataStack; }
    EventRepositoryProtocol &eventRepository();
    TagRepositoryProtocol &tagRepository();

    // Creates the system tags that are missing. Never fails to the caller: a failure is written to
    // the console and start-up goes on.
    void setupDefaultTags();

private:
    CoreDataStack &m_coreDataStack;
    std::unique_ptr<EventRepositoryProtocol> m_eventRepository;
    std::unique_ptr<TagRepositoryProtocol> m_tagRepository;
};
