/*
 * Tests the event list view model against a fresh test app. Each test builds a ListScreen, stores
 * events and tags through the repositories, calls appear() to load them, and then compares the
 * titles in displayedEvents (everything loaded and listable) with those in filteredEvents (what
 * remains after the tag filter and the search). QAbstractItemModelTester watches both lists, so
 * inconsistent model signals fail the running test. Events must be stored before appear(), because
 * the view model only sees what a load brings in. Some tests swap in EventService subclasses to
 * drive the loading and error paths directly.
 */
#include "apptestfixture.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "eventdetailviewmodel.h"
#include "eventfixtures.h"
#include "eventlistviewmodel.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "manualsingleshottimer.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"
#include "userpreferences.h"
#include "wallclockticker.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// One list screen over a fresh app, its lists watched by model testers.
class ListScreen
{
public:
    // Without an argument the clock starts at TestApp's default; passing a time pins it, which the
    // ticker test uses to land exactly on minute boundaries.
    explicit ListScreen(const QDateTime &now = TestApp::defaultStart)
        : app({}, now)
    {
        app.services.countdownApp().loadStore();
        // The view model gets the container's event and tag services, the same ones the repository
        // writes in store() and tag() go through, so stored data shows up on the next appear().
        viewModel = std::make_unique<EventListViewModel>(
            EventListViewModel::Dependencies { container().eventService(), container().tagService(),
                app.services.standardDefaults(), app.clock });
        viewModel->setUserPreferences(app.services.countdownApp().userPreferences());
        viewModel->setTicker(&app.services.ticker());
        // With QtTest reporting, a model that emits inconsistent row signals fails the current
        // test function instead of going unnoticed.
        displayedTester = std::make_unique<QAbstractItemModelTester>(
            viewModel->displayedEvents(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        filteredTester = std::make_unique<QAbstractItemModelTester>(
            viewModel->filteredEvents(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    DependencyContainer &container() { return app.services.dependencyContainer(); }
    UserPreferences &preferences() { return *app.services.countdownApp().userPreferences(); }
    QDateTime now() const { return app.clock.now(); }

    // secondsFromNow is measured from the app clock; negative values put the event in the past,
    // e.g. -61 * 60 is one minute beyond an hour ago. The returned event is whatever
    // createEventWithTags gives back.
    Event store(const QString &title, qint64 secondsFromNow, CountMode mode = CountMode::countdown,
        const QList<Tag> &tags = {}, bool archived = false)
    {
        Event event = sampleEvent(now(), title, QStringLiteral("🎉"), now().addSecs(secondsFromNow));
        event.countMode = mode;
        event.isArchived = archived;
        return container().eventRepository().createEventWithTags(event, tags);
    }

    // Each call gets a new uuid, so two tags with the same name are still distinct; both dates
    // come from the app clock.
    Tag tag(const QString &name)
    {
        Tag tag;
        tag.id = QUuid::createUuid();
        tag.name = name;
        tag.createdDate = now();
        tag.lastModified = now();
        return container().tagRepository().createTag(tag);
    }

    // Titles in list order, so comparisons check the sort as well as membership.
    QStringList displayed() const { return titlesOf(viewModel->displayedEvents()->events()); }
    QStringList filtered() const { return titlesOf(viewModel->filteredEvents()->events()); }

    // The debounce runs out at once: the search waits on a real timer.
    void search(const QString &text)
    {
        viewModel->searchService()->setDebounceInterval(0);
        viewModel->searchService()->updateSearchText(text);
        // QTRY_COMPARE spins the event loop until the debounced text catches up, so the filtered
        // list is only checked after the search has actually applied.
        QTRY_COMPARE(viewModel->searchService()->debouncedSearchText(), text);
    }

    // Members are destroyed bottom up, so the testers go before the view model they watch, and the
    // view model before the app whose services it holds.
    TestApp app;
    std::unique_ptr<EventListViewModel> viewModel;
    std::unique_ptr<QAbstractItemModelTester> displayedTester;
    std::unique_ptr<QAbstractItemModelTester> filteredTester;
};

// Fails every page load the way a broken subclass would: by throwing.
class ThrowingEventService : public EventService
{
public:
    // Built on the same repositories and widget service as the real service, so only loadEvents
    // differs.
    explicit ThrowingEventService(DependencyContainer &container)
        : EventService(container.eventRepository(), container.tagRepository(),
            container.widgetConfigurationService(), nullptr, nullptr)
    {
    }
    // Every load throws, whether it is the first page or a later one; the view model is expected
    // to turn this into an error toast.
    void loadEvents(bool) override { throw CoreDataError::invalidData(QStringLiteral("broken page")); }
};
} // namespace

class TestEventListViewModel : public QObject
{
    Q_OBJECT

private slots:
    // "Just gone" is 59 minutes past and "Long gone" 61 minutes past, so with completed events
    // hidden only the latter disappears. The count-up event stays either way, and the archived one
    // appears in neither row.
    void completedEventsAnHourPastTheirTime_data()
    {
        QTest::addColumn<bool>("showCompleted");
        QTest::addColumn<QStringList>("expected");
        // Date ascending: started events first (earliest first), then the rest latest first.
        QTest::newRow("shown") << true << QStringList { "Count up", "Long gone", "Just gone", "Ahead" };
        QTest::newRow("hidden") << false << QStringList { "Count up", "Just gone", "Ahead" };
    }
    void completedEventsAnHourPastTheirTime()
    {
        QFETCH(bool, showCompleted);
        QFETCH(QStringList, expected);
        ListScreen screen;
        screen.preferences().setShowCompletedEvents(showCompleted);
        screen.store(QStringLiteral("Just gone"), -59 * 60);
        screen.store(QStringLiteral("Long gone"), -61 * 60);
        screen.store(QStringLiteral("Count up"), -400 * 86400, CountMode::countup);
        screen.store(QStringLiteral("Ahead"), 86400);
        // Archived although it is an hour ahead, so it is missing from both expected lists.
        screen.store(QStringLiteral("Put away"), 3600, CountMode::countdown, {}, true);
        screen.viewModel->appear();
        QCOMPARE(screen.displayed(), expected);
        QCOMPARE(screen.filtered(), expected);
        // The state is List because at least one event remains.
        QCOMPARE(screen.viewModel->listState(), EventListViewModel::ListState::List);
    }

    void switchingShowCompletedChangesTheListAtOnceAndIsRemembered()
    {
        ListScreen screen;
        screen.preferences().setShowCompletedEvents(false);
        // Two hours past, well beyond the one-hour grace, so it counts as completed.
        screen.store(QStringLiteral("Long gone"), -2 * 3600);
        screen.store(QStringLiteral("Ahead"), 86400);
        screen.viewModel->appear();
        QCOMPARE(screen.displayed(), QStringList { "Ahead" });

        // The spy is attached after the first load, so it only counts removals caused by the
        // toggles.
        QSignalSpy removed(screen.viewModel->displayedEvents(), &QAbstractItemModel::rowsRemoved);
        screen.viewModel->toggleShowCompleted();
        QVERIFY(screen.viewModel->showCompletedEvents());
        QCOMPARE(screen.displayed(), (QStringList { "Long gone", "Ahead" }));
        screen.viewModel->toggleShowCompleted();
        QCOMPARE(screen.displayed(), QStringList { "Ahead" });
        QCOMPARE(removed.count(), 1); // one row left; the other stayed put

        // A fresh UserPreferences over the same defaults reads false, which shows the last toggle
        // was written through to the defaults and not only held in memory.
        UserPreferences again(screen.app.services.standardDefaults(), screen.app.services.hapticService());
        QVERIFY(!again.showCompletedEvents());
    }

    // The list follows the clock: a countdown leaves it when the minute after its first hour past
    // ticks, without anything else changing.
    void theTickerHidesACountdownOnceItsHourHasPassed()
    {
        // The clock starts 30 seconds before 11:00, which puts the stand-up 59m30s past and still
        // inside its hour.
        ListScreen screen(QDateTime(QDate(2026, 3, 5), QTime(10, 59, 30), Qt::UTC));
        screen.preferences().setShowCompletedEvents(false);
        screen.store(QStringLiteral("Stand-up"), -59 * 60 - 30); // 10:00:00
        screen.store(QStringLiteral("Tomorrow"), 86400);
        screen.viewModel->appear();
        QCOMPARE(screen.displayed(), (QStringList { "Stand-up", "Tomorrow" }));

        WallClockTicker &ticker = screen.app.services.ticker();
        // The minute period is running once the list has appeared; the test fires it by hand with
        // handleTimer instead of waiting for a real timer.
        QVERIFY(ticker.isRunning(WallClockTicker::Period::minute));
        screen.app.clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(11, 0, 0), Qt::UTC));
        ticker.handleTimer(WallClockTicker::Period::minute);
        QCOMPARE(screen.displayed(), (QStringList { "Stand-up", "Tomorrow" })); // exactly an hour: stays

        // At 11:01:00 the stand-up is 61 minutes past, so this tick drops it from both the
        // displayed and the filtered list.
        screen.app.clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(11, 1, 0), Qt::UTC));
        ticker.handleTimer(WallClockTicker::Period::minute);
        QCOMPARE(screen.displayed(), QStringList { "Tomorrow" });
        QCOMPARE(screen.filtered(), QStringList { "Tomorrow" });
    }

