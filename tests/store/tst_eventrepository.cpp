/*
 * Exercises CoreDataEventRepository against a real store held in memory, using the tag repository
 * to create and link tags and a manual clock to fix modification stamps. Every test starts from an
 * empty store built in init and dropped in cleanup, so no test or data row sees another's events.
 * Data-driven slots pair a _data table with a slot that fetches the row, seeds events, runs the
 * repository call and compares titles, errors or whole events. Failures are provoked by SQL run
 * directly on the stack's connection or by helper-installed failures, and are then checked both
 * for the wrapped message and for no pending changes or open transaction.
 */
#include "clock.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "eventfixtures.h"
#include "manualclock.h"
#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Registers the edit callback type so calendarOriginEndsWithANewDate_data can put it in a QTest
// column.
Q_DECLARE_METATYPE(std::function<void(Event &)>)

// The event repository over a real store: fetching with predicates, sort keys and pages, every write
// operation with its errors, and that a failed operation leaves the store as it was.
class TestEventRepository : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after every test function and every data row, so each
    // row gets a fresh store.
    void init();
    void cleanup();

    // Each _data slot fills a table and QTest runs the matching slot once per row.
    void fetchPages_data();
    void fetchPages();
    void fetchFiltersAndSorts_data();
    void fetchFiltersAndSorts();
    void fetchEventByIdOrNotFound();
    void createStoresWithoutTags();
    void createAllowsARepeatedId();
    void updateOverwritesFieldsAndStampsNow();
    void withTagsIsOneSave();
    void deleteRemovesTheEventAndItsLinksOnly();
    void archiveAndUnarchive();
    void missingEventIsNotFound_data();
    void missingEventIsNotFound();
    void storeFailuresAreWrapped_data();
    void storeFailuresAreWrapped();
    void failedOperationLeavesNothingPending();
    void hostileTitlesAreStoredAndFoundExactly_data();
    void hostileTitlesAreStoredAndFoundExactly();
    void leadingByteOrderMarkIsKept_data();
    void leadingByteOrderMarkIsKept();
    void calendarOriginEndsWithANewDate_data();
    void calendarOriginEndsWithANewDate();
    void calendarOriginOfAMissingEventIsNotFound();

private:
    // Creates the events through the repository and returns the values it passed in, in E00-first
    // order.
    QList<Event> storeNumbered(int count);

    // Owns the store that the repositories work on, so it must outlive them.
    std::unique_ptr<CoreDataStack> m_stack;
    // Lets tests fix and advance "now"; the repositories read lastModified stamps from it.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<CoreDataEventRepository> m_events;
    std::unique_ptr<CoreDataTagRepository> m_tags;
};

void TestEventRepository::init()
{
    // An in-memory store keeps tests independent of the file system and discards everything when
    // reset.
    m_stack = std::make_unique<CoreDataStack>(QString::fromLatin1(PersistentContainer::inMemoryPath));
    // "Now" starts three days after testNow(), so any stamp taken from the clock differs from the
    // dates the fixtures set.
    m_clock = std::make_unique<ManualClock>(testNow().addDays(3));
    // Both repositories share one view context and one clock, so a tag link made by one is visible
    // to the other and pending changes are checked in one place.
    m_events = std::make_unique<CoreDataEventRepository>(m_stack->viewContext(), m_clock.get());
    m_tags = std::make_unique<CoreDataTagRepository>(m_stack->viewContext(), m_clock.get());
}

void TestEventRepository::cleanup()
{
    // The repositories are released before the stack whose view context they were given.
    m_tags.reset();
    m_events.reset();
    m_stack.reset();
}

