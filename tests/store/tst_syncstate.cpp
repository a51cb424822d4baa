/*
 * Tests SyncStateRepository against a real store. Before each test function and data row, init
 * builds a fresh in-memory CoreDataStack, a ManualClock at testNow() and event, tag and sync
 * repositories that share its viewContext, so writes made through the event and tag repositories
 * show up in the sync state. syncedEvent creates the usual starting point: an event the server
 * already holds, with href, ETag and base recorded and nothing pending. The tests then drive local
 * writes, uploads, remote events and deletions, account changes and conflicts. Each test checks
 * the event's local and server revisions, its pending uploads and its tombstones.
 */
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "manualclock.h"
#include "storetestsupport.h"
#include "syncstaterepository.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// The sync state kept beside the events: converting older stores, every local write moving the
// event's revision on in its own transaction, changes from the server that are no local change, and
// the state the sync engine reads and writes.
class TestSyncState : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no row sees another row's events.
    void init();
    // The repositories are released before the stack because they are built on its viewContext.
    // The clock is simply replaced by the next init.
    void cleanup();

    void olderStoresAreConverted_data();
    void olderStoresAreConverted();
    void localWritesMakeTheEventPending_data();
    void localWritesMakeTheEventPending();
    void failedWritesMoveNoRevision_data();
    void failedWritesMoveNoRevision();
    void newEventsArePendingWithoutHref();
    void uploadRecordsTheRevisionSent();
    void uploadOfAnEventDeletedMeanwhileReachesItsTombstone();
    void eventBroughtBackUpdatesTheServersCopy_data();
    void eventBroughtBackUpdatesTheServersCopy();
    void remoteEventsAreNoLocalChange();
    void remoteEventWaitsForALocalEditMadeMeanwhile();
    void remoteEditBeatsALocalDeletion();
    void remoteDeletion_data();
    void remoteDeletion();
    void accountRoundTripsAndForgettingKeepsEvents();
    void forgettingServerCopiesKeepsTheAccount();
    void conflictsAreRestoredAsLocalChanges_data();
    void conflictsAreRestoredAsLocalChanges();
    void conflictsExpire();

private:
    // Fetches the tag by name and creates a non-system tag only if none exists, so repeated calls
    // reuse one stored tag.
    Tag storedTag(const QString &name);
    // A stored event the server holds at its current revision.
    Event syncedEvent(const QString &title, const QString &href);

    std::unique_ptr<CoreDataStack> m_stack;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<CoreDataEventRepository> m_events;
    std::unique_ptr<CoreDataTagRepository> m_tags;
    std::unique_ptr<SyncStateRepository> m_sync;
    // Lives as long as the test object; each conversion row writes its own store file into it,
    // named after its fixture.
    QTemporaryDir m_dir;
};

void TestSyncState::init()
{
    m_stack = std::make_unique<CoreDataStack>(QString::fromLatin1(PersistentContainer::inMemoryPath));
    m_clock = std::make_unique<ManualClock>(testNow());
    // Each repository gets the manual clock, so timestamps such as lastModified and a conflict's
    // recordedAt can be compared exactly.
    m_events = std::make_unique<CoreDataEventRepository>(m_stack->viewContext(), m_clock.get());
    m_tags = std::make_unique<CoreDataTagRepository>(m_stack->viewContext(), m_clock.get());
    m_sync = std::make_unique<SyncStateRepository>(m_stack->viewContext(), m_clock.get());
    // Later rows fetch "birthdays" and expect "uncategorized" as the default tag, so the defaults
    // must exist from the start.
    m_tags->setupDefaultTags();
}

void TestSyncState::cleanup()
{
    m_sync.reset();
    m_tags.reset();
    m_events.reset();
    m_stack.reset();
}

Tag TestSyncState::storedTag(const QString &name)
{
    if (const auto found = m_tags->fetchTag(name))
        return *found;
    return m_tags->createTag(Tag { QUuid::createUuid(), name, false, testNow(), testNow() });
}

Event TestSyncState::syncedEvent(const QString &title, const QString &href)
{
    const Event event = m_events->createEventWithTags(
        makeEvent(title, testNow().addDays(10)), { storedTag(QStringLiteral("work")) });
    // markUploaded is given the revision the event is at now, so the server counts as holding
    // exactly this state and the event is not pending.
    const qint64 revision = m_sync->state(event.id)->localRevision;
    m_sync->markUploaded(event.id, href, QStringLiteral("\"e1\""), "BEGIN:VCALENDAR", revision);
    // Returns the event as stored after the upload, so later comparisons against fetchEvent match
    // it field for field.
    return m_events->fetchEvent(event.id);
}

void TestSyncState::olderStoresAreConverted_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << QStringLiteral("store-v1.sql") << 1;
    QTest::newRow("version 2") << QStringLiteral("store-v2.sql") << 2;
}

