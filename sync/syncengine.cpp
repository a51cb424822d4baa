/*
 * Runs one sync of the stored account's calendar as a chain of asynchronous callbacks. start
 * creates a Run, and list or listWithoutSyncCollection asks the server what changed. listed drops
 * what stored ETags already cover and stops if every synced event has vanished at once.
 * storeFetched then writes the server copies, merged in remoteEvent with any pending local edit,
 * and finishPull advances the token or ctag. push queues pending uploads and tombstones:
 * pumpUploads keeps up to uploadsInFlight uploads going, each sent back through reread on a
 * conflict, and deleteNext removes tombstones one at a time. The per-run state lives in m_run, and
 * callbacks check through a QPointer that the engine still exists.
 */
#include "syncengine.h"

#include "caldavclient.h"
#include "clock.h"
#include "davurl.h"
#include "errors.h"
#include "eventmerge.h"
#include "icalendarpatch.h"
#include "icalendarreader.h"
#include "syncstaterepository.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSet>

#include <deque>

// Sync messages log under this category, so they can be filtered apart from the rest of the app's
// output.
Q_LOGGING_CATEGORY(lcSync, "dayspark.sync")

namespace {
// Sorted, so the local side's tag list has a fixed order whatever order the event holds its tags
// in; it goes into the MergeVersion built for a pending upload.
QStringList tagNamesOf(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.name);
    names.sort();
    return names;
}

// The first event of a resource's text; a resource holds one event (and the changes to single dates
// of its series, which the reader leaves out).
std::optional<ICalendarEntry> readEntry(
    const QByteArray &data, const Calendar &calendar, const QDateTime &now)
{
    // Empty text, such as the base of a state that has none stored, gives no entry without calling
    // the reader.
    if (data.isEmpty())
        return std::nullopt;
    // Skipped entries are passed over; the first kept one is returned, and text holding only
    // skipped entries gives nothing.
    const ICalendarReadResult read = readICalendar(data, calendar, now);
    for (const ICalendarEntry &entry : read.entries) {
        if (!entry.isSkipped())
            return entry;
    }
    return std::nullopt;
}

// The modification time the file records wins over the event's lastModified when present, so the
// server side of a merge is dated by its own text.
MergeVersion versionOf(const ICalendarEntry &entry)
{
    return { entry.event, entry.tagNames, entry.modifiedInFile.value_or(entry.event.lastModified) };
}

// The fields only our X-DAYSPARK properties carry: a server that drops them gives back defaults, which
// say nothing about what the user chose.
void keepExtensionFields(Event &event, const Event &from)
{
    event.emoji = from.emoji;
    event.countMode = from.countMode;
    event.timeDisplayMode = from.timeDisplayMode;
    event.reminderOption = from.reminderOption;
    event.isArchived = from.isArchived;
}

// An empty ETag becomes an unknown one rather than an empty string; upload and deleteNext read the
// server's copy first when the ETag is unknown.
std::optional<QString> storedEtag(const QByteArray &etag)
{
    if (etag.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(etag);
}
} // namespace

// One pending upload on its way up. item is replaced in place when reread refreshes it, text is
// the body last sent (given to markUploaded with the new ETag), and attempts counts rereads
// against conflictRetries. Shared ownership keeps it alive across the client's callbacks.
struct SyncEngine::Upload
{
    PendingUpload item;
    QByteArray text;
    int attempts = 0;
};

// Everything one run carries across its callbacks; m_run owns it and finish drops it, so its
// presence is what isRunning and start test.
struct SyncEngine::Run
{
    // A copy of the stored account that the run updates with the new token, ctag and
    // serverDropsProperties, and saves in finishPull and remoteEvent.
    SyncAccount account;
    QUrl calendar;
    SyncSummary summary;
    // What this device holds on the server, by href key.
    QHash<QString, EventSyncState> known;
    // From the listing; the ETag listing without sync-collection brings none, so only newCtag
    // moves then.
    QString newToken;
    QString newCtag;
    // The events waiting for upload when the pull met the first of them, by id.
    std::optional<QHash<QUuid, PendingUpload>> pending;
    // Something listed was not stored: the token must not move past it.
    bool incomplete = false;