// Events "E00".."E<n-1>" one minute apart, stored in reverse date order.
QList<Event> TestEventRepository::storeNumbered(int count)
{
    QList<Event> events;
    // Creating the latest event first means a fetch returning E00 first must have sorted by date
    // rather than kept insertion order.
    for (int i = count - 1; i >= 0; --i) {
        Event event
            = makeEvent(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')), testNow().addSecs(60 * i));
        m_events->createEvent(event);
        // Prepending undoes the reverse loop, so events[k] is "E0k" at testNow() plus k minutes.
        events.prepend(event);
    }
    return events;
}

// Expected titles for the half-open range [from, to), zero-padded to two digits: numbered(43, 45)
// gives "E43", "E44".
static QStringList numbered(int from, int to)
{
    QStringList result;
    for (int i = from; i < to; ++i)
        result.append(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')));
    return result;
}

void TestEventRepository::fetchPages_data()
{
    QTest::addColumn<std::optional<int>>("limit");
    QTest::addColumn<std::optional<int>>("offset");
    QTest::addColumn<QStringList>("expected");

    // With 45 stored events and pages of 20, the pages hold E00-E19, E20-E39 and the five events
    // E40-E44.
    QTest::newRow("no limit, no offset: all by date")
        << std::optional<int>() << std::optional<int>() << numbered(0, 45);
    QTest::newRow("first page") << std::optional<int>(20) << std::optional<int>(0) << numbered(0, 20);
    QTest::newRow("second page") << std::optional<int>(20) << std::optional<int>(20) << numbered(20, 40);
    QTest::newRow("last, partial page")
        << std::optional<int>(20) << std::optional<int>(40) << numbered(40, 45);
    // An offset past the last event yields an empty list, not an error.
    QTest::newRow("offset beyond the end")
        << std::optional<int>(20) << std::optional<int>(100) << QStringList();
    // A limit of 0 is taken as no limit, so all 45 come back.
    QTest::newRow("limit 0 means all") << std::optional<int>(0) << std::optional<int>() << numbered(0, 45);
    QTest::newRow("offset without limit")
        << std::optional<int>() << std::optional<int>(43) << numbered(43, 45);
}

void TestEventRepository::fetchPages()
{
    QFETCH(std::optional<int>, limit);
    QFETCH(std::optional<int>, offset);
    QFETCH(QStringList, expected);
    storeNumbered(45);
    QCOMPARE(titlesOf(m_events->fetchEvents(std::nullopt, std::nullopt, limit, offset)), expected);
}

void TestEventRepository::fetchFiltersAndSorts_data()
{
    using P = EventRepositoryProtocol::EventPredicate;
    using S = QList<EventRepositoryProtocol::EventSortDescriptor>;
    QTest::addColumn<std::optional<P>>("predicate");
    QTest::addColumn<std::optional<S>>("sort");
    QTest::addColumn<QStringList>("expected");

    // Seeded dates ascend alpha, Bravo, charlie, delta, so with no sort descriptor the filtered
    // titles come back in date order.
    QTest::newRow("not archived") << std::optional<P>(EventKey::isArchived == false) << std::optional<S>()
                                  << QStringList { "alpha", "Bravo", "delta" };
    QTest::newRow("archived") << std::optional<P>(EventKey::isArchived == true) << std::optional<S>()
                              << QStringList { "charlie" };
    // The predicate compares titles exactly; "bravo" does not match the stored "Bravo".
    QTest::newRow("title is case-sensitive") << std::optional<P>(EventKey::title == QStringLiteral("bravo"))
                                             << std::optional<S>() << QStringList();
    // A false second argument to sortKey makes that key descending, as the expected lists of this
    // and the "Z-A" row show.
    QTest::newRow("latest first") << std::optional<P>()
                                  << std::optional<S>(S { sortKey(EventKey::eventDate, false) })
                                  << QStringList { "delta", "charlie", "Bravo", "alpha" };
    // Comparison is by code point: 'B' (0x42) sorts before 'a' (0x61), so "Bravo" leads.
    QTest::newRow("title A-Z by code point")
        << std::optional<P>() << std::optional<S>(S { sortKey(EventKey::title) })
        << QStringList { "Bravo", "alpha", "charlie", "delta" };
    QTest::newRow("title Z-A") << std::optional<P>()
                               << std::optional<S>(S { sortKey(EventKey::title, false) })
                               << QStringList { "delta", "charlie", "alpha", "Bravo" };
    // isArchived ascending puts false first, so the only archived event, charlie, goes last; ties
    // are broken by date, latest first.
    QTest::newRow("archived last, then latest")
        << std::optional<P>()
        << std::optional<S>(S { sortKey(EventKey::isArchived), sortKey(EventKey::eventDate, false) })
        << QStringList { "delta", "Bravo", "alpha", "charlie" };
}

void TestEventRepository::fetchFiltersAndSorts()
{
    using P = EventRepositoryProtocol::EventPredicate;
    using S = QList<EventRepositoryProtocol::EventSortDescriptor>;
    QFETCH(std::optional<P>, predicate);
    QFETCH(std::optional<S>, sort);
    QFETCH(QStringList, expected);

    const QStringList names { "delta", "charlie", "Bravo", "alpha" };
    for (int i = 0; i < names.size(); ++i) {
        // delta gets 3 minutes after testNow() and alpha 0, so date order is the reverse of this
        // list.
        Event event = makeEvent(names[i], testNow().addSecs(60 * (3 - i)));
        // Only charlie is archived, giving the archived filter a single match.
        event.isArchived = names[i] == QLatin1StringView("charlie");
        m_events->createEvent(event);
    }
    QCOMPARE(titlesOf(m_events->fetchEvents(predicate, sort)), expected);
}

void TestEventRepository::fetchEventByIdOrNotFound()
{
    const QList<Event> events = storeNumbered(3);
    // Fetching by id returns the whole stored event, equal field by field to the one created.
    QCOMPARE(m_events->fetchEvent(events[1].id), events[1]);
    const QUuid missing = QUuid::createUuid();
    try {
        m_events->fetchEvent(missing);
        QFAIL("no error");
    } catch (const EventError &error) {
        QCOMPARE(error.kind(), EventError::Kind::eventNotFound);
        // The message prints the missing id upper-cased without braces.
        QCOMPARE(error.localizedDescription(),
            QStringLiteral("Event with ID %1 not found")
                .arg(missing.toString(QUuid::WithoutBraces).toUpper()));
    }
}

void TestEventRepository::createStoresWithoutTags()
{
    const Tag work
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow() });
    const Tag home
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("home"), false, testNow(), testNow() });
    // The 250 ms offset checks that sub-second precision survives the round trip.
    Event event = makeEvent(QStringLiteral("Tagged"), testNow().addMSecs(250));
    event.tags = { work, home };
    event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days });

    // createEvent stores no tags: both its return value and the later fetch equal the event with
    // its tag set emptied.
    const Event created = m_events->createEvent(event);
    Event untagged = event;
    untagged.tags.clear();
    QCOMPARE(created, untagged);
    QCOMPARE(m_events->fetchEvent(event.id), untagged);
}

