/*
 * Creates each service lazily on its first request and keeps it for the container's life. The
 * repositories are built over the store stack's view context, and the services are built over the
 * repositories. The prompt service reads events through a callback into the event service.
 * sharedSlot holds the process-wide pointer that the composition root fills, and shared stops the
 * program while that pointer is still null.
 */
#include "dependencycontainer.h"

#include "clock.h"
#include "confettiservice.h"
#include "console.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "errors.h"
#include "eventservice.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "tagservice.h"
#include "widgetcenter.h"
#include "widgetconfigurationservice.h"

DependencyContainer *&DependencyContainer::sharedSlot()
{
    // A function-local static, so the slot is initialised once before any use; AppServices, as a
    // friend, writes it.
    static DependencyContainer *container = nullptr;
    return container;
}

DependencyContainer &DependencyContainer::shared()
{
    DependencyContainer *container = sharedSlot();
    if (!container)
        qFatal("DependencyContainer::shared() was asked for before the app's composition root built it");
    return *container;
}

DependencyContainer::DependencyContainer(CoreDataStack &coreDataStack, Environment environment)
    : m_coreDataStack(coreDataStack)
    , m_environment(std::move(environment))
{
}

// The services go before the repositories and pieces they hold references to.
DependencyContainer::~DependencyContainer()
{
    // The explicit resets fix this destruction order whatever order the members are declared in.
    m_confettiService.reset();
    m_tagService.reset();
    m_eventService.reset();
    m_liveActivityPromptService.reset();
}

EventRepositoryProtocol &DependencyContainer::eventRepository()
{
    if (!m_eventRepository)
        m_eventRepository
            = std::make_unique<CoreDataEventRepository>(m_coreDataStack.viewContext(), &m_environment.clock);
    return *m_eventRepository;
}

TagRepositoryProtocol &DependencyContainer::tagRepository()
{
    if (!m_tagRepository)
        m_tagRepository
            = std::make_unique<CoreDataTagRepository>(m_coreDataStack.viewContext(), &m_environment.clock);
    return *m_tagRepository;
}

EventService &DependencyContainer::eventService()
{
    if (!m_eventService) {
        // The repositories first, as the service holds them.
        EventRepositoryProtocol &events = eventRepository();
        TagRepositoryProtocol &tags = tagRepository();
        // Building the event service also builds the widget configuration service, the widget
        // center and the prompt service if they do not exist yet.
        m_eventService = std::make_unique<EventService>(
            events, tags, widgetConfigurationService(), widgetCenter(), &liveActivityPromptService());
    }
    return *m_eventService;
}

TagService &DependencyContainer::tagService()
{
    if (!m_tagService)
        m_tagService = std::make_unique<TagService>(tagRepository(), m_environment.clock);
    return *m_tagService;
}

ConfettiService &DependencyContainer::confettiService()
{
    if (!m_confettiService)
        m_confettiService = std::make_unique<ConfettiService>(m_environment.clock, m_environment.calendar);
    return *m_confettiService;
}

LiveActivityPromptService &DependencyContainer::liveActivityPromptService()
{
    if (!m_liveActivityPromptService) {
        // The offers read the event service's list when they look, not now: taking the prompt service
        // at start must not open the store.
        m_liveActivityPromptService = std::make_unique<LiveActivityPromptService>(
            m_environment.standardDefaults, m_environment.liveActivityManager, m_environment.clock,
            m_environment.calendar, [this] { return eventService().events(); });
    }
    return *m_liveActivityPromptService;
}

WidgetConfigurationService &DependencyContainer::widgetConfigurationService()
{
    if (!m_widgetConfigurationService)
        m_widgetConfigurationService
            = std::make_unique<WidgetConfigurationService>(m_environment.groupDefaults);
    return *m_widgetConfigurationService;
}

WidgetCenter *DependencyContainer::widgetCenter()
{
    // With an empty containerPath nothing is built, and every call returns null. The check is
    // repeated on each call.
    if (!m_widgetCenter && !m_environment.containerPath.isEmpty())
        m_widgetCenter = std::make_unique<WidgetCenter>(m_environment.containerPath);
    return m_widgetCenter.get();
}

void DependencyContainer::setupDefaultTags()
{
    // Taking the tag service first also builds the tag repository it reads.
    TagService &tags = tagService();
    try {
        tags.tagRepository().setupDefaultTags();
    } catch (const AppError &error) {
        console(QStringLiteral("Failed to setup default tags: ") + error.localizedDescription());
        return;
    }
    tags.loadTags();
}
