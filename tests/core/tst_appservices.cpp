#include "appenvironment.h"
#include "appservices.h"
#include "apptestfixture.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "systemtimezone.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestAppServices : public QObject
{
    Q_OBJECT

private slots:
    void servicesWriteIntoTheGivenFolders();
    void sharedContainerIsTheRootsWhileItLives();
    void aZoneChangeReachesEveryCalendarOfTheRoot();
    void systemFoldersAreTheUsers();
    void sharedFolderFallsBackToTheAppsOwn();
};

// What the root wires reaches the folders it was given, and nothing else: an event created through the
// event service is in the store file, the haptics switch set through the preferences is in the
// standard suite's file, the notification centre keeps its answer in the data folder.
void TestAppServices::servicesWriteIntoTheGivenFolders()
{
    TestApp app;
    AppServices &services = app.services;
    const AppEnvironment &environment = services.environment();
    QCOMPARE(&services.clock(), &app.clock);
    QVERIFY(environment.storePath().startsWith(app.dir.path()));
    QCOMPARE(services.coreDataStack().storePath(), environment.storePath());
    QVERIFY(!services.coreDataStack().isLoaded());
    QVERIFY(!services.notificationPresenter()); // nothing reaches the desktop

    services.countdownApp().loadStore();
    services.countdownApp().runStartupTask(); // the system tags a new event is filed under
    Event event = Event::newEvent(app.clock.now());
    event.title = QStringLiteral("Trip");
    event.date = app.clock.now().addDays(3);
    const Event created = services.dependencyContainer().eventService().createEvent(
        event, *services.countdownApp().notificationService());

    CoreDataStack reader(environment.storePath());
    const QList<Event> stored = CoreDataEventRepository(reader.viewContext(), &app.clock).fetchEvents();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.constFirst().id, created.id);
    QCOMPARE(stored.constFirst().title, QStringLiteral("Trip"));

    UserPreferences &preferences = *services.countdownApp().userPreferences();
    preferences.setHapticsEnabled(false);
    QVERIFY(!services.hapticService().isEnabled());
    QCOMPARE(UserDefaults(environment.standardSuitePath()).object(HapticService::hapticsEnabledKey),
        QVariant(false));
    QCOMPARE(&services.standardDefaults(), &services.hapticService().defaults());

    services.notificationCenter().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::denied);
    QVERIFY(QFile::exists(
        QDir(environment.dataPath).filePath(QLatin1String(UserNotificationCenter::settingsFileName))));
    QCOMPARE(services.groupDefaults().filePath(), environment.groupSuitePath());
    QVERIFY(services.dependencyContainer().widgetCenter());
}

void TestAppServices::sharedContainerIsTheRootsWhileItLives()
{
    {
        TestApp first;
        QCOMPARE(&DependencyContainer::shared(), &first.services.dependencyContainer());
        {
            TestApp second;
            QCOMPARE(&DependencyContainer::shared(), &second.services.dependencyContainer());
        }
    }
    // With no root left, asking for the container stops the program; that path is not run here.
}

// The services hold calendars that follow the root's zone, not copies taken at start.
void TestAppServices::aZoneChangeReachesEveryCalendarOfTheRoot()
{
    TestApp app;
    AppServices &services = app.services;
    QCOMPARE(services.calendar().timeZoneId(), QByteArray("UTC"));
    services.systemTimeZone().setTimeZoneId(QByteArrayLiteral("Europe/Berlin"));
    QCOMPARE(services.calendar().timeZoneId(), QByteArray("Europe/Berlin"));
    QCOMPARE(services.dependencyContainer().environment().calendar.timeZoneId(), QByteArray("Europe/Berlin"));
}

void TestAppServices::systemFoldersAreTheUsers()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!dataHome.contains(QStringLiteral("test-home")))
        QSKIP("needs the XDG folders pointed at a test folder");
    const AppEnvironment environment = AppEnvironment::system();
    const QString group = dataHome + QStringLiteral("/group.app.dayspark.appgroup");
    QCOMPARE(environment.sharedContainerPath, group);
    QCOMPARE(environment.storePath(), group + QStringLiteral("/EventModel.sqlite"));
    QCOMPARE(environment.groupSuitePath(), group + QStringLiteral("/shared-defaults.json"));
    QCOMPARE(environment.standardSuitePath(), configHome + QStringLiteral("/dayspark/standard.json"));
    QCOMPARE(environment.dataPath, dataHome + QStringLiteral("/dayspark"));
    QVERIFY(!environment.clock);
}

void TestAppServices::sharedFolderFallsBackToTheAppsOwn()
{
    // A file where the group folder should be: no shared container can be had.
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QFile blocker(home.filePath(QStringLiteral("group.app.dayspark.appgroup")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AppEnvironment environment = AppEnvironment::system();
    qputenv("XDG_DATA_HOME", previous);
    QCOMPARE(environment.sharedContainerPath, home.filePath(QStringLiteral("dayspark")));
    QCOMPARE(environment.storePath(), home.filePath(QStringLiteral("dayspark/EventModel.sqlite")));
    QVERIFY(QFileInfo(environment.sharedContainerPath).isDir());
}

QTEST_GUILESS_MAIN(TestAppServices)
#include "tst_appservices.moc"
