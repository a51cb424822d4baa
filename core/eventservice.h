#pragma once

#include "calendarorigin.h"
#include "event.h"
#include "eventlistmodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <optional>

class EventRepositoryProtocol;
class LiveActivityPromptService;
class NotificationService;
class QJSEngine;
class QQmlEngine;
class TagRepositoryProtocol;
class WidgetCenter;
class WidgetConfigurationService;

// The app's one owner of the loaded events and the only way screens change an event. Loads events in
// pages of 20 into `events`, and after every change does the follow-up work in a fixed order: the
// event's tags, its stored copy in the list, its notifications, the widget timelines and the live
// countdown offers.
//
// Main thread only. The repository steps are synchronous and throw the repositories' `AppError`s
// unchanged; a failing step ends the operation there, and nothing already done is undone. The
// notification steps may wait for the user's answer to the permission question, so the steps after
// them run when that answer has come; `finished` (if given) is called once everything has run.
class EventService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // In load order, then new events at the end; screens sort it themselves. The model is always the
    // same one; its rows change (and `eventsChanged` fires).
    Q_PROPERTY(EventListModel *events READ eventList CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The description of the last page load's failure; empty when it succeeded.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool hasMoreEvents READ hasMoreEvents NOTIFY hasMoreEventsChanged)

public:
    static constexpr int pageSize = 20;

    // `widgetCenter` and `liveActivityPromptService` may be null (previews reload no widgets and offer no
    // live countdowns). None is owned.
    EventService(EventRepositoryProtocol &eventRepository, TagRepositoryProtocol &tagRepository,
        WidgetConfigurationService &widgetConfigurationService, WidgetCenter *widgetCenter,
        LiveActivityPromptService *liveActivityPromptService, QObject *parent = nullptr);
    ~EventService() override;

    static EventService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    const QList<Event> &events() const { return m_events.events(); }
    EventListModel *eventList() { return &m_events; }
    bool isLoading() const { return m_isLoading; }
    // The last page load's failure, as thrown; null when there is none.
    std::exception_ptr error() const { return m_error; }
    // The description of `error()`, for the screens; empty when there is none.
    QString errorMessage() const { return m_errorDescription; }
    bool hasError() const { return bool(m_error); }
    bool hasMoreEvents() const { return m_hasMoreEvents; }
    int currentPage() const { return m_currentPage; }

    // With `refresh`, starts again from the first page. Never throws: a failure goes to `error`.
    Q_INVOKABLE virtual void loadEvents(bool refresh);

    // Stores the event and its tags (the "uncategorized" tag when it has none) and gives it back as
    // stored.
    Event createEvent(
        const Event &event, NotificationService &notificationService, std::function<void()> finished = {});
    // Stores the edited values and brings the stored tags to the event's (the "uncategorized" tag
    // when it has none).
    void updateEvent(
        const Event &event, NotificationService &notificationService, std::function<void()> finished = {});
    // What follows an update, for an event the store changed without this service (a value that lost a
    // merge, brought back): its copy in the list, its notifications, the widget timelines and the live
    // countdown offers. `previous` is the event as it was before.
    void followStoredChange(
        const Event &previous, NotificationService &notificationService, std::function<void()> finished = {});
    // The event leaves the widget record first, whether or not the deletion succeeds.
    void deleteEvent(const Event &event, NotificationService &notificationService);
    void archiveEvent(const Event &event, NotificationService &notificationService);
    // The event does not go back into the widget record.
    void unarchiveEvent(
        const Event &event, NotificationService &notificationService, std::function<void()> finished = {});

    struct SaveCounts
    {
        int created = 0;
        int updated = 0;
        int unchanged = 0;
    };
    // Stores many events as one save, for imports and restores: an event whose id is stored is
    // updated (values and tags) unless it is stored as it is, any other is created with its id and
    // dates. Tags are matched by id, then by name in any letter case, and created when missing; an
    // event without tags gets the "uncategorized" tag. When anything fails nothing is stored and the
    // error is thrown unchanged. `alsoTags` are stored in the same save whether or not an event carries
    // them. `origins` are kept beside the events with those ids (none ends a kept one) in the same save,
    // after the events are written. Afterwards, once for the lot: the list reloads from its first page,
    // the notifications of the changed events are scheduled, in one change of the pending requests,
    // when the user has already allowed them (a batch asks no question), and widgets reload.
    SaveCounts saveEvents(const QList<Event> &events, NotificationService &notificationService,
        const QList<Tag> &alsoTags = {}, const QHash<QUuid, std::optional<CalendarOrigin>> &origins = {});

    // Events another writer stored (a sync with the user's other devices) are followed as the app's own
    // changes are: the list reloads, the notifications of the created and changed events are scheduled
    // as by saveEvents, those of the deleted ones end, and widgets reload. Nothing when nothing changed.
    void followStoredChanges(const QList<Event> &created, const QList<std::pair<Event, Event>> &updated,
        const QList<Event> &deleted, NotificationService &notificationService);

signals:
    void eventsChanged();
    void isLoadingChanged();
    void errorChanged();
    void hasMoreEventsChanged();

protected:
    // For services that fill the list themselves.
    void appendEvents(const QList<Event> &events);
    void setIsLoading(bool loading);
    void setHasMoreEvents(bool hasMore);

private:
    void setError(std::exception_ptr error, const QString &description);
    void clearEvents();
    void replaceEvent(const Event &event);
    void removeEvents(const QUuid &id);
    void reloadWidgetTimelines();
    // The event's tags, or the "uncategorized" tag when it has none.
    QList<Tag> tagsToStore(const Event &event);
    // Clean-up now, then a search from the event loop.
    void refreshPrompts();

    EventRepositoryProtocol &m_eventRepository;
    TagRepositoryProtocol &m_tagRepository;
    WidgetConfigurationService &m_widgetConfigurationService;
    WidgetCenter *m_widgetCenter;
    QPointer<LiveActivityPromptService> m_liveActivityPromptService;
    EventListModel m_events;
    bool m_isLoading = false;
    std::exception_ptr m_error;
    QString m_errorDescription;
    bool m_hasMoreEvents = true;
    int m_currentPage = 0;
};
