/*
 * Checks the preview wiring. PreviewEventService starts with three sample events on mock
 * repositories, and PreviewDependencyContainer hands out one instance of each service over an
 * in-memory store.
 */
#include "clock.h"
#include "confettiservice.h"
#include "errors.h"
#include "eventfixtures.h"
#include "manualclock.h"
#include "mockeventrepository.h"
#include "mocktagrepository.h"
#include "previewdependencycontainer.h"
#include "previeweventservice.h"
#include "tagservice.h"
#include "widgetconfigurationservice.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QTest>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
} // namespace

class TestPreviewServices : public QObject
{
    Q_OBJECT

private slots:
    void previewEventServiceStartsWithTheSamples()
    {
        ManualClock clock(start);
        MockEventRepository events;
        MockTagRepository tags(&clock);
        WidgetConfigurationService widgets(nullptr);
        PreviewEventService service(events, tags, widgets, clock, Calendar("UTC"));
        // Reports any model inconsistency as a QtTest failure for as long as the tester lives.
        QAbstractItemModelTester tester(
            service.eventList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(&service.mockEventRepository(), &events);
        QCOMPARE(&service.mockTagRepository(), &tags);

        const QStringList expected { QStringLiteral("Marlo's Birthday"), QStringLiteral("Meeting"),
            QStringLiteral("Vacation") };
        QCOMPARE(titlesOf(service.events()), expected);
        QVERIFY(!service.isLoading());
        // Samples are dated from the clock and not sorted: 10, 5 and 30 days after start, in list
        // order.
        QCOMPARE(service.events().at(0).date, start.addDays(10));
        QCOMPARE(service.events().at(1).date, start.addDays(5));
        QCOMPARE(service.events().at(2).date, start.addDays(30));

        // The repository is filled from the event loop.
        QVERIFY(events.events.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(events.events, service.events());
        for (const Event &event : service.events())
            QCOMPARE(events.fetchEvent(event.id), event);
        // An unknown id throws CoreDataError with entityNotFound instead of returning an empty
        // event.
        try {
            events.fetchEvent(QUuid::createUuid());
            QFAIL("an unknown id was found");
        } catch (const CoreDataError &error) {
            QCOMPARE(error.kind(), CoreDataError::Kind::entityNotFound);
        }

        // A refresh fetches nothing and keeps the samples.
        service.loadEvents(true);
        QCOMPARE(titlesOf(service.events()), expected);
        QVERIFY(!service.hasMoreEvents());
        QVERIFY(!service.isLoading());
    }

    void previewContainerWiresItsOwnRepositories()
    {
        ManualClock clock(start);
        PreviewDependencyContainer container(clock, Calendar("UTC"));
        PreviewEventService &events = container.eventService();
        QCOMPARE(&container.eventService(), &events);
        QCOMPARE(events.events().size(), 3);
        // The event service's tag repository stays empty throughout, even after the tag service
        // sets up its defaults.
        QVERIFY(events.mockTagRepository().tags.isEmpty());

        // The tag service has a repository of its own, empty until the system tags are set up on it.
        TagService &tags = container.tagService();
        QCOMPARE(&container.tagService(), &tags);
        QVERIFY(&tags.tagRepository() != &events.mockTagRepository());
        tags.loadTags();
        QVERIFY(tags.tags().isEmpty());
        // Four system tags appear on the tag service's own repository only after setupDefaultTags
        // and a reload.
        tags.tagRepository().setupDefaultTags();
        tags.loadTags();
        QCOMPARE(tags.tags().size(), 4);
        QVERIFY(events.mockTagRepository().tags.isEmpty());

        // Repeated calls return the same confetti service instance.
        QCOMPARE(&container.confettiService(), &container.confettiService());
        // Nothing of this reaches a store file.
        QCOMPARE(
            container.coreDataStack().storePath(), QString::fromLatin1(PersistentContainer::inMemoryPath));
    }
};

QTEST_GUILESS_MAIN(TestPreviewServices)
#include "tst_previewservices.moc"
