#pragma once

#include "backupfile.h"
#include "calendar.h"
#include "clock.h"
#include "icalendarreader.h"

#include <QString>
#include <QUuid>

#include <optional>

class AppServices;
class Clock;
class DependencyContainer;
class NotificationService;

// What an import would do, for the preview: the entries to add and those left out, with reasons.
struct ImportPreview
{
    QList<ICalendarEntry> entries;
    // Set when the file cannot be read at all; nothing can be imported then.
    QString error;

    // Entries that are imported: new events and updates of stored ones.
    int addCount() const;
    int updateCount() const;
    int skipCount() const;
};

// How an operation ended, in the words the user sees.
struct TransferOutcome
{
    bool succeeded = false;
    QString message;
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int skipped = 0;
};

// Calendar files and backups of the user's events, tags and preferences. Every write goes through the
// event service in one save (so notifications, widgets and the list follow), and nothing is written
// before the whole file has been read and checked. Only regular files of a sane size are read (see
// TransferFile). Main thread only, except the static readers. Nothing here throws.
class TransferService
{
public:
    explicit TransferService(AppServices &services);

    // All stored events (archived ones too), or the one with `eventId`.
    TransferOutcome exportICalendar(const QString &path, std::optional<QUuid> eventId = std::nullopt);

    // Reads and parses the file; touches no service, so it may run off the main thread. `zoneId` is
    // the zone all-day and floating times are read in.
    static ICalendarReadResult readICalendarFile(const QString &path, const QByteArray &zoneId,
        const QDateTime &now, const std::function<void(int done, int total)> &progress = {});
    // Marks what the store already holds: importing a file again adds nothing twice, and brings the
    // events changed in the calendar since up to date.
    ImportPreview previewImport(ICalendarReadResult read);
    ImportPreview previewImport(const QString &path);
    TransferOutcome importEvents(const ImportPreview &preview);

    TransferOutcome backup(const QString &path);
    // Reads and checks a backup; touches no service, so it may run off the main thread.
    static BackupReadResult readBackupFile(const QString &path);
    BackupReadResult readBackup(const QString &path);
    // Merges by id: events are added or brought to the backup's values, tags are matched by id or
    // name, preferences are set. All in one save.
    TransferOutcome restore(const BackupContents &contents);

    const Calendar &calendar() const { return m_calendar; }
    const Clock &clock() const { return m_clock; }

private:
    // Turns `entry` into the update of `current` when the file changed it since; false when there is
    // nothing to bring over.
    static bool bringUpToDate(ICalendarEntry &entry, const Event &current);

    DependencyContainer &m_container;
    NotificationService &m_notificationService;
    AppServices &m_services;
    const Clock &m_clock;
    Calendar m_calendar;
};