void TestEventRepository::createAllowsARepeatedId()
{
    const Event first = makeEvent(QStringLiteral("First"), testNow());
    Event second = first;
    second.title = QStringLiteral("Second");
    second.date = testNow().addDays(1);
    // Creating a second event with the same id is accepted, and both rows are stored.
    m_events->createEvent(first);
    m_events->createEvent(second);
    QCOMPARE(m_events->fetchEvents().size(), 2);
    // With two rows under one id, fetchEvent returns the one stored first.
    QCOMPARE(m_events->fetchEvent(first.id).title, QStringLiteral("First")); // the first stored
}

void TestEventRepository::updateOverwritesFieldsAndStampsNow()
{
    Event event = makeEvent(QStringLiteral("Before"), testNow());
    // A savedDate ten days back lets the test tell the stored value from anything the update might
    // write.
    event.savedDate = testNow().addDays(-10);
    m_events->createEvent(event);
    const Tag work
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow() });
    // The tag is linked through the tag repository, so the update must keep a link it did not ask
    // for.
    m_tags->assignTag(work, event);

    Event changed = event;
    changed.title = QStringLiteral("After");
    changed.emoji = QStringLiteral("🚀");
    // A date 1.5 s before testNow() checks negative, sub-second offsets through the update.
    changed.date = testNow().addMSecs(-1500);
    changed.color = EventColor::orange;
    changed.countMode = CountMode::countup;
    changed.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::hours, TimeUnit::minutes });
    changed.reminderOption = ReminderOption::oneWeek;
    changed.isArchived = true;
    changed.savedDate = testNow().addYears(1); // ignored
    changed.lastModified = testNow().addYears(-1); // ignored: now is stamped
    changed.tags.clear(); // ignored: tags change only through the tag operations
    m_events->updateEvent(changed);

    // Every other field comes from the update; savedDate keeps its stored value, lastModified is
    // the clock's now and the tags stay as linked.
    Event expected = changed;
    expected.savedDate = event.savedDate;
    expected.lastModified = m_clock->now();
    expected.tags = { work };
    QCOMPARE(m_events->fetchEvent(event.id), expected);
}

