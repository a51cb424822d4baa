#pragma once

#include "calendar.h"

#include <QString>

#include <memory>

class AppServices;
class Clock;
class ConfettiService;
class CoreDataStack;
class EventRepositoryProtocol;
class EventService;
class LiveActivityManager;
class LiveActivityPromptService;
class TagRepositoryProtocol;
class TagService;
class UserDefaults;
class WidgetCenter;
class WidgetConfigurationService;

// The app's long-lived services, one of each, each created the first time it is asked for. The
// composition root (AppServices) builds the app's one container; `shared` hands that one out.
class DependencyContainer
{
public:
    // What the services stand on besides the store, all owned by whoever builds the container.
    struct Environment
    {
        const Clock &clock;
        // The device's calendar: day boundaries of the live countdown offers.
        Calendar calendar;
        // Where the live countdown offers are kept.
        UserDefaults &standardDefaults;
        // The app group's suite, shared with the widget host; null when there is none.
        UserDefaults *groupDefaults;
        // The shared container folder, where widget reload requests go; empty when there is none.
        QString containerPath;
        LiveActivityManager &liveActivityManager;
    };

    // The container of the app's composition root. Asking before the root exists is a programming
    // error and stops the program: there is no other container to fall back to.
    static DependencyContainer &shared();

    DependencyContainer(CoreDataStack &coreDataStack, Environment environment);
    ~DependencyContainer();
    DependencyContainer(const DependencyContainer &) = delete;
    DependencyContainer &operator=(const DependencyContainer &) = delete;

    CoreDataStack &coreDataStack() const { return m_coreDataStack; }
    const Environment &environment() const { return m_environment; }

    EventRepositoryProtocol &eventRepository();
    TagRepositoryProtocol &tagRepository();
    // Over the two repositories above: the one event service of the app.
    EventService &eventService();
    // Over the tag repository above.
    TagService &tagService();
    // With no event shown yet.
    ConfettiService &confettiService();

    // Single shared pieces the services above use. None of them opens the store.
    LiveActivityPromptService &liveActivityPromptService();
    WidgetConfigurationService &widgetConfigurationService();
    // Null without a shared container.
    WidgetCenter *widgetCenter();

    // Creates the system tags that are missing, then reloads the tag service's tags. Never fails to
    // the caller: a failure is written to the console, the tags are not reloaded, and start-up goes on.
    void setupDefaultTags();

private:
    friend class AppServices;
    static DependencyContainer *&sharedSlot();

    CoreDataStack &m_coreDataStack;
    Environment m_environment;
    std::unique_ptr<EventRepositoryProtocol> m_eventRepository;
    std::unique_ptr<TagRepositoryProtocol> m_tagRepository;
    std::unique_ptr<WidgetConfigurationService> m_widgetConfigurationService;
    std::unique_ptr<WidgetCenter> m_widgetCenter;
    std::unique_ptr<LiveActivityPromptService> m_liveActivityPromptService;
    std::unique_ptr<EventService> m_eventService;
    std::unique_ptr<TagService> m_tagService;
    std::unique_ptr<ConfettiService> m_confettiService;
};
