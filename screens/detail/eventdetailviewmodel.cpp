/*
 * Drives the event detail screen. It looks its event up by id in EventService's list and keeps a
 * copy, its status relative to now, and the conflicts kept for it, which it turns into texts.
 * Archiving, unarchiving, deleting and restoring a conflict run through guarded, which needs the
 * event and notification services and turns thrown errors into an error toast. While active and
 * showing a found event, it listens to a WallClockTicker at the coarsest period that still reaches
 * the next status change, and to clock jumps and time zone changes.
 */
#include "eventdetailviewmodel.h"

#include "errors.h"
#include "eventfield.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "notificationservice.h"
#include "timesource.h"

#include <QCoreApplication>

EventDetailViewModel::EventDetailViewModel(QObject *parent)
    : CardStyledViewModel(parent)
{
    // The toast's changes are forwarded as errorChanged, so QML follows the error through this
    // view model.
    connect(&m_errorToast, &ToastState::changed, this, &EventDetailViewModel::errorChanged);
}

EventDetailViewModel::~EventDetailViewModel() = default;

void EventDetailViewModel::setEventService(EventService *service)
{
    if (service == m_eventService)
        return;
    // The old service's connection is cut first, so a replaced service no longer triggers lookUp.
    // Disconnecting a default connection does nothing.
    disconnect(m_eventsConnection);
    m_eventService = service;
    if (service)
        m_eventsConnection
            = connect(service, &EventService::eventsChanged, this, &EventDetailViewModel::lookUp);
    emit eventServiceChanged();
    // Looks up again at once, so setting the service to null leaves m_isFound false.
    lookUp();
}

void EventDetailViewModel::setEventConflicts(EventConflicts *conflicts)
{
    if (conflicts == m_eventConflicts)
        return;
    m_eventConflicts = conflicts;
    emit eventConflictsChanged();
    loadConflicts();
}

void EventDetailViewModel::setNotificationService(NotificationService *service)
{
    if (service == m_notificationService)
        return;
    m_notificationService = service;
    emit notificationServiceChanged();
}

void EventDetailViewModel::setTimeSource(TimeSource *source)
{
    if (source == m_timeSource)
        return;
    // The ticker belongs to the old source, so its connections are dropped before the source
    // changes. refresh then reaches updateListening and reconnects to the new source.
    disconnectTicker();
    disconnect(m_revisionConnection);
    m_timeSource = source;
    if (source)
        m_revisionConnection
            = connect(source, &TimeSource::revisionChanged, this, &EventDetailViewModel::datesChanged);
    emit timeSourceChanged();
    emit datesChanged();
    refresh();
}

void EventDetailViewModel::setHapticService(HapticService *service)
{
    if (service == m_hapticService)
        return;
    m_hapticService = service;
    emit hapticServiceChanged();
}

void EventDetailViewModel::setEventId(const QString &id)
{
    if (id == m_eventId)
        return;
    m_eventId = id;
    emit eventIdChanged();
    // The cards' menu moves one view model from event to event: the last one's closing is no part of
    // the next.
    if (m_isClosing) {
        m_isClosing = false;
        emit isClosingChanged();
    }
    lookUp();
}

void EventDetailViewModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    // Becoming active or inactive re-reads the event and, through updateStatus, starts or stops
    // the ticker.
    refresh();
}

QString EventDetailViewModel::archiveActionText() const
{
    return isArchived() ? tr("Unarchive") : tr("Archive");
}

QString EventDetailViewModel::countModeText() const
{
    return m_event.event().countMode == CountMode::countup ? tr("Count Up") : tr("Countdown");
}

QString EventDetailViewModel::countModeSymbol() const
{
    return m_event.event().countMode == CountMode::countup ? QStringLiteral("clock.arrow.circlepath")
                                                           : QStringLiteral("timer");
}

QString EventDetailViewModel::reminderText() const
{
    // whenFinished, and any value not listed, falls through to the text after the switch.
    switch (m_event.event().reminderOption) {
    case ReminderOption::none:
        return tr("None");
    case ReminderOption::oneDay:
        return tr("When Finished, 1 Day Before");
    case ReminderOption::oneWeek:
        return tr("When Finished, 1 Week Before");
    case ReminderOption::whenFinished:
        break;
    }
    return tr("When Finished");
}

