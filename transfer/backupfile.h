#pragma once

#include "calendarorigin.h"
#include "event.h"
#include "options.h"
#include "tag.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The preferences a backup carries; a preference the file lacks is left as it is on restore.
struct BackupPreferences
{
    std::optional<EventCardStyle> selectedCardStyle;
    std::optional<Theme> theme;
    std::optional<EventSortOption> sortOption;
    std::optional<bool> hapticsEnabled;
    std::optional<bool> showCompletedEvents;
    std::optional<bool> hasCompletedOnboarding;
    std::optional<bool> hasCreatedFirstEvent;

    friend bool operator==(const BackupPreferences &, const BackupPreferences &) = default;
};

// Everything a backup holds. Events carry their tags as the backup's tag values (by id).
struct BackupContents
{
    QDateTime createdAt;
    QList<Tag> tags;
    QList<Event> events;
    // Where events imported from another calendar came from, by event id; in the file an optional
    // field of the event ("calendarOrigin"), which backups of earlier versions do not have.
    QHash<QUuid, CalendarOrigin> origins;
    BackupPreferences preferences;
};

struct BackupReadResult
{
    std::optional<BackupContents> contents;
    // Why the file cannot be restored; empty when `contents` is set.
    QString error;
    // What the restore changes so that the app can show and save every event again.
    QStringList notes;
};

// One JSON file with a format version. Reading checks every field before anything is handed out, so
// a restore either has the whole file, valid, or nothing.
namespace BackupFile {
// The version this build writes; a file with a higher one is refused rather than half understood.
inline constexpr int formatVersion = 1;
inline constexpr const char *formatName = "dayspark-backup";
// Far beyond the backup of any person's countdowns; a larger file is refused before it is parsed.
inline constexpr qsizetype maxFileBytes = 64 * 1024 * 1024;

QByteArray write(const BackupContents &contents);
BackupReadResult read(const QByteArray &json);
} // namespace BackupFile