// Builds a store of an older schema from an SQL fixture holding two events. A read-only stack
// reads it without converting it, then a writable stack converts it, and a read-only stack reads
// the result.
void TestSyncState::olderStoresAreConverted()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    const QString path = m_dir.filePath(fixture + QStringLiteral(".sqlite"));
    {
        QFile sql(QStringLiteral(FIXTURES "/") + fixture);
        QVERIFY(sql.open(QIODevice::ReadOnly));
        // The database is closed at the end of this block, before any stack opens the file.
        SqliteDatabase db(path);
        db.execute(sql.readAll());
    }
    QList<EventEntity> before;
    {
        // The widget host beside an app not yet updated reads the older store as it is.
        CoreDataStack widget(path, CoreDataStack::Access::readOnly);
        // A read-only stack does not convert: user_version is still the fixture's own.
        QVERIFY(!widget.load());
        before = widget.viewContext().fetch(EventEntity::fetchRequest());
        QCOMPARE(before.size(), 2);
        QCOMPARE(widget.persistenceContainer().database().queryInt("PRAGMA user_version"), version);
    }
    {
        CoreDataStack app(path);
        QVERIFY(!app.load());
        QCOMPARE(app.persistenceContainer().database().queryInt("PRAGMA user_version"),
            PersistentContainer::schemaVersion);
        // Conversion leaves the event rows exactly as the read-only stack saw them.
        QCOMPARE(app.viewContext().fetch(EventEntity::fetchRequest()), before);
        SyncStateRepository sync(app.viewContext());
        QVERIFY(!sync.account());
        // Never uploaded: every event waits for its first upload, none has a tombstone or conflict.
        const QList<PendingUpload> pending = sync.pendingUploads();
        QCOMPARE(pending.size(), 2);
        for (const PendingUpload &upload : pending) {
            // Revisions 1 and 0 make every converted event pending, and an empty href means each
            // goes up as a new event.
            QCOMPARE(upload.state.localRevision, 1);
            QCOMPARE(upload.state.serverRevision, 0);
            QVERIFY(upload.state.href.isEmpty());
        }
        // Only the version 2 fixture has a calendar origin for its first event, and it comes
        // through the conversion.
        QCOMPARE(pending.at(0).origin.has_value(), version == 2);
        QVERIFY(sync.tombstones().isEmpty());
    }
    // Dialface still reads the converted store.
    CoreDataStack widget(path, CoreDataStack::Access::readOnly);
    QVERIFY(!widget.load());
    QCOMPARE(widget.viewContext().fetch(EventEntity::fetchRequest()), before);
}

using Write = std::function<void(CoreDataEventRepository &, CoreDataTagRepository &, const Event &)>;

// Each row is a different local path that changes the event, including changes made only through
// its tags. Every row except deletion must leave the event pending.
void TestSyncState::localWritesMakeTheEventPending_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("deletes");
    auto eventAsStored
        = [](CoreDataEventRepository &events, const Event &event) { return events.fetchEvent(event.id); };
    // The lambdas capture the helper by value, since they run after this function has returned.
    QTest::newRow("update") << Write([=](auto &events, auto &, const Event &e) {
        Event edited = eventAsStored(events, e);
        edited.title = QStringLiteral("Edited");
        events.updateEvent(edited);
    }) << false;
    QTest::newRow("tags changed with an edit") << Write([=](auto &events, auto &tags, const Event &e) {
        const Tag family = tags.createTag(
            Tag { QUuid::createUuid(), QStringLiteral("family"), false, testNow(), testNow() });
        events.updateEventWithTags(eventAsStored(events, e), { family });
    }) << false;
    QTest::newRow("tag assigned") << Write([](auto &, auto &tags, const Event &e) {
        tags.assignTag(*tags.fetchTag(QStringLiteral("birthdays")), e);
    }) << false;
    QTest::newRow("tag removed") << Write([](auto &, auto &tags, const Event &e) {
        tags.removeTag(*tags.fetchTag(QStringLiteral("work")), e);
    }) << false;
    QTest::newRow("its tag deleted") << Write([](auto &, auto &tags, const Event &) {
        tags.deleteTag(*tags.fetchTag(QStringLiteral("work")));
    }) << false;
    QTest::newRow("its tag renamed") << Write([](auto &events, auto &, const Event &) {
        // The rename goes straight through the context with update and save, bypassing the
        // repositories, and it must still make the event pending.
        ManagedObjectContext &context = events.context();
        FetchRequest<TagEntity> request = TagEntity::fetchRequest();
        request.predicate = TagKey::name == QStringLiteral("work");
        TagEntity tag = context.fetch(request).constFirst();
        tag.name = QStringLiteral("office");
        context.update(tag);
        context.save();
    }) << false;
    QTest::newRow("archive") << Write([](auto &events, auto &, const Event &e) { events.archiveEvent(e); })
                             << false;
    QTest::newRow("unarchive") << Write([](auto &events, auto &, const Event &e) {
        events.archiveEvent(e);
        events.unarchiveEvent(e);
    }) << false;
    // What an import of a calendar file or a restore of a backup does to an event it brings up to date.
    QTest::newRow("import or restore") << Write([=](auto &events, auto &tags, const Event &e) {
        // The update and the origin change are saved as one; the row expects a single pending
        // state with no tombstone.
        events.performAsOneSave([&] {
            Event imported = eventAsStored(events, e);
            imported.date = imported.date.addDays(1);
            events.updateEventWithTags(imported, { *tags.fetchTag(QStringLiteral("work")) });
            events.setCalendarOrigin(e.id,
                CalendarOrigin {
                    QStringLiteral("x@example.org"), true, QStringLiteral("20260315"), {}, {}, {} });
        });
    }) << false;
    QTest::newRow("delete") << Write([](auto &events, auto &, const Event &e) { events.deleteEvent(e); })
                            << true;
}

