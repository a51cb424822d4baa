/*
 * Keeps the app's loaded events and routes every change of an event through the repositories
 * first, then the list model, notifications, widget timelines and live-activity prompts. Pages are
 * fetched with an offset of `m_currentPage * pageSize`, and the state setters emit only on a real
 * change. A single-event change writes to the repository, fetches the stored copy back, and puts
 * that copy into `m_events`. It then gives the notification service a completion callback that
 * runs the follow-up only if this object still exists. The batch paths reload the whole list from
 * its first page and schedule notifications once for all events.
 */
#include "eventservice.h"

#include "errors.h"
#include "eventrepositoryprotocol.h"
#include "liveactivitypromptservice.h"
#include "notificationservice.h"
#include "qmlinstance.h"
#include "tagrepositoryprotocol.h"
#include "widgetcenter.h"
#include "widgetconfigurationservice.h"

#include "notificationpermissionservice.h"

#include <QHash>
#include <QTimer>

// The three repositories and the configuration service are held by reference, so they must outlive
// this object. The widget center and the prompt service may be null and are checked at every use;
// the prompt service is held in a QPointer, which also reads null once that object is destroyed.
EventService::EventService(EventRepositoryProtocol &eventRepository, TagRepositoryProtocol &tagRepository,
    WidgetConfigurationService &widgetConfigurationService, WidgetCenter *widgetCenter,
    LiveActivityPromptService *liveActivityPromptService, QObject *parent)
    : QObject(parent)
    , m_eventRepository(eventRepository)
    , m_tagRepository(tagRepository)
    , m_widgetConfigurationService(widgetConfigurationService)
    , m_widgetCenter(widgetCenter)
    , m_liveActivityPromptService(liveActivityPromptService)
{
}

EventService::~EventService() = default;

EventService *EventService::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<EventService>::create(qmlEngine, jsEngine);
}

// ----- published state

