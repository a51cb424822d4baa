#include "countdownapp.h"

#include "appthemesettings.h"
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "confettiservice.h"
#include "coredatastack.h"
#include "dependencycontainer.h"
#include "eventlistmodel.h"
#include "eventservice.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "notificationhandler.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "qmlinstance.h"
#include "tagservice.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

QString CountdownApp::notificationDataPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("dayspark"));
}

CountdownApp::CountdownApp(
    DependencyContainer &dependencyContainer, UserDefaults &standardDefaults, QObject *parent)
    : CountdownApp(dependencyContainer, standardDefaults, nullptr, nullptr,
        std::make_unique<UserNotificationCenter>(notificationDataPath(),
            dependencyContainer.environment().clock, dependencyContainer.environment().calendar),
        std::make_unique<BackgroundTaskScheduler>(
            QStringList { QLatin1String(BackgroundTaskManager::liveActivityCleanupIdentifier) },
            dependencyContainer.environment().clock),
        parent)
{
}

CountdownApp::CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
    UserNotificationCenter &notificationCenter, BackgroundTaskScheduler &backgroundTaskScheduler,
    QObject *parent)
    : CountdownApp(dependencyContainer, standardDefaults, &notificationCenter, &backgroundTaskScheduler,
        nullptr, nullptr, parent)
{
}

// The shared container is created with the shared store stack, so taking the container takes the
// stack first; neither opens the store file yet.
CountdownApp::CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
    UserNotificationCenter *notificationCenter, BackgroundTaskScheduler *backgroundTaskScheduler,
    std::unique_ptr<UserNotificationCenter> ownedCenter,
    std::unique_ptr<BackgroundTaskScheduler> ownedScheduler, QObject *parent)
    : QObject(parent)
    , m_coreDataStack(dependencyContainer.coreDataStack())
    , m_dependencyContainer(dependencyContainer)
    , m_ownedCenter(std::move(ownedCenter))
    , m_ownedScheduler(std::move(ownedScheduler))
    , m_notificationCenter(notificationCenter ? *notificationCenter : *m_ownedCenter)
    , m_backgroundTaskScheduler(backgroundTaskScheduler ? *backgroundTaskScheduler : *m_ownedScheduler)
{
    const DependencyContainer::Environment &environment = m_dependencyContainer.environment();

    m_backgroundTaskManager = new BackgroundTaskManager(
        m_backgroundTaskScheduler, environment.clock, environment.liveActivityManager, this);
    m_backgroundTaskManager->registerBackgroundTasks();

    LiveActivityManager &liveActivityManager = environment.liveActivityManager();
    m_notificationService = new NotificationService(
        m_notificationCenter, liveActivityManager, environment.clock, environment.calendar, this);
    m_liveActivityPromptService = &m_dependencyContainer.liveActivityPromptService();
    m_userPreferences = new UserPreferences(standardDefaults, this);
    m_appThemeSettings = new AppThemeSettings(standardDefaults, this);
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
    m_coreDataStack.persistenceContainer();
}

void CountdownApp::runStartupTask()
{
    m_dependencyContainer.setupDefaultTags();
    m_notificationHandler->setNotificationService(m_notificationService);
    m_notificationCenter.setDelegate(m_notificationHandler);
    m_notificationService->schedulerService().registerNotificationCategories();
}

void CountdownApp::handleApplicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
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
        QTimer::singleShot(0, prompts, [prompts] {
            prompts->checkForEventsNeedingPrompts();
            prompts->setHasCheckedForCurrentSession(true);
        });
    }
    m_notificationService->permissionService()->checkPermissionStatus();
    emit didBecomeActive();
}

void CountdownApp::applicationWillResignActive()
{
    m_liveActivityPromptService->setHasCheckedForCurrentSession(false);
}

void CountdownApp::exposeToQml() const
{
    QmlInstance<UserPreferences>::set(m_userPreferences);
    QmlInstance<AppThemeSettings>::set(m_appThemeSettings);
    // In the order the root screen takes them: the event service (with the repositories), the tag
    // service, the confetti service.
    QmlInstance<EventService>::set(&m_dependencyContainer.eventService());
    QmlInstance<TagService>::set(&m_dependencyContainer.tagService());
    QmlInstance<ConfettiService>::set(&m_dependencyContainer.confettiService());
    QmlInstance<LiveActivityPromptService>::set(m_liveActivityPromptService);
    QmlInstance<NotificationService>::set(m_notificationService);
}