// Starts from an event the server holds, not pending. After a write the local revision has moved
// past the server's and exactly one upload is waiting. A deletion instead drops the state and
// leaves a tombstone carrying the href and the ETag from syncedEvent.
void TestSyncState::localWritesMakeTheEventPending()
{
    QFETCH(Write, write);
    QFETCH(bool, deletes);
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const EventSyncState before = *m_sync->state(event.id);
    QVERIFY(!before.isPending());
    QVERIFY(m_sync->pendingUploads().isEmpty());

    write(*m_events, *m_tags, event);

    if (deletes) {
        QVERIFY(!m_sync->state(event.id));
        QCOMPARE(m_sync->tombstones(),
            (QList<SyncTombstone> {
                { QStringLiteral("/cal/trip.ics"), event.id, QStringLiteral("\"e1\"") } }));
        return;
    }
    const EventSyncState after = *m_sync->state(event.id);
    QVERIFY(after.localRevision > before.localRevision);
    QCOMPARE(after.serverRevision, before.serverRevision);
    QVERIFY(after.isPending());
    QCOMPARE(m_sync->pendingUploads().size(), 1);
    QVERIFY(m_sync->tombstones().isEmpty());
}

// The kind and table pick which statement failOn makes fail, so each row breaks a different step
// of a write.
void TestSyncState::failedWritesMoveNoRevision_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<Write>("write");
    QTest::newRow("update") << QByteArray("UPDATE") << QByteArray("EventEntity")
                            << Write([](auto &events, auto &, const Event &e) { events.archiveEvent(e); });
    // The event's values are written before its links fail.
    QTest::newRow("edit whose tags fail")
        << QByteArray("INSERT") << QByteArray("EventTagLink")
        << Write([](auto &events, auto &tags, const Event &e) {
               Event edited = events.fetchEvent(e.id);
               edited.title = QStringLiteral("Edited");
               events.updateEventWithTags(edited, { *tags.fetchTag(QStringLiteral("birthdays")) });
           });
    QTest::newRow("delete") << QByteArray("DELETE") << QByteArray("EventEntity")
                            << Write([](auto &events, auto &, const Event &e) { events.deleteEvent(e); });
}

// The write must throw AppError and leave the sync state exactly as before, so a revision moved
// inside the failed write is undone with it. This holds even when the event's values were written
// before its tag links failed.
void TestSyncState::failedWritesMoveNoRevision()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, table);
    QFETCH(Write, write);
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const EventSyncState before = *m_sync->state(event.id);
    failOn(*m_stack, kind.constData(), table.constData(), "disk full");
    QVERIFY_THROWS_EXCEPTION(AppError, write(*m_events, *m_tags, event));
    // Failing is stopped before the state is read back, so the checks below run on a working
    // store.
    stopFailing(*m_stack, kind.constData(), table.constData());
    QCOMPARE(*m_sync->state(event.id), before);
    QVERIFY(m_sync->tombstones().isEmpty());
    QVERIFY(m_sync->pendingUploads().isEmpty());
}