    void archivedEventsAreNeverListed_data()
    {
        QTest::addColumn<bool>("showCompleted");
        QTest::newRow("completed shown") << true;
        QTest::newRow("completed hidden") << false;
    }
    // Both rows store only archived events, so nothing is displayed and the state is Empty whether
    // completed events are shown or not.
    void archivedEventsAreNeverListed()
    {
        QFETCH(bool, showCompleted);
        ListScreen screen;
        screen.preferences().setShowCompletedEvents(showCompleted);
        screen.store(QStringLiteral("Archived ahead"), 86400, CountMode::countdown, {}, true);
        screen.store(QStringLiteral("Archived count up"), -86400, CountMode::countup, {}, true);
        screen.viewModel->appear();
        QVERIFY(screen.displayed().isEmpty());
        QCOMPARE(screen.viewModel->listState(), EventListViewModel::ListState::Empty);
    }

    // Selected tags widen each other ("work" or "family" gives three events), while search narrows
    // what the tags leave. The search ignores case: "MEET" matches both "Team meeting" and "Meet
    // grandma".
    void tagFilterAndSearchNarrowTogether_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        const QStringList all { "Team meeting", "Family dinner", "Meet grandma", "Dentist" };
        QTest::newRow("nothing") << QStringList() << QString() << all;
        QTest::newRow("work") << QStringList { "work" } << QString() << QStringList { "Team meeting" };
        QTest::newRow("work or family") << QStringList { "work", "family" } << QString()
                                        << QStringList { "Team meeting", "Family dinner", "Meet grandma" };
        QTest::newRow("search alone")
            << QStringList() << QStringLiteral("MEET") << QStringList { "Team meeting", "Meet grandma" };
        QTest::newRow("family and search")
            << QStringList { "family" } << QStringLiteral("meet") << QStringList { "Meet grandma" };
        QTest::newRow("no match") << QStringList { "work" } << QStringLiteral("dinner") << QStringList();
    }
    void tagFilterAndSearchNarrowTogether()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        ListScreen screen;
        const Tag work = screen.tag(QStringLiteral("work"));
        const Tag family = screen.tag(QStringLiteral("family"));
        screen.store(QStringLiteral("Team meeting"), 1 * 86400, CountMode::countdown, { work });
        screen.store(QStringLiteral("Family dinner"), 2 * 86400, CountMode::countdown, { family });
        screen.store(QStringLiteral("Meet grandma"), 3 * 86400, CountMode::countdown, { family });
        screen.store(QStringLiteral("Dentist"), 4 * 86400);
        screen.viewModel->appear();

        // The strip offers what the displayed events carry, most carried first.
        const auto &offered = screen.viewModel->tagFilterService()->availableTags();
        // Dentist carries no tag, so only two tags are offered; family is on two events and work
        // on one, so family comes first.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.first().tag, family);

        // toggleTag takes the tag's id as a string without braces, not the Tag itself.
        for (const QString &name : tags)
            screen.viewModel->toggleTag(
                (name == QLatin1String("work") ? work : family).id.toString(QUuid::WithoutBraces));
        if (!search.isEmpty())
            screen.search(search);

        // The data rows list titles without regard to sort order, so the expectation is rebuilt in
        // displayed order; this checks that filtering keeps the list's order.
        QStringList expectedOrdered;
        for (const QString &title : screen.displayed()) {
            if (expected.contains(title))
                expectedOrdered.append(title);
        }
        QCOMPARE(screen.filtered(), expectedOrdered);
        QCOMPARE(screen.displayed().size(), 4); // filtering never touches the displayed list
        // Empty follows the filtered list: it applies here although four events stay displayed.
        QCOMPARE(screen.viewModel->listState(),
            expected.isEmpty() ? EventListViewModel::ListState::Empty : EventListViewModel::ListState::List);
    }

    // A tag filter that hides everything still shows the "no events yet" texts; any non-empty
    // search switches to the magnifying-glass "not found" texts, whether or not a tag is also
    // hiding events.
    void emptyStateTexts_data()
    {
        QTest::addColumn<bool>("hideEverythingByTag");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("calendar.badge.plus");
        const QString found = QStringLiteral("magnifyingglass");
        QTest::newRow("no events") << false << QString() << none << "No events yet!"
                                   << "Tap the + button to add your first event.";
        QTest::newRow("tag hides all, no search") << true << QString() << none << "No events yet!"
                                                  << "Tap the + button to add your first event.";
        QTest::newRow("tag hides all, search") << true << QStringLiteral("x") << found << "No events found"
                                               << "Try adjusting your search terms.";
        QTest::newRow("search finds nothing") << false << QStringLiteral("zzz") << found << "No events found"
                                              << "Try adjusting your search terms.";
    }
    void emptyStateTexts()
    {
        QFETCH(bool, hideEverythingByTag);
        QFETCH(QString, search);
        QFETCH(QString, symbol);
        QFETCH(QString, title);
        QFETCH(QString, message);
        ListScreen screen;
        // The "no events" row stores nothing; every other row needs an event for the tag or the
        // search to hide.
        if (hideEverythingByTag || !search.isEmpty())
            screen.store(QStringLiteral("Holiday"), 86400);
        // This tag is attached to no event, so selecting it filters out every event.
        const Tag unused = screen.tag(QStringLiteral("unused"));
        screen.viewModel->appear();
        if (hideEverythingByTag)
            screen.viewModel->tagFilterService()->toggleTag(unused);
        if (!search.isEmpty())
            screen.search(search);
        QCOMPARE(screen.viewModel->listState(), EventListViewModel::ListState::Empty);
        QCOMPARE(screen.viewModel->emptySymbol(), symbol);
        QCOMPARE(screen.viewModel->emptyTitle(), title);
        QCOMPARE(screen.viewModel->emptyMessage(), message);
    }

    void pagingShowsLoadMoreUntilTheLastPage()
    {
        ListScreen screen;
        // Each event is a day further out than the one before, and two-digit titles such as "Event
        // 07" keep them distinct.
        for (int i = 0; i < EventService::pageSize + 5; ++i)
            screen.store(QStringLiteral("Event %1").arg(i, 2, 10, QLatin1Char('0')), (i + 1) * 86400);
        EventListViewModel &viewModel = *screen.viewModel;
        // Nothing has loaded before appear(), so the state is Empty even though events are stored.
        QCOMPARE(viewModel.listState(), EventListViewModel::ListState::Empty);

        viewModel.appear();
        // The first page holds exactly pageSize events, and because 5 remain, Load More is
        // offered.
        QCOMPARE(viewModel.filteredEvents()->count(), EventService::pageSize);
        QVERIFY(viewModel.showsLoadMore());
        QVERIFY(!viewModel.showsPageSpinner());

        // The second page brings the remaining 5; with no more to fetch, Load More disappears.
        viewModel.loadMore();
        QCOMPARE(viewModel.filteredEvents()->count(), EventService::pageSize + 5);
        QVERIFY(!viewModel.showsLoadMore());

        // Appearing again starts over from the first page.
        viewModel.appear();
        QCOMPARE(viewModel.filteredEvents()->count(), EventService::pageSize);
        QVERIFY(viewModel.showsLoadMore());
    }

    // Loading shows alone only while nothing is loaded; a later page keeps the cards and swaps
    // "Load More" for a spinner.
    void loadingStates()
    {
        ListScreen screen;
        screen.store(QStringLiteral("Trip"), 86400);
        // A service that reports its loading state as told: the real one loads synchronously.
        class SteppedEventService : public EventService
        {
        public:
            using EventService::EventService;
            // Loading does nothing, so the list state changes only through the protected setters
            // this class exposes.
            void loadEvents(bool) override { }
            using EventService::appendEvents;
            using EventService::setHasMoreEvents;
            using EventService::setIsLoading;
        };
        DependencyContainer &container = screen.container();
        SteppedEventService service(container.eventRepository(), container.tagRepository(),
            container.widgetConfigurationService(), nullptr, nullptr);
        // No preferences or ticker are set; only the service's loading and paging signals drive
        // this view model.
        EventListViewModel viewModel(
            { service, container.tagService(), screen.app.services.standardDefaults(), screen.app.clock });
        QSignalSpy states(&viewModel, &EventListViewModel::listStateChanged);

        // While loading with nothing loaded, the state is Loading and neither Load More nor the
        // spinner shows.
        service.setIsLoading(true);
        QCOMPARE(viewModel.listState(), EventListViewModel::ListState::Loading);
        QVERIFY(!viewModel.showsLoadMore());
        QVERIFY(!viewModel.showsPageSpinner());

        // One event is appended from the repository and more pages are reported, so the list shows
        // with Load More.
        service.appendEvents(container.eventRepository().fetchEvents());
        service.setHasMoreEvents(true);
        service.setIsLoading(false);
        QCOMPARE(viewModel.listState(), EventListViewModel::ListState::List);
        QVERIFY(viewModel.showsLoadMore());

        // A later page loads with cards already present: the state stays List and the spinner
        // takes Load More's place.
        service.setIsLoading(true);
        QCOMPARE(viewModel.listState(), EventListViewModel::ListState::List);
        QVERIFY(!viewModel.showsLoadMore());
        QVERIFY(viewModel.showsPageSpinner());

        service.setIsLoading(false);
        service.setHasMoreEvents(false);
        QVERIFY(!viewModel.showsLoadMore());
        QVERIFY(!viewModel.showsPageSpinner());
        // Two changes in all, into Loading and then into List; loading the later page left the
        // state alone.
        QCOMPARE(states.count(), 2);
    }

    // Collapsing needs an offset strictly below -20: exactly -20 stays expanded, -20.1 collapses,
    // and positive (pulled-down) offsets never collapse.
    void scrollTrackingCollapsesPastTheThreshold_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("collapsed");
        QTest::newRow("at rest") << 0.0 << false;
        QTest::newRow("pulled down") << 30.0 << false;
        QTest::newRow("exactly the threshold") << -20.0 << false;
        QTest::newRow("just past it") << -20.1 << true;
        QTest::newRow("far") << -500.0 << true;
    }
    void scrollTrackingCollapsesPastTheThreshold()
    {
        QFETCH(double, offset);
        QFETCH(bool, collapsed);
        ScrollTrackingService tracker;
        QCOMPARE(tracker.configuration().collapseThreshold, 20.0);
        QSignalSpy changes(&tracker, &ScrollTrackingService::isCollapsedChanged);
        tracker.setScrollOffset(offset);
        QCOMPARE(tracker.isCollapsed(), collapsed);
        // The signal fires only when the collapsed state actually flips.
        QCOMPARE(changes.count(), collapsed ? 1 : 0);
        // Back within the threshold restores the bar; the same state twice signals once.
        tracker.setScrollOffset(offset);
        // Repeating the same offset emits nothing; -19 is back within the threshold and expands
        // again, so collapsed rows see a second signal and the others see none.
        tracker.setScrollOffset(-19.0);
        QVERIFY(!tracker.isCollapsed());
        QCOMPARE(changes.count(), collapsed ? 2 : 0);
    }

    void aThrowingServiceBecomesAnErrorToast()
    {
        ListScreen screen;
        DependencyContainer &container = screen.container();
        ThrowingEventService service(container);
        EventListViewModel viewModel(
            { service, container.tagService(), screen.app.services.standardDefaults(), screen.app.clock });
        QSignalSpy toasts(&viewModel, &EventListViewModel::toastChanged);
        // appear() calls the throwing loadEvents; the view model presents an error toast carrying
        // the error's localized description.
        viewModel.appear();
        QVERIFY(viewModel.toastPresented());
        QCOMPARE(viewModel.toastType(), ToastState::ToastType::Error);
        QCOMPARE(viewModel.toastMessage(),
            CoreDataError::invalidData(QStringLiteral("broken page")).localizedDescription());
        // The failing loadMore presents the toast again, so two failed loads give two toastChanged
        // signals.
        viewModel.loadMore();
        QCOMPARE(toasts.count(), 2);
        viewModel.setToastPresented(false);
        QVERIFY(!viewModel.toastPresented());
        // Nothing ever loaded, so the state stays Empty.
        QCOMPARE(viewModel.listState(), EventListViewModel::ListState::Empty);
    }

    // The toast's dismiss button puts it away with a light haptic, unless the user turned haptics off.
    void dismissingTheToastTapsLightly_data()
    {
        QTest::addColumn<bool>("hapticsOn");
        QTest::newRow("haptics on") << true;
        QTest::newRow("haptics off") << false;
    }
    void dismissingTheToastTapsLightly()
    {
        QFETCH(bool, hapticsOn);
        ListScreen screen;
        EventListViewModel &list = *screen.viewModel;
        HapticService &haptics = screen.app.services.hapticService();
        // The service's enabled flag decides whether the dismiss tap is felt; the view model only
        // learns of the service through setHapticService.
        haptics.setEnabled(hapticsOn);
        list.setHapticService(&haptics);
        list.showToast(QStringLiteral("Something failed"), ToastState::ToastType::Error);
        QVERIFY(list.toastPresented());
        list.dismissToast();
        QVERIFY(!list.toastPresented());
        // One light impact when haptics are on, none when they are off.
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), hapticsOn ? 1 : 0);
    }

    void presentedScreens()
    {
        ListScreen screen;
        screen.store(QStringLiteral("Trip"), 86400);
        EventListViewModel &viewModel = *screen.viewModel;
        viewModel.appear();
        QVERIFY(!viewModel.hasSelectedEvent());
        // An index past the cards is ignored and leaves nothing selected.
        viewModel.selectEvent(5); // no such card
        QVERIFY(!viewModel.hasSelectedEvent());
        viewModel.selectEvent(0);
        QVERIFY(viewModel.hasSelectedEvent());
        QCOMPARE(viewModel.selectedEvent().title(), QStringLiteral("Trip"));
        viewModel.closeSelectedEvent();
        QVERIFY(!viewModel.hasSelectedEvent());

        // These requests only set flags for the view to open its sheets;
        // setOpenAddEventView(false) clears the first.
        viewModel.requestAddEvent();
        QVERIFY(viewModel.openAddEventView());
        viewModel.setOpenAddEventView(false);
        viewModel.requestSettings();
        QVERIFY(viewModel.openSettings());
    }

    // The cards' context menu acts on the card it was opened on, in the order the list shows (sorted
    // and filtered), through the detail screen's own actions; one set of actions serves card after card.
    void cardMenuActsOnItsCardThroughTheDetailActions()
    {
        ListScreen screen;
        // Stored out of date order on purpose; the menu's index refers to the sorted and filtered
        // order in `shown`, not to the insertion order.
        screen.store(QStringLiteral("Later"), 3 * 86400);
        screen.store(QStringLiteral("Soon"), 86400);
        screen.store(QStringLiteral("Last"), 9 * 86400);
        EventListViewModel &list = *screen.viewModel;
        HapticService &haptics = screen.app.services.hapticService();
        list.setHapticService(&haptics);
        list.appear();
        QStringList shown = screen.filtered();
        QCOMPARE(shown.size(), 3);

        QSignalSpy menuEvents(&list, &EventListViewModel::menuEventChanged);
        // Indices past the end or below zero return false, emit nothing and give no haptic.
        QVERIFY(!list.showCardMenu(3)); // no such card
        QVERIFY(!list.showCardMenu(-1));
        QCOMPARE(menuEvents.count(), 0);
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 0);
        // A valid card emits the menu signal and taps lightly once.
        QVERIFY(list.showCardMenu(1));
        QCOMPARE(list.menuEvent().title(), shown.at(1));
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 1);

        // A detail view model used on its own as the action set, pointed at the card's event by
        // id.
        EventDetailViewModel actions;
        actions.setEventService(&screen.container().eventService());
        actions.setNotificationService(screen.app.services.countdownApp().notificationService());
        actions.setHapticService(&haptics);
        actions.setActive(false);
        actions.setEventId(list.menuEvent().eventId());
        QVERIFY(actions.isFound());
        // Archiving takes the card out of the filtered list, because archived events are never
        // listed.
        actions.archive();
        shown.removeAt(1);
        QCOMPARE(screen.filtered(), shown);
        QVERIFY(actions.isClosing());

        // The next card: nothing of the last one's closing carries over, and a delete asks first.
        QVERIFY(list.showCardMenu(1));
        actions.setEventId(list.menuEvent().eventId());
        QCOMPARE(actions.event().title(), shown.at(1));
        QVERIFY(!actions.isClosing());
        // Deleting asks first: the confirmation names the event, and the list is unchanged until
        // confirmDelete.
        actions.requestDelete();
        QVERIFY(actions.showingDeleteConfirmation());
        QVERIFY(actions.deleteConfirmationMessage().contains(shown.at(1)));
        QCOMPARE(screen.filtered(), shown);
        actions.confirmDelete();
        shown.removeAt(1);
        QCOMPARE(screen.filtered(), shown);
        // After the delete the id no longer resolves, so the actions report nothing found.
        QVERIFY(!actions.isFound());
    }

    void searchToggleForgetsTheSearch()
    {
        ListScreen screen;
        EventListViewModel &viewModel = *screen.viewModel;
        viewModel.toggleSearch();
        QVERIFY(viewModel.searchService()->isSearchActive());
        screen.search(QStringLiteral("trip"));
        // Closing the search clears both the typed text and the debounced text, so a filter does
        // not stay applied with the search bar closed.
        viewModel.toggleSearch();
        QVERIFY(!viewModel.searchService()->isSearchActive());
        QVERIFY(viewModel.searchService()->searchText().isEmpty());
        QVERIFY(viewModel.searchService()->debouncedSearchText().isEmpty());
    }
};

// Runs under a core application without a GUI; the tests need only models and services.
QTEST_GUILESS_MAIN(TestEventListViewModel)
#include "tst_eventlistviewmodel.moc"