QString EventDetailViewModel::reminderSymbol() const
{
    return m_event.event().reminderOption == ReminderOption::none ? QStringLiteral("bell.slash")
                                                                  : QStringLiteral("bell");
}

QString EventDetailViewModel::statusText() const
{
    switch (m_status) {
    case Status::Started:
        return tr("Started");
    case Status::Complete:
        return tr("Complete");
    case Status::Active:
        break;
    }
    return tr("Active");
}

QString EventDetailViewModel::dateText() const
{
    // Each of the date texts is empty until a time source is set.
    return m_timeSource ? m_timeSource->longDate(m_event.date()) : QString();
}

QString EventDetailViewModel::timeText() const
{
    return m_timeSource ? m_timeSource->shortTime(m_event.date()) : QString();
}

QString EventDetailViewModel::createdText() const
{
    return m_timeSource ? m_timeSource->abbreviatedDate(m_event.savedDate()) : QString();
}

void EventDetailViewModel::setShowingEditSheet(bool showing)
{
    if (showing == m_showingEditSheet)
        return;
    m_showingEditSheet = showing;
    emit showingEditSheetChanged();
}

void EventDetailViewModel::setShowingDeleteConfirmation(bool showing)
{
    if (showing == m_showingDeleteConfirmation)
        return;
    m_showingDeleteConfirmation = showing;
    emit showingDeleteConfirmationChanged();
}

void EventDetailViewModel::setShowingShareSheet(bool showing)
{
    if (showing == m_showingShareSheet)
        return;
    m_showingShareSheet = showing;
    emit showingShareSheetChanged();
}

QString EventDetailViewModel::deleteConfirmationMessage() const
{
    return tr("Are you sure you want to delete ") + m_event.title() + tr("? This action cannot be undone.");
}

// Active before the date, Started from the date through startedWindowSeconds after it, Complete
// later. With a window of 3600 seconds, 3,600,000 ms past is still Started and 3,600,001 ms is
// Complete; now equal to date is Started.
EventDetailViewModel::Status EventDetailViewModel::statusAt(const QDateTime &date, const QDateTime &now)
{
    if (now < date)
        return Status::Active;
    // Whole milliseconds, so that an hour and a fraction past is already complete.
    return date.msecsTo(now) <= startedWindowSeconds * 1000 ? Status::Started : Status::Complete;
}

std::optional<WallClockTicker::Period> EventDetailViewModel::periodToNextChange(
    const QDateTime &date, const QDateTime &now)
{
    // The next change is the date itself while Active, or the end of the started window while
    // Started. Once Complete nothing changes, so no period is returned.
    QDateTime change;
    if (now < date)
        change = date;
    else if (date.msecsTo(now) <= startedWindowSeconds * 1000)
        change = date.addSecs(startedWindowSeconds);
    else
        return std::nullopt;
    // The longest period whose next boundary cannot fall after the change: each boundary comes again
    // within one period, so a period shorter than the time left always wakes the screen before it.
    const qint64 left = now.msecsTo(change);
    // For example, 90 minutes left is over 3,600,000 ms but not over 86,400,000, so the screen
    // ticks hourly.
    if (left > 86'400'000)
        return WallClockTicker::Period::day;
    if (left > 3'600'000)
        return WallClockTicker::Period::hour;
    if (left > 60'000)
        return WallClockTicker::Period::minute;
    return WallClockTicker::Period::second;
}

void EventDetailViewModel::close()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    requestClose();
}

void EventDetailViewModel::share()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    setShowingShareSheet(true);
}

void EventDetailViewModel::edit()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    setShowingEditSheet(true);
}

void EventDetailViewModel::toggleArchived()
{
    if (isArchived())
        unarchive();
    else
        archive();
}

void EventDetailViewModel::archive()
{
    // Does nothing once the event is gone from the service's list.
    if (!m_isFound)
        return;
    const Event event = m_event.event();
    const bool done = guarded([&] { m_eventService->archiveEvent(event, *m_notificationService); });
    // On failure guarded has already shown the error and the screen stays open; only success gives
    // the haptic and the close request.
    if (!done)
        return;
    if (m_hapticService)
        m_hapticService->notifySuccess();
    requestClose();
}