// A new event is pending from its creation, and its upload carries the event exactly as created,
// with no href yet.
void TestSyncState::newEventsArePendingWithoutHref()
{
    const Event created = m_events->createEventWithTags(
        makeEvent(QStringLiteral("New"), testNow()), { storedTag(QStringLiteral("work")) });
    QList<PendingUpload> pending = m_sync->pendingUploads();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.at(0).event, created);
    QVERIFY(pending.at(0).state.href.isEmpty());

    // The href is kept before the first upload; the event stays pending until the upload is done.
    QVERIFY(m_sync->assignHref(created.id, QStringLiteral("/cal/new.ics")));
    // assignHref reports false for an id with no sync state and stores nothing.
    QVERIFY(!m_sync->assignHref(QUuid::createUuid(), QStringLiteral("/cal/none.ics")));
    pending = m_sync->pendingUploads();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.at(0).state.href, QStringLiteral("/cal/new.ics"));
    // stateForHref finds the event by the href kept before its first upload.
    QCOMPARE(m_sync->stateForHref(QStringLiteral("/cal/new.ics"))->eventId, created.id);

    // Deleting it now leaves a tombstone without an ETag: the server may or may not have it.
    m_events->deleteEvent(created);
    QCOMPARE(m_sync->tombstones(),
        (QList<SyncTombstone> { { QStringLiteral("/cal/new.ics"), created.id, std::nullopt } }));
    // Confirming the deletion by href removes the tombstone.
    m_sync->confirmDeletion(QStringLiteral("/cal/new.ics"));
    QVERIFY(m_sync->tombstones().isEmpty());

    // Never given an href: nothing on the server to delete.
    const Event local = m_events->createEvent(makeEvent(QStringLiteral("Local"), testNow()));
    m_events->deleteEvent(local);
    QVERIFY(m_sync->tombstones().isEmpty());
}

// The revision recorded as on the server is the one taken when sending began, not the latest
// revision.
void TestSyncState::uploadRecordsTheRevisionSent()
{
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("Trip"), testNow()));
    const PendingUpload sending = m_sync->pendingUploads().constFirst();

    // Edited while the upload is in flight: the server gets the older revision, the edit stays pending.
    Event edited = m_events->fetchEvent(event.id);
    edited.title = QStringLiteral("Trip, edited");
    m_events->updateEvent(edited);
    // The upload reports the revision taken before the edit, so serverRevision stays behind
    // localRevision.
    m_sync->markUploaded(event.id, QStringLiteral("/cal/trip.ics"), QStringLiteral("\"e1\""), "sent text",
        sending.state.localRevision);

    EventSyncState state = *m_sync->state(event.id);
    QCOMPARE(state.serverRevision, sending.state.localRevision);
    QCOMPARE(state.href, QStringLiteral("/cal/trip.ics"));
    QCOMPARE(state.etag, QStringLiteral("\"e1\""));
    QCOMPARE(state.base, QByteArray("sent text"));
    // Still pending because the edit came after the revision that was sent; the next upload
    // carries the edited title.
    QVERIFY(state.isPending());
    const PendingUpload next = m_sync->pendingUploads().constFirst();
    QCOMPARE(next.event.title, QStringLiteral("Trip, edited"));

    // A server that changed what it was sent gives no ETag: kept as unknown.
    m_sync->markUploaded(event.id, state.href, std::nullopt, "next text", next.state.localRevision);
    state = *m_sync->state(event.id);
    QVERIFY(!state.isPending());
    QVERIFY(!state.etag);
    QVERIFY(m_sync->pendingUploads().isEmpty());
}

// The upload finishes after the event was deleted, so its ETag has no state to go to. It is stored
// on the tombstone instead, so the deletion can name the server's latest copy.
void TestSyncState::uploadOfAnEventDeletedMeanwhileReachesItsTombstone()
{
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("Trip"), testNow()));
    m_sync->assignHref(event.id, QStringLiteral("/cal/trip.ics"));
    const qint64 sent = m_sync->state(event.id)->localRevision;
    m_events->deleteEvent(event);
    m_sync->markUploaded(event.id, QStringLiteral("/cal/trip.ics"), QStringLiteral("\"e2\""), "text", sent);
    QCOMPARE(m_sync->tombstones(),
        (QList<SyncTombstone> { { QStringLiteral("/cal/trip.ics"), event.id, QStringLiteral("\"e2\"") } }));
    QVERIFY(!m_sync->state(event.id));
}

void TestSyncState::eventBroughtBackUpdatesTheServersCopy_data()
{
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("uploaded, with the server's ETag") << true;
    QTest::newRow("href kept before its first upload, no ETag") << false;
}

