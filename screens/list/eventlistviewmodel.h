#pragma once

#include "eventrowsmodel.h"
#include "eventsearchservice.h"
#include "eventservice.h"
#include "eventsortservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "qmloptions.h"
#include "scrolltrackingservice.h"
#include "tagfilterservice.h"
#include "timesource.h"
#include "toaststate.h"
#include "userpreferences.h"
#include "wallclockticker.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Clock;
class TagService;
class UserDefaults;

// The event list screen: its own sort, search, scroll and tag-filter services, the events it shows
// (derived here from the event service's loaded events) and the screens it presents. Every call into
// a shared service starts here, so a failure becomes toast state and never reaches QML.
class EventListViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Set by the screen from the app's singletons; until then the list shows completed events, does
    // not refresh on the clock and gives no haptic feedback.
    Q_PROPERTY(UserPreferences *userPreferences READ userPreferences WRITE setUserPreferences NOTIFY
            userPreferencesChanged)
    // Its ticker refreshes the list as events cross an hour past their time.
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY tickerChanged)
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)

    Q_PROPERTY(EventService *eventService READ eventService CONSTANT)
    Q_PROPERTY(EventSortService *sortService READ sortService CONSTANT)
    Q_PROPERTY(EventSearchService *searchService READ searchService CONSTANT)
    Q_PROPERTY(ScrollTrackingService *scrollTracker READ scrollTracker CONSTANT)
    Q_PROPERTY(TagFilterService *tagFilterService READ tagFilterService CONSTANT)

    // Loaded events without the archived ones, sorted, without completed ones unless they are shown.
    Q_PROPERTY(EventRowsModel *displayedEvents READ displayedEvents CONSTANT)
    // The displayed events that pass the tag filter and the search: the cards.
    Q_PROPERTY(EventRowsModel *filteredEvents READ filteredEvents CONSTANT)

    Q_PROPERTY(ListState listState READ listState NOTIFY listStateChanged)
    Q_PROPERTY(bool showsLoadMore READ showsLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(bool showsPageSpinner READ showsPageSpinner NOTIFY pagingChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY emptyStateChanged)

    Q_PROPERTY(bool showCompletedEvents READ showCompletedEvents NOTIFY showCompletedEventsChanged)
    Q_PROPERTY(EventCardStyleQml::Value cardStyle READ cardStyle NOTIFY cardStyleChanged)

    Q_PROPERTY(
        bool openAddEventView READ openAddEventView WRITE setOpenAddEventView NOTIFY openAddEventViewChanged)
    Q_PROPERTY(bool openSettings READ openSettings WRITE setOpenSettings NOTIFY openSettingsChanged)
    // The event whose detail screen is shown; `isValid` false when none is.
    Q_PROPERTY(EventValue selectedEvent READ selectedEvent NOTIFY selectedEventChanged)
    Q_PROPERTY(bool hasSelectedEvent READ hasSelectedEvent NOTIFY selectedEventChanged)
    // The event whose card's context menu was opened last: the menu's actions, and what they bring up
    // (the question before a delete, the share tray, the edit sheet), work on it.
    Q_PROPERTY(EventValue menuEvent READ menuEvent NOTIFY menuEventChanged)

    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged)
    Q_PROPERTY(ToastState::ToastType toastType READ toastType NOTIFY toastChanged)
    Q_PROPERTY(bool toastPresented READ toastPresented WRITE setToastPresented NOTIFY toastChanged)

