#include "appservices.h"

#include "activityservice.h"
#include "appthemesettings.h"
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "clock.h"
#include "confettiservice.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dbusnotificationpresenter.h"
#include "dependencycontainer.h"
#include "desktopcolorscheme.h"
#include "eventservice.h"
#include "feedbackdhaptics.h"
#include "hapticservice.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "notificationservice.h"
#include "permissiondialogcontroller.h"
#include "qmlinstance.h"
#include "reviewservice.h"
#include "reviewtriggermanager.h"
#include "systemtimezone.h"
#include "tagservice.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"
#include "wallclockticker.h"

#include <QDBusConnection>

AppServices::AppServices(AppEnvironment environment)
    : m_environment(std::move(environment))
    , m_systemClock(m_environment.clock ? nullptr : std::make_unique<SystemClock>())
    , m_clock(m_environment.clock ? m_environment.clock : m_systemClock.get())
{
    m_systemTimeZone = std::make_unique<SystemTimeZone>(m_environment.timeZone);
    if (m_environment.watchSystemTimeZone)
        m_systemTimeZone->watchSystem();
    m_ticker = std::make_unique<WallClockTicker>(*m_clock, *m_systemTimeZone);

    m_standardDefaults = std::make_unique<UserDefaults>(m_environment.standardSuitePath());
    m_groupDefaults = std::make_unique<UserDefaults>(m_environment.groupSuitePath());
    // Not opened yet: the first service that reads the store opens it.
    m_coreDataStack = std::make_unique<CoreDataStack>(m_environment.storePath());
    // Live countdowns are kept where the widget host can read them.
    m_activityService = std::make_unique<ActivityService>(m_environment.sharedContainerPath, *m_clock);
    m_liveActivityManager = std::make_unique<LiveActivityManager>(*m_activityService, *m_clock);
    // A phone's feedback daemon turns the haptics into rumbles; where none runs they stay silent.
    if (m_environment.feedbackHaptics && QDBusConnection::sessionBus().isConnected())
        m_hapticOutput
            = std::make_unique<FeedbackdHaptics>(QDBusConnection::sessionBus(), QLatin1String(appId));
    m_hapticService = std::make_unique<HapticService>(*m_standardDefaults, m_hapticOutput.get());
    m_reviewService = std::make_unique<ReviewService>(*m_standardDefaults);
    m_reviewTriggerManager = std::make_unique<ReviewTriggerManager>(*m_reviewService);

    m_permissionDialog = std::make_unique<PermissionDialogController>(nullptr);
    m_notificationCenter
        = std::make_unique<UserNotificationCenter>(m_environment.dataPath, *m_clock, m_environment.calendar);
    m_notificationCenter->setPermissionPrompter(m_permissionDialog.get());
    // Without a bus, or when no server shows a notification, it becomes a console line.
    if (m_environment.desktopNotifications && QDBusConnection::sessionBus().isConnected()) {
        m_presenter = std::make_unique<DBusNotificationPresenter>(QDBusConnection::sessionBus());
        m_notificationCenter->setPresenter(m_presenter.get());
    }
    // Reminders are wall-clock minutes and countdown ends are instants: both are looked at again when
    // the clock is set or the zone moves.
    QObject::connect(m_ticker.get(), &WallClockTicker::clockJumped, m_notificationCenter.get(),
        &UserNotificationCenter::reschedule);
    QObject::connect(m_ticker.get(), &WallClockTicker::timeZoneChanged, m_notificationCenter.get(),
        &UserNotificationCenter::reschedule);
    QObject::connect(m_ticker.get(), &WallClockTicker::clockJumped, m_liveActivityManager.get(),
        &LiveActivityManager::runDueDelayedEnds);
    m_backgroundTaskScheduler = std::make_unique<BackgroundTaskScheduler>(
        QStringList { QLatin1String(BackgroundTaskManager::liveActivityCleanupIdentifier) }, *m_clock);

    m_dependencyContainer = std::make_unique<DependencyContainer>(*m_coreDataStack,
        DependencyContainer::Environment { *m_clock, m_environment.calendar, *m_standardDefaults,
            m_groupDefaults.get(), m_environment.sharedContainerPath, *m_liveActivityManager });
    DependencyContainer::sharedSlot() = m_dependencyContainer.get();

    m_desktopColorScheme = m_environment.desktopColorScheme
        ? std::make_unique<DesktopColorScheme>(QDBusConnection::sessionBus())
        : std::make_unique<DesktopColorScheme>();

    m_countdownApp = std::make_unique<CountdownApp>(*m_dependencyContainer, *m_standardDefaults,
        *m_hapticService, *m_notificationCenter, *m_backgroundTaskScheduler, m_desktopColorScheme.get());
}

AppServices::~AppServices()
{
    if (DependencyContainer::sharedSlot() == m_dependencyContainer.get())
        DependencyContainer::sharedSlot() = nullptr;
    // The entry object first: it takes its notification handler off the centre.
    m_countdownApp.reset();
    m_dependencyContainer.reset();
}

void AppServices::exposeToQml() const
{
    QmlInstance<UserPreferences>::set(m_countdownApp->userPreferences());
    QmlInstance<AppThemeSettings>::set(m_countdownApp->appThemeSettings());
    // In the order the root screen takes them: the event service (with the repositories), the tag
    // service, the confetti service.
    QmlInstance<EventService>::set(&m_dependencyContainer->eventService());
    QmlInstance<TagService>::set(&m_dependencyContainer->tagService());
    QmlInstance<ConfettiService>::set(&m_dependencyContainer->confettiService());
    QmlInstance<LiveActivityPromptService>::set(m_countdownApp->liveActivityPromptService());
    QmlInstance<NotificationService>::set(m_countdownApp->notificationService());
    QmlInstance<PermissionDialogController>::set(m_permissionDialog.get());
    QmlInstance<HapticService>::set(m_hapticService.get());
    QmlInstance<ReviewTriggerManager>::set(m_reviewTriggerManager.get());
}