// In both rows the event has an href when it is deleted. Creating it again under the same id
// removes only its own tombstone, and the state keeps the href, plus the ETag if it was uploaded.
// It stays pending, so the upload replaces the server's copy.
void TestSyncState::eventBroughtBackUpdatesTheServersCopy()
{
    QFETCH(bool, uploaded);
    Event event;
    if (uploaded) {
        event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    } else {
        event = m_events->createEventWithTags(
            makeEvent(QStringLiteral("Trip"), testNow().addDays(10)), { storedTag(QStringLiteral("work")) });
        QVERIFY(m_sync->assignHref(event.id, QStringLiteral("/cal/trip.ics")));
        event = m_events->fetchEvent(event.id);
    }
    // Another deleted event's tombstone is no part of it and stays.
    const Event other = syncedEvent(QStringLiteral("Other"), QStringLiteral("/cal/other.ics"));
    m_events->deleteEvent(other);

    // Deleted, then restored from a backup under the same id.
    m_events->deleteEvent(event);
    // Two tombstones, one for each deleted event that had an href.
    QCOMPARE(m_sync->tombstones().size(), 2);
    m_events->createEventWithTags(event, { storedTag(QStringLiteral("work")) });
    QCOMPARE(m_sync->tombstones(),
        (QList<SyncTombstone> { { QStringLiteral("/cal/other.ics"), other.id, QStringLiteral("\"e1\"") } }));
    const EventSyncState state = *m_sync->state(event.id);
    QCOMPARE(state.href, QStringLiteral("/cal/trip.ics"));
    QCOMPARE(state.etag, uploaded ? std::optional(QStringLiteral("\"e1\"")) : std::nullopt);
    QVERIFY(state.isPending());
}

namespace {
// A server event four days ahead, last changed an hour before now, with an ETag and a base text.
// Tests set the id, tags and expected revision they need.
RemoteEvent remoteEvent(const QString &title, const QStringList &tags, const QString &href)
{
    RemoteEvent remote;
    remote.event = makeEvent(title, testNow().addDays(4));
    remote.event.lastModified = testNow().addSecs(-3600);
    remote.event.savedDate = testNow().addDays(-2);
    remote.tagNames = tags;
    remote.href = href;
    remote.etag = QStringLiteral("\"r1\"");
    remote.base = "BEGIN:VCALENDAR\r\nserver text";
    return remote;
}

// The names are sorted so that comparisons do not depend on the order of the event's tags.
QStringList tagNames(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.name);
    names.sort();
    return names;
}
} // namespace

// An expected local revision of 0 means the event should not exist here yet, so it is created as
// it came.
void TestSyncState::remoteEventsAreNoLocalChange()
{
    RemoteEvent remote = remoteEvent(QStringLiteral("From the laptop"),
        { QStringLiteral("Travel"), QStringLiteral("birthdays") }, QStringLiteral("/cal/laptop.ics"));
    remote.origin = CalendarOrigin { QStringLiteral("laptop@example.org"), true, QStringLiteral("20260309"),
        {}, {}, {} };
    remote.expectedLocalRevision = 0;
    QCOMPARE(m_sync->applyRemoteEvent(remote), SyncStateRepository::ApplyResult::applied);

    Event stored = m_events->fetchEvent(remote.event.id);
    QCOMPARE(stored.title, QStringLiteral("From the laptop"));
    QCOMPARE(stored.lastModified, remote.event.lastModified); // the server's time, not now
    // The incoming "Travel" is stored lowercased, as a new non-system tag; "birthdays" reuses the
    // existing one.
    QCOMPARE(tagNames(stored), (QStringList { QStringLiteral("birthdays"), QStringLiteral("travel") }));
    QVERIFY(!m_tags->fetchTag(QStringLiteral("travel"))->isSystemTag);
    QCOMPARE(m_events->fetchCalendarOrigins().value(stored.id), *remote.origin);
    EventSyncState state = *m_sync->state(stored.id);
    QVERIFY(!state.isPending());
    QCOMPARE(state.href, remote.href);
    QCOMPARE(state.etag, remote.etag);
    QCOMPARE(state.base, remote.base);
    QVERIFY(m_sync->pendingUploads().isEmpty());

    // An update from the server: new values, no tags given means the default tag; the event keeps
    // when it was first saved here.
    remote.event.title = QStringLiteral("Renamed on the laptop");
    remote.tagNames.clear();
    remote.etag = QStringLiteral("\"r2\"");
    // Passing the current local revision says nothing has changed here since, so the remote values
    // apply.
    remote.expectedLocalRevision = state.localRevision;
    QCOMPARE(m_sync->applyRemoteEvent(remote), SyncStateRepository::ApplyResult::applied);
    stored = m_events->fetchEvent(remote.event.id);
    QCOMPARE(stored.title, QStringLiteral("Renamed on the laptop"));
    QCOMPARE(tagNames(stored), QStringList { QStringLiteral("uncategorized") });
    QVERIFY(!m_sync->state(stored.id)->isPending());

    // A merge that kept a local value: stored, pending for upload, and what it dropped kept.
    remote.event.color = EventColor::green;
    remote.stillPending = true;
    // With no expected revision the values are stored anyway. Because stillPending is set, the
    // event stays pending, and each dropped value becomes a conflict stamped with the clock's
    // time.
    remote.expectedLocalRevision = std::nullopt;
    remote.lost = { { EventField::color, QStringLiteral("red") } };
    m_sync->applyRemoteEvent(remote);
    QCOMPARE(m_events->fetchEvent(remote.event.id).color, EventColor::green);
    QVERIFY(m_sync->state(stored.id)->isPending());
    const QList<SyncConflict> conflicts = m_sync->conflicts(stored.id);
    QCOMPARE(conflicts.size(), 1);
    QCOMPARE(conflicts.at(0).field, EventField::color);
    QCOMPARE(conflicts.at(0).value, QStringLiteral("red"));
    QCOMPARE(conflicts.at(0).recordedAt, m_clock->now());
}