public:
    enum class ListState { Loading, List, Empty };
    Q_ENUM(ListState)
    // What the screen stands on besides the services it makes for itself.
    struct Dependencies
    {
        EventService &eventService;
        TagService &tagService;
        // The standard suite, where the sort option is kept.
        UserDefaults &standardDefaults;
        const Clock &clock;
    };

    // Over the app's container (the screen's way in).
    explicit EventListViewModel(QObject *parent = nullptr);
    explicit EventListViewModel(const Dependencies &dependencies, QObject *parent = nullptr);
    ~EventListViewModel() override;

    UserPreferences *userPreferences() const { return m_userPreferences; }
    void setUserPreferences(UserPreferences *preferences);
    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *timeSource);
    WallClockTicker *ticker() const { return m_ticker; }
    void setTicker(WallClockTicker *ticker);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *hapticService);

    EventService *eventService() const { return &m_eventService; }
    EventSortService *sortService() const { return m_sortService; }
    EventSearchService *searchService() const { return m_searchService; }
    ScrollTrackingService *scrollTracker() const { return m_scrollTracker; }
    TagFilterService *tagFilterService() const { return m_tagFilterService; }

    EventRowsModel *displayedEvents() const { return m_displayedEvents; }
    EventRowsModel *filteredEvents() const { return m_filteredEvents; }

    ListState listState() const { return m_listState; }
    bool showsLoadMore() const;
    bool showsPageSpinner() const;
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;

    bool showCompletedEvents() const;
    EventCardStyleQml::Value cardStyle() const;

    bool openAddEventView() const { return m_openAddEventView; }
    void setOpenAddEventView(bool open);
    bool openSettings() const { return m_openSettings; }
    void setOpenSettings(bool open);
    EventValue selectedEvent() const { return m_selectedEvent; }
    bool hasSelectedEvent() const { return m_selectedEvent.isValid(); }
    EventValue menuEvent() const { return m_menuEvent; }

    QString toastMessage() const { return m_toast.message(); }
    ToastState::ToastType toastType() const { return m_toast.type(); }
    bool toastPresented() const { return m_toast.isPresented(); }
    void setToastPresented(bool presented) { m_toast.setPresented(presented); }
    void showToast(const QString &message, ToastState::ToastType type) { m_toast.show(message, type); }
    // The toast's dismiss button: a light haptic, and the toast goes.
    Q_INVOKABLE void dismissToast();

    // The screen came on screen: load from the first page.
    Q_INVOKABLE void appear();
    // The next page.
    Q_INVOKABLE void loadMore();

    Q_INVOKABLE void selectSortOption(int option);
    Q_INVOKABLE void toggleShowCompleted();
    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void toggleTag(const QString &tagId);
    // A tap on the card of this row of `filteredEvents`.
    Q_INVOKABLE void selectEvent(int row);
    Q_INVOKABLE void closeSelectedEvent();
    // A right click, the menu key or a long press on the card of this row of `filteredEvents`; false
    // when there is no such card, and no menu is to open.
    Q_INVOKABLE bool showCardMenu(int row);
    Q_INVOKABLE void requestSettings();
    Q_INVOKABLE void requestAddEvent();

    // Derives both lists again from the services' state and the clock's now.
    void refresh();

signals:
    void userPreferencesChanged();
    void tickerChanged();
    void hapticServiceChanged();
    void listStateChanged();
    void pagingChanged();
    void emptyStateChanged();
    void showCompletedEventsChanged();
    void cardStyleChanged();
    void openAddEventViewChanged();
    void openSettingsChanged();
    void selectedEventChanged();
    void menuEventChanged();
    void toastChanged();

private:
    void refilter();
    void updateState();
    void lightImpact();
    // Runs a call into a shared service; what it throws becomes an error toast.
    void guarded(const std::function<void()> &call);

    EventService &m_eventService;
    const Clock &m_clock;
    QPointer<UserPreferences> m_userPreferences;
    QPointer<TimeSource> m_timeSource;
    QPointer<WallClockTicker> m_ticker;
    QPointer<HapticService> m_hapticService;
    QMetaObject::Connection m_tickConnection;
    QList<QMetaObject::Connection> m_preferenceConnections;

    EventSortService *m_sortService;
    EventSearchService *m_searchService;
    ScrollTrackingService *m_scrollTracker;
    TagFilterService *m_tagFilterService;
    EventRowsModel *m_displayedEvents;
    EventRowsModel *m_filteredEvents;

    ListState m_listState = ListState::Empty;
    bool m_openAddEventView = false;
    bool m_openSettings = false;
    EventValue m_selectedEvent;
    EventValue m_menuEvent;
    ToastState m_toast;
};
