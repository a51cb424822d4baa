#include "dependencycontainer.h"

#include "console.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "errors.h"

DependencyContainer &DependencyContainer::shared()
{
    static DependencyContainer container(CoreDataStack::shared());
    return container;
}

DependencyContainer::DependencyContainer(CoreDataStack &coreDataStack) : m_coreDataStack(coreDataStack) { }

DependencyContainer::~DependencyContainer() = default;

EventRepositoryProtocol &DependencyContainer::eventRepository()
{
    if (!m_eventRepository)
        m_eventRepository = std::make_unique<CoreDataEventRepository>(m_coreDataStack.viewContext());
    return *m_eventRepository;
}

TagRepositoryProtocol &DependencyContainer::tagRepository()
{
    if (!m_tagRepository)
        m_tagRepository = std::make_unique<CoreDataTagRepository>(m_coreDataStack.viewContext());
    return *m_tagRepository;
}

void DependencyContainer::setupDefaultTags()
{
    try {
        tagRepository().setupDefaultTags();
    } catch (const AppError &error) {
        console(QStringLiteral("Failed to setup default tags: ") + error.localizedDescription());
    }
}
