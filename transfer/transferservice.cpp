/*
 * Carries out calendar export and import, backup and restore against the event and tag stores
 * reached through the dependency container. The file readers are static and touch no service.
 * previewImport() matches the read entries against stored events by id, marking each as new, an
 * update or a skip. importEvents() or restore() then saves everything in one saveEvents() call and
 * reloads the tags. Every failure becomes a TransferOutcome whose message is what the user reads,
 * and files are written through QSaveFile.
 */
#include "transferservice.h"

#include "appservices.h"
#include "appthemesettings.h"
#include "countdownapp.h"
#include "countedtext.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "eventsortservice.h"
#include "icalendarwriter.h"
#include "storedinstant.h"
#include "storeerror.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"
#include "transferfile.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QCoreApplication>
#include <QHash>
#include <QSaveFile>

namespace {
// "1 event", "2 events".
QString eventCount(int count)
{
    static const TranslatableText singular { QT_TRANSLATE_NOOP("TransferService", "event"),
        "after a count of 1" };
    static const TranslatableText plural { QT_TRANSLATE_NOOP("TransferService", "events"), "after a count" };
    return QString::number(count) + u' ' + countedText("TransferService", singular, plural, count);
}

// The error's description as the user sees it.
QString describe(std::exception_ptr error)
{
    // An AppError gives its localized description; any other std::exception gives its what() text,
    // read as UTF-8.
    try {
        std::rethrow_exception(error);
    } catch (const AppError &e) {
        return e.localizedDescription();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit(), so a failed or short write leaves any
    // earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

// Only the message is set; every other field keeps its default.
TransferOutcome failed(const QString &message)
{
    TransferOutcome outcome;
    outcome.message = message;
    return outcome;
}
} // namespace

int ImportPreview::addCount() const
{
    // Updates count as adds here, since only skipped entries are left out; skipCount() is the
    // rest.
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const auto &e) { return !e.isSkipped(); }));
}

int ImportPreview::updateCount() const
{
    return int(
        std::count_if(entries.cbegin(), entries.cend(), [](const auto &e) { return e.updatesStored; }));
}

int ImportPreview::skipCount() const
{
    return int(entries.size()) - addCount();
}

// The app's notification service is dereferenced here, so it has to exist before a TransferService
// is made.
TransferService::TransferService(AppServices &services)
    : m_container(services.dependencyContainer())
    , m_notificationService(*services.countdownApp().notificationService())
    , m_services(services)
    , m_clock(services.clock())
    , m_calendar(services.calendar())
{
}

TransferOutcome TransferService::exportICalendar(const QString &path, std::optional<QUuid> eventId)
{
    QList<Event> events;
    QHash<QUuid, CalendarOrigin> origins;
    try {
        // Reads one event or all of them, with the origins in the same try, so a failure of any
        // read is reported the same way.
        if (eventId)
            events = { m_container.eventRepository().fetchEvent(*eventId) };
        else
            events = m_container.eventRepository().fetchEvents();
        origins = m_container.eventRepository().fetchCalendarOrigins();
    } catch (...) {
        return failed(QCoreApplication::translate("TransferService", "Could not read your events: ")
            + describe(std::current_exception()));
    }
    const QByteArray text = writeICalendar(events, m_calendar, m_clock.now(), origins);
    if (const QString error = writeFile(path, text); !error.isEmpty())
        return failed(
            QCoreApplication::translate("TransferService", "Could not write the calendar file: ") + error);
    TransferOutcome outcome;
    outcome.succeeded = true;
    // Added counts the exported events.
    outcome.added = int(events.size());
    outcome.message
        = QCoreApplication::translate("TransferService", "Exported %1.").arg(eventCount(outcome.added));
    return outcome;
}

ICalendarReadResult TransferService::readICalendarFile(const QString &path, const QByteArray &zoneId,
    const QDateTime &now, const std::function<void(int, int)> &progress)
{
    // Uses TransferFile's default size limit; a refused file gives a result holding only its
    // error.
    TransferFile::Result file = TransferFile::read(path);
    if (!file.error.isEmpty()) {
        ICalendarReadResult result;
        result.error = file.error;
        return result;
    }
    // The calendar is built from zoneId rather than taken from a service, which lets this stay
    // static.
    return readICalendar(file.bytes, Calendar(zoneId), now, progress);
}

ImportPreview TransferService::previewImport(ICalendarReadResult read)
{
    ImportPreview preview;
    preview.error = read.error;
    preview.entries = std::move(read.entries);
    QHash<QUuid, Event> stored;
    try {
        for (const Event &event : m_container.eventRepository().fetchEvents())
            stored.insert(event.id, event);
    } catch (...) {
        // The entries are dropped along with the error, so nothing can be imported from a preview
        // that could not be compared.
        preview.error = QCoreApplication::translate("TransferService", "Could not read your events: ")
            + describe(std::current_exception());
        preview.entries.clear();
        return preview;
    }
    for (ICalendarEntry &entry : preview.entries) {
        // Skipped entries and ids not in the store stay as they are; the latter are new events.
        if (entry.isSkipped() || !stored.contains(entry.event.id))
            continue;
        if (!bringUpToDate(entry, stored.value(entry.event.id)))
            entry.skipReason = QCoreApplication::translate("TransferService", "Already in your events");
    }
    return preview;
}