// The revision the remote merge was based on is taken before the local edit moves the event past
// it.
void TestSyncState::remoteEventWaitsForALocalEditMadeMeanwhile()
{
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const qint64 merged = m_sync->state(event.id)->localRevision;
    Event edited = event;
    edited.title = QStringLiteral("Edited here meanwhile");
    m_events->updateEvent(edited);

    RemoteEvent remote = remoteEvent(QStringLiteral("From the server"), {}, QStringLiteral("/cal/trip.ics"));
    remote.event.id = event.id;
    remote.expectedLocalRevision = merged;
    // The local revision no longer matches, so nothing is written and the local edit stays
    // pending.
    QCOMPARE(m_sync->applyRemoteEvent(remote), SyncStateRepository::ApplyResult::changedLocally);
    QCOMPARE(m_events->fetchEvent(event.id).title, QStringLiteral("Edited here meanwhile"));
    QVERIFY(m_sync->state(event.id)->isPending());

    // A server's event of the same id as one created here meanwhile is no new event either.
    RemoteEvent other = remoteEvent(QStringLiteral("Other"), {}, QStringLiteral("/cal/other.ics"));
    other.event.id = event.id;
    // Expecting no local event (revision 0) while one with this id exists is also a local change.
    other.expectedLocalRevision = 0;
    QCOMPARE(m_sync->applyRemoteEvent(other), SyncStateRepository::ApplyResult::changedLocally);
}

// The event is deleted here, leaving a tombstone. A remote event for its href is applied anyway:
// the event is recreated as the server has it, the tombstone goes, and nothing is pending.
void TestSyncState::remoteEditBeatsALocalDeletion()
{
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    m_events->deleteEvent(event);
    QCOMPARE(m_sync->tombstones().size(), 1);

    RemoteEvent remote = remoteEvent(
        QStringLiteral("Edited on the laptop"), { QStringLiteral("work") }, QStringLiteral("/cal/trip.ics"));
    remote.event.id = event.id;
    QCOMPARE(m_sync->applyRemoteEvent(remote), SyncStateRepository::ApplyResult::applied);
    QCOMPARE(m_events->fetchEvent(event.id).title, QStringLiteral("Edited on the laptop"));
    QVERIFY(m_sync->tombstones().isEmpty());
    QVERIFY(!m_sync->state(event.id)->isPending());
}

void TestSyncState::remoteDeletion_data()
{
    QTest::addColumn<bool>("editedHere");
    QTest::addColumn<bool>("deletedHere");
    QTest::addColumn<QString>("href");
    QTest::addColumn<SyncStateRepository::DeletionResult>("result");
    QTest::addColumn<bool>("eventStays");
    const QString href = QStringLiteral("/cal/trip.ics");
    QTest::newRow("unchanged here") << false << false << href << SyncStateRepository::DeletionResult::deleted
                                    << false;
    // An edit beats a delete: the event stays and goes up as a new one.
    QTest::newRow("edited here") << true << false << href
                                 << SyncStateRepository::DeletionResult::keptLocalEdit << true;
    QTest::newRow("deleted on both sides")
        << false << true << href << SyncStateRepository::DeletionResult::notFound << false;
    QTest::newRow("unknown href") << false << false << QStringLiteral("/cal/other.ics")
                                  << SyncStateRepository::DeletionResult::notFound << true;
}

// A conflict is recorded first. Archiving counts as a local edit, and deleting it here leaves a
// tombstone before the server's deletion arrives.
void TestSyncState::remoteDeletion()
{
    QFETCH(bool, editedHere);
    QFETCH(bool, deletedHere);
    QFETCH(QString, href);
    QFETCH(SyncStateRepository::DeletionResult, result);
    QFETCH(bool, eventStays);
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    m_sync->recordConflicts(event.id, { { EventField::title, QStringLiteral("Old") } }, testNow());
    if (editedHere)
        m_events->archiveEvent(event);
    if (deletedHere)
        m_events->deleteEvent(event);

    QCOMPARE(m_sync->applyRemoteDeletion(href), result);
    // For the event's own href, any tombstone is gone afterwards; the check passes trivially for
    // an unknown href.
    QVERIFY(m_sync->tombstones().isEmpty() || href != QStringLiteral("/cal/trip.ics"));
    const auto state = m_sync->state(event.id);
    QCOMPARE(state.has_value(), eventStays);
    if (!eventStays) {
        // Both the event and its sync state are removed, and looking it up throws.
        QVERIFY_THROWS_EXCEPTION(EventError, m_events->fetchEvent(event.id));
        return;
    }
    // An unknown href leaves the event synced and not pending. A kept local edit loses its href,
    // ETag and base, so it goes up as a new event.
    QCOMPARE(state->isPending(), editedHere);
    QCOMPARE(state->href.isEmpty(), editedHere);
    if (editedHere) {
        QVERIFY(state->base.isEmpty());
        QVERIFY(!state->etag);
        QCOMPARE(m_sync->pendingUploads().size(), 1);
    }
}

