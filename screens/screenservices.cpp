/*
 * Builds the screen-level objects from AppServices and puts the sync stack together lazily, on the
 * first call to syncService(). That call creates the state repository, secret store, service and
 * follow-up together, connects the service's run signals to the follow-up and event changes to the
 * service, and only then hands the service to the sync settings view model; later calls return the
 * same instance. exposeToQml publishes the addresses of members, so QML's singletons point into
 * this object. The destructor detaches the settings and destroys the service before the remaining
 * members go.
 */
#include "screenservices.h"

#include "appservices.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventservice.h"
#include "keychainsecretstore.h"
#include "qmlinstance.h"
#include "syncfollowup.h"
#include "syncservice.h"
#include "syncstaterepository.h"

#include <QCoreApplication>

ScreenServices::ScreenServices(AppServices &services)
    : m_timeSource(services.clock(), services.calendar(), services.ticker())
    , m_startAtLogin(Autostart(StartAtLoginViewModel::dialfaceEntry(QCoreApplication::applicationDirPath()),
          services.environment().autostartPath))
    , m_calendarAndBackup(services)
    , m_services(services)
    , m_eventConflicts(services.coreDataStack(), services.clock())
    , m_syncSettings(nullptr, services.clock(), services.ticker())
{
}

ScreenServices::~ScreenServices()
{
    // The service reports to the follow-up: it goes first, and the settings let go of it before.
    m_syncSettings.setSyncControl(nullptr);
    m_syncService.reset();
}

SyncService &ScreenServices::syncService()
{
    // Later calls return the existing service, so the repository, secrets and follow-up are
    // created only once.
    if (m_syncService)
        return *m_syncService;
    DependencyContainer &container = m_services.dependencyContainer();
    // Created before the service, which is given references to the repository and secret store;
    // being declared before m_syncService, they are also destroyed after it.
    m_syncState = std::make_unique<SyncStateRepository>(
        m_services.coreDataStack().viewContext(), &m_services.clock());
    m_secrets = std::make_unique<KeychainSecretStore>(QString::fromLatin1(AppServices::appId));
    m_syncService
        = std::make_unique<SyncService>(*m_syncState, *m_secrets, m_services.calendar(), m_services.clock());
    m_syncFollowUp = std::make_unique<SyncFollowUp>(container.eventRepository(), container.eventService(),
        m_services.countdownApp().notificationService());
    SyncFollowUp *followUp = m_syncFollowUp.get();
    // The service is the context object, so these connections end when it is destroyed; the raw
    // follow-up pointer stays valid because the service is reset before the follow-up is
    // destroyed.
    QObject::connect(m_syncService.get(), &SyncService::runStarting, m_syncService.get(),
        [followUp] { followUp->runStarting(); });
    QObject::connect(m_syncService.get(), &SyncControl::syncFinished, m_syncService.get(),
        [followUp](const SyncOutcome &outcome) { followUp->runFinished(outcome); });
    // Every change of the events reaches the list, imports and restores too; the service looks whether
    // anything waits to go up, so the list's reload after a sync starts none.
    QObject::connect(&container.eventService(), &EventService::eventsChanged, m_syncService.get(),
        &SyncService::localChange);
    // The settings receive the service only once it is fully wired.
    m_syncSettings.setSyncControl(m_syncService.get());
    return *m_syncService;
}

SyncControl &ScreenServices::syncControl()
{
    return syncService();
}

void ScreenServices::startSync()
{
    // syncService() builds the stack on demand, so startSync may be its first caller.
    SyncService &sync = syncService();
    sync.followNetwork();
    sync.start();
}

void ScreenServices::exposeToQml()
{
    // Each singleton gets the address of a member, valid as long as this object lives.
    QmlInstance<TimeSource>::set(&m_timeSource);
    QmlInstance<CommandLineRequests>::set(&m_commandLineRequests);
    QmlInstance<StartAtLoginViewModel>::set(&m_startAtLogin);
    QmlInstance<CalendarAndBackupViewModel>::set(&m_calendarAndBackup);
    QmlInstance<EventConflicts>::set(&m_eventConflicts);
    QmlInstance<SyncSettingsViewModel>::set(&m_syncSettings);
}
