/*
 * Builds the list's rows from the event service's loaded events in two stages. `refresh` drops
 * archived events, sorts the rest and, while completed ones are hidden, removes countdowns more
 * than an hour past; `refilter` applies the search text and selected tags to that result.
 * `updateState` then picks loading, empty or list and re-announces the paging controls. Event
 * changes, the sort option, the show-completed preference and the minute tick lead to a full
 * refresh, while search and tag changes only refilter. Loads run through `guarded`, which turns an
 * `AppError` into an error toast.
 */
#include "eventlistviewmodel.h"

#include "clock.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "tagservice.h"

#include <QCoreApplication>

namespace {
// Takes the services, standard defaults and clock from the shared container for the screen's
// parameterless constructor.
EventListViewModel::Dependencies fromContainer()
{
    DependencyContainer &container = DependencyContainer::shared();
    return { container.eventService(), container.tagService(), container.environment().standardDefaults,
        container.environment().clock };
}

// A countdown this long past its time counts as completed.
constexpr qint64 completedAfterSeconds = 3600;
} // namespace

EventListViewModel::EventListViewModel(QObject *parent)
    : EventListViewModel(fromContainer(), parent)
{
}

EventListViewModel::EventListViewModel(const Dependencies &dependencies, QObject *parent)
    : QObject(parent)
    , m_eventService(dependencies.eventService)
    , m_clock(dependencies.clock)
    , m_sortService(new EventSortService(dependencies.standardDefaults, dependencies.clock, this))
    , m_searchService(new EventSearchService(this))
    , m_scrollTracker(new ScrollTrackingService({}, this))
    , m_tagFilterService(new TagFilterService(&dependencies.tagService, this))
    , m_displayedEvents(new EventRowsModel(this))
    , m_filteredEvents(new EventRowsModel(this))
{
    connect(&m_toast, &ToastState::changed, this, &EventListViewModel::toastChanged);
    connect(&m_eventService, &EventService::eventsChanged, this, &EventListViewModel::refresh);
    // Loading and paging flags leave the rows alone, so they only re-run `updateState`.
    connect(&m_eventService, &EventService::isLoadingChanged, this, &EventListViewModel::updateState);
    connect(&m_eventService, &EventService::hasMoreEventsChanged, this, &EventListViewModel::updateState);
    connect(m_sortService, &EventSortService::currentSortOptionChanged, this, &EventListViewModel::refresh);
    connect(m_searchService, &EventSearchService::debouncedSearchTextChanged, this,
        &EventListViewModel::refilter);
    // The raw search text drives the empty-state wording at once, while filtering waits for the
    // debounced text.
    connect(m_searchService, &EventSearchService::searchTextChanged, this,
        &EventListViewModel::emptyStateChanged);
    connect(m_tagFilterService, &TagFilterService::selectedTagsChanged, this, &EventListViewModel::refilter);
    // Fills both row models before any setter runs, so the list has rows even without preferences
    // or a ticker.
    refresh();
}

EventListViewModel::~EventListViewModel() = default;

void EventListViewModel::setUserPreferences(UserPreferences *preferences)
{
    if (preferences == m_userPreferences)
        return;
    // Only the connections made to the previous preferences are removed, each one kept in
    // `m_preferenceConnections`.
    for (const auto &connection : std::as_const(m_preferenceConnections))
        disconnect(connection);
    m_preferenceConnections.clear();
    m_userPreferences = preferences;
    if (preferences) {
        // The show-completed signal is connected twice: once to re-announce the property and once
        // to refresh, since hiding completed events changes the rows.
        m_preferenceConnections = {
            connect(preferences, &UserPreferences::showCompletedEventsChanged, this,
                &EventListViewModel::showCompletedEventsChanged),
            connect(preferences, &UserPreferences::showCompletedEventsChanged, this,
                &EventListViewModel::refresh),
            connect(preferences, &UserPreferences::selectedCardStyleChanged, this,
                &EventListViewModel::cardStyleChanged),
        };
    }
    // Without preferences the getters fall back to completed shown and gradient cards, so these
    // signals and the refresh also fire when the preferences are cleared.
    emit userPreferencesChanged();
    emit showCompletedEventsChanged();
    emit cardStyleChanged();
    refresh();
}