// saveAccount keeps every field, including optional ones, and saving again overwrites the single
// row instead of adding another.
void TestSyncState::accountRoundTripsAndForgettingKeepsEvents()
{
    QVERIFY(!m_sync->account());
    SyncAccount account;
    account.serverUrl = QStringLiteral("https://dav.example.org/");
    account.userName = QStringLiteral("anna");
    account.principalUrl = QStringLiteral("/principals/anna/");
    account.calendarUrl = QStringLiteral("/cal/anna/countdowns/");
    account.calendarName = QStringLiteral("Countdowns");
    account.syncToken = QStringLiteral("http://radicale.org/ns/sync/7");
    account.ctag = QStringLiteral("\"c7\"");
    account.capabilities = 5;
    account.firstSyncDone = true;
    account.lastSync = testNow();
    account.lastError = QStringLiteral("The server refused: 507");
    account.serverDropsProperties = true;
    m_sync->saveAccount(account);
    QCOMPARE(*m_sync->account(), account);
    account.lastSync.reset();
    // Saving with lastSync cleared stores it as empty rather than keeping the earlier value.
    m_sync->saveAccount(account);
    QCOMPARE(*m_sync->account(), account);
    QCOMPARE(m_stack->persistenceContainer().database().queryInt("SELECT count(*) FROM SyncAccount"), 1);

    const Event synced = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const Event deleted = syncedEvent(QStringLiteral("Gone"), QStringLiteral("/cal/gone.ics"));
    m_events->deleteEvent(deleted);
    m_sync->recordConflicts(synced.id, { { EventField::title, QStringLiteral("Old") } }, testNow());

    // forgetSync drops the account, the tombstones and the conflicts, but leaves events untouched.
    m_sync->forgetSync();
    QVERIFY(!m_sync->account());
    QVERIFY(m_sync->tombstones().isEmpty());
    QVERIFY(m_sync->conflicts(synced.id).isEmpty());
    QCOMPARE(m_events->fetchEvent(synced.id), synced);
    // The deleted event stays deleted; only the synced one remains.
    QCOMPARE(m_events->fetchEvents().size(), 1);
    // A server set up later gets every event as a new one.
    const QList<PendingUpload> pending = m_sync->pendingUploads();
    QCOMPARE(pending.size(), 1);
    QVERIFY(pending.at(0).state.href.isEmpty());
    QVERIFY(pending.at(0).state.base.isEmpty());
}

// Unlike forgetSync, this keeps the account apart from its sync token, ctag and first-sync flag.
// It clears every href and tombstone, so every stored event becomes a new upload.
void TestSyncState::forgettingServerCopiesKeepsTheAccount()
{
    SyncAccount account;
    account.serverUrl = QStringLiteral("https://dav.example.org/");
    account.userName = QStringLiteral("anna");
    account.calendarUrl = QStringLiteral("/cal/anna/countdowns/");
    account.syncToken = QStringLiteral("http://radicale.org/ns/sync/7");
    account.ctag = QStringLiteral("\"c7\"");
    account.capabilities = 3;
    account.firstSyncDone = true;
    account.lastSync = testNow();
    m_sync->saveAccount(account);
    const Event synced = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const Event deleted = syncedEvent(QStringLiteral("Gone"), QStringLiteral("/cal/gone.ics"));
    const Event waiting = m_events->createEvent(makeEvent(QStringLiteral("New"), testNow()));
    m_events->deleteEvent(deleted);
    m_sync->recordConflicts(synced.id, { { EventField::title, QStringLiteral("Old") } }, testNow());
    // Before forgetting, only the event never uploaded is pending.
    QCOMPARE(m_sync->pendingUploads().size(), 1);

    m_sync->forgetServerCopies();
    SyncAccount expected = account;
    expected.syncToken.clear();
    expected.ctag.clear();
    expected.firstSyncDone = false;
    QCOMPARE(*m_sync->account(), expected);
    QVERIFY(m_sync->tombstones().isEmpty());
    QVERIFY(m_sync->statesWithHref().isEmpty());
    // Every event goes up again as new; the values that lost a merge are the user's still.
    QList<QUuid> pending;
    for (const PendingUpload &upload : m_sync->pendingUploads()) {
        QVERIFY(upload.state.href.isEmpty());
        QVERIFY(upload.state.base.isEmpty());
        pending.append(upload.event.id);
    }
    // Both lists are sorted, so the comparison does not depend on the order of pendingUploads.
    std::sort(pending.begin(), pending.end());
    QList<QUuid> expectedPending { synced.id, waiting.id };
    std::sort(expectedPending.begin(), expectedPending.end());
    QCOMPARE(pending, expectedPending);
    // The recorded conflict survives forgetting server copies.
    QCOMPARE(m_sync->conflicts(synced.id).size(), 1);
    QCOMPARE(m_events->fetchEvent(synced.id), synced);
}

