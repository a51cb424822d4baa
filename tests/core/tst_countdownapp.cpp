/*
 * Tests CountdownApp start-up and its handling of application state changes on a TestApp fixture,
 * which builds the whole service graph over a manual clock and a temporary folder. init() makes a
 * new fixture for each test and keeps raw pointers to the pieces the tests touch. The tests follow
 * the order the app needs. Construction schedules one background clean-up request without opening
 * the store. loadStore() opens the store. runStartupTask() seeds system tags, makes the
 * notification handler the centre's delegate and registers one category. Activation refreshes
 * permission, cleans up old countdowns and looks for live activity offers once per foreground
 * period.
 */
#include "activityservice.h"
#include "apptestfixture.h"
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "confettiservice.h"
#include "console.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "notificationhandler.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "sqlitedatabase.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The fixture's clock starts here, so expected dates are built as offsets from it.
const QDateTime start = TestApp::defaultStart;
}

class TestCountdownApp : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestApp> m_testApp;
    // These pointers point into m_testApp, which owns everything; they are valid only between
    // init() and cleanup().
    ManualClock *m_clock = nullptr;
    CoreDataStack *m_stack = nullptr;
    UserDefaults *m_standard = nullptr;
    LiveActivityManager *m_manager = nullptr;
    DependencyContainer *m_container = nullptr;
    UserNotificationCenter *m_center = nullptr;
    BackgroundTaskScheduler *m_scheduler = nullptr;
    CountdownApp *m_app = nullptr;