bool TransferService::bringUpToDate(ICalendarEntry &entry, const Event &current)
{
    // Changed there since it was stored here: a later LAST-MODIFIED, or a new date from a calendar
    // that gives no modification time (a repeating event's next date too). A change made here since
    // is newer and stays.
    const bool changedThere = entry.modifiedInFile ? *entry.modifiedInFile > current.lastModified
                                                   : entry.event.date != current.date;
    if (!changedThere)
        return false;
    QStringList currentTags;
    for (const Tag &tag : current.tags)
        currentTags.append(tag.name);
    // Tag names are sorted so that the comparison below ignores their order.
    currentTags.sort();
    Event wanted = current;
    QStringList wantedTags = currentTags;
    if (entry.ours) {
        // Our own file knows every field.
        wanted = entry.event;
        // The stored tags stay on the event, and the file's tags arrive as names in wantedTags.
        wanted.tags = current.tags;
        wantedTags = entry.tagNames;
        wantedTags.sort();
    } else {
        // Another calendar knows the title and the date; the emoji, colour and the rest stay ours.
        wanted.title = entry.event.title;
        wanted.date = entry.event.date;
    }
    QStringList changes;
    if (wanted.date != current.date)
        changes.append(QCoreApplication::translate("TransferService", "new date"));
    if (wanted.title != current.title)
        changes.append(QCoreApplication::translate("TransferService", "new title"));
    if (wanted.emoji != current.emoji || wanted.color != current.color
        || wanted.countMode != current.countMode || wanted.timeDisplayMode != current.timeDisplayMode
        || wanted.reminderOption != current.reminderOption || wanted.isArchived != current.isArchived
        || wantedTags != currentTags)
        changes.append(QCoreApplication::translate("TransferService", "other details"));
    // Changed there but equal in every compared field: there is no update, so the caller skips the
    // entry.
    if (changes.isEmpty())
        return false;
    entry.event = wanted;
    // The tags are cleared because importEvents() rebuilds them from tagNames; the note goes first
    // among the entry's notes.
    entry.event.tags.clear();
    entry.tagNames = wantedTags;
    entry.updatesStored = true;
    entry.notes.prepend(QCoreApplication::translate("TransferService", "Updates your event: %1")
                            .arg(changes.join(QStringLiteral(", "))));
    return true;
}

ImportPreview TransferService::previewImport(const QString &path)
{
    // Reads and compares on the calling thread, in the service's own zone and time.
    return previewImport(readICalendarFile(path, m_calendar.timeZoneId(), m_clock.now()));
}

TransferOutcome TransferService::importEvents(const ImportPreview &preview)
{
    // A preview with an error saves nothing and fails with that error.
    if (!preview.error.isEmpty())
        return failed(preview.error);
    QList<Event> events;
    // Every imported event's origin as the file gives it now: a calendar that turned a day into a
    // time, or ended a series, ends it here too.
    QHash<QUuid, std::optional<CalendarOrigin>> origins;
    const QDateTime now = m_clock.now();
    for (const ICalendarEntry &entry : preview.entries) {
        if (entry.isSkipped())
            continue;
        Event event = entry.event;
        // The reader checked them; nothing outside the store's years gets in from any file.
        if (!StoredInstant::isStorable(event.date) || !StoredInstant::isStorable(event.savedDate)
            || !StoredInstant::isStorable(event.lastModified))
            continue;
        for (const QString &name : entry.tagNames)
            event.tags.insert(Tag { QUuid(), name, false, now, now });
        events.append(event);
        // A new event without an origin has none to write or clear: no store work for it.
        if (entry.origin || entry.updatesStored)
            origins.insert(event.id, entry.origin);
    }
    TransferOutcome outcome;
    // skipped comes from the preview, while the store reports what it created, updated or left
    // unchanged.
    outcome.skipped = preview.skipCount();
    try {
        const EventService::SaveCounts counts
            = m_container.eventService().saveEvents(events, m_notificationService, {}, origins);
        outcome.added = counts.created;
        outcome.updated = counts.updated;
        outcome.unchanged = counts.unchanged;
    } catch (...) {
        return failed(QCoreApplication::translate("TransferService", "Nothing was imported: ")
            + describe(std::current_exception()));
    }
    // Tags are reloaded after the save, since the import may have created some.
    m_container.tagService().loadTags();
    outcome.succeeded = true;
    // The update count is named only when there was one: 3 added, none updated and 1 skipped reads
    // "Added 3 events, skipped 1."
    outcome.message = outcome.updated > 0
        ? QCoreApplication::translate("TransferService", "Added %1, updated %2, skipped %3.")
              .arg(eventCount(outcome.added))
              .arg(outcome.updated)
              .arg(outcome.skipped)
        : QCoreApplication::translate("TransferService", "Added %1, skipped %2.")
              .arg(eventCount(outcome.added))
              .arg(outcome.skipped);
    return outcome;
}

