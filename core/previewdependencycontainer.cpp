/*
 * Builds the preview services lazily on first request and owns everything they depend on. The
 * event service gets its own event and tag repositories and a widget configuration service without
 * a suite. The tag service gets a separate tag repository. The destructor releases the services
 * explicitly before the members they refer to.
 */
#include "previewdependencycontainer.h"

#include "clock.h"
#include "confettiservice.h"
#include "mockeventrepository.h"
#include "mocktagrepository.h"
#include "previeweventservice.h"
#include "tagservice.h"
#include "widgetconfigurationservice.h"

PreviewDependencyContainer::PreviewDependencyContainer(const Clock &clock, const Calendar &calendar)
    : m_clock(clock)
    , m_calendar(calendar)
{
}

PreviewDependencyContainer::~PreviewDependencyContainer()
{
    // The services go before the repositories they hold references to.
    m_confettiService.reset();
    m_tagService.reset();
    // Explicit resets make the order independent of where the members are declared.
    m_eventService.reset();
}

PreviewEventService &PreviewDependencyContainer::eventService()
{
    // The first call creates the repositories, the widget service and the event service together;
    // later calls return the same instance.
    if (!m_eventService) {
        m_eventRepository = std::make_unique<MockEventRepository>();
        m_eventTagRepository = std::make_unique<MockTagRepository>(&m_clock);
        // No app group suite: the widget record is never written.
        m_widgetConfigurationService = std::make_unique<WidgetConfigurationService>(nullptr);
        m_eventService = std::make_unique<PreviewEventService>(
            *m_eventRepository, *m_eventTagRepository, *m_widgetConfigurationService, m_clock, m_calendar);
    }
    return *m_eventService;
}

TagService &PreviewDependencyContainer::tagService()
{
    if (!m_tagService) {
        // A second tag repository, separate from the event service's, so tags set up here do not
        // appear in the event service's repository.
        m_tagRepository = std::make_unique<MockTagRepository>(&m_clock);
        m_tagService = std::make_unique<TagService>(*m_tagRepository, m_clock);
    }
    return *m_tagService;
}

ConfettiService &PreviewDependencyContainer::confettiService()
{
    // Needs only the clock and calendar, so it depends on none of the other services.
    if (!m_confettiService)
        m_confettiService = std::make_unique<ConfettiService>(m_clock, m_calendar);
    return *m_confettiService;
}