void TestEventRepository::withTagsIsOneSave()
{
    const Tag work
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow() });
    const Tag home
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("home"), false, testNow(), testNow() });
    const Tag travel = m_tags->createTag(
        Tag { QUuid::createUuid(), QStringLiteral("travel"), false, testNow(), testNow() });
    // ghost is built but never passed to createTag, so the store does not know it.
    const Tag ghost { QUuid::createUuid(), QStringLiteral("ghost"), false, testNow(), testNow() };
    Event event = makeEvent(QStringLiteral("Trip"), testNow());

    // A tag that is not stored, after one that is: nothing of the event is stored.
    const auto refused = [&](const std::function<void()> &operation) {
        try {
            operation();
            QFAIL("no error");
        } catch (const CoreDataError &error) {
            // An unknown tag rejects the whole call and leaves no pending changes in the context,
            // even though the known tag was listed first.
            QCOMPARE(error.localizedDescription(), QStringLiteral("Event or Tag not found"));
        }
        QVERIFY(!m_stack->viewContext().hasChanges());
    };
    refused([&] { m_events->createEventWithTags(event, { work, ghost }); });
    // The refused create stored nothing, not even the event without its tags.
    QVERIFY(m_events->fetchEvents().isEmpty());

    const Event created = m_events->createEventWithTags(event, { work, home });
    Event expected = event;
    expected.tags = { work, home };
    QCOMPARE(created, expected);
    QCOMPARE(m_events->fetchEvent(event.id), expected);

    Event edited = created;
    edited.title = QStringLiteral("Trip to Rome");
    // A refused update leaves the stored event as created, title included.
    refused([&] { m_events->updateEventWithTags(edited, { home, ghost }); });
    QCOMPARE(m_events->fetchEvent(event.id), expected);

    // From here every insert into EventTagLink fails with "full" until stopFailing is called.
    failOn(*m_stack, "INSERT", "EventTagLink", "full");
    const auto full = [&](const std::function<void()> &operation) {
        try {
            operation();
            QFAIL("no error");
        } catch (const CoreDataError &error) {
            QCOMPARE(error.localizedDescription(), QStringLiteral("Failed to save data: full"));
        }
    };
    Event other = makeEvent(QStringLiteral("Other"), testNow());
    // The event row of "Other" is not kept when its link insert fails, as the title check below
    // shows.
    full([&] { m_events->createEventWithTags(other, { work }); });
    // Changing the tag set to work and travel needs a new link, so the failure hits mid-operation;
    // the stored event must still equal expected, with home linked.
    full([&] { m_events->updateEventWithTags(edited, { work, travel }); }); // drops home, adds travel
    QCOMPARE(titlesOf(m_events->fetchEvents()), QStringList { "Trip" });
    QCOMPARE(m_events->fetchEvent(event.id), expected);
    stopFailing(*m_stack, "INSERT", "EventTagLink");

    // Once links can be inserted again, the update replaces the tag set with home only and stamps
    // lastModified.
    m_events->updateEventWithTags(edited, { home });
    expected = edited;
    expected.lastModified = m_clock->now();
    expected.tags = { home };
    QCOMPARE(m_events->fetchEvent(event.id), expected);
    // After all the failed and successful calls, the link consistency check counts none out of
    // step.
    QCOMPARE(linkedTagsOutOfStep(*m_stack), 0);
}

void TestEventRepository::deleteRemovesTheEventAndItsLinksOnly()
{
    const QList<Event> events = storeNumbered(2);
    const Tag work
        = m_tags->createTag(Tag { QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow() });
    m_tags->assignTag(work, events[0]);
    m_tags->assignTag(work, events[1]);
    // Deleting an event removes that event and its links but not the tag or the other event's
    // link.
    m_events->deleteEvent(events[0]);
    QCOMPARE(titlesOf(m_events->fetchEvents()), QStringList { "E01" });
    QCOMPARE(m_tags->fetchTags(), QList<Tag> { work });
    QCOMPARE(m_events->fetchEvent(events[1].id).tags, QSet<Tag> { work });
}

void TestEventRepository::archiveAndUnarchive()
{
    const Event event = makeEvent(QStringLiteral("Trip"), testNow());
    m_events->createEvent(event);
    // Advancing the clock before each call makes each stamp distinguishable from the one before,
    // so the comparison proves a new stamp was taken.
    m_clock->advance(1234);
    m_events->archiveEvent(event);
    Event stored = m_events->fetchEvent(event.id);
    QVERIFY(stored.isArchived);
    QCOMPARE(stored.lastModified, m_clock->now());
    m_clock->advance(1);
    // The archived copy is passed back, so unarchiving works from the stored state.
    m_events->unarchiveEvent(stored);
    stored = m_events->fetchEvent(event.id);
    QVERIFY(!stored.isArchived);
    QCOMPARE(stored.lastModified, m_clock->now());
}

