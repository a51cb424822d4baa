#pragma once

#include "caldavtypes.h"
#include "davresult.h"
#include "multistatus.h"

#include <QObject>

#include <functional>

class Transport;
struct HttpRequest;
struct HttpResponse;

// The CalDAV conversation with one account's server, one operation at a call. Asynchronous on the
// calling thread: each operation answers once through its callback (never before it returns, never
// after the client is gone), and never spins an event loop of its own.
class CalDavClient final : public QObject
{
    Q_OBJECT
public:
    template <typename T> using Reply = std::function<void(const DavResult<T> &)>;

    // About a hundred per multiget: a few requests for a large calendar, none of them huge.
    static constexpr int multigetBatchSize = 100;
    // The name of the calendar we create, the same in every language so that every device finds it.
    static inline const QString calendarName = QStringLiteral("Countdowns");

    explicit CalDavClient(Transport &transport, QObject *parent = nullptr);

    // From the URL the user typed to the calendars in their home: the principal there or at
    // /.well-known/caldav, its calendar home, and the home's calendars. A server without principals:
    // the typed URL is the home (or the calendar) itself.
    void discover(const QUrl &typed, Reply<Discovery> reply);
    // The calendars in a home, with what the sync needs to know of each.
    void listCalendars(const QUrl &home, Reply<QList<CalendarInfo>> reply);
    // Ours among them: those with our mark, else those named "Countdowns"; several mean the user picks.
    static QList<CalendarInfo> ourCalendars(const QList<CalendarInfo> &calendars);
    // Makes a new "Countdowns" calendar for events in `home`, with our mark where the server keeps it.
    void createCalendar(const QUrl &home, Reply<CalendarInfo> reply);
    // Puts our mark on a calendar the user picked, so that other devices find the same one.
    void markCalendar(const QUrl &calendar, Reply<bool> reply);

    // What changed since `token` (empty: everything). A token the server no longer knows fails with
    // SyncError::Kind::tokenRefused; an answer the server cut short is continued until complete.
    void syncCollection(const QUrl &calendar, const QString &token, Reply<SyncChanges> reply);
    // The calendar's markers without sync-collection: one cheap request to see whether anything changed.
    void collectionState(const QUrl &calendar, Reply<CollectionState> reply);
    // Every item with its ETag, for servers without sync-collection.
    void listItems(const QUrl &calendar, Reply<ItemListing> reply);
    // The items' data, in batches of `multigetBatchSize`. Hrefs outside the calendar are not asked for.
    void multiget(const QUrl &calendar, const QList<QUrl> &hrefs, Reply<MultigetResult> reply);

    // A new item: fails with SyncError::Kind::conflict when one is there already.
    void create(const QUrl &item, const QByteArray &icalendar, Reply<WriteResult> reply);
    // Replaces the item only while it is still at `etag`; SyncError::Kind::conflict otherwise.
    void update(
        const QUrl &item, const QByteArray &icalendar, const QByteArray &etag, Reply<WriteResult> reply);
    // Deletes the item only while it is still at `etag`.
    void remove(const QUrl &item, const QByteArray &etag, Reply<RemoveResult> reply);

    // Where an event with this UID lives in the calendar.
    static QUrl itemUrl(const QUrl &calendar, const QString &uid);

private:
    void send(HttpRequest request, std::function<void(const HttpResponse &)> done);
    void propfind(const QUrl &url, int depth, const QList<DavName> &properties, const QUrl &scope,
        Reply<MultiStatus> reply);
    void findPrincipalAtWellKnown(const QUrl &typed, Reply<Discovery> reply);
    void discoverFromPrincipal(const QUrl &principal, Reply<Discovery> reply);
    void discoverHome(const QUrl &principal, const QUrl &home, int ignoredHrefs, Reply<Discovery> reply);
    void makeCalendar(const QUrl &url, bool withMark, Reply<CalendarInfo> reply);
    struct SyncRun;
    void continueSync(std::shared_ptr<SyncRun> run);
    struct MultigetRun;
    void nextMultiget(std::shared_ptr<MultigetRun> run);
    void put(const QUrl &item, const QByteArray &icalendar, const QByteArray &condition,
        const QByteArray &value, Reply<WriteResult> reply);

    Transport &m_transport;
};
