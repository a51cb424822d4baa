/*
 * Tests DependencyContainer's lazy set-up. Its repositories open the CoreDataStack only when first
 * asked for, and the same object is handed back on every later request. setupDefaultTags() seeds
 * the system tags without duplicates and reports a failed save as one console line. Each container
 * is built from a stack and an Environment gathered by the local Pieces helper.
 */
#include "activityservice.h"
#include "console.h"
#include "coredatastack.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "liveactivitymanager.h"
#include "manualclock.h"
#include "tagrepositoryprotocol.h"
#include "userdefaults.h"

#include <QTemporaryDir>
#include <QTest>

class TestDependencyContainer : public QObject
{
    Q_OBJECT

private slots:
    void repositoriesAreCreatedOnFirstUseAndKept();
    void setupDefaultTagsCreatesTheSystemTags();
    void setupDefaultTagsFailureIsOneConsoleLine();
};

namespace {
// A container over `stack` whose other pieces live in a temporary folder.
class Pieces
{
public:
    // dir comes first because standard and activities take paths inside it, and members are
    // constructed in declaration order.
    QTemporaryDir dir;
    // A fixed clock keeps every date the container's services compute repeatable.
    ManualClock clock { QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC) };
    UserDefaults standard { dir.filePath(QStringLiteral("standard.json")) };
    ActivityService activities { dir.path(), clock };
    LiveActivityManager liveActivities { activities, clock };

    DependencyContainer::Environment environment()
    {
        return { clock, Calendar("UTC"), standard, nullptr, QString(), liveActivities };
    }
};
} // namespace

void TestDependencyContainer::repositoriesAreCreatedOnFirstUseAndKept()
{
    QTemporaryDir dir;
    CoreDataStack stack(dir.filePath(QStringLiteral("store.sqlite")));
    Pieces pieces;
    DependencyContainer container(stack, pieces.environment());
    QCOMPARE(&container.coreDataStack(), &stack);
    // Building the container leaves the store closed; asking for the event repository is what
    // loads it.
    QVERIFY(!stack.isLoaded()); // nothing opened until a repository is asked for
    EventRepositoryProtocol &events = container.eventRepository();
    QVERIFY(stack.isLoaded());
    // A second request returns the very same repository object, not a new one.
    QCOMPARE(&container.eventRepository(), &events);
    TagRepositoryProtocol &tags = container.tagRepository();
    QCOMPARE(&container.tagRepository(), &tags);
}

void TestDependencyContainer::setupDefaultTagsCreatesTheSystemTags()
{
    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    Pieces pieces;
    DependencyContainer container(stack, pieces.environment());
    ConsoleCapture capture;
    container.setupDefaultTags();
    // A second call must add nothing: the console stays silent and there are still exactly three
    // tags.
    container.setupDefaultTags();
    QVERIFY(capture.lines().isEmpty());
    QCOMPARE(container.tagRepository().fetchTags().size(), 3);
}

void TestDependencyContainer::setupDefaultTagsFailureIsOneConsoleLine()
{
    CoreDataStack stack(QString::fromLatin1(PersistentContainer::inMemoryPath));
    // The trigger aborts every insert into TagEntity with 'read-only', so seeding fails inside
    // SQLite.
    stack.persistenceContainer().database().execute(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON TagEntity BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    Pieces pieces;
    DependencyContainer container(stack, pieces.environment());
    ConsoleCapture capture;
    container.setupDefaultTags();
    QCOMPARE(capture.lines(),
        QStringList { QStringLiteral("Failed to setup default tags: Failed to save data: read-only") });
    // Nothing was saved, so the repository holds no tags.
    QVERIFY(container.tagRepository().fetchTags().isEmpty());
}

QTEST_GUILESS_MAIN(TestDependencyContainer)
#include "tst_dependencycontainer.moc"
