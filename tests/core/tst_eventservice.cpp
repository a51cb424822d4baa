/*
 * Tests EventService against an in-memory store, with its event and tag repositories wrapped in
 * FaultyEventRepository and FaultyTagRepository. The wrappers forward each call to the store and
 * record its name, so tests can check the order of repository calls and make a chosen call throw
 * the store's save error. init() builds the whole graph again for every test: clock, store,
 * preferences, widget record, notification centre, live activities, prompts, and the service with
 * a model tester on its list. cleanup() tears the services down before what they reference.
 * Helpers sort tag names and notification identifiers so that comparisons do not depend on set or
 * queue order.
 */
#include "activityservice.h"
#include "console.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "eventservice.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "manualclock.h"
#include "notificationpresenter.h"
#include "notificationschedulerservice.h"
#include "notificationservice.h"
#include "permissionprompter.h"
#include "recordingnotificationpresenter.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "widgetcenter.h"
#include "widgetconfigurationservice.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Fixed UTC instant the manual clock starts at, so every event date and notification fire date is
// the same on each run.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Passes every call to the store's repository, keeps the names of the calls in order, and fails the
// n-th call of one operation as the store would.
class FaultyEventRepository final : public EventRepositoryProtocol
{
public:
    // Holds only a reference, so the wrapped repository must outlive it; init() builds
    // m_storeEvents before m_events for this reason.
    explicit FaultyEventRepository(EventRepositoryProtocol &inner)
        : m_inner(inner)
    {
    }
    // Every method name is appended before forwarding, including the call that throws, so the last
    // entry is always the call that failed.
    QStringList calls;
    // Name of the method that should throw; tests that inject no failure leave it unset.
    QString failOn;
    // One-based count of calls to failOn at which the throw happens. For example, with fetchEvents
    // and 2 the first page load passes, the second throws, and a third passes again because the
    // count then exceeds 2.
    int failAtCall = 1;

    // Each override runs step() first, so a throw happens before the inner store is touched.
    QList<Event> fetchEvents(const std::optional<EventPredicate> &p,
        const std::optional<QList<EventSortDescriptor>> &s, std::optional<int> limit,
        std::optional<int> offset) override
    {
        step("fetchEvents");
        return m_inner.fetchEvents(p, s, limit, offset);
    }
    // The comma operator runs step() for its side effect and then returns the inner call's result.
    Event fetchEvent(const QUuid &id) override { return step("fetchEvent"), m_inner.fetchEvent(id); }
    Event createEvent(const Event &e) override { return step("createEvent"), m_inner.createEvent(e); }
    // Void methods use the same comma form; the inner call runs only if step() did not throw.
    void updateEvent(const Event &e) override { step("updateEvent"), m_inner.updateEvent(e); }
    Event createEventWithTags(const Event &e, const QList<Tag> &t) override
    {
        return step("createEventWithTags"), m_inner.createEventWithTags(e, t);
    }
    void updateEventWithTags(const Event &e, const QList<Tag> &t) override
    {
        step("updateEventWithTags"), m_inner.updateEventWithTags(e, t);
    }
    void deleteEvent(const Event &e) override { step("deleteEvent"), m_inner.deleteEvent(e); }
    void archiveEvent(const Event &e) override { step("archiveEvent"), m_inner.archiveEvent(e); }
    void unarchiveEvent(const Event &e) override { step("unarchiveEvent"), m_inner.unarchiveEvent(e); }
    QHash<QUuid, CalendarOrigin> fetchCalendarOrigins() override
    {
        return step("fetchCalendarOrigins"), m_inner.fetchCalendarOrigins();
    }
    void setCalendarOrigin(const QUuid &id, const std::optional<CalendarOrigin> &o) override
    {
        step("setCalendarOrigin"), m_inner.setCalendarOrigin(id, o);
    }

    // The count is taken after appending, so the first call of a name counts as 1. Counts include
    // earlier calls in the same test unless calls is cleared, as failingStep does.
    void step(const char *name)
    {
        calls.append(QLatin1String(name));
        if (failOn == QLatin1String(name) && calls.count(failOn) == failAtCall)
            throw CoreDataError::saveFailed({ QStringLiteral("disk full") });
    }

private:
    EventRepositoryProtocol &m_inner;
};

// Same forwarding and recording as FaultyEventRepository, but without a call counter.
class FaultyTagRepository final : public TagRepositoryProtocol
{
public:
    explicit FaultyTagRepository(TagRepositoryProtocol &inner)
        : m_inner(inner)
    {
    }
    QStringList calls;
    QString failOn;

    QList<Tag> fetchTags() override { return step("fetchTags"), m_inner.fetchTags(); }
    Tag createTag(const Tag &t) override { return step("createTag"), m_inner.createTag(t); }
    void deleteTag(const Tag &t) override { step("deleteTag"), m_inner.deleteTag(t); }
    void assignTag(const Tag &t, const Event &e) override { step("assignTag"), m_inner.assignTag(t, e); }
    void removeTag(const Tag &t, const Event &e) override { step("removeTag"), m_inner.removeTag(t, e); }
    Tag getDefaultTag() override { return step("getDefaultTag"), m_inner.getDefaultTag(); }
    void setupDefaultTags() override { step("setupDefaultTags"), m_inner.setupDefaultTags(); }