void EventDetailViewModel::unarchive()
{
    if (!m_isFound)
        return;
    const Event event = m_event.event();
    const bool done = guarded([&] { m_eventService->unarchiveEvent(event, *m_notificationService); });
    if (!done)
        return;
    if (m_hapticService)
        m_hapticService->mediumImpact();
    requestClose();
}

void EventDetailViewModel::requestDelete()
{
    if (!m_isFound)
        return;
    if (m_hapticService)
        m_hapticService->heavyImpact();
    setShowingDeleteConfirmation(true);
}

void EventDetailViewModel::cancelDelete()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
    setShowingDeleteConfirmation(false);
}

void EventDetailViewModel::confirmDelete()
{
    // The confirmation is hidden first, so it closes even when the event is gone or the delete
    // fails.
    setShowingDeleteConfirmation(false);
    if (!m_isFound)
        return;
    const Event event = m_event.event();
    const bool done = guarded([&] { m_eventService->deleteEvent(event, *m_notificationService); });
    if (!done)
        return;
    if (m_hapticService)
        m_hapticService->heavyImpact();
    requestClose();
}

void EventDetailViewModel::refresh()
{
    lookUp();
}

void EventDetailViewModel::lookUp()
{
    // A linear search over all events, comparing id strings; with no service, nothing is found.
    std::optional<Event> found;
    if (m_eventService) {
        for (const Event &event : m_eventService->events()) {
            if (event.idString() == m_eventId) {
                found = event;
                break;
            }
        }
    }
    const bool wasFound = m_isFound;
    m_isFound = found.has_value();
    // Once gone, the event last seen stays for the screen to close on.
    if (found && EventValue(*found) != m_event) {
        m_event = EventValue(*found);
        emit eventChanged();
        emit datesChanged();
    } else if (wasFound != m_isFound) {
        emit eventChanged();
    }
    // A sync that changed the event may have kept a value of it.
    loadConflicts();
    // updateStatus runs on every look-up, so a changed date also re-plans the ticker.
    updateStatus();
}

void EventDetailViewModel::loadConflicts()
{
    QList<SyncConflict> conflicts;
    // With no conflicts object or no event the list becomes empty, and it emits only if it was not
    // empty already.
    if (m_eventConflicts && m_isFound) {
        try {
            conflicts = m_eventConflicts->conflicts(m_event.event().id);
        } catch (const AppError &error) {
            // The notice is an offer: without it the screen still shows the event.
            qWarning(
                "Could not read the kept values of an event: %s", qPrintable(error.localizedDescription()));
        }
    }
    if (conflicts == m_conflicts)
        return;
    m_conflicts = conflicts;
    emit conflictsChanged();
}

QStringList EventDetailViewModel::conflictTexts() const
{
    QStringList texts;
    for (const SyncConflict &conflict : m_conflicts)
        texts.append(conflictText(conflict));
    return texts;
}

QString EventDetailViewModel::conflictText(const SyncConflict &conflict) const
{
    // The value read into a copy of the event, so that it is written like the event's own.
    Event event = m_event.event();
    // When setValue returns false, the raw stored text is shown instead of a formatted value.
    const bool readable = EventFields::setValue(event, conflict.field, conflict.value);
    QString value = conflict.value;
    QString field;
    switch (conflict.field) {
    case EventField::title:
        field = tr("Title");
        break;
    case EventField::emoji:
        field = tr("Emoji");
        break;
    case EventField::date:
        field = tr("Date");
        if (readable && m_timeSource)
            value = m_timeSource->abbreviatedDateTime(event.date, m_timeSource->revision());
        break;
    case EventField::color:
        field = tr("Color");
        if (readable)
            value = displayName(event.color);
        break;
    case EventField::countMode:
        field = tr("Count");
        if (readable)
            value = displayName(event.countMode);
        break;
    case EventField::timeDisplayMode:
        field = tr("Units");
        if (readable)
            value = event.timeDisplayMode.summary();
        break;
    case EventField::reminderOption:
        field = tr("Reminder");
        if (readable)
            value = displayName(event.reminderOption);
        break;
    case EventField::isArchived:
        field = tr("Archived");
        if (readable)
            value = event.isArchived ? tr("Yes") : tr("No");
        break;
    case EventField::tags: {
        field = tr("Tags");
        QStringList names;
        // Tags are shown by name only, each through a Tag built from the name, and joined in the
        // time source's locale or else the default one.
        for (const QString &name : EventFields::tagNamesFrom(conflict.value))
            names.append(Tag { {}, name, false, {}, {} }.displayName());
        value = names.isEmpty()
            ? tr("None")
            : (m_timeSource ? m_timeSource->locale() : QLocale()).createSeparatedList(names);
        break;
    }
    }
    //: A value that lost a merge with another device: the field's name, then the value.
    return tr("%1: %2").arg(field, value);
}

