#pragma once

#include "calendar.h"
#include "previewcoredatastack.h"

#include <memory>

class Clock;
class ConfettiService;
class MockEventRepository;
class MockTagRepository;
class PreviewEventService;
class TagService;
class WidgetConfigurationService;

// The app's services without a store, for drawing screens with the sample events: an event service
// that starts with them and a tag service of its own, each over in-memory repositories and created the
// first time it is asked for. Nothing reaches the disk.
class PreviewDependencyContainer
{
public:
    // `clock` dates the samples.
    explicit PreviewDependencyContainer(const Clock &clock, const Calendar &calendar = Calendar());
    ~PreviewDependencyContainer();
    PreviewDependencyContainer(const PreviewDependencyContainer &) = delete;
    PreviewDependencyContainer &operator=(const PreviewDependencyContainer &) = delete;

    PreviewCoreDataStack &coreDataStack() { return m_coreDataStack; }
    // Over new, empty in-memory repositories of its own.
    PreviewEventService &eventService();
    // Over another new, empty tag repository: it has no tags until they are set up on it.
    TagService &tagService();
    ConfettiService &confettiService();

private:
    PreviewCoreDataStack m_coreDataStack;
    const Clock &m_clock;
    Calendar m_calendar;
    std::unique_ptr<MockEventRepository> m_eventRepository;
    std::unique_ptr<MockTagRepository> m_eventTagRepository;
    std::unique_ptr<WidgetConfigurationService> m_widgetConfigurationService;
    std::unique_ptr<PreviewEventService> m_eventService;
    std::unique_ptr<MockTagRepository> m_tagRepository;
    std::unique_ptr<TagService> m_tagService;
    std::unique_ptr<ConfettiService> m_confettiService;
};