    // Uploads not yet started; pumpUploads takes them from the front.
    std::deque<std::shared_ptr<Upload>> uploads;
    QList<SyncTombstone> tombstones;
    // Uploads started whose uploadDone has not run yet; fail and pumpUploads wait for it to reach
    // zero.
    int inFlight = 0;
    int done = 0;
    // Uploads plus tombstones found by push; done counts those handled, for the progress signal.
    int total = 0;
    // The first error met while uploads were out; later ones are dropped, and it ends the run once
    // inFlight is back to zero.
    std::optional<SyncError> error;
};

SyncEngine::SyncEngine(CalDavClient &client, SyncStateRepository &state, const Calendar &calendar,
    const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_state(state)
    , m_calendar(calendar)
    , m_clock(clock)
{
}

SyncEngine::~SyncEngine() = default;

// The account is read on each start, so a changed calendar URL or token takes effect on the next
// run; a failed read is logged and treated like no account.
bool SyncEngine::start()
{
    // A run in progress refuses a second one.
    if (m_run)
        return false;
    std::optional<SyncAccount> account;
    try {
        account = m_state.account();
    } catch (const AppError &error) {
        qCWarning(lcSync) << "no account:" << error.localizedDescription();
        return false;
    }
    if (!account || account->calendarUrl.isEmpty())
        return false;
    // m_run exists before list() is called, because every later step reads it.
    m_run = std::make_unique<Run>();
    m_run->account = *account;
    m_run->calendar = QUrl(account->calendarUrl);
    list();
    return true;
}

// capabilitiesKnown is always set: a calendar without sync-collection gives 1, one with it gives
// 3, and either tells list that discovery has looked.
qint64 SyncEngine::capabilitiesOf(const CalendarInfo &calendar)
{
    return capabilitiesKnown | (calendar.supportsSyncCollection ? qint64(syncCollection) : 0);
}

void SyncEngine::list()
{
    const qint64 capabilities = m_run->account.capabilities;
    // The ctag path is taken only when discovery has looked and found no sync-collection; a stored
    // 0 still tries sync-collection.
    if ((capabilities & capabilitiesKnown) && !(capabilities & syncCollection)) {
        listWithoutSyncCollection();
        return;
    }
    // Until a first sync has stored everything, its token is not trusted: the listing starts over, and
    // what was stored already is skipped by its ETag.
    const bool withToken = m_run->account.firstSyncDone && !m_run->account.syncToken.isEmpty();
    const QString token = withToken ? m_run->account.syncToken : QString();
    QPointer<SyncEngine> self(this);
    // A listing asked with no token lists every item and is passed as full, so whatever is known
    // but missing counts as deleted; a listing from a token reports its own removals.
    m_client.syncCollection(m_run->calendar, token, [self, withToken](const DavResult<SyncChanges> &answer) {
        if (!self)
            return;
        if (answer.ok()) {
            self->listed(answer.value(), !withToken);
            return;
        }
        // Any error other than a refused token ends the run; a refused token is asked once more
        // with no token, and that listing is full.
        if (answer.error().kind() != SyncError::Kind::tokenRefused) {
            self->fail(answer.error());
            return;
        }
        self->m_client.syncCollection(
            self->m_run->calendar, QString(), [self](const DavResult<SyncChanges> &full) {
                if (!self)
                    return;
                if (full.ok())
                    self->listed(full.value(), true);
                else
                    self->fail(full.error());
            });
    });
}

void SyncEngine::listWithoutSyncCollection()
{
    QPointer<SyncEngine> self(this);
    m_client.collectionState(m_run->calendar, [self](const DavResult<CollectionState> &state) {
        if (!self)
            return;
        if (!state.ok()) {
            self->fail(state.error());
            return;
        }
        Run &run = *self->m_run;
        // Read before the listing, so that a change made meanwhile moves it on again for the next run.
        run.newCtag = state.value().ctag;
        // After a completed first sync an unchanged ctag skips the pull and goes straight to
        // uploads; an empty ctag always forces a listing.
        if (run.account.firstSyncDone && !run.newCtag.isEmpty() && run.newCtag == run.account.ctag) {
            self->push();
            return;
        }
        self->m_client.listItems(run.calendar, [self](const DavResult<ItemListing> &listing) {
            if (!self)
                return;
            if (!listing.ok()) {
                self->fail(listing.error());
                return;
            }
            // The ETag listing carries no token and no removals, so it is passed as full and
            // deletions come from comparing it with what is known.
            SyncChanges all;
            all.changed = listing.value().items;
            self->listed(all, true);
        });
    });
}

void SyncEngine::listed(const SyncChanges &changes, bool full)
{
    Run &run = *m_run;
    // Kept in the run only; finishPull saves it when nothing listed was left unstored.
    run.newToken = changes.newToken;
    try {
        // known is filled from every stored state with an href, keyed by hrefKey, the same key the
        // listed items are looked up by below.
        for (const EventSyncState &state : m_state.statesWithHref())
            run.known.insert(hrefKey(QUrl(state.href)), state);
    } catch (const AppError &error) {
        fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
        return;
    }

    QList<QUrl> changed;
    QSet<QString> listed;
    for (const ItemVersion &item : changes.changed) {
        const QString key = hrefKey(item.href);
        listed.insert(key);
        const auto known = run.known.constFind(key);
        // Our own upload's echo, or what an earlier (cut) run stored already.
        if (known != run.known.cend() && known->etag && known->etag->toLatin1() == item.etag)
            continue;
        changed.append(item.href);
    }

    QList<QUrl> removed;
    QSet<QString> gone;
    if (full) {
        // Only a complete listing tells what is gone: whatever we synced that it lacks.
        for (const EventSyncState &state : std::as_const(run.known)) {
            const QString key = hrefKey(QUrl(state.href));
            // serverRevision above zero marks states that reached the server; one that never did
            // cannot be missing from it.
            if (state.serverRevision > 0 && !listed.contains(key)) {
                removed.append(QUrl(state.href));
                gone.insert(key);
            }
        }
    } else {
        removed = changes.removed;
        for (const QUrl &href : std::as_const(removed))
            gone.insert(hrefKey(href));
    }
    // Every one of several synced events gone at once looks like a server reset or a replaced calendar
    // far more than like someone deleting them all; a single one is an ordinary deletion.
    int synced = 0;
    bool anyLeft = false;
    for (const EventSyncState &state : std::as_const(run.known)) {
        if (state.serverRevision == 0)
            continue; // never reached the server
        ++synced;
        anyLeft = anyLeft || !gone.contains(hrefKey(QUrl(state.href)));
    }
    // E.g. three synced events all in gone: synced is 3 and anyLeft stays false, so the run ends
    // as serverEmptied before anything is deleted here. With a single synced event gone, synced is
    // 1 and its deletion goes ahead.
    if (synced > 1 && !anyLeft) {
        finish(SyncOutcome::State::serverEmptied, SyncError(SyncError::Kind::serverEmptied));
        return;
    }

    // Nothing to fetch: removals are still applied and the pull finishes without a request.
    if (changed.isEmpty()) {
        storeFetched({}, removed);
        return;
    }
    QPointer<SyncEngine> self(this);
    // removed is captured by value, since this call has returned by the time the answer arrives.
    m_client.multiget(run.calendar, changed, [self, removed](const DavResult<MultigetResult> &answer) {
        if (!self)
            return;
        if (answer.ok())
            self->storeFetched(answer.value(), removed);
        else
            self->fail(answer.error());
    });
}

void SyncEngine::storeFetched(const MultigetResult &result, const QList<QUrl> &removed)
{
    Run &run = *m_run;
    try {
        // Every fetched item is written within one performAsOneSave call; the removals after it
        // are applied one by one.
        m_state.performAsOneSave([&] {
            for (const CalendarItem &item : result.items)
                storeRemote(item.href, item.etag, item.data);
        });
        // Gone between the listing and the fetch: the next listing from this token says so.
        for (const QUrl &href : removed) {
            const auto known = run.known.constFind(hrefKey(href));
            if (known == run.known.cend())
                continue;
            // Only a deletion the repository reports as done counts as received.
            if (m_state.applyRemoteDeletion(known->href) == SyncStateRepository::DeletionResult::deleted)
                ++run.summary.received;
        }
    } catch (const AppError &error) {
        fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
        return;
    }
    // Reached only when every store above succeeded; an AppError ends the run before the token can
    // move.
    finishPull();
}

std::optional<RemoteEvent> SyncEngine::remoteEvent(
    const QUrl &href, const QByteArray &etag, const QByteArray &data)
{
    Run &run = *m_run;
    const QDateTime now = m_clock.now();
    // Text with no readable event gives nothing, and storeRemote then stores nothing for this
    // item.
    std::optional<ICalendarEntry> entry = readEntry(data, m_calendar, now);
    if (!entry) {
        qCWarning(lcSync) << "left out an item that holds no readable event:" << href.toDisplayString();
        return std::nullopt;
    }
    const auto known = run.known.constFind(hrefKey(href));
    // The base is the server text both sides last agreed on, as stored with the known state; a
    // resource new to this device has none.
    const std::optional<ICalendarEntry> base
        = known != run.known.cend() ? readEntry(known->base, m_calendar, now) : std::nullopt;

    RemoteEvent remote;
    // A known resource keeps its stored href string, so the repository finds the same state; a new
    // one is stored fully encoded.
    remote.href = known != run.known.cend() ? known->href : href.toString(QUrl::FullyEncoded);
    remote.etag = storedEtag(etag);
    remote.base = data;
    remote.origin = entry->origin;

    // Our properties were there when the server took the event and are gone now: the server drops
    // them. Keep what only they carry, and keep them in the base, so that this is no change to upload.
    const bool dropped = base && base->ours && !entry->ours;
    if (dropped) {
        keepExtensionFields(entry->event, base->event);
        // Noted once in the account and saved right away, so later runs patch the stored base for
        // every item even when its own copy shows no drop.
        if (!run.account.serverDropsProperties) {
            qCInfo(lcSync) << "the server drops our extension properties; they are kept on this device";
            run.account.serverDropsProperties = true;
            m_state.saveAccount(run.account);
        }
    }

    // The local state is found by event id, since a pending event may have no href stored yet.
    const std::optional<EventSyncState> local = m_state.state(entry->event.id);
    // Changed on both sides: merged field by field against the copy both last agreed on.
    std::optional<PendingUpload> pending;
    if (local && local->isPending()) {
        if (!run.pending) {
            // Read once a run: a first sync of two devices holding the same events merges every one.
            run.pending.emplace();
            for (PendingUpload &upload : m_state.pendingUploads())
                run.pending->insert(upload.event.id, std::move(upload));
        }
        if (const auto found = run.pending->constFind(entry->event.id); found != run.pending->cend())
            pending = *found;
    }
    if (pending) {
        std::optional<MergeVersion> baseVersion;
        if (base) {
            baseVersion = versionOf(*base);
            if (dropped)
                keepExtensionFields(baseVersion->event, base->event);
        }
        // The local side is the pending event as it waits for upload, dated by its own
        // lastModified.
        const MergeVersion mine { pending->event, tagNamesOf(pending->event), pending->event.lastModified };
        const MergeResult merged = mergeEvents(baseVersion, mine, versionOf(*entry));
        remote.event = merged.event;
        // id and savedDate come from the local copy whatever the merge chose, so the merged event
        // replaces the local one rather than adding another.
        remote.event.id = pending->event.id;
        remote.event.savedDate = pending->event.savedDate;
        remote.tagNames = merged.tagNames;
        if (pending->origin && !remote.origin)
            remote.origin = pending->origin;
        // Still pending when the merge differs from the server's copy. E.g. a title changed here
        // and a date changed there merge into an event the server has not seen, so it has to go
        // up.
        remote.stillPending = merged.differsFromRemote;
        // The revision the pending copy was read at; a local edit made after it comes back from
        // applyRemoteEvent as changedLocally.
        remote.expectedLocalRevision = pending->state.localRevision;
        for (const MergeLoss &loss : merged.lost)
            remote.lost.append({ loss.field, loss.value });
        ++run.summary.merged;
        // Each field the merge had to give up counts as one conflict.
        run.summary.conflicts += int(merged.lost.size());
    } else {
        remote.event = entry->event;
        remote.tagNames = entry->tagNames;
        remote.expectedLocalRevision = local ? local->localRevision : 0;
    }
    // With our properties dropped by the server, the stored base is rebuilt from its text with the
    // event patched back in, so their absence does not read as a change next time.
    if (dropped || run.account.serverDropsProperties)
        remote.base = patchICalendar(data, remote.event, m_calendar, now, remote.origin);
    return remote;
}

void SyncEngine::storeRemote(const QUrl &href, const QByteArray &etag, const QByteArray &data)
{
    const std::optional<RemoteEvent> remote = remoteEvent(href, etag, data);
    if (!remote)
        return;
    // Edited here while this was being read: nothing is counted, and the run is marked incomplete
    // so the token stays put and the next listing brings this item again.
    if (m_state.applyRemoteEvent(*remote) == SyncStateRepository::ApplyResult::changedLocally) {
        m_run->incomplete = true;
        return;
    }
    ++m_run->summary.received;
}

void SyncEngine::finishPull()
{
    Run &run = *m_run;
    // Token and ctag advance only when every listed item was stored; firstSyncDone is set with
    // them, and from then on list sends the token.
    if (!run.incomplete && (!run.newToken.isEmpty() || !run.newCtag.isEmpty())) {
        if (!run.newToken.isEmpty())
            run.account.syncToken = run.newToken;
        if (!run.newCtag.isEmpty())
            run.account.ctag = run.newCtag;
        run.account.firstSyncDone = true;
        try {
            m_state.saveAccount(run.account);
        } catch (const AppError &error) {
            fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
            return;
        }
    }
    // Uploads go ahead whether or not the token moved.
    push();
}

void SyncEngine::push()
{
    Run &run = *m_run;
    try {
        // Read after the pull, so the queue holds the merges the pull left pending.
        for (PendingUpload &item : m_state.pendingUploads())
            run.uploads.push_back(std::make_shared<Upload>(Upload { std::move(item), {}, 0 }));
        run.tombstones = m_state.tombstones();
    } catch (const AppError &error) {
        fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
        return;
    }
    // E.g. two uploads and one tombstone give a total of 3, and progress starts at 0 of 3.
    run.total = int(run.uploads.size() + run.tombstones.size());
    if (run.total > 0)
        emit progress(0, run.total);
    pumpUploads();
}

void SyncEngine::pumpUploads()
{
    Run &run = *m_run;
    // Starts uploads while no error is recorded and fewer than uploadsInFlight are out; after an
    // error the rest of the queue is left waiting for the next run.
    while (!run.error && run.inFlight < uploadsInFlight && !run.uploads.empty()) {
        std::shared_ptr<Upload> next = run.uploads.front();
        run.uploads.pop_front();
        ++run.inFlight;
        upload(next);
    }
    // Called again from each uploadDone, so deletions begin only after the last upload has
    // reported back.
    if (run.inFlight > 0)
        return;
    if (run.error) {
        fail(*run.error);
        return;
    }
    deleteNext();
}

void SyncEngine::upload(std::shared_ptr<Upload> upload)
{
    Run &run = *m_run;
    PendingUpload &item = upload->item;
    try {
        if (item.state.href.isEmpty()) {
            // Named before it is sent: a cut upload is found again at this href, never made twice.
            item.state.href
                = CalDavClient::itemUrl(run.calendar, item.event.idString()).toString(QUrl::FullyEncoded);
            // A false result ends this upload as done without sending anything.
            if (!m_state.assignHref(item.event.id, item.state.href)) {
                uploadDone(); // deleted meanwhile; its tombstone knows nothing to delete
                return;
            }
        }
    } catch (const AppError &error) {
        run.error = SyncError(SyncError::Kind::storeFailed, error.localizedDescription());
        uploadDone();
        return;
    }
    // A serverRevision of 0 means the event never reached the server: it is created; otherwise it
    // is updated against its stored ETag.
    const bool isNew = item.state.serverRevision == 0;
    if (!isNew && !item.state.etag) {
        // The server changed what it was last sent: read its copy before overwriting it.
        reread(upload);
        return;
    }
    // The body is built by patching the event into the stored base text, not written from scratch.
    upload->text = patchICalendar(item.state.base, item.event, m_calendar, m_clock.now(), item.origin);
    QPointer<SyncEngine> self(this);
    const auto answered = [self, upload, isNew](const DavResult<WriteResult> &answer) {
        if (!self)
            return;
        if (answer.ok()) {
            self->uploaded(upload, answer.value().etag);
            return;
        }
        const SyncError &error = answer.error();
        // A conflict, or a missing resource on an update, sends it to reread; notFound on a create
        // is recorded like any other error.
        if (error.kind() == SyncError::Kind::conflict
            || (!isNew && error.kind() == SyncError::Kind::notFound)) {
            self->reread(upload);
            return;
        }
        if (!self->m_run->error)
            self->m_run->error = error;
        self->uploadDone();
    };
    const QUrl url(item.state.href);
    if (isNew)
        m_client.create(url, upload->text, answered);
    else
        m_client.update(url, upload->text, item.state.etag->toLatin1(), answered);
}

void SyncEngine::uploaded(std::shared_ptr<Upload> upload, const QByteArray &etag)
{
    const PendingUpload &item = upload->item;
    try {
        // An empty ETag means the server changed what it took: stored as unknown, so the next listing
        // reads the server's copy before anything overwrites it.
        m_state.markUploaded(
            item.event.id, item.state.href, storedEtag(etag), upload->text, item.state.localRevision);
        ++m_run->summary.sent;
    } catch (const AppError &error) {
        if (!m_run->error)
            m_run->error = SyncError(SyncError::Kind::storeFailed, error.localizedDescription());
    }
    uploadDone();
}

void SyncEngine::reread(std::shared_ptr<Upload> upload)
{
    // E.g. with conflictRetries at 3, the fourth reread of one upload gives up: attempts reaches 4
    // and the event stays pending for the next run.
    if (++upload->attempts > conflictRetries) {
        // Someone keeps changing it: it stays pending for the next run.
        uploadDone();
        return;
    }
    const QUrl href(upload->item.state.href);
    QPointer<SyncEngine> self(this);
    m_client.multiget(
        m_run->calendar, { href }, [self, upload, href](const DavResult<MultigetResult> &answer) {
            if (!self)
                return;
            Run &run = *self->m_run;
            if (!answer.ok()) {
                if (!run.error)
                    run.error = answer.error();
                self->uploadDone();
                return;
            }
            const QUuid id = upload->item.event.id;
            try {
                if (answer.value().items.isEmpty()) {
                    // Deleted on the server, edited here: the edit wins and goes up as a new event.
                    self->m_state.applyRemoteDeletion(upload->item.state.href);
                } else {
                    const CalendarItem &item = answer.value().items.constFirst();
                    // Put into the pending map so remoteEvent merges this upload's edit with the
                    // server copy just read.
                    if (run.pending)
                        run.pending->insert(id, upload->item);
                    // Refreshed from the store so remoteEvent merges against the current base and
                    // keeps the stored href.
                    run.known.insert(hrefKey(href), *self->m_state.state(id));
                    const std::optional<RemoteEvent> remote
                        = self->remoteEvent(item.href, item.etag, item.data);
                    if (!remote
                        || self->m_state.applyRemoteEvent(*remote)
                            == SyncStateRepository::ApplyResult::changedLocally) {
                        self->uploadDone(); // changed here meanwhile: the next run merges again
                        return;
                    }
                    // The merge matched the server's copy: nothing is left to send.
                    if (!remote->stillPending) {
                        ++run.summary.received;
                        self->uploadDone();
                        return;
                    }
                }
                // Read again from the store so the next attempt sends the merged event with the
                // href and ETag just stored; after a server deletion this is the edit going up as
                // new. If it is no longer pending, the upload ends as done.
                for (PendingUpload &fresh : self->m_state.pendingUploads()) {
                    if (fresh.event.id == id) {
                        upload->item = std::move(fresh);
                        self->upload(upload);
                        return;
                    }
                }
            } catch (const AppError &error) {
                if (!run.error)
                    run.error = SyncError(SyncError::Kind::storeFailed, error.localizedDescription());
            }
            self->uploadDone();
        });
}

void SyncEngine::uploadDone()
{
    Run &run = *m_run;
    --run.inFlight;
    ++run.done;
    // done is capped at total in the signal.
    emit progress(std::min(run.done, run.total), run.total);
    pumpUploads();
}

void SyncEngine::deleteNext()
{
    Run &run = *m_run;
    if (run.error) {
        fail(*run.error);
        return;
    }
    if (run.tombstones.isEmpty()) {
        finish(SyncOutcome::State::done);
        return;
    }
    // Tombstones go one at a time; next continues the chain after each one.
    const SyncTombstone tombstone = run.tombstones.takeFirst();
    const QUrl href(tombstone.href);
    const QString stored = tombstone.href;
    QPointer<SyncEngine> self(this);
    const auto next = [self] {
        Run &run = *self->m_run;
        ++run.done;
        emit self->progress(std::min(run.done, run.total), run.total);
        self->deleteNext();
    };
    // With the ETag last seen: a change made on the server since then beats this deletion.
    const auto removeAt = [self, href, stored, next](const QByteArray &etag) {
        self->m_client.remove(href, etag, [self, href, stored, next](const DavResult<RemoveResult> &answer) {
            if (!self)
                return;
            try {
                if (answer.ok()) {
                    self->m_state.confirmDeletion(stored);
                    ++self->m_run->summary.sent;
                } else if (answer.error().kind() == SyncError::Kind::conflict) {
                    // The server copy changed since the ETag used: it is read and stored as a
                    // remote event, so that change beats the deletion; if it is gone by then, the
                    // deletion is confirmed.
                    self->m_client.multiget(self->m_run->calendar, { href },
                        [self, href, stored, next](const DavResult<MultigetResult> &got) {
                            if (!self)
                                return;
                            if (!got.ok()) {
                                self->fail(got.error());
                                return;
                            }
                            try {
                                if (got.value().items.isEmpty())
                                    self->m_state.confirmDeletion(stored);
                                else
                                    self->storeRemote(href, got.value().items.constFirst().etag,
                                        got.value().items.constFirst().data);
                            } catch (const AppError &error) {
                                self->fail(
                                    SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
                                return;
                            }
                            next();
                        });
                    return;
                } else {
                    self->fail(answer.error());
                    return;
                }
            } catch (const AppError &error) {
                self->fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
                return;
            }
            next();
        });
    };
    if (tombstone.etag) {
        removeAt(tombstone.etag->toLatin1());
        return;
    }
    // Unknown ETag: the server's copy is read first, so that the deletion is made against what it holds.
    m_client.multiget(m_run->calendar, { href },
        [self, href, stored, next, removeAt](const DavResult<MultigetResult> &got) {
            if (!self)
                return;
            if (!got.ok()) {
                self->fail(got.error());
                return;
            }
            // Already gone from the server: the deletion is confirmed without a request.
            if (got.value().items.isEmpty()) {
                try {
                    self->m_state.confirmDeletion(stored);
                } catch (const AppError &error) {
                    self->fail(SyncError(SyncError::Kind::storeFailed, error.localizedDescription()));
                    return;
                }
                next();
                return;
            }
            removeAt(got.value().items.constFirst().etag);
        });
}

void SyncEngine::fail(const SyncError &error)
{
    // Uploads still in flight report back first; the run ends when the last one has.
    if (m_run->inFlight > 0) {
        if (!m_run->error)
            m_run->error = error;
        return;
    }
    finish(SyncOutcome::State::failed, error);
}

void SyncEngine::finish(SyncOutcome::State state, const std::optional<SyncError> &error)
{
    // m_run is moved out first, so isRunning is already false and start can begin a new run when
    // finished is emitted.
    std::unique_ptr<Run> run = std::move(m_run);
    SyncOutcome outcome;
    outcome.state = state;
    outcome.summary = run->summary;
    outcome.error = error;
    try {
        // The account is read again instead of taken from the run, so what was saved during the
        // run is kept; serverDropsProperties is ORed in so a drop noted here is not lost.
        SyncAccount account = m_state.account().value_or(run->account);
        account.serverDropsProperties = account.serverDropsProperties || run->account.serverDropsProperties;
        account.lastError = error ? error->userText() : QString();
        // lastSync moves only for a run that ended as done.
        if (state == SyncOutcome::State::done)
            account.lastSync = m_clock.now();
        m_state.saveAccount(account);
    } catch (const AppError &failure) {
        // A failed save is only logged; finished is emitted either way.
        qCWarning(lcSync) << "could not note the sync's end:" << failure.localizedDescription();
    }
    emit finished(outcome);
}