void EventListViewModel::setTimeSource(TimeSource *timeSource)
{
    if (timeSource == m_timeSource)
        return;
    m_timeSource = timeSource;
    // A cleared source passes a null ticker, which drops the minute connection.
    setTicker(timeSource ? &timeSource->ticker() : nullptr);
}

void EventListViewModel::setTicker(WallClockTicker *ticker)
{
    if (ticker == m_ticker)
        return;
    disconnect(m_tickConnection);
    m_ticker = ticker;
    // Whether a countdown counts as completed, and which group a date sort puts it in, change an hour
    // either side of its time; a look each minute finds those crossings without a timer per event. A
    // set clock or a new zone ticks the minute at once.
    if (ticker)
        m_tickConnection = ticker->connectTick(WallClockTicker::Period::minute, this, [this] { refresh(); });
    emit tickerChanged();
    refresh();
}

void EventListViewModel::setHapticService(HapticService *hapticService)
{
    if (hapticService == m_hapticService)
        return;
    m_hapticService = hapticService;
    emit hapticServiceChanged();
}

bool EventListViewModel::showsLoadMore() const
{
    // The button and the spinner exclude each other through `isLoading`.
    return m_listState == ListState::List && m_eventService.hasMoreEvents() && !m_eventService.isLoading();
}

bool EventListViewModel::showsPageSpinner() const
{
    // A first load with no rows is the Loading state instead, so the spinner only marks a later
    // page arriving under existing rows.
    return m_listState == ListState::List && m_eventService.isLoading() && !m_eventService.events().isEmpty();
}

QString EventListViewModel::emptySymbol() const
{
    return m_searchService->searchText().isEmpty() ? QStringLiteral("calendar.badge.plus")
                                                   : QStringLiteral("magnifyingglass");
}

QString EventListViewModel::emptyTitle() const
{
    return m_searchService->searchText().isEmpty() ? tr("No events yet!") : tr("No events found");
}

QString EventListViewModel::emptyMessage() const
{
    return m_searchService->searchText().isEmpty() ? tr("Tap the + button to add your first event.")
                                                   : tr("Try adjusting your search terms.");
}

bool EventListViewModel::showCompletedEvents() const
{
    return m_userPreferences ? m_userPreferences->showCompletedEvents() : true;
}

EventCardStyleQml::Value EventListViewModel::cardStyle() const
{
    return m_userPreferences ? m_userPreferences->selectedCardStyleValue() : toQml(EventCardStyle::gradient);
}

void EventListViewModel::setOpenAddEventView(bool open)
{
    if (open == m_openAddEventView)
        return;
    m_openAddEventView = open;
    emit openAddEventViewChanged();
}

void EventListViewModel::setOpenSettings(bool open)
{
    if (open == m_openSettings)
        return;
    m_openSettings = open;
    emit openSettingsChanged();
}

void EventListViewModel::dismissToast()
{
    lightImpact();
    m_toast.setPresented(false);
}

void EventListViewModel::appear()
{
    // Both loads go through `guarded`, so a failing load shows an error toast.
    guarded([this] { m_eventService.loadEvents(true); });
}

void EventListViewModel::loadMore()
{
    guarded([this] { m_eventService.loadEvents(false); });
}

void EventListViewModel::selectSortOption(int option)
{
    lightImpact();
    m_sortService->setSortOptionValue(option);
}

void EventListViewModel::toggleShowCompleted()
{
    lightImpact();
    if (m_userPreferences)
        m_userPreferences->setShowCompletedEvents(!m_userPreferences->showCompletedEvents());
}