void EventDetailViewModel::restoreConflict(int index)
{
    // An index outside the shown list, or no conflicts object, does nothing.
    if (index < 0 || index >= m_conflicts.size() || !m_eventConflicts)
        return;
    const SyncConflict conflict = m_conflicts.at(index);
    // Captured before the restore writes to the store, so followStoredChange receives the event's
    // earlier state.
    const Event previous = m_event.event();
    bool restored = false;
    const bool ran = guarded([&] {
        restored = m_eventConflicts->restore(conflict.id);
        if (restored)
            m_eventService->followStoredChange(previous, *m_notificationService);
    });
    // ran && !restored tells a refused restore apart from a thrown error, which guarded has
    // already shown.
    if (ran && !restored)
        showError(tr("This value can no longer be brought back."));
    // The list changed and looked the event up again; the notice follows what is left.
    loadConflicts();
}

void EventDetailViewModel::updateStatus()
{
    // Without a time source or a valid event the status keeps its last value, but listening is
    // still updated.
    if (m_timeSource && m_event.isValid()) {
        const Status status = statusAt(m_event.date(), m_timeSource->now());
        if (status != m_status) {
            m_status = status;
            emit statusChanged();
        }
    }
    updateListening();
}

void EventDetailViewModel::updateListening()
{
    // Listening stops while inactive, without a time source, or once the event is gone.
    if (!m_active || !m_timeSource || !m_isFound) {
        disconnectTicker();
        return;
    }
    WallClockTicker &ticker = m_timeSource->ticker();
    // The jump and zone connections are made once and kept until disconnectTicker; m_jump stands
    // for both.
    if (!m_jump) {
        m_jump = connect(&ticker, &WallClockTicker::clockJumped, this, &EventDetailViewModel::updateStatus);
        m_zone
            = connect(&ticker, &WallClockTicker::timeZoneChanged, this, &EventDetailViewModel::updateStatus);
    }
    const std::optional<WallClockTicker::Period> period
        = periodToNextChange(m_event.date(), m_timeSource->now());
    // Once Complete only the tick stops, so a clock jump or zone change still recomputes the
    // status.
    if (!period) {
        if (m_tick)
            disconnect(m_tick);
        m_tick = {};
        return;
    }
    // The tick is reconnected only when its period changes, as from hour to minute when the date
    // nears.
    if (m_tick && *period == m_period)
        return;
    if (m_tick)
        disconnect(m_tick);
    m_period = *period;
    // Each tick calls updateStatus, which recomputes the status and then the period.
    m_tick = ticker.connectTick(m_period, this, [this] { updateStatus(); });
}

void EventDetailViewModel::disconnectTicker()
{
    // Each connection is reset to default after disconnecting, so the m_jump and m_tick tests see
    // it as absent.
    for (QMetaObject::Connection *connection : { &m_tick, &m_jump, &m_zone }) {
        if (*connection)
            disconnect(*connection);
        *connection = {};
    }
}

void EventDetailViewModel::requestClose()
{
    // isClosingChanged fires only on the first request, but closeRequested fires on every call.
    if (!m_isClosing) {
        m_isClosing = true;
        emit isClosingChanged();
    }
    emit closeRequested();
}

bool EventDetailViewModel::guarded(const std::function<void()> &action)
{
    // With either service missing, the action is not run and false is returned without a toast.
    if (!m_eventService || !m_notificationService)
        return false;
    try {
        action();
        return true;
    } catch (const AppError &error) {
        showError(error.localizedDescription());
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    }
    // Reached only after a caught error: haptic error feedback, then false.
    if (m_hapticService)
        m_hapticService->notifyError();
    return false;
}

void EventDetailViewModel::showError(const QString &message)
{
    m_errorToast.show(message, ToastState::ToastType::Error);
}