using Operation = std::function<void(CoreDataEventRepository &, const Event &)>;
// Registers the operation type so QTest columns can hold it; the operation gets the repository and
// an event it may use.
Q_DECLARE_METATYPE(Operation)

void TestEventRepository::missingEventIsNotFound_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("update") << Operation(
        [](CoreDataEventRepository &r, const Event &e) { r.updateEvent(e); });
    QTest::newRow("delete") << Operation(
        [](CoreDataEventRepository &r, const Event &e) { r.deleteEvent(e); });
    QTest::newRow("archive") << Operation(
        [](CoreDataEventRepository &r, const Event &e) { r.archiveEvent(e); });
    QTest::newRow("unarchive") << Operation(
        [](CoreDataEventRepository &r, const Event &e) { r.unarchiveEvent(e); });
    // The first delete succeeds, so only the second meets a missing event.
    QTest::newRow("delete twice") << Operation([](CoreDataEventRepository &r, const Event &e) {
        r.createEvent(e);
        r.deleteEvent(e);
        r.deleteEvent(e);
    });
}

void TestEventRepository::missingEventIsNotFound()
{
    QFETCH(Operation, operation);
    // "Ghost" is never stored, so every operation except "delete twice" meets a missing id.
    const Event event = makeEvent(QStringLiteral("Ghost"), testNow());
    // A stored "Other" keeps the store non-empty and must survive each failed call untouched.
    m_events->createEvent(makeEvent(QStringLiteral("Other"), testNow()));
    try {
        operation(*m_events, event);
        QFAIL("no error");
    } catch (const EventError &error) {
        QCOMPARE(error.kind(), EventError::Kind::eventNotFound);
        // The error carries the id that was asked for.
        QCOMPARE(error.eventId(), event.id);
    }
    QCOMPARE(titlesOf(m_events->fetchEvents()), QStringList { "Other" });
}

void TestEventRepository::storeFailuresAreWrapped_data()
{
    QTest::addColumn<QByteArray>("sabotage"); // SQL run on the stack's connection
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("message");

    // Dropping the tables makes any statement on EventEntity fail with "no such table".
    const QByteArray noTable = "DROP TABLE EventTagLink; DROP TABLE EventEntity";
    // Builds a temporary trigger that aborts the given kind of statement on EventEntity with the
    // message "disk on fire".
    const auto trigger = [](const char *kind) {
        return QByteArray("CREATE TEMP TRIGGER t BEFORE ") + kind
            + " ON EventEntity BEGIN SELECT RAISE(ABORT, 'disk on fire'); END";
    };
    // Fetch failures carry the "Failed to fetch data" prefix, saves "Failed to save data" and
    // deletes "Failed to delete data".
    QTest::newRow("fetchEvents") << noTable << Operation([](CoreDataEventRepository &r, const Event &) {
        r.fetchEvents();
    }) << "Failed to fetch data: no such table: EventEntity";
    QTest::newRow("fetchEvent") << noTable << Operation([](CoreDataEventRepository &r, const Event &e) {
        r.fetchEvent(e.id);
    }) << "Failed to fetch data: no such table: EventEntity";
    QTest::newRow("create") << trigger("INSERT") << Operation([](CoreDataEventRepository &r, const Event &e) {
        Event other = e;
        // The copy gets a fresh id, so the insert is a new event rather than a second row for the
        // victim.
        other.id = QUuid::createUuid();
        r.createEvent(other);
    }) << "Failed to save data: disk on fire";
    // With the tables gone the update fails while looking up the event; with the UPDATE trigger it
    // fails when saving.
    QTest::newRow("update: request") << noTable << Operation([](CoreDataEventRepository &r, const Event &e) {
        r.updateEvent(e);
    }) << "Failed to save data: no such table: EventEntity";
    QTest::newRow("update: save") << trigger(
        "UPDATE") << Operation([](CoreDataEventRepository &r, const Event &e) { r.updateEvent(e); })
                                  << "Failed to save data: disk on fire";
    QTest::newRow("archive: save") << trigger(
        "UPDATE") << Operation([](CoreDataEventRepository &r, const Event &e) { r.archiveEvent(e); })
                                   << "Failed to save data: disk on fire";
    // A failed delete keeps the delete prefix whether it fails in the lookup or in the save.
    QTest::newRow("delete: request") << noTable << Operation([](CoreDataEventRepository &r, const Event &e) {
        r.deleteEvent(e);
    }) << "Failed to delete data: no such table: EventEntity";
    QTest::newRow("delete: save") << trigger(
        "DELETE") << Operation([](CoreDataEventRepository &r, const Event &e) { r.deleteEvent(e); })
                                  << "Failed to delete data: disk on fire";
}