void EventListViewModel::toggleSearch()
{
    lightImpact();
    if (m_searchService->isSearchActive())
        m_searchService->deactivateSearch();
    else
        m_searchService->activateSearch();
}

void EventListViewModel::clearSearch()
{
    lightImpact();
    m_searchService->clearSearch();
}

void EventListViewModel::toggleTag(const QString &tagId)
{
    m_tagFilterService->toggleTagWithId(tagId);
}

void EventListViewModel::selectEvent(int row)
{
    // Rows index the filtered model, the one on screen; an out-of-range row is ignored without a
    // haptic tap.
    if (row < 0 || row >= m_filteredEvents->count())
        return;
    lightImpact();
    m_selectedEvent = EventValue(m_filteredEvents->events().at(row));
    emit selectedEventChanged();
}

bool EventListViewModel::showCardMenu(int row)
{
    if (row < 0 || row >= m_filteredEvents->count())
        return false;
    // A menu opening is a tray opening: the light touch a long press gives on a phone.
    lightImpact();
    const EventValue event(m_filteredEvents->events().at(row));
    // `menuEventChanged` fires only for a different event; true is still returned so the caller
    // opens the menu.
    if (event != m_menuEvent) {
        m_menuEvent = event;
        emit menuEventChanged();
    }
    return true;
}

void EventListViewModel::closeSelectedEvent()
{
    // Nothing selected: no signal, so closing twice stays quiet.
    if (!m_selectedEvent.isValid())
        return;
    m_selectedEvent = EventValue();
    emit selectedEventChanged();
}

void EventListViewModel::requestSettings()
{
    lightImpact();
    setOpenSettings(true);
}

void EventListViewModel::requestAddEvent()
{
    // Adding an event gets the medium tap; the other controls use the light one.
    if (m_hapticService)
        m_hapticService->mediumImpact();
    setOpenAddEventView(true);
}

void EventListViewModel::refresh()
{
    QList<Event> events;
    // Archived events never reach the sort or the filters.
    for (const Event &event : m_eventService.events()) {
        if (!event.isArchived)
            events.append(event);
    }
    // One `now` serves the sort and the completed test, so both judge the events at the same
    // instant.
    const QDateTime now = m_clock.now();
    events = m_sortService->sortEvents(events, now);
    if (!showCompletedEvents()) {
        // Only countdowns are hidden; a count-up event stays however far past its date.
        events.removeIf([&now](const Event &event) {
            return event.countMode == CountMode::countdown && event.date.secsTo(now) > completedAfterSeconds;
        });
    }
    // `setEvents` reports whether the rows changed, and the available tags are recomputed only
    // then; refilter always runs so the search and tags apply to the new rows.
    if (m_displayedEvents->setEvents(events))
        m_tagFilterService->updateAvailableTags(m_displayedEvents->events());
    refilter();
}

void EventListViewModel::refilter()
{
    m_filteredEvents->setEvents(
        m_searchService->filterEvents(m_displayedEvents->events(), *m_tagFilterService));
    updateState();
}

void EventListViewModel::updateState()
{
    ListState state = ListState::Empty;
    // Loading is shown only while no events are loaded at all; loaded events that all fail the
    // filters give Empty.
    if (m_eventService.isLoading() && m_eventService.events().isEmpty())
        state = ListState::Loading;
    else if (m_filteredEvents->count() > 0)
        state = ListState::List;
    if (state != m_listState) {
        m_listState = state;
        emit listStateChanged();
    }
    // Sent every time, since `showsLoadMore` and `showsPageSpinner` read service flags that can
    // change while the state stays the same.
    emit pagingChanged();
}

void EventListViewModel::lightImpact()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
}

void EventListViewModel::guarded(const std::function<void()> &call)
{
    try {
        call();
    } catch (const AppError &error) {
        showToast(error.localizedDescription(), ToastState::ToastType::Error);
    }
}