// Each value is the field's text form as recorded by a merge; "teal" is no colour the code reads,
// so restoring it must fail.
void TestSyncState::conflictsAreRestoredAsLocalChanges_data()
{
    QTest::addColumn<EventField>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("restored");
    QTest::newRow("title") << EventField::title << QStringLiteral("Trip to Kraków") << true;
    QTest::newRow("date") << EventField::date << QStringLiteral("2027-01-02T03:04:05.678Z") << true;
    QTest::newRow("colour") << EventField::color << QStringLiteral("orange") << true;
    QTest::newRow("units") << EventField::timeDisplayMode
                           << QStringLiteral(R"({"type":"custom","selectedUnits":["Days"]})") << true;
    QTest::newRow("archived") << EventField::isArchived << QStringLiteral("true") << true;
    QTest::newRow("tags") << EventField::tags
                          << EventFields::tagsText({ QStringLiteral("family"), QStringLiteral("birthdays") })
                          << true;
    // Damaged or from a later version's form: nothing is written.
    QTest::newRow("no colour") << EventField::color << QStringLiteral("teal") << false;
}

// Two conflicts are recorded for the event, and the row's one is picked whichever order they come
// back in.
void TestSyncState::conflictsAreRestoredAsLocalChanges()
{
    QFETCH(EventField, field);
    QFETCH(QString, value);
    QFETCH(bool, restored);
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    m_sync->recordConflicts(
        event.id, { { EventField::emoji, QStringLiteral("🚆") }, { field, value } }, testNow().addSecs(-60));
    const QList<SyncConflict> kept = m_sync->conflicts(event.id);
    QCOMPARE(kept.size(), 2);
    const SyncConflict conflict = kept.at(0).field == field ? kept.at(0) : kept.at(1);
    QCOMPARE(conflict.value, value);
    QCOMPARE(conflict.recordedAt, testNow().addSecs(-60));

    // The clock is moved on so that the restore's lastModified differs from the recording time.
    m_clock->advance(5000);
    QCOMPARE(m_sync->restoreConflict(conflict.id), restored);
    const Event after = m_events->fetchEvent(event.id);
    const EventSyncState state = *m_sync->state(event.id);
    // A failed restore changes nothing: the event, its not-pending state and both conflicts stay
    // as they were.
    if (!restored) {
        QCOMPARE(after, event);
        QVERIFY(!state.isPending());
        QCOMPARE(m_sync->conflicts(event.id).size(), 2);
        return;
    }
    // A restore writes the value as a local change: the field's text form matches, lastModified is
    // now, and the event is pending. Only the restored conflict is removed, so restoring it again
    // returns false.
    QCOMPARE(EventFields::valueText(after, tagNames(after), field), value);
    QCOMPARE(after.lastModified, m_clock->now());
    QVERIFY(state.isPending());
    QCOMPARE(m_sync->conflicts(event.id).size(), 1);
    QVERIFY(!m_sync->restoreConflict(conflict.id));
}

void TestSyncState::conflictsExpire()
{
    const Event event = syncedEvent(QStringLiteral("Trip"), QStringLiteral("/cal/trip.ics"));
    const QDateTime now = testNow();
    // The two conflicts lie one second on either side of the keeping period, so expiring at `now`
    // removes only the older one.
    m_sync->recordConflicts(event.id, { { EventField::title, QStringLiteral("Oldest") } },
        now.addDays(-SyncStateRepository::conflictKeepDays).addSecs(-1));
    m_sync->recordConflicts(event.id, { { EventField::title, QStringLiteral("Recent") } },
        now.addDays(-SyncStateRepository::conflictKeepDays).addSecs(1));
    QCOMPARE(m_sync->expireConflicts(now), 1);
    const QList<SyncConflict> left = m_sync->conflicts(event.id);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).value, QStringLiteral("Recent"));
    // They go with their event.
    m_events->deleteEvent(event);
    // Deleting the event removes its remaining conflicts from the store as well.
    QCOMPARE(m_stack->persistenceContainer().database().queryInt("SELECT count(*) FROM SyncConflict"), 0);
}

QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_syncstate.moc"