void TestEventRepository::storeFailuresAreWrapped()
{
    QFETCH(QByteArray, sabotage);
    QFETCH(Operation, operation);
    QFETCH(QString, message);
    const Event event = makeEvent(QStringLiteral("Victim"), testNow());
    // The victim is stored before the sabotage, so operations find it and fail only in the store.
    m_events->createEvent(event);
    // Runs the row's SQL on the stack's own connection, after the event is stored and before the
    // operation.
    rawExecute(*m_stack, sabotage);
    try {
        operation(*m_events, event);
        QFAIL("no error");
    } catch (const CoreDataError &error) {
        QCOMPARE(error.localizedDescription(), message);
    }
    // A failed operation must leave neither pending changes nor an open transaction behind.
    QVERIFY(!m_stack->viewContext().hasChanges());
    QVERIFY(!m_stack->persistenceContainer().database().inTransaction());
}

void TestEventRepository::failedOperationLeavesNothingPending()
{
    // A tag deletion that fails at its last step, after re-tagging: nothing of it may reach the file,
    // neither now nor with the next successful save.
    QTemporaryDir dir;
    // A file-backed store is used so a second stack can read what actually reached the file.
    CoreDataStack stack(dir.filePath(QStringLiteral("store.sqlite")));
    // These repositories get no clock, unlike those made in init.
    CoreDataEventRepository events(stack.viewContext());
    CoreDataTagRepository tags(stack.viewContext());
    tags.setupDefaultTags();
    const Tag work
        = tags.createTag(Tag { QUuid::createUuid(), QStringLiteral("work"), false, testNow(), testNow() });
    const Event event = events.createEvent(makeEvent(QStringLiteral("Launch"), testNow()));
    tags.assignTag(work, event);

    // Deletes from TagEntity fail with "refused" until stopFailing, so deleteTag fails at its last
    // step.
    failOn(stack, "DELETE", "TagEntity", "refused");
    QVERIFY_THROWS_EXCEPTION(StoreError, tags.deleteTag(work));
    stopFailing(stack, "DELETE", "TagEntity");

    // A successful save afterwards must not carry the failed deletion's changes to the file with
    // it.
    events.createEvent(makeEvent(QStringLiteral("Next"), testNow().addDays(1)));
    // A separate stack on the same path sees only what was written to the file.
    CoreDataStack reader(stack.storePath());
    const QList<EventEntity> stored = reader.viewContext().fetch(EventEntity::fetchRequest());
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].toEvent().tags, QSet<Tag> { work }); // not re-tagged
    // Four tags are the default tags plus work, so the failed deletion removed nothing from the
    // file.
    QCOMPARE(reader.viewContext().fetch(TagEntity::fetchRequest()).size(), 4);
}

void TestEventRepository::hostileTitlesAreStoredAndFoundExactly_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("quotes") << QStringLiteral("Bob's \"big\" day ``");
    // These characters are wildcards in SQL LIKE, so a pattern match would also find the "decoy %"
    // event.
    QTest::newRow("like wildcards") << QStringLiteral("100% _done_ %_%");
    QTest::newRow("injection") << QStringLiteral("'; DROP TABLE EventEntity; --");
    QTest::newRow("control characters") << QString::fromUtf16(u"tab\there\r\nbell\u0007esc\u001b del\u007f");
    QTest::newRow("long emoji sequences") << QString::fromUtf8(
        "👨‍👩‍👧‍👦🏳️‍🌈🧑🏽‍🚀👩🏿‍❤️‍💋‍👨🏻🇩🇪")
                                                 .repeated(40);
    QTest::newRow("non-BMP and combining") << QString::fromUtf8("𝔘𝔫𝔦𝔠𝔬𝔡𝔢 e\u0301 \uFEFF");
    // A null string must be stored and found like any other title.
    QTest::newRow("empty") << QString();
}

