#pragma once

#include "caldavtypes.h"
#include "calendar.h"
#include "syncoutcome.h"
#include "syncstate.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <memory>

class CalDavClient;
class Clock;
class SyncStateRepository;
struct ICalendarEntry;

// One sync of the stored account's calendar: first what the server changed comes down (merged with
// what changed here meanwhile), then what changed here goes up. Asynchronous on the calling thread,
// without an event loop of its own; every step is stored as it completes, so a run cut anywhere loses
// nothing and the next one continues.
class SyncEngine final : public QObject
{
    Q_OBJECT
public:
    // Uploads at a time: enough to hide the server's latency, few enough not to look like an attack.
    static constexpr int uploadsInFlight = 4;
    // Tries for one upload that keeps meeting a newer copy on the server.
    static constexpr int conflictRetries = 3;

    // Bits of SyncAccount::capabilities. None set means not looked at yet: sync-collection is tried,
    // as every server we know offers it.
    enum Capability : qint64 {
        capabilitiesKnown = 1 << 0,
        syncCollection = 1 << 1,
    };
    // The bits for a calendar as discovery describes it.
    static qint64 capabilitiesOf(const CalendarInfo &calendar);

    // `calendar` reads and writes the events' times; `clock` stamps the uploads.
    SyncEngine(CalDavClient &client, SyncStateRepository &state, const Calendar &calendar, const Clock &clock,
        QObject *parent = nullptr);
    ~SyncEngine() override;

    // Starts a run; false (and nothing happens) while one runs or without an account with a calendar.
    bool start();
    bool isRunning() const { return m_run != nullptr; }

signals:
    // Uploads and deletions handled of those this run found waiting.
    void progress(int done, int total);
    void finished(const SyncOutcome &outcome);

private:
    struct Run;
    struct Upload;

    void list();
    // Without sync-collection: the ctag says whether anything changed, an ETag listing says what.
    void listWithoutSyncCollection();
    void listed(const SyncChanges &changes, bool full);
    void fetchChanged(const QList<QUrl> &changed, const QList<QUrl> &removed);
    void storeFetched(const MultigetResult &result, const QList<QUrl> &removed);
    void storeRemote(const QUrl &href, const QByteArray &etag, const QByteArray &data);
    void finishPull();

    void push();
    void pumpUploads();
    void upload(std::shared_ptr<Upload> upload);
    void uploaded(std::shared_ptr<Upload> upload, const QByteArray &etag);
    void reread(std::shared_ptr<Upload> upload);
    void deleteNext();
    void uploadDone();

    void fail(const SyncError &error);
    void finish(SyncOutcome::State state, const std::optional<SyncError> &error = {});

    // The server's copy of an event read into what applyRemoteEvent stores, merged with a change made
    // here when one is pending; nothing when the copy is no event we can read.
    std::optional<RemoteEvent> remoteEvent(const QUrl &href, const QByteArray &etag, const QByteArray &data);

    CalDavClient &m_client;
    SyncStateRepository &m_state;
    Calendar m_calendar;
    const Clock &m_clock;
    std::unique_ptr<Run> m_run;
};