    void step(const char *name)
    {
        calls.append(QLatin1String(name));
        // There is no counter here: every call named failOn throws, so an operation stops at its
        // first such call.
        if (failOn == QLatin1String(name))
            throw CoreDataError::saveFailed({ QStringLiteral("disk full") });
    }

private:
    TagRepositoryProtocol &m_inner;
};

// Sorted so that comparisons do not depend on the order in which event.tags yields its members.
QStringList tagNames(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.name);
    names.sort();
    return names;
}

// Sorted identifiers of every request still pending in the centre, for comparison with
// expectedIdentifiers().
QStringList pendingIdentifiers(const UserNotificationCenter &center)
{
    QStringList ids;
    for (const NotificationRequest &request : center.pendingRequests())
        ids.append(request.identifier);
    ids.sort();
    return ids;
}

// Identifiers the tests expect for one event. Each event gets a live-activity identifier and a
// whenFinished reminder, and oneDay or oneWeek add a reminder and an event identifier for that
// option. For example, none or whenFinished gives 2 identifiers and oneWeek gives 4.
QStringList expectedIdentifiers(const QUuid &id, ReminderOption option)
{
    using S = NotificationSchedulerService;
    QStringList ids { S::liveActivityNotificationIdentifier(id),
        S::notificationIdentifier(id, QStringLiteral("reminder"), ReminderOption::whenFinished) };
    if (option == ReminderOption::oneDay || option == ReminderOption::oneWeek) {
        ids.append(S::notificationIdentifier(id, QStringLiteral("reminder"), option));
        ids.append(S::notificationIdentifier(id, QStringLiteral("event"), option));
    }
    ids.sort();
    return ids;
}
} // namespace

// Every collaborator is owned through unique_ptr and replaced in init(), so no state carries over
// between test functions.
class TestEventService : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<CoreDataStack> m_stack;
    std::unique_ptr<CoreDataEventRepository> m_storeEvents;
    std::unique_ptr<CoreDataTagRepository> m_storeTags;
    std::unique_ptr<FaultyEventRepository> m_events;
    std::unique_ptr<FaultyTagRepository> m_tags;
    std::unique_ptr<UserDefaults> m_standard;
    std::unique_ptr<UserDefaults> m_group;
    std::unique_ptr<WidgetConfigurationService> m_widgetEvents;
    std::unique_ptr<WidgetCenter> m_widgetCenter;
    std::unique_ptr<UserNotificationCenter> m_center;
    std::unique_ptr<RecordingNotificationPresenter> m_presenter;
    std::unique_ptr<ActivityService> m_activities;
    std::unique_ptr<LiveActivityManager> m_manager;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<LiveActivityPromptService> m_prompts;
    std::unique_ptr<EventService> m_service;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;

    // Builds an unsaved event from the clock's current time. Its date lies secondsAhead later; for
    // example, 86400 places it one day after start.
    Event makeEvent(const QString &title, qint64 secondsAhead, ReminderOption reminder = ReminderOption::none)
    {
        Event event = Event::newEvent(m_clock->now());
        event.title = title;
        event.emoji = QStringLiteral("🎉");
        event.date = m_clock->now().addSecs(secondsAhead);
        event.reminderOption = reminder;
        return event;
    }

    // Written straight to the store, not through m_tags, so the test's own setup never appears in
    // the recorded calls or trips a failure.
    Tag storedTag(const QString &name)
    {
        Tag tag { QUuid::createUuid(), name, false, m_clock->now(), m_clock->now() };
        return m_storeTags->createTag(tag);
    }

    // Events stored directly, as an earlier run would have left them.
    QList<Event> storeEvents(int count)
    {
        // Event i is dated (i + 1) days ahead, so creation order equals date order; pagingWalk
        // compares the loaded list against this returned list. The events bypass m_events, so no
        // recorded calls come from them.
        QList<Event> events;
        for (int i = 0; i < count; ++i)
            events.append(
                m_storeEvents->createEvent(makeEvent(QStringLiteral("Event %1").arg(i), 86400 * (i + 1))));
        return events;
    }

