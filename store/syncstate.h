#pragma once

#include "calendarorigin.h"
#include "event.h"
#include "eventfield.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The calendar account this device syncs with (one at most). Never holds a password: that lives in
// the desktop's keyring.
struct SyncAccount
{
    QString serverUrl;
    QString userName;
    QString principalUrl;
    QString calendarUrl;
    QString calendarName;
    // What the server gave for the last complete listing; empty before the first one.
    QString syncToken;
    QString ctag;
    // What the server offers, as bits the sync engine names (sync-collection, ctag, ...).
    qint64 capabilities = 0;
    // False until a first sync has stored everything the server listed: a cut one starts again.
    bool firstSyncDone = false;
    std::optional<QDateTime> lastSync;
    QString lastError;
    // The server keeps none of our X-DAYSPARK properties: said to the user once, and never a reason
    // to upload again.
    bool serverDropsProperties = false;

    friend bool operator==(const SyncAccount &, const SyncAccount &) = default;
};

// What this device knows of one event's copy on the server.
struct EventSyncState
{
    QUuid eventId;
    // Moves on with every local change; the server holds `serverRevision` of it.
    qint64 localRevision = 0;
    qint64 serverRevision = 0;
    // The event's resource on the server; written before its first upload, so that a cut upload is
    // found again rather than made twice. Empty before that.
    QString href;
    // Empty when unknown (a server that changed what it was sent answers without one): read the
    // server's copy again before overwriting it.
    std::optional<QString> etag;
    // The last text both sides agreed on: the base of a three-way merge, and what an upload patches.
    QByteArray base;

    // Not yet on the server, or changed here since the server's copy.
    bool isPending() const { return href.isEmpty() || localRevision > serverRevision; }

    friend bool operator==(const EventSyncState &, const EventSyncState &) = default;
};

// An event to upload, with the revision being sent: `markUploaded` gets that one back, so that an
// edit made during the upload stays pending.
struct PendingUpload
{
    Event event;
    std::optional<CalendarOrigin> origin;
    EventSyncState state;
};

// An event deleted here that the server still holds.
struct SyncTombstone
{
    QString href;
    QUuid eventId;
    std::optional<QString> etag;

    friend bool operator==(const SyncTombstone &, const SyncTombstone &) = default;
};

// A value that lost a merge, kept so that the user can bring it back for a while.
struct SyncConflict
{
    qint64 id = 0;
    QUuid eventId;
    EventField field = EventField::title;
    QString value;
    QDateTime recordedAt;

    friend bool operator==(const SyncConflict &, const SyncConflict &) = default;
};

// A value that lost a merge, to keep.
struct LostValue
{
    EventField field = EventField::title;
    QString value; // in the text form of EventFields::valueText
};

// An event as the server has it (or as merged with it), to store without counting as a local change.
struct RemoteEvent
{
    // Every field but `tags`: the server names tags, `tagNames` (stored names; none gives the event
    // the "uncategorized" tag).
    Event event;
    QStringList tagNames;
    std::optional<CalendarOrigin> origin;
    QString href;
    std::optional<QString> etag;
    QByteArray base;
    // The stored event differs from the server's copy still (a merge kept local values): it stays
    // pending for upload.
    bool stillPending = false;
    // The local revision the caller merged against; when the event changed here since, nothing is
    // written. None writes whatever is stored; 0 expects no stored event.
    std::optional<qint64> expectedLocalRevision;
    // Values the merge dropped, kept as conflicts of the event in the same transaction (at `now`).
    QList<LostValue> lost;
};