void EventService::setIsLoading(bool loading)
{
    // An equal value returns early so QML bindings are not re-evaluated for a no-op.
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void EventService::setHasMoreEvents(bool hasMore)
{
    if (m_hasMoreEvents == hasMore)
        return;
    m_hasMoreEvents = hasMore;
    emit hasMoreEventsChanged();
}

void EventService::setError(std::exception_ptr error, const QString &description)
{
    // This compares only whether an error is present and its text, not the exception object. A
    // second failure with the same description stores the new exception but emits no
    // `errorChanged`.
    const bool changed = bool(m_error) != bool(error) || m_errorDescription != description;
    m_error = std::move(error);
    m_errorDescription = description;
    if (changed)
        emit errorChanged();
}

void EventService::appendEvents(const QList<Event> &events)
{
    // An empty page emits nothing, so a last page of 0 events does not disturb bindings.
    if (events.isEmpty())
        return;
    m_events.append(events);
    emit eventsChanged();
}

void EventService::clearEvents()
{
    if (m_events.count() == 0)
        return;
    m_events.clear();
    emit eventsChanged();
}

void EventService::replaceEvent(const Event &event)
{
    // Only the first row with a matching id is replaced. An event not in the list, such as one on
    // a page not yet loaded, is ignored and no signal fires.
    const QList<Event> &events = m_events.events();
    for (int row = 0; row < events.size(); ++row) {
        if (events.at(row).id == event.id) {
            m_events.replace(row, event);
            emit eventsChanged();
            return;
        }
    }
}

void EventService::removeEvents(const QUuid &id)
{
    bool removed = false;
    // The loop walks backwards so that removing a row does not shift the rows still to be visited.
    // Every row with the id is removed, and the signal fires once.
    for (int row = m_events.count() - 1; row >= 0; --row) {
        if (m_events.events().at(row).id == id) {
            m_events.remove(row);
            removed = true;
        }
    }
    if (removed)
        emit eventsChanged();
}

void EventService::reloadWidgetTimelines()
{
    if (m_widgetCenter)
        m_widgetCenter->reloadAllTimelines();
}

void EventService::refreshPrompts()
{
    if (!m_liveActivityPromptService)
        return;
    // The clean-up runs now; the search is queued with a zero delay on the event loop. Because the
    // prompt service is the queued call's context object, the call is dropped if that object is
    // destroyed before it runs.
    m_liveActivityPromptService->cleanupExpiredPrompts();
    QTimer::singleShot(
        0, m_liveActivityPromptService.data(), &LiveActivityPromptService::checkForEventsNeedingPrompts);
}

QList<Tag> EventService::tagsToStore(const Event &event)
{
    // The default tag is fetched from the repository on every call that needs it.
    if (event.tags.isEmpty())
        return { m_tagRepository.getDefaultTag() };
    return QList<Tag>(event.tags.cbegin(), event.tags.cend());
}

// ----- loading

void EventService::loadEvents(bool refresh)
{
    // The reset comes before the guard below, so a refresh while a load is running still empties
    // the list and page counter but then returns without fetching.
    if (refresh) {
        m_currentPage = 0;
        clearEvents();
        setHasMoreEvents(true);
    }
    if (!m_hasMoreEvents || m_isLoading)
        return;

    setIsLoading(true);
    setError(nullptr, QString());
    try {
        // The offset counts whole pages already loaded: on page 2 this asks for 20 events starting
        // at offset 40.
        const QList<Event> page
            = m_eventRepository.fetchEvents(std::nullopt, std::nullopt, pageSize, m_currentPage * pageSize);
        // The list is cleared again right before appending, so the first page of a refresh always
        // replaces whatever the list holds at that moment.
        if (refresh)
            clearEvents();
        appendEvents(page);
        // A full page means more may exist. 20 events gives true and 13 gives false; an exact
        // final page of 20 costs one more fetch, which returns 0 and sets false.
        setHasMoreEvents(page.size() == pageSize);
        // The page advances only on success, so after a failure the next load retries the same
        // offset.
        ++m_currentPage;
        setIsLoading(false);
    } catch (const AppError &error) {
        setError(std::current_exception(), error.localizedDescription());
        setIsLoading(false);
    } catch (const std::exception &error) {
        // Loading is reachable from QML, which no exception may cross.
        setError(std::current_exception(), QString::fromUtf8(error.what()));
        setIsLoading(false);
    }

    // Prompts are refreshed after every refresh call, including one that failed or returned early
    // at the guard.
    if (refresh)
        refreshPrompts();
}

// ----- changes

Event EventService::createEvent(
    const Event &event, NotificationService &notificationService, std::function<void()> finished)
{
    // The event and its tags are one save: a program killed half-way, or a tag that fails, leaves
    // nothing behind for the user's retry to duplicate.
    const Event created = m_eventRepository.createEventWithTags(event, tagsToStore(event));
    // The list and the notifications get the copy as the repository holds it, not the caller's
    // input.
    const Event stored = m_eventRepository.fetchEvent(created.id);
    appendEvents({ stored });

    // The notification callback may run only after the user answers the permission question. The
    // QPointer skips the follow-up if this service is gone by then, but `finished` is still
    // called.
    QPointer<EventService> self(this);
    notificationService.scheduleAllNotifications(stored, [self, finished = std::move(finished)] {
        if (self) {
            self->reloadWidgetTimelines();
            self->refreshPrompts();
        }
        if (finished)
            finished();
    });
    return stored;
}

void EventService::updateEvent(
    const Event &event, NotificationService &notificationService, std::function<void()> finished)
{
    // The previous version is read before the write so the notification service can compare the
    // old and new schedules.
    const Event previous = m_eventRepository.fetchEvent(event.id);
    // The edited values and the tags are one save: on failure the event stays as it was.
    m_eventRepository.updateEventWithTags(event, tagsToStore(event));
    followStoredChange(previous, notificationService, std::move(finished));
}

void EventService::followStoredChange(
    const Event &previous, NotificationService &notificationService, std::function<void()> finished)
{
    // The stored copy is fetched by the previous version's id, so it reflects whatever the store
    // now holds.
    const Event stored = m_eventRepository.fetchEvent(previous.id);
    replaceEvent(stored);

    QPointer<EventService> self(this);
    const QString id = stored.idString();
    notificationService.updateNotifications(stored, previous, [self, id, finished = std::move(finished)] {
        if (self) {
            // A changed event may be offered again.
            if (self->m_liveActivityPromptService) {
                self->m_liveActivityPromptService->removeFromShown(id);
                self->m_liveActivityPromptService->removeFromQueue(id);
            }
            self->refreshPrompts();
            self->reloadWidgetTimelines();
        }
        if (finished)
            finished();
    });
}

void EventService::deleteEvent(const Event &event, NotificationService &notificationService)
{
    m_widgetConfigurationService.removeWidgetEvent(event.id);
    m_eventRepository.deleteEvent(event);
    removeEvents(event.id);
    notificationService.cancelNotifications(event);
    reloadWidgetTimelines();
}

void EventService::archiveEvent(const Event &event, NotificationService &notificationService)
{
    m_widgetConfigurationService.removeWidgetEvent(event.id);
    // Archiving keeps the event in the list; its row is replaced by the stored, archived copy, and
    // notifications are cancelled by id.
    m_eventRepository.archiveEvent(event);
    const Event stored = m_eventRepository.fetchEvent(event.id);
    replaceEvent(stored);
    notificationService.cancelNotifications(event.id);
    reloadWidgetTimelines();
}

void EventService::unarchiveEvent(
    const Event &event, NotificationService &notificationService, std::function<void()> finished)
{
    m_eventRepository.unarchiveEvent(event);
    const Event stored = m_eventRepository.fetchEvent(event.id);
    replaceEvent(stored);

    QPointer<EventService> self(this);
    // With no previous version passed, the notification service is given only the stored event to
    // schedule from.
    notificationService.updateNotifications(stored, std::nullopt, [self, finished = std::move(finished)] {
        if (self)
            self->reloadWidgetTimelines();
        if (finished)
            finished();
    });
}

// ----- many at once

namespace {
// Stored as it is: nothing but the modification time would change.
bool sameStoredValues(const Event &stored, const Event &wanted, const QList<Tag> &wantedTags)
{
    // Tags are compared as sets of ids, so order and duplicates do not count and a renamed tag
    // with the same id still matches.
    QSet<QUuid> storedTagIds;
    for (const Tag &tag : stored.tags)
        storedTagIds.insert(tag.id);
    QSet<QUuid> wantedTagIds;
    for (const Tag &tag : wantedTags)
        wantedTagIds.insert(tag.id);
    return stored.title == wanted.title && stored.emoji == wanted.emoji && stored.date == wanted.date
        && stored.color == wanted.color && stored.countMode == wanted.countMode
        && stored.timeDisplayMode == wanted.timeDisplayMode && stored.reminderOption == wanted.reminderOption
        && stored.isArchived == wanted.isArchived && storedTagIds == wantedTagIds;
}
} // namespace

EventService::SaveCounts EventService::saveEvents(const QList<Event> &events,
    NotificationService &notificationService, const QList<Tag> &alsoTags,
    const QHash<QUuid, std::optional<CalendarOrigin>> &origins)
{
    SaveCounts counts;
    QList<Event> created;
    QList<std::pair<Event, Event>> updated; // (written, previous)

    // Every write happens inside this callback, and the counts and lists it fills are captured by
    // reference. The follow-up below runs only once the whole save has returned.
    m_eventRepository.performAsOneSave([&] {
        QHash<QUuid, Tag> tagsById;
        QHash<QString, Tag> tagsByName;
        for (const Tag &tag : m_tagRepository.fetchTags()) {
            tagsById.insert(tag.id, tag);
            // Names are lower-cased for the lookup so that "Work" and "work" find the same tag.
            tagsByName.insert(tag.name.toLower(), tag);
        }
        // The lookup goes by id first, then by lower-cased name, and otherwise creates the tag and
        // records it, so later events in the same batch reuse it instead of creating it twice.
        auto storedTag = [&](const Tag &tag) {
            if (const auto byId = tagsById.constFind(tag.id); byId != tagsById.cend())
                return *byId;
            if (const auto byName = tagsByName.constFind(tag.name.toLower()); byName != tagsByName.cend())
                return *byName;
            const Tag stored = m_tagRepository.createTag(tag);
            tagsById.insert(stored.id, stored);
            tagsByName.insert(stored.name, stored);
            return stored;
        };
        // The default tag is fetched lazily, at most once per save, and only if some event has no
        // tags.
        std::optional<Tag> defaultTag;
        // The extra tags are resolved first, so they exist even when no event carries them; the
        // resolved values are not kept.
        for (const Tag &tag : alsoTags)
            storedTag(tag);

        for (const Event &event : events) {
            QList<Tag> tags;
            for (const Tag &tag : event.tags)
                tags.append(storedTag(tag));
            if (tags.isEmpty()) {
                if (!defaultTag)
                    defaultTag = m_tagRepository.getDefaultTag();
                tags.append(*defaultTag);
            }
            std::optional<Event> previous;
            // An `EventError` from the fetch means "not stored" and leads to creation; any other
            // exception leaves the save callback.
            try {
                previous = m_eventRepository.fetchEvent(event.id);
            } catch (const EventError &) {
            }
            if (!previous) {
                created.append(m_eventRepository.createEventWithTags(event, tags));
                ++counts.created;
            } else if (sameStoredValues(*previous, event, tags)) {
                ++counts.unchanged;
            } else {
                m_eventRepository.updateEventWithTags(event, tags);
                // The pair holds the written values first and the previous stored version second,
                // the order `scheduleBatch` receives.
                updated.append({ event, *previous });
                ++counts.updated;
            }
        }
        // Calendar origins are set only after every event of the batch has been written.
        for (auto origin = origins.cbegin(); origin != origins.cend(); ++origin)
            m_eventRepository.setCalendarOrigin(origin.key(), origin.value());
    });

    // The reload catches its own errors into `error`, so a failed reload does not hide the counts
    // from the caller.
    loadEvents(true);
    // The permission status is refreshed before the batch is scheduled.
    notificationService.permissionService()->checkPermissionStatus();
    notificationService.scheduleBatch(created, updated);
    if (m_liveActivityPromptService) {
        for (const auto &[event, previous] : std::as_const(updated)) {
            m_liveActivityPromptService->removeFromShown(event.idString());
            m_liveActivityPromptService->removeFromQueue(event.idString());
        }
    }
    // Widgets reload only when something was created or updated; an all-unchanged import reloads
    // none.
    if (!created.isEmpty() || !updated.isEmpty())
        reloadWidgetTimelines();
    return counts;
}

void EventService::followStoredChanges(const QList<Event> &created,
    const QList<std::pair<Event, Event>> &updated, const QList<Event> &deleted,
    NotificationService &notificationService)
{
    if (created.isEmpty() && updated.isEmpty() && deleted.isEmpty())
        return;
    // Deleted events leave the widget record and lose their notifications before the list reloads.
    for (const Event &event : deleted) {
        m_widgetConfigurationService.removeWidgetEvent(event.id);
        notificationService.cancelNotifications(event);
    }
    loadEvents(true);
    notificationService.permissionService()->checkPermissionStatus();
    notificationService.scheduleBatch(created, updated);
    if (m_liveActivityPromptService) {
        for (const auto &[event, previous] : updated) {
            m_liveActivityPromptService->removeFromShown(event.idString());
            m_liveActivityPromptService->removeFromQueue(event.idString());
        }
        // Deleted events are only taken out of the prompt queue; unlike updated ones, they are not
        // removed from the shown prompts.
        for (const Event &event : deleted)
            m_liveActivityPromptService->removeFromQueue(event.idString());
    }
    reloadWidgetTimelines();
}