void TestEventRepository::hostileTitlesAreStoredAndFoundExactly()
{
    QFETCH(QString, title);
    // The decoy with a '%' makes any wildcard matching visible as a second result.
    m_events->createEvent(makeEvent(QStringLiteral("decoy %"), testNow()));
    const Event event = m_events->createEvent(makeEvent(title, testNow().addSecs(1)));
    // Exactly one match proves the title predicate compares for equality, not by pattern.
    const QList<Event> found = m_events->fetchEvents(EventKey::title == title);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first(), event);
    QCOMPARE(found.first().title, title);
    // The decoy is still there; only the lookup was expected to skip it.
    QCOMPARE(m_events->fetchEvents().size(), 2);
}

void TestEventRepository::leadingByteOrderMarkIsKept_data()
{
    QTest::addColumn<QString>("text");
    // Built from QChar: QString::fromUtf16 would itself take the first U+FEFF for a byte-order mark.
    const QString mark(QChar(0xFEFF));
    QTest::newRow("before a title") << mark + QStringLiteral("Party");
    QTest::newRow("alone") << mark;
    QTest::newRow("twice before an emoji") << mark + mark + QStringLiteral("🎉");
}

void TestEventRepository::leadingByteOrderMarkIsKept()
{
    // U+FEFF at the start is a character of the text, not a byte-order mark to drop on reading.
    QFETCH(QString, text);
    Event event = makeEvent(text, testNow());
    // Setting the emoji to the same text checks that the second text field keeps the leading mark
    // too.
    event.emoji = text;
    m_events->createEvent(event);
    const Event stored = m_events->fetchEvent(event.id);
    QCOMPARE(stored.title, text);
    QCOMPARE(stored.emoji, text);
    QCOMPARE(stored, event);
    // Equality lookup also matches with the mark in place.
    QCOMPARE(m_events->fetchEvents(EventKey::title == text).size(), 1);
}

void TestEventRepository::calendarOriginEndsWithANewDate_data()
{
    QTest::addColumn<std::function<void(Event &)>>("edit");
    QTest::addColumn<bool>("kept");
    QTest::newRow("new title") << std::function<void(Event &)>([](Event &e) {
        e.title = QStringLiteral("Renamed");
    }) << true;
    QTest::newRow("archived") << std::function<void(Event &)>([](Event &e) { e.isArchived = true; }) << true;
    // Any change of the date, even 1 ms, drops the origin; title and archive changes keep it.
    QTest::newRow("new date") << std::function<void(Event &)>([](Event &e) { e.date = e.date.addSecs(3600); })
                              << false;
    QTest::newRow("same day, a millisecond later")
        << std::function<void(Event &)>([](Event &e) { e.date = e.date.addMSecs(1); }) << false;
}

void TestEventRepository::calendarOriginEndsWithANewDate()
{
    QFETCH(std::function<void(Event &)>, edit);
    QFETCH(bool, kept);
    // The origin value is the same for both events, so only the edited event's entry can change.
    const CalendarOrigin day { QStringLiteral("day@example.org"), true, QStringLiteral("20260306"), {}, {},
        {} };
    Event event = m_events->createEvent(makeEvent(QStringLiteral("Day off"), testNow().addDays(1)));
    const Event other = m_events->createEvent(makeEvent(QStringLiteral("Other"), testNow().addDays(2)));
    m_events->setCalendarOrigin(event.id, day);
    // The untouched second event shows that an update drops the origin of the edited event only.
    m_events->setCalendarOrigin(other.id, day);
    edit(event);
    // The update runs with an empty tag list, so only the edit in the row differs from the stored
    // event.
    m_events->updateEventWithTags(event, {});
    QHash<QUuid, CalendarOrigin> expected { { other.id, day } };
    if (kept)
        expected.insert(event.id, day);
    QCOMPARE(m_events->fetchCalendarOrigins(), expected);
}

void TestEventRepository::calendarOriginOfAMissingEventIsNotFound()
{
    const QUuid missing = QUuid::createUuid();
    // Setting an origin for an unknown id throws and stores nothing.
    QVERIFY_THROWS_EXCEPTION(EventError, m_events->setCalendarOrigin(missing, CalendarOrigin {}));
    QVERIFY(m_events->fetchCalendarOrigins().isEmpty());
}

// Runs the tests without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestEventRepository)
#include "tst_eventrepository.moc"