private slots:
    // Construction order follows the references: the store before its repositories, the
    // repositories before the wrappers, the centre and live-activity manager before the
    // notification service, and everything before EventService.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_clock = std::make_unique<ManualClock>(start);
        // An in-memory database, so each test starts with an empty store.
        m_stack = std::make_unique<CoreDataStack>(QString::fromLatin1(PersistentContainer::inMemoryPath));
        m_storeEvents = std::make_unique<CoreDataEventRepository>(m_stack->viewContext(), m_clock.get());
        m_storeTags = std::make_unique<CoreDataTagRepository>(m_stack->viewContext(), m_clock.get());
        // Creates the default tags directly on the store, so the "uncategorized" tag exists before
        // the service ever asks for it.
        m_storeTags->setupDefaultTags();
        m_events = std::make_unique<FaultyEventRepository>(*m_storeEvents);
        m_tags = std::make_unique<FaultyTagRepository>(*m_storeTags);
        m_standard = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("standard.json")));
        m_group = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("group/defaults.json")));
        m_widgetEvents = std::make_unique<WidgetConfigurationService>(m_group.get());
        m_widgetCenter = std::make_unique<WidgetCenter>(m_dir->filePath(QStringLiteral("group")));
        m_center = std::make_unique<UserNotificationCenter>(
            m_dir->filePath(QStringLiteral("app")), *m_clock, Calendar("UTC"));
        // Authorised by default, so scheduling does not wait for a permission answer;
        // createWaitsForThePermissionAnswer changes this.
        m_center->setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        m_presenter = std::make_unique<RecordingNotificationPresenter>();
        // The centre keeps a raw pointer to the presenter, so cleanup() resets the centre before
        // the presenter.
        m_center->setPresenter(m_presenter.get());
        m_activities = std::make_unique<ActivityService>(m_dir->filePath(QStringLiteral("group")), *m_clock);
        m_manager = std::make_unique<LiveActivityManager>(*m_activities, *m_clock);
        m_notifications
            = std::make_unique<NotificationService>(*m_center, *m_manager, *m_clock, Calendar("UTC"));
        // The lambda reads m_service when it is called, not when it is created, so the prompt
        // service must not call it before m_service is assigned below.
        m_prompts = std::make_unique<LiveActivityPromptService>(
            *m_standard, *m_manager, *m_clock, Calendar("UTC"), [this] { return m_service->events(); });
        m_service = std::make_unique<EventService>(
            *m_events, *m_tags, *m_widgetEvents, m_widgetCenter.get(), m_prompts.get());
        // Checks the consistency of the list model's signals and row counts for the rest of each
        // test and reports breaches as QtTest failures.
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_service->eventList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Runs work queued during construction, so later signal spies see only what the test
        // itself causes.
        QCoreApplication::processEvents();
    }

    // Resets dependents before what they refer to: the model tester before the service, the
    // service before prompts, and the live-activity manager before the activity service. The
    // remaining members are replaced by the next init().
    void cleanup()
    {
        m_modelTester.reset();
        m_service.reset();
        m_prompts.reset();
        m_notifications.reset();
        m_manager.reset();
        m_activities.reset();
        m_center.reset();
        m_presenter.reset();
    }

    void pagingWalk_data()
    {
        // Number of events stored before the walk; "counts" is the list size after each successive
        // load.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("counts"); // after each load
        QTest::addColumn<QList<bool>>("more");
        // Pages are 20 events: 45 gives 20, 40, then 45. The fourth load sees no more events and
        // fetches nothing.
        QTest::newRow("45 events") << 45 << QList<int> { 20, 40, 45, 45 }
                                   << QList<bool> { true, true, false, false };
        // A full first page still reports more; the second fetch returns nothing and flips it to
        // false.
        QTest::newRow("exactly 20") << 20 << QList<int> { 20, 20, 20 } << QList<bool> { true, false, false };
        // An empty store: the first fetch already reports no more, and the second load does not
        // fetch.
        QTest::newRow("none") << 0 << QList<int> { 0, 0 } << QList<bool> { false, false };
    }

    void pagingWalk()
    {
        QFETCH(int, stored);
        QFETCH(QList<int>, counts);
        QFETCH(QList<bool>, more);
        const QList<Event> events = storeEvents(stored);
        QSignalSpy loading(m_service.get(), &EventService::isLoadingChanged);
        QSignalSpy moreChanged(m_service.get(), &EventService::hasMoreEventsChanged);
        QSignalSpy inserted(m_service->eventList(), &QAbstractItemModel::rowsInserted);

        int expectedFetches = 0;
        for (int i = 0; i < counts.size(); ++i) {
            // A load fetches only when it is the first (a refresh) or when the previous load
            // reported more; otherwise it must not touch the repository.
            const bool willFetch = i == 0 || more.at(i - 1);
            // The first call refreshes; the later calls append the next page.
            m_service->loadEvents(i == 0);
            expectedFetches += willFetch ? 1 : 0;
            QCOMPARE(m_events->calls.count(QStringLiteral("fetchEvents")), expectedFetches);
            QCOMPARE(m_service->events().size(), counts.at(i));
            QCOMPARE(m_service->eventList()->rowCount(), counts.at(i));
            QCOMPARE(m_service->hasMoreEvents(), more.at(i));
            // The current page equals the number of fetches made so far.
            QCOMPARE(m_service->currentPage(), expectedFetches);
            QVERIFY(!m_service->isLoading());
        }
        // isLoadingChanged fires twice per fetch, once true and once false; loads that do not
        // fetch emit nothing.
        QCOMPARE(loading.size(), 2 * expectedFetches); // true, then false, for each fetch
        // hasMoreEvents starts true and changes exactly once. Even the empty row goes from true to
        // false on the first load.
        QCOMPARE(moreChanged.size(), 1); // from true to false, once
        QCOMPARE(m_service->events(), events); // by date, each once
        // One rowsInserted per fetch that added rows: 45 gives (45 + 19) / 20 = 3, 20 gives 1
        // because the second fetch adds none, and 0 gives none.
        QCOMPARE(inserted.size(), stored == 0 ? 0 : (stored + 19) / 20);

        // A refresh starts again from the first page.
        QSignalSpy removed(m_service->eventList(), &QAbstractItemModel::rowsRemoved);
        // A refresh removes the old rows in one rowsRemoved and reloads the first page; 45 stored
        // gives 20 rows, and an empty list removes nothing.
        m_service->loadEvents(true);
        QCOMPARE(m_service->events().size(), qMin(stored, 20));
        QCOMPARE(m_service->currentPage(), 1);
        QCOMPARE(removed.size(), stored == 0 ? 0 : 1);
    }

    void failedLoadGoesToError()
    {
        // 25 events: the first page holds 20 and leaves 5 for a second page.
        storeEvents(25);
        m_service->loadEvents(true);
        m_events->failOn = QStringLiteral("fetchEvents");
        // The refresh above was fetchEvents call 1, so the next page load is the call that throws.
        m_events->failAtCall = 2;
        QSignalSpy error(m_service.get(), &EventService::errorChanged);
        // The service catches the store error and keeps it as its error state instead of letting
        // it escape.
        m_service->loadEvents(false); // never throws
        QCOMPARE(error.size(), 1);
        QCOMPARE(
            m_service->errorMessage(), CoreDataError::saveFailed({ "disk full" }).localizedDescription());
        QVERIFY(m_service->error());
        // A failed page leaves the list, page number and more-flag as they were before the load.
        QCOMPARE(m_service->events().size(), 20);
        QCOMPARE(m_service->currentPage(), 1);
        QVERIFY(m_service->hasMoreEvents());
        QVERIFY(!m_service->isLoading());

        // The next load clears the error first.
        m_service->loadEvents(false);
        // Clearing the error emits errorChanged again. The third fetchEvents call passes because
        // its count, 3, is past failAtCall, so the remaining 5 events load.
        QCOMPARE(error.size(), 2);
        QVERIFY(!m_service->error());
        QCOMPARE(m_service->events().size(), 25);
    }

    void refreshLooksForOffers()
    {
        // An event 300 seconds away, near enough for the prompt service to offer a live activity
        // for it.
        const Event soon = m_storeEvents->createEvent(makeEvent(QStringLiteral("Soon"), 300));
        m_service->loadEvents(true);
        // The offer is not made during loadEvents itself; QTRY_VERIFY below keeps processing
        // events until it appears.
        QVERIFY(!m_prompts->showingLiveActivityPrompt());
        QTRY_VERIFY(m_prompts->showingLiveActivityPrompt());
        QCOMPARE(m_prompts->eventForPrompt()->id, soon.id);
    }

    void createEvent_data()
    {
        // Tag names to store and attach before creating; an empty list means the service must use
        // the default tag.
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<ReminderOption>("reminder");
        QTest::newRow("no tags, no reminder") << QStringList() << ReminderOption::none;
        // Two tags with oneWeek yields four notification identifiers.
        QTest::newRow("two tags, a week before")
            << QStringList { "work", "travel" } << ReminderOption::oneWeek;
        QTest::newRow("one tag, when finished") << QStringList { "work" } << ReminderOption::whenFinished;
    }

    void createEvent()
    {
        QFETCH(QStringList, tags);
        QFETCH(ReminderOption, reminder);
        // The page load comes first, so its fetchEvents call is entry 0 of the recorded calls,
        // which mid(1) skips below.
        m_service->loadEvents(true);
        QCoreApplication::processEvents();
        Event event = makeEvent(QStringLiteral("Trip"), 30 * 86400, reminder);
        for (const QString &name : tags)
            event.tags.insert(storedTag(name));
        // The widget centre's token; each successful operation is expected to raise it by exactly
        // one.
        const quint64 token = m_widgetCenter->currentToken();
        QSignalSpy inserted(m_service->eventList(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_service.get(), &EventService::eventsChanged);

        bool finished = false;
        // With notifications authorised, the completion handler runs before createEvent returns.
        const Event stored = m_service->createEvent(event, *m_notifications, [&] { finished = true; });
        QVERIFY(finished);
        // An event created without tags gets the default tag "uncategorized".
        QCOMPARE(
            tagNames(stored), tags.isEmpty() ? QStringList { "uncategorized" } : [&] {
                QStringList sorted = tags;
                sorted.sort();
                return sorted;
            }());
        // The returned event matches what is read back from the store, including its tags.
        QCOMPARE(stored, m_storeEvents->fetchEvent(event.id));
        QCOMPARE(m_service->events(), QList<Event> { stored });
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(pendingIdentifiers(*m_center), expectedIdentifiers(event.id, reminder));
        QCOMPARE(m_widgetCenter->currentToken(), token + 1);
        // The event and its tags are saved in one call and then read back; default-tag lookups go
        // to the tag repository and do not appear here.
        const QStringList expectedCalls = { "createEventWithTags", "fetchEvent" };
        QCOMPARE(m_events->calls.mid(1), expectedCalls); // after the page load
    }

    // The steps after the notifications wait for the user's answer to the permission question.
    void createWaitsForThePermissionAnswer()
    {
        // Keeps each answer callback instead of replying, so the test decides when the user
        // answers.
        class Pending final : public PermissionPrompter
        {
        public:
            void ask(const PermissionPrompt &, std::function<void(bool)> answer) override
            {
                answers.append(answer);
            }
            QList<std::function<void(bool)>> answers;
        } prompter;
        // Undetermined status makes the notification step ask the prompter before scheduling.
        m_center->setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::notDetermined);
        m_center->setPermissionPrompter(&prompter);
        // The notification service is built again after the centre's status and prompter are set
        // for this test.
        m_notifications
            = std::make_unique<NotificationService>(*m_center, *m_manager, *m_clock, Calendar("UTC"));
        const quint64 token = m_widgetCenter->currentToken();
        bool finished = false;
        const Event stored = m_service->createEvent(
            makeEvent(QStringLiteral("Trip"), 86400), *m_notifications, [&] { finished = true; });
        // The event is already stored and listed, but the completion and the widget reload wait
        // for the answer.
        QCOMPARE(m_service->events(), QList<Event> { stored });
        QVERIFY(!finished);
        QCOMPARE(m_widgetCenter->currentToken(), token);
        QCOMPARE(prompter.answers.size(), 1);
        // Answering yes runs the remaining steps: the completion, one token increment, and the
        // schedule for a none reminder.
        prompter.answers.constFirst()(true);
        QVERIFY(finished);
        QCOMPARE(m_widgetCenter->currentToken(), token + 1);
        QCOMPARE(pendingIdentifiers(*m_center), expectedIdentifiers(stored.id, ReminderOption::none));
        // The prompter is a local that goes away when this function returns, while the centre
        // lives until cleanup(), so the pointer is unset here.
        m_center->setPermissionPrompter(nullptr);
    }

    void updateEvent_data()
    {
        // Tag names before and after the edit; an empty list stands for the default tag.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("remove all tags") << QStringList { "work", "travel" } << QStringList();
        QTest::newRow("swap one tag") << QStringList { "work", "travel" } << QStringList { "work", "family" };
        QTest::newRow("from uncategorized to a tag") << QStringList() << QStringList { "work" };
    }

    void updateEvent()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QHash<QString, Tag> tags;
        // "work" appears in both lists of the swap row, so each distinct name is stored once and
        // the same tag is used on both sides.
        for (const QString &name : before + after) {
            if (!tags.contains(name))
                tags.insert(name, storedTag(name));
        }
        Event event = makeEvent(QStringLiteral("Trip"), 30 * 86400, ReminderOption::oneDay);
        for (const QString &name : before)
            event.tags.insert(tags.value(name));
        const Event created = m_service->createEvent(event, *m_notifications);
        // Marked as offered so the check below can show that the update clears the mark.
        m_prompts->markPromptShown(created.idString());

        Event edited = created;
        edited.title = QStringLiteral("Trip to Rome");
        edited.date = created.date.addDays(1);
        // The edit replaces the whole tag set; the service must remove the links that are gone and
        // add the new ones.
        edited.tags.clear();
        for (const QString &name : after)
            edited.tags.insert(tags.value(name));
        QSignalSpy dataChanged(m_service->eventList(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(m_service->eventList(), &QAbstractItemModel::rowsInserted);
        const quint64 token = m_widgetCenter->currentToken();
        m_service->updateEvent(edited, *m_notifications);

        // Read straight from the store, bypassing the wrappers, to see what was actually saved.
        const Event stored = m_storeEvents->fetchEvent(created.id);
        QCOMPARE(stored.title, QStringLiteral("Trip to Rome"));
        QCOMPARE(
            tagNames(stored), after.isEmpty() ? QStringList { "uncategorized" } : [&] {
                QStringList sorted = after;
                sorted.sort();
                return sorted;
            }());
        QCOMPARE(m_service->events(), QList<Event> { stored });
        // The row is updated in place with one dataChanged and no insertion, since the event is
        // already listed.
        QCOMPARE(dataChanged.size(), 1);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(m_widgetCenter->currentToken(), token + 1);
        // A changed event may be offered again.
        QVERIFY(m_prompts->shownPrompts().isEmpty());
        // The date moved: the notifications follow it.
        const auto pending = m_center->pendingRequests();
        // Each pending request must fire after two days before the original date. The original
        // date is start + 30 days, so the bound is start + 28 days.
        QVERIFY(std::all_of(pending.cbegin(), pending.cend(), [&](const NotificationRequest &request) {
            return m_center->fireDate(request.trigger) > created.date.addSecs(-2 * 86400);
        }));
        QCOMPARE(pendingIdentifiers(*m_center), expectedIdentifiers(created.id, ReminderOption::oneDay));
    }

    void updateOfAnEventNotLoadedChangesOnlyTheStore()
    {
        // Stored and loaded, so it is the only row in the list.
        const Event other = m_storeEvents->createEvent(makeEvent(QStringLiteral("Other"), 86400));
        m_service->loadEvents(true);
        // Stored after the load, so the service's list does not contain it.
        const Event unloaded = m_storeEvents->createEvent(makeEvent(QStringLiteral("Unloaded"), 2 * 86400));
        Event edited = unloaded;
        edited.title = QStringLiteral("Edited");
        // The update writes to the store but does not add the event to the list.
        m_service->updateEvent(edited, *m_notifications);
        QCOMPARE(m_storeEvents->fetchEvent(unloaded.id).title, QStringLiteral("Edited"));
        QCOMPARE(m_service->events().size(), 1);
        QCOMPARE(m_service->events().constFirst().id, other.id);
    }

    void deleteEvent()
    {
        const Event stored
            = m_service->createEvent(makeEvent(QStringLiteral("Trip"), 86400), *m_notifications);
        // Gives the event a widget record so the test can check that deleting removes it.
        m_widgetEvents->addWidgetEvent(stored.id);
        QSignalSpy removed(m_service->eventList(), &QAbstractItemModel::rowsRemoved);
        const quint64 token = m_widgetCenter->currentToken();
        m_service->deleteEvent(stored, *m_notifications);
        QVERIFY(m_service->events().isEmpty());
        QCOMPARE(removed.size(), 1);
        QVERIFY(m_widgetEvents->getWidgetEvents().isEmpty());
        QVERIFY(m_center->pendingRequests().isEmpty());
        QCOMPARE(m_widgetCenter->currentToken(), token + 1);
        // Reading a deleted event from the store throws EventError.
        QVERIFY_THROWS_EXCEPTION(EventError, m_storeEvents->fetchEvent(stored.id));
    }

    // Another writer (a sync) changed the store: the app follows as after its own changes, once.
    void followsChangesStoredElsewhere()
    {
        // Three events created through the service, each with a oneDay schedule; "Gone" also gets
        // a widget record.
        const Event kept = m_service->createEvent(
            makeEvent(QStringLiteral("Kept"), 2 * 86400, ReminderOption::oneDay), *m_notifications);
        const Event moved = m_service->createEvent(
            makeEvent(QStringLiteral("Moved"), 3 * 86400, ReminderOption::oneDay), *m_notifications);
        const Event gone = m_service->createEvent(
            makeEvent(QStringLiteral("Gone"), 4 * 86400, ReminderOption::oneDay), *m_notifications);
        m_widgetEvents->addWidgetEvent(gone.id);
        // Runs queued work left by the creates, such as prompt checks, before the spies start.
        QCoreApplication::processEvents();

        const quint64 unchangedToken = m_widgetCenter->currentToken();
        // Empty change lists must change nothing, not even the widget token.
        m_service->followStoredChanges({}, {}, {}, *m_notifications);
        QCOMPARE(m_widgetCenter->currentToken(), unchangedToken);

        // Written straight to the store, as another writer would, so the service learns of it only
        // through followStoredChanges.
        const Event added = m_storeEvents->createEvent(
            makeEvent(QStringLiteral("Added"), 10 * 86400, ReminderOption::oneWeek));
        Event movedNow = moved;
        movedNow.date = moved.date.addDays(10);
        movedNow.reminderOption = ReminderOption::none;
        m_storeEvents->updateEvent(movedNow);
        // Read back to get the values the store actually kept for the moved event.
        movedNow = m_storeEvents->fetchEvent(moved.id);
        m_storeEvents->deleteEvent(gone);
        QSignalSpy changed(m_service.get(), &EventService::eventsChanged);

        // Arguments are inserted events, (new, old) pairs of updated events, and deleted events.
        // One call must drop "Gone", add "Added", and reschedule everything with a single token
        // increment.
        m_service->followStoredChanges({ added }, { { movedNow, moved } }, { gone }, *m_notifications);
        QCoreApplication::processEvents();
        QVERIFY(!changed.isEmpty());
        QStringList titles;
        for (const Event &event : m_service->events())
            titles.append(event.title);
        titles.sort();
        QCOMPARE(titles,
            (QStringList { QStringLiteral("Added"), QStringLiteral("Kept"), QStringLiteral("Moved") }));
        // Kept with oneDay gives 4, Added with oneWeek gives 4, and Moved, now set to none, gives
        // 2: ten identifiers, none of them for Gone.
        QStringList expected = expectedIdentifiers(kept.id, ReminderOption::oneDay)
            + expectedIdentifiers(added.id, ReminderOption::oneWeek)
            + expectedIdentifiers(moved.id, ReminderOption::none);
        expected.sort();
        QCOMPARE(pendingIdentifiers(*m_center), expected);
        QVERIFY(m_widgetEvents->getWidgetEvents().isEmpty());
        QCOMPARE(m_widgetCenter->currentToken(), unchangedToken + 1);
    }

    void deleteOfAnUnknownEvent()
    {
        // Built but never saved, so the store has no row with its id.
        const Event unknown = makeEvent(QStringLiteral("Never stored"), 86400);
        m_widgetEvents->addWidgetEvent(unknown.id);
        const quint64 token = m_widgetCenter->currentToken();
        try {
            m_service->deleteEvent(unknown, *m_notifications);
            QFAIL("deleting an unknown event succeeded");
        } catch (const EventError &error) {
            // The store's refusal surfaces as EventError with kind eventNotFound and the id that
            // was asked for.
            QCOMPARE(error.kind(), EventError::Kind::eventNotFound);
            QCOMPARE(error.eventId(), unknown.id);
        }
        // The widget record was changed before the store refused.
        QVERIFY(m_widgetEvents->getWidgetEvents().isEmpty());
        // The widget reload did not run: the token is unchanged although the widget record was
        // emptied.
        QCOMPARE(m_widgetCenter->currentToken(), token);
    }

    void archiveAndUnarchive()
    {
        // A oneDay reminder, so archiving has notifications to cancel and unarchiving has some to
        // restore.
        const Event stored = m_service->createEvent(
            makeEvent(QStringLiteral("Trip"), 2 * 86400, ReminderOption::oneDay), *m_notifications);
        m_widgetEvents->addWidgetEvent(stored.id);
        QSignalSpy dataChanged(m_service->eventList(), &QAbstractItemModel::dataChanged);
        quint64 token = m_widgetCenter->currentToken();

        // Archiving updates the row in place, cancels every pending request, removes the widget
        // record and raises the token once.
        m_service->archiveEvent(stored, *m_notifications);
        QVERIFY(m_service->events().constFirst().isArchived);
        QVERIFY(m_storeEvents->fetchEvent(stored.id).isArchived);
        QVERIFY(m_widgetEvents->getWidgetEvents().isEmpty());
        QVERIFY(m_center->pendingRequests().isEmpty());
        QCOMPARE(m_widgetCenter->currentToken(), ++token);
        QCOMPARE(dataChanged.size(), 1);

        // Unarchiving reschedules the oneDay identifiers and raises the token once, but does not
        // restore the widget record.
        m_service->unarchiveEvent(stored, *m_notifications);
        QVERIFY(!m_service->events().constFirst().isArchived);
        QCOMPARE(pendingIdentifiers(*m_center), expectedIdentifiers(stored.id, ReminderOption::oneDay));
        QVERIFY(m_widgetEvents->getWidgetEvents().isEmpty()); // not put back
        QCOMPARE(m_widgetCenter->currentToken(), ++token);
        QCOMPARE(dataChanged.size(), 2);
    }

    // A failing step ends the operation with the store's error; no later step runs. The event and its
    // tags are one save: a failure in it leaves nothing of a new event stored, and an edited one as
    // it was. "links" makes the store itself refuse the tag links, inside that save.
    void failingStep_data()
    {
        // Operation under test: create, update, delete, archive or unarchive.
        QTest::addColumn<QString>("operation");
        // Where the fault is injected: the event wrapper, the tag wrapper, or "links", a database
        // trigger on EventTagLink.
        QTest::addColumn<QString>("repository");
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<int>("failAtCall");
        QTest::addColumn<bool>("storedAfter"); // the created event is in the store nonetheless
        QTest::addColumn<bool>("changedAfter"); // the edited event is stored nonetheless
        QTest::newRow("create: store") << "create"
                                       << "event"
                                       << "createEventWithTags" << 1 << false << false;
        // For "links", failOn is the SQL statement kind the temporary trigger refuses on
        // EventTagLink.
        QTest::newRow("create: tag links") << "create"
                                           << "links"
                                           << "INSERT" << 1 << false << false;
        QTest::newRow("create: default tag") << "create"
                                             << "tag"
                                             << "getDefaultTag" << 1 << false << false;
        // The read-back after the save fails, so the new event is already in the store even though
        // the operation reports an error.
        QTest::newRow("create: read back") << "create"
                                           << "event"
                                           << "fetchEvent" << 1 << true << false;
        // An update first reads the previous version of the event; failing that first fetchEvent
        // leaves the stored event untouched.
        QTest::newRow("update: previous") << "update"
                                          << "event"
                                          << "fetchEvent" << 1 << true << false;
        QTest::newRow("update: store") << "update"
                                       << "event"
                                       << "updateEventWithTags" << 1 << true << false;
        QTest::newRow("update: removing a tag link") << "update"
                                                     << "links"
                                                     << "DELETE" << 1 << true << false;
        QTest::newRow("update: adding a tag link") << "update"
                                                   << "links"
                                                   << "INSERT" << 1 << true << false;
        QTest::newRow("update: default tag") << "update"
                                             << "tag"
                                             << "getDefaultTag" << 1 << true << false;
        // failAtCall 2 skips the first fetchEvent, which reads the previous version, and fails the
        // read-back after the save, so the edit is stored.
        QTest::newRow("update: read back") << "update"
                                           << "event"
                                           << "fetchEvent" << 2 << true << true;
        QTest::newRow("delete") << "delete"
                                << "event"
                                << "deleteEvent" << 1 << true << false;
        QTest::newRow("archive: store") << "archive"
                                        << "event"
                                        << "archiveEvent" << 1 << true << false;
        // The archive flag is saved before the read-back fails, so the stored event differs from
        // its earlier state.
        QTest::newRow("archive: read back") << "archive"
                                            << "event"
                                            << "fetchEvent" << 1 << true << true;
        QTest::newRow("unarchive: store") << "unarchive"
                                          << "event"
                                          << "unarchiveEvent" << 1 << true << false;
        QTest::newRow("unarchive: read back") << "unarchive"
                                              << "event"
                                              << "fetchEvent" << 1 << true << true;
    }

    void failingStep()
    {
        QFETCH(QString, operation);
        QFETCH(QString, repository);
        QFETCH(QString, failOn);
        QFETCH(int, failAtCall);
        QFETCH(bool, storedAfter);
        QFETCH(bool, changedAfter);

        // A oneDay reminder, so there are pending requests whose survival the test can check.
        Event event = makeEvent(QStringLiteral("Trip"), 86400, ReminderOption::oneDay);
        Event before;
        if (operation == QLatin1String("create")) {
            // For the default-tag row the event is left without tags, so the service must ask the
            // tag repository for the default tag.
            if (failOn != QLatin1String("getDefaultTag"))
                event.tags.insert(storedTag(QStringLiteral("work")));
        } else {
            // Other operations act on an existing event: it is created through the service, its
            // stored state is kept in before, and the recorded calls are cleared so counts start
            // from the operation under test.
            event.tags.insert(storedTag(QStringLiteral("work")));
            event = m_service->createEvent(event, *m_notifications);
            before = m_storeEvents->fetchEvent(event.id);
            m_events->calls.clear();
            m_tags->calls.clear();
            event.tags.clear(); // an update then removes "work" and asks for the default tag
            if (failOn == QLatin1String("INSERT"))
                event.tags.insert(storedTag(QStringLiteral("home"))); // removes "work", adds "home"
            event.title = QStringLiteral("Edited");
        }
        // Snapshots of what the failed operation must leave unchanged: the list, the pending
        // identifiers and the token.
        const QList<Event> listBefore = m_service->events();
        const QStringList pendingBefore = pendingIdentifiers(*m_center);
        const quint64 token = m_widgetCenter->currentToken();
        if (repository == QLatin1String("event")) {
            m_events->failOn = failOn;
            m_events->failAtCall = failAtCall;
        } else if (repository == QLatin1String("tag")) {
            m_tags->failOn = failOn;
        } else {
            // A temporary trigger aborts every statement of that kind on EventTagLink with the
            // message "disk full", the same detail the wrappers throw.
            m_stack->persistenceContainer().database().execute("CREATE TEMP TRIGGER refuse BEFORE "
                + failOn.toLatin1() + " ON EventTagLink BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        QSignalSpy changed(m_service.get(), &EventService::eventsChanged);

        try {
            if (operation == QLatin1String("create"))
                m_service->createEvent(event, *m_notifications);
            else if (operation == QLatin1String("update"))
                m_service->updateEvent(event, *m_notifications);
            else if (operation == QLatin1String("delete"))
                m_service->deleteEvent(event, *m_notifications);
            else if (operation == QLatin1String("archive"))
                m_service->archiveEvent(event, *m_notifications);
            else
                m_service->unarchiveEvent(event, *m_notifications);
            // Reached only if no exception escaped the operation.
            QFAIL("the operation succeeded");
        } catch (const CoreDataError &error) {
            // All three injection paths must surface as CoreDataError with the detail "disk full".
            QCOMPARE(error.detail(), QStringLiteral("disk full"));
        }
        // Removed so the store accepts link changes again.
        if (repository == QLatin1String("links"))
            m_stack->persistenceContainer().database().execute("DROP TRIGGER temp.refuse");
        // A failed operation emits no eventsChanged and leaves the list, notifications and widget
        // token as they were.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(m_service->events(), listBefore);
        QCOMPARE(pendingIdentifiers(*m_center), pendingBefore);
        QCOMPARE(m_widgetCenter->currentToken(), token);
        // The failing call was the last one made.
        if (repository == QLatin1String("links")) {
            // The trigger fires inside the store's own save, so the last wrapper call is the
            // with-tags save method.
            QCOMPARE(m_events->calls.constLast(),
                operation == QLatin1String("create") ? QStringLiteral("createEventWithTags")
                                                     : QStringLiteral("updateEventWithTags"));
        } else {
            const QStringList &calls = repository == QLatin1String("event") ? m_events->calls : m_tags->calls;
            QCOMPARE(calls.constLast(), failOn);
            // The event wrapper lets earlier calls pass until failAtCall; the tag wrapper throws
            // on the first call, so its count is 1.
            QCOMPARE(calls.count(failOn), repository == QLatin1String("event") ? failAtCall : 1);
        }
        // Empty if the store no longer has the event; EventError from the fetch means not found.
        std::optional<Event> stored;
        try {
            stored = m_storeEvents->fetchEvent(event.id);
        } catch (const EventError &) {
        }
        QCOMPARE(bool(stored), storedAfter);
        if (operation == QLatin1String("update")) {
            // Update rows only: the title shows whether the edit reached the store, and otherwise
            // the whole event must equal the earlier snapshot.
            QCOMPARE(stored->title == QLatin1String("Edited"), changedAfter);
            if (!changedAfter)
                QCOMPARE(*stored, before); // values, dates and tags as they were
        }
        // Counts events whose linkedTags column is NULL; any such row would be an event saved
        // without a tag.
        QCOMPARE(m_stack->persistenceContainer().database().queryInt(
                     "SELECT count(*) FROM EventEntity WHERE linkedTags IS NULL"),
            0); // no event without a tag
    }

    // A tag deleted while the form was open: the new event is not stored without it, so a retry
    // does not make a second one.
    void createWithATagNoLongerStoredStoresNothing()
    {
        // The event holds two tags: "work" still exists, while "gone" is deleted below.
        Event event = makeEvent(QStringLiteral("Trip"), 86400);
        event.tags.insert(storedTag(QStringLiteral("work")));
        const Tag gone = storedTag(QStringLiteral("gone"));
        event.tags.insert(gone);
        // Deleted from the store after the event holds it, like a tag removed while the form was
        // open.
        m_storeTags->deleteTag(gone);
        try {
            m_service->createEvent(event, *m_notifications);
            QFAIL("the operation succeeded");
        } catch (const CoreDataError &error) {
            // The missing tag surfaces as CoreDataError of kind entityNotFound with this message.
            QCOMPARE(error.kind(), CoreDataError::Kind::entityNotFound);
            QCOMPARE(error.localizedDescription(), QStringLiteral("Event or Tag not found"));
        }
        // Neither the store, the list nor the notification centre keeps anything from the failed
        // create.
        QVERIFY(m_storeEvents->fetchEvents().isEmpty());
        QVERIFY(m_service->events().isEmpty());
        QVERIFY(m_center->pendingRequests().isEmpty());

        // Retrying without the deleted tag stores exactly one event, since the failed attempt left
        // nothing behind.
        event.tags.remove(gone);
        const Event stored = m_service->createEvent(event, *m_notifications);
        QCOMPARE(tagNames(stored), QStringList { "work" });
        QCOMPARE(m_storeEvents->fetchEvents().size(), 1);
    }
};

// Runs every private slot with a QCoreApplication, calling init() before and cleanup() after each
// test function.
QTEST_GUILESS_MAIN(TestEventService)
#include "tst_eventservice.moc"
