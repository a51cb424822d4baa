/*
 * Exercises the in-memory repositories, the sample data and the preview store stack, each slot
 * building its own objects so nothing carries over between slots. The mock event repository keeps
 * a plain list in insertion order and ignores the arguments to fetchEvents. It matches by id: an
 * update or archive touches only the first match, while a delete removes every match. The mock tag
 * repository stores whatever it is given. The sample-data slots trace exact dates across a clock
 * change, and the preview slot checks that the store writes no files.
 */
#include "calendar.h"
#include "clock.h"
#include "coredataeventrepository.h"
#include "coredatatagrepository.h"
#include "manualclock.h"
#include "mockeventrepository.h"
#include "mocktagrepository.h"
#include "previewcoredatastack.h"
#include "previewdata.h"
#include "storetestsupport.h"

#include <QDir>
#include <QTest>

// The in-memory repositories, the sample data and the in-memory store stack used by previews.
class TestMockRepositories : public QObject
{
    Q_OBJECT

private slots:
    void mockEventsKeepInsertionOrderAndIgnoreArguments();
    void mockEventLookupAndChanges();
    void mockTagsDoNoChecks();
    void sampleEvents();
    void sampleTags();
    void previewStackIsInMemory();
};

// The list comes back in creation order, not by date: "Late" is nine days after "Early" yet comes
// first.
void TestMockRepositories::mockEventsKeepInsertionOrderAndIgnoreArguments()
{
    MockEventRepository repository;
    QVERIFY(repository.events.isEmpty());
    Event late = makeEvent(QStringLiteral("Late"), testNow().addDays(9));
    late.tags = { Tag { QUuid::createUuid(), QStringLiteral("Work"), false, testNow(), testNow() } };
    const Event early = makeEvent(QStringLiteral("Early"), testNow());
    QCOMPARE(repository.createEvent(late), late); // unchanged, tags included
    repository.createEvent(early);
    const QList<Event> expected { late, early };
    QCOMPARE(repository.fetchEvents(), expected);
    // A title that matches nothing, a limit of 1 and an offset of 5 would each empty the result if
    // applied, so getting both events back shows that all three are ignored.
    QCOMPARE(repository.fetchEvents(EventKey::title == QStringLiteral("nothing"),
                 QList { sortKey(EventKey::eventDate, true) }, 1, 5),
        expected);
}

void TestMockRepositories::mockEventLookupAndChanges()
{
    MockEventRepository repository;
    const Event first = makeEvent(QStringLiteral("First"), testNow());
    // The copy keeps the id of `first`, so the list holds two events with one id, and the checks
    // below show which copy each operation touches.
    Event twin = first;
    twin.title = QStringLiteral("Twin");
    const Event other = makeEvent(QStringLiteral("Other"), testNow());
    repository.events = { first, twin, other };

    QCOMPARE(repository.fetchEvent(first.id).title, QStringLiteral("First"));
    // A lookup of an unknown id throws rather than returning a default event; the description is
    // compared exactly as the mock builds it.
    try {
        repository.fetchEvent(QUuid::createUuid());
        QFAIL("no error");
    } catch (const CoreDataError &error) {
        QCOMPARE(error.kind(), CoreDataError::Kind::entityNotFound);
        QCOMPARE(error.localizedDescription(), QStringLiteral(" not found"));
    }

    // Only the first event with a matching id is replaced, so the twin keeps its title. An event
    // with an unknown id is not appended, so the count stays at 3.
    Event renamed = first;
    renamed.title = QStringLiteral("Renamed");
    repository.updateEvent(renamed); // the first with the id only
    QCOMPARE(repository.events[0].title, QStringLiteral("Renamed"));
    QCOMPARE(repository.events[1].title, QStringLiteral("Twin"));
    repository.updateEvent(makeEvent(QStringLiteral("Stranger"), testNow())); // nothing
    QCOMPARE(repository.events.size(), 3);

    // Archiving also acts on the first match only, and it leaves lastModified as it was.
    repository.archiveEvent(first);
    QVERIFY(repository.events[0].isArchived);
    QVERIFY(!repository.events[1].isArchived);
    QCOMPARE(repository.events[0].lastModified, first.lastModified);
    repository.unarchiveEvent(first);
    QVERIFY(!repository.events[0].isArchived);
    repository.archiveEvent(makeEvent(QStringLiteral("Stranger"), testNow())); // nothing, no error

    repository.deleteEvent(first); // every event with the id
    // Both `first` and its twin are gone because they share the id, leaving only `other`.
    QCOMPARE(repository.events, QList<Event> { other });
    repository.deleteEvent(first); // none left: no error
}