private slots:
    void init()
    {
        m_testApp = std::make_unique<TestApp>();
        QVERIFY(m_testApp->dir.isValid());
        AppServices &services = m_testApp->services;
        m_clock = &m_testApp->clock;
        m_stack = &services.coreDataStack();
        m_standard = &services.standardDefaults();
        m_manager = &services.liveActivityManager();
        m_container = &services.dependencyContainer();
        m_center = &services.notificationCenter();
        m_scheduler = &services.backgroundTaskScheduler();
        m_app = &services.countdownApp();
    }

    // Resetting the fixture destroys the services and the temporary folder before the next test's
    // init() builds new ones.
    void cleanup() { m_testApp.reset(); }

    void startBuildsTheLongLivedObjectsWithoutOpeningTheStore()
    {
        const QList<BackgroundTaskScheduler::Request> requests = m_scheduler->pendingRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.constFirst().identifier,
            QLatin1String(BackgroundTaskManager::liveActivityCleanupIdentifier));
        // The clean-up is asked for 900 seconds, i.e. 15 minutes, after the manual clock's start.
        QCOMPARE(requests.constFirst().earliestBeginDate, start.addSecs(900));
        QVERIFY(m_app->notificationService());
        QCOMPARE(&m_app->notificationService()->liveActivityManager(), m_manager);
        QCOMPARE(m_app->liveActivityPromptService(), &m_container->liveActivityPromptService());
        QVERIFY(m_app->userPreferences());
        // Building the app's long-lived objects must not load the store; that waits for
        // loadStore().
        QVERIFY(!m_stack->isLoaded());
        // Nothing is the centre's delegate before the start-up task.
        QVERIFY(!m_center->delegate());

        // The container hands out one of each.
        m_app->loadStore();
        QCOMPARE(&m_container->eventService(), &m_container->eventService());
        QCOMPARE(&m_container->tagService(), &m_container->tagService());
        // The tag service works on the container's own repository, not a second one.
        QCOMPARE(&m_container->tagService().tagRepository(), &m_container->tagRepository());
        QCOMPARE(&m_container->confettiService(), &m_container->confettiService());
        QVERIFY(m_container->confettiService().confettiShownEvents().isEmpty());
        QVERIFY(m_container->widgetCenter());
    }

    void startupTask()
    {
        m_app->loadStore();
        QSignalSpy reloaded(&m_container->tagService(), &TagService::tagsChanged);
        // The start-up task comes after loadStore() because seeding the tags writes to the store.
        m_app->runStartupTask();
        // Seeding leaves three system tags in the repository.
        QCOMPARE(m_container->tagRepository().fetchTags().size(), 3);
        // The tag list is reloaded once the system tags are there.
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(m_container->tagService().tags().size(), 3);
        QCOMPARE(m_center->delegate(), m_app->notificationHandler());
        QCOMPARE(m_app->notificationHandler()->notificationService(), m_app->notificationService());
        // Exactly one notification category is registered, and its identifier is checked below.
        QCOMPARE(m_center->notificationCategories().size(), 1);
        QCOMPARE(m_center->notificationCategories().constFirst().identifier,
            QStringLiteral("LIVE_ACTIVITY_CATEGORY"));
    }

    void startupTaskGoesOnAfterAFailingTagSetUp()
    {
        m_app->loadStore();
        // A temporary trigger aborts every insert into TagEntity with the message 'read-only', so
        // tag seeding fails through SQLite's own error path; TEMP keeps it to this connection.
        m_stack->persistenceContainer().database().execute(
            "CREATE TEMP TRIGGER refuse BEFORE INSERT ON TagEntity BEGIN SELECT RAISE(ABORT, 'read-only'); "
            "END");
        QSignalSpy loading(&m_container->tagService(), &TagService::isLoadingChanged);
        ConsoleCapture console;
        m_app->runStartupTask();
        QCOMPARE(loading.size(), 0); // no reload
        QVERIFY(m_container->tagService().tags().isEmpty());
        // The tag failure is one line, and the task goes on to register the categories, which logs
        // the second line.
        QCOMPARE(console.lines(),
            (QStringList { QStringLiteral("Failed to setup default tags: Failed to save data: read-only"),
                QStringLiteral("✅ Notification categories registered") }));
        // The delegate and category are still in place after the failed tag set-up.
        QCOMPARE(m_center->delegate(), m_app->notificationHandler());
        QCOMPARE(m_center->notificationCategories().size(), 1);
    }

    // One search for offers per foreground period: a finished search and a second activation without
    // resigning in between start none; resigning and activating again starts one.
    void activationLooksForOffersOncePerForegroundPeriod()
    {
        m_app->loadStore();
        LiveActivityPromptService &prompts = m_container->liveActivityPromptService();
        EventService &events = m_container->eventService();
        // An event five minutes after start, saved through the repository, is soon enough to be
        // offered once the events are loaded.
        Event soon = Event::newEvent(start);
        soon.title = QStringLiteral("Soon");
        soon.date = start.addSecs(300);
        soon = m_container->eventRepository().createEvent(soon);
        events.loadEvents(true);
        // The offer arrives through the event loop, hence the polling.
        QTRY_VERIFY(prompts.showingLiveActivityPrompt());
        // Dismissing the prompt keeps the event among those already offered, so the next search
        // cannot show it again.
        prompts.dismissPrompt();
        QCoreApplication::processEvents();
        QVERIFY(!prompts.showingLiveActivityPrompt());

        QSignalSpy checked(&prompts, &LiveActivityPromptService::hasCheckedForCurrentSessionChanged);
        // Activation starts a search, but the flag is still false right after the call, which
        // shows the search runs later through the event loop.
        m_app->handleApplicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!prompts.hasCheckedForCurrentSession());
        QTRY_VERIFY(prompts.hasCheckedForCurrentSession());
        QVERIFY(!prompts.showingLiveActivityPrompt()); // already offered

        // The event becomes eligible again, but no search runs until the app comes back.
        prompts.removeFromShown(soon.idString());
        // Neither applicationDidBecomeActive() nor a repeated Active without an Inactive in
        // between counts as a new foreground period.
        m_app->applicationDidBecomeActive();
        m_app->handleApplicationStateChanged(Qt::ApplicationActive);
        QCoreApplication::processEvents();
        QVERIFY(!prompts.showingLiveActivityPrompt());

        // Inactive counts as resigning and clears the checked flag at once.
        m_app->handleApplicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!prompts.hasCheckedForCurrentSession());
        m_app->handleApplicationStateChanged(Qt::ApplicationHidden); // still not active: no new resign
        m_app->handleApplicationStateChanged(Qt::ApplicationActive);
        // The new period's search finds the event again because it was taken out of the shown set.
        QTRY_VERIFY(prompts.showingLiveActivityPrompt());
        QCOMPARE(prompts.eventForPrompt()->id, soon.id);
        QCOMPARE(checked.size(), 3); // true, false, true
    }

    void activationRefreshesPermissionAndCleansUp()
    {
        NotificationPermissionService *permission = m_app->notificationService()->permissionService();
        // Setting the centre's status alone does not update the service; the value is only
        // refreshed on activation.
        QVERIFY(!permission->isPermissionGranted());
        m_center->setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        QVERIFY(!permission->isPermissionGranted());

        // A live countdown whose end lies more than 30 minutes back, and an offer from yesterday.
        Event old = Event::newEvent(start);
        old.title = QStringLiteral("Old");
        old.date = start.addSecs(300);
        m_manager->startLiveActivity(old);
        // Three hours on, the event's end, five minutes after start, lies 2 h 55 min back, well
        // past the 30-minute limit.
        m_clock->advance(3 * 3600 * 1000);
        // The last clean-up is dated a day before start, so one is due.
        m_standard->setDate(LiveActivityPromptService::lastCleanupKey, start.addDays(-1));

        // Permission is refreshed during the activation call itself; the store is loaded only
        // afterwards, and the tests then poll until the old countdown is gone and the clean-up
        // date equals the clock's present time.
        m_app->handleApplicationStateChanged(Qt::ApplicationActive);
        QVERIFY(permission->isPermissionGranted());
        m_app->loadStore();
        QTRY_VERIFY(m_manager->activities().isEmpty());
        QTRY_COMPARE(m_standard->dateValue(LiveActivityPromptService::lastCleanupKey), m_clock->now());
    }
};

QTEST_GUILESS_MAIN(TestCountdownApp)
#include "tst_countdownapp.moc"
