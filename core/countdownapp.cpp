/*
 * Builds the entry object's services at construction and drives start-up and each activation. The
 * constructor creates the background task manager, the notification service, the preferences, the
 * theme settings and the notification handler. It also takes the prompt service from the container
 * and connects didBecomeActive to the live activity pieces. loadStore opens the store, and
 * runStartupTask installs the tags, the delegate and the categories. handleApplicationStateChanged
 * turns Qt state changes into the activation steps.
 */
#include "countdownapp.h"

#include "appthemesettings.h"
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "coredatastack.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "notificationhandler.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QPointer>
#include <QTimer>

// The container was created with the store stack, so taking the container takes the stack first;
// neither opens the store file yet.
CountdownApp::CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
    HapticService &hapticService, UserNotificationCenter &notificationCenter,
    BackgroundTaskScheduler &backgroundTaskScheduler, const DesktopColorScheme *desktopColorScheme,
    QObject *parent)
    : QObject(parent)
    , m_coreDataStack(dependencyContainer.coreDataStack())
    , m_dependencyContainer(dependencyContainer)
    , m_notificationCenter(notificationCenter)
    , m_backgroundTaskScheduler(backgroundTaskScheduler)
{
    const DependencyContainer::Environment &environment = m_dependencyContainer.environment();

    LiveActivityManager &liveActivityManager = environment.liveActivityManager;
    // The manager gets a function returning the live activity manager. The captured reference
    // points to the environment's manager, which outlives this object by the constructor's
    // contract.
    m_backgroundTaskManager = new BackgroundTaskManager(
        m_backgroundTaskScheduler, environment.clock,
        [&liveActivityManager]() -> LiveActivityManager & { return liveActivityManager; }, this);
    // Registered during construction, before the event loop runs.
    m_backgroundTaskManager->registerBackgroundTasks();

    m_notificationService = new NotificationService(
        m_notificationCenter, liveActivityManager, environment.clock, environment.calendar, this);
    // What an import or restore could not schedule without permission waits, across runs, for it.
    m_notificationService->setOwedNotificationStore(
        &standardDefaults, [&dependencyContainer](const QList<QUuid> &ids) {
            QList<Event> found;
            // Fetches every event and keeps those whose id is owed. The fetch runs each time the
            // lookup is called, not when it is installed.
            for (const Event &event : dependencyContainer.eventRepository().fetchEvents()) {
                if (ids.contains(event.id))
                    found.append(event);
            }
            return found;
        });
    m_liveActivityPromptService = &m_dependencyContainer.liveActivityPromptService();
    m_userPreferences = new UserPreferences(standardDefaults, hapticService, this);
    m_appThemeSettings = new AppThemeSettings(standardDefaults, desktopColorScheme, this);
    // Not yet the centre's delegate; runStartupTask gives it the notification service and then
    // installs it.
    m_notificationHandler = new NotificationHandler(this);

    // Each activation also ends expired live countdowns and runs the daily clean-up of the offers.
    connect(this, &CountdownApp::didBecomeActive, &liveActivityManager,
        &LiveActivityManager::handleAppDidBecomeActive);
    connect(this, &CountdownApp::didBecomeActive, m_liveActivityPromptService,
        &LiveActivityPromptService::handleAppDidBecomeActive);
}

CountdownApp::~CountdownApp()
{
    // The centre must not call a delegate that is gone.
    if (m_notificationCenter.delegate() == m_notificationHandler)
        m_notificationCenter.setDelegate(nullptr);
}

void CountdownApp::loadStore()
{
    // The returned container is ignored; the call is made for its side effect of opening the
    // store.
    m_coreDataStack.persistenceContainer();
}

void CountdownApp::runStartupTask()
{
    m_dependencyContainer.setupDefaultTags();
    // The handler gets its service before it becomes the delegate, so a callback that arrives
    // right after setDelegate finds the service set.
    m_notificationHandler->setNotificationService(m_notificationService);
    m_notificationCenter.setDelegate(m_notificationHandler);
    m_notificationService->schedulerService().registerNotificationCategories();
    // Runs only after the tags, the delegate and the categories are in place.
    m_notificationService->scheduleOwedNotifications();
}

void CountdownApp::handleApplicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    // Only the edge between active and not active counts. For example, Inactive followed by Hidden
    // maps false to false and does nothing.
    if (active == m_isActive)
        return;
    m_isActive = active;
    if (active)
        applicationDidBecomeActive();
    else
        applicationWillResignActive();
}

void CountdownApp::applicationDidBecomeActive()
{
    if (!m_liveActivityPromptService->hasCheckedForCurrentSession()) {
        QPointer<LiveActivityPromptService> prompts(m_liveActivityPromptService);
        // Deferred to a later event-loop pass. The QPointer context drops the call if the prompt
        // service is gone by then, and the flag is set only after the check has run.
        QTimer::singleShot(0, prompts, [prompts] {
            prompts->checkForEventsNeedingPrompts();
            prompts->setHasCheckedForCurrentSession(true);
        });
    }
    // The permission is rechecked on every activation, unlike the offer check, which runs once per
    // foreground period.
    m_notificationService->permissionService()->checkPermissionStatus();
    // Emitted before the queued offer check runs, so listeners of the signal act first.
    emit didBecomeActive();
}

void CountdownApp::applicationWillResignActive()
{
    // Clearing the flag lets the next activation queue the offer check again.
    m_liveActivityPromptService->setHasCheckedForCurrentSession(false);
}