// The mock checks nothing: it takes capitals and punctuation in a name and stores duplicates.
// Assigning or removing a tag for an event that is not stored returns without an error.
void TestMockRepositories::mockTagsDoNoChecks()
{
    ManualClock clock(testNow());
    MockTagRepository repository(&clock);
    QVERIFY(repository.fetchTags().isEmpty());
    const Tag odd { QUuid::createUuid(), QStringLiteral("Not Lower 1!"), true, testNow(), testNow() };
    QCOMPARE(repository.createTag(odd), odd);
    repository.createTag(odd); // duplicates too
    QCOMPARE(repository.fetchTags(), (QList<Tag> { odd, odd }));
    repository.assignTag(odd, makeEvent(QStringLiteral("A"), testNow()));
    repository.removeTag(odd, makeEvent(QStringLiteral("A"), testNow()));
    repository.deleteTag(odd); // system tags are not protected
    // A single delete cleared both stored copies, so it removes every tag with that id.
    QVERIFY(repository.fetchTags().isEmpty());

    // Each call builds a new "Personal" system tag with a fresh id, stamped from the given clock,
    // and does not store it.
    const Tag personal = repository.getDefaultTag();
    QCOMPARE(personal.name, QStringLiteral("Personal"));
    QVERIFY(personal.isSystemTag);
    QCOMPARE(personal.createdDate, testNow());
    QCOMPARE(personal.lastModified, testNow());
    QVERIFY(repository.getDefaultTag().id != personal.id);
    QVERIFY(repository.tags.isEmpty()); // not stored

    // setupDefaultTags replaces the list rather than appending to it: the odd tag added just
    // before is gone, and exactly four defaults remain in this order.
    repository.createTag(odd);
    repository.setupDefaultTags();
    QStringList names;
    for (const Tag &tag : repository.fetchTags())
        names.append(tag.name);
    QCOMPARE(names, (QStringList { "Personal", "Work", "Family", "Health" }));
}

void TestMockRepositories::sampleEvents()
{
    // Calendar days: across the spring clock change ten days are 239 hours.
    const Calendar berlin("Europe/Berlin");
    // The moment lies a few days before the spring change in that zone, so every future sample
    // date crosses it. The half second checks that milliseconds are kept.
    const QDateTime now(QDate(2026, 3, 25), QTime(11, 0, 0, 500), Qt::UTC);
    const QList<Event> events = PreviewData::sampleEvents(now, berlin);
    QCOMPARE(events.size(), 3);

    QCOMPARE(events[0].title, QStringLiteral("Marlo's Birthday"));
    QCOMPARE(events[0].emoji, QStringLiteral("🎂"));
    QCOMPARE(events[0].date, now.addSecs(239 * 3600));
    QCOMPARE(events[0].color, EventColor::purple);
    QCOMPARE(events[0].countMode, CountMode::countdown);
    QCOMPARE(events[0].savedDate, now.addDays(-5));

    QCOMPARE(events[1].title, QStringLiteral("Vacation"));
    QCOMPARE(events[1].emoji, QStringLiteral("🏖️"));
    // Thirty calendar days with one skipped hour: 720 − 1 = 719 hours.
    QCOMPARE(events[1].date, now.addSecs(30 * 86400 - 3600));
    QCOMPARE(events[1].color, EventColor::green);
    QCOMPARE(events[1].countMode, CountMode::countup);
    QCOMPARE(events[1].savedDate, now);

    QCOMPARE(events[2].title, QStringLiteral("Meeting"));
    QCOMPARE(events[2].emoji, QStringLiteral("📅"));
    // Five days also crosses the change: 120 − 1 = 119 hours.
    QCOMPARE(events[2].date, now.addSecs(5 * 86400 - 3600));
    QCOMPARE(events[2].color, EventColor::orange);
    QCOMPARE(events[2].countMode, CountMode::countdown);

    for (const Event &event : events) {
        QCOMPARE(event.timeDisplayMode, TimeDisplayMode::dynamic());
        QCOMPARE(event.reminderOption, ReminderOption::whenFinished);
        QVERIFY(!event.isArchived);
        QVERIFY(event.tags.isEmpty());
        QCOMPARE(event.lastModified, now);
    }
    QVERIFY(PreviewData::sampleEvents(now, berlin)[0].id != events[0].id); // fresh ids each time
}

// The ids go into a set, and a set size of 4 proves that all four tags have distinct ids.
void TestMockRepositories::sampleTags()
{
    const QList<Tag> tags = PreviewData::sampleTags(testNow());
    QCOMPARE(tags.size(), 4);
    QSet<QUuid> ids;
    for (const Tag &tag : tags) {
        QVERIFY(tag.isSystemTag);
        QCOMPARE(tag.createdDate, testNow());
        QCOMPARE(tag.lastModified, testNow());
        ids.insert(tag.id);
    }
    QCOMPARE(ids.size(), 4);
}

// The file listings of the working directory taken before and after show that the stack writes
// nothing there. load() must return a false value for the in-memory store.
void TestMockRepositories::previewStackIsInMemory()
{
    const QStringList before = QDir::current().entryList(QDir::Files);
    PreviewCoreDataStack stack;
    QVERIFY(!stack.load());
    CoreDataEventRepository events(stack.viewContext());
    CoreDataTagRepository tags(stack.viewContext());
    tags.setupDefaultTags();
    const Event event = events.createEvent(makeEvent(QStringLiteral("Preview"), testNow()));
    tags.assignTag(tags.getDefaultTag(), event);
    // The default tag assigned through the tag repository shows up when the event is read back
    // through the other repository sharing the viewContext.
    QCOMPARE(events.fetchEvent(event.id).tags.size(), 1);
    QCOMPARE(QDir::current().entryList(QDir::Files), before);

    PreviewCoreDataStack other; // its own, empty store
    // A new stack does not see the event created in the first one.
    QVERIFY(CoreDataEventRepository(other.viewContext()).fetchEvents().isEmpty());
}

QTEST_GUILESS_MAIN(TestMockRepositories)
#include "tst_mockrepositories.moc"