TransferOutcome TransferService::backup(const QString &path)
{
    BackupContents contents;
    contents.createdAt = m_clock.now();
    try {
        // Tags, events and origins are read in one try, so the backup is written only when all
        // three came back.
        contents.tags = m_container.tagRepository().fetchTags();
        contents.events = m_container.eventRepository().fetchEvents();
        contents.origins = m_container.eventRepository().fetchCalendarOrigins();
    } catch (...) {
        return failed(QCoreApplication::translate("TransferService", "Could not read your events: ")
            + describe(std::current_exception()));
    }
    BackupPreferences &p = contents.preferences;
    // A setting the app has no object for stays unset in the backup.
    if (UserPreferences *preferences = m_services.countdownApp().userPreferences()) {
        p.selectedCardStyle = preferences->selectedCardStyle();
        p.hapticsEnabled = preferences->hapticsEnabled();
        p.showCompletedEvents = preferences->showCompletedEvents();
        p.hasCompletedOnboarding = preferences->hasCompletedOnboarding();
        p.hasCreatedFirstEvent = preferences->hasCreatedFirstEvent();
    }
    if (AppThemeSettings *theme = m_services.countdownApp().appThemeSettings())
        p.theme = theme->theme();
    if (const auto sort = m_services.standardDefaults().stringValue(EventSortService::sortOptionKey))
        p.sortOption = fromRawValue<EventSortOption>(*sort);

    if (const QString error = writeFile(path, BackupFile::write(contents)); !error.isEmpty())
        return failed(QCoreApplication::translate("TransferService", "Could not write the backup: ") + error);
    TransferOutcome outcome;
    outcome.succeeded = true;
    outcome.added = int(contents.events.size());
    outcome.message
        = QCoreApplication::translate("TransferService", "Backed up %1.").arg(eventCount(outcome.added));
    return outcome;
}

BackupReadResult TransferService::readBackupFile(const QString &path)
{
    TransferFile::Result file = TransferFile::read(path);
    if (!file.error.isEmpty()) {
        BackupReadResult result;
        result.error = file.error;
        return result;
    }
    return BackupFile::read(file.bytes);
}

BackupReadResult TransferService::readBackup(const QString &path)
{
    return readBackupFile(path);
}

TransferOutcome TransferService::restore(const BackupContents &contents)
{
    TransferOutcome outcome;
    // An origin the backup holds is restored with its event; an event the backup keeps none for
    // keeps what it has unless the restore gives it another date.
    QHash<QUuid, std::optional<CalendarOrigin>> origins;
    // The backup's origins are copied into the optional-valued form that saveEvents() takes; an
    // event without one gets no entry.
    for (auto origin = contents.origins.cbegin(); origin != contents.origins.cend(); ++origin)
        origins.insert(origin.key(), origin.value());
    try {
        const EventService::SaveCounts counts = m_container.eventService().saveEvents(
            contents.events, m_notificationService, contents.tags, origins);
        outcome.added = counts.created;
        outcome.updated = counts.updated;
        outcome.unchanged = counts.unchanged;
    } catch (...) {
        return failed(QCoreApplication::translate("TransferService", "Nothing was restored: ")
            + describe(std::current_exception()));
    }
    m_container.tagService().loadTags();

    // Settings are applied only after the events were saved, and only those the backup holds; the
    // others keep their current values.
    const BackupPreferences &p = contents.preferences;
    if (UserPreferences *preferences = m_services.countdownApp().userPreferences()) {
        if (p.selectedCardStyle)
            preferences->setSelectedCardStyle(*p.selectedCardStyle);
        if (p.hapticsEnabled)
            preferences->setHapticsEnabled(*p.hapticsEnabled);
        if (p.showCompletedEvents)
            preferences->setShowCompletedEvents(*p.showCompletedEvents);
        if (p.hasCompletedOnboarding)
            preferences->setHasCompletedOnboarding(*p.hasCompletedOnboarding);
        if (p.hasCreatedFirstEvent)
            preferences->setHasCreatedFirstEvent(*p.hasCreatedFirstEvent);
    }
    if (AppThemeSettings *theme = m_services.countdownApp().appThemeSettings(); theme && p.theme)
        theme->setTheme(*p.theme);
    if (p.sortOption)
        m_services.standardDefaults().setString(EventSortService::sortOptionKey, rawValue(*p.sortOption));

    outcome.succeeded = true;
    // Here all three counts are shown in any case, zeros included.
    outcome.message
        = QCoreApplication::translate("TransferService", "Restored: %1 added, %2 updated, %3 unchanged.")
              .arg(outcome.added)
              .arg(outcome.updated)
              .arg(outcome.unchanged);
    return outcome;
}
