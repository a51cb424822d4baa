/*
 * Integration tests that run CalDavClient against real CalDAV servers, each started fresh by
 * CalDavServer for one test row. Most tests repeat on Radicale and on Xandikos; two use a single
 * kind. Each test builds a Device, in which a NetworkTransport is wrapped by a RecordingTransport
 * that feeds the client, so requests can be counted. Asynchronous client calls go through await
 * and the AWAIT macros, which spin the event loop until the reply callback fires. startServer must
 * succeed before any Device is built, and cleanup drops the server after every test function, so
 * no state carries from one row to the next.
 */
#include "caldavclient.h"
#include "caldavserver.h"
#include "clock.h"
#include "davrequestbodies.h"
#include "davurl.h"
#include "networktransport.h"
#include "recordingtransport.h"

#include <QDeadlineTimer>
#include <QTest>

#include <memory>

// Registering Kind as a metatype is what lets it serve as a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(CalDavServer::Kind)

namespace {
using Kind = CalDavServer::Kind;

// The summary is inserted unescaped, so callers escape iCalendar commas themselves, as
// "Birthday\\, moved" does. The emoji makes the body non-ASCII, so the toUtf8 encoding is what the
// server actually stores.
QByteArray eventText(const QString &uid, const QString &summary)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayspark tests//EN\r\nBEGIN:VEVENT\r\n"
                          "UID:%1\r\nDTSTAMP:20260305T100000Z\r\nDTSTART:20261024T120000Z\r\n"
                          "DTEND:20261024T120000Z\r\nSUMMARY:%2\r\nX-DAYSPARK-EMOJI:🎂\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}

// Runs the test's event loop until the operation answers.
template <typename T, typename Call> std::optional<DavResult<T>> await(Call call)
{
    // Stays empty until the reply callback assigns it; the callback may run synchronously inside
    // call, in which case the loop below never runs.
    std::optional<DavResult<T>> result;
    call([&result](const DavResult<T> &answer) { result = answer; });
    // An overall limit of 60 seconds; on expiry the empty optional is returned, which the macros
    // report as "no answer".
    QDeadlineTimer deadline(60000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return result;
}

// Used as a failure message: the user text followed by the numeric error kind, because the text
// alone does not say which kind of error occurred.
QString describe(const SyncError &error)
{
    return QStringLiteral("%1 (kind %2)").arg(error.userText()).arg(int(error.kind()));
}

// One device's connection to the server: its own transport, counted, and its own client.
struct Device
{
    // A null password, the default, means the server's own; any non-null string replaces it,
    // including an empty QStringLiteral("").
    explicit Device(const CalDavServer &server, const QString &password = {})
        : network(server.root(), server.user(), password.isNull() ? server.password() : password,
            SystemClock::shared())
        , recording(network)
        , client(recording)
    {
    }

    // Members are constructed in declaration order: recording wraps network, and client sends
    // through recording, so this order must stay.
    NetworkTransport network;
    // Counts and records every request the client sends, which lets tests assert how many requests
    // an operation took.
    RecordingTransport recording;
    CalDavClient client;
};
} // namespace

// Declares var##Answer, fails the test if there is no answer or the answer is an error, then binds
// var by reference into that answer, which lives in the same scope. QVERIFY2 returns from the
// enclosing function, so the macro only works in void test functions.
#define AWAIT(type, var, call)                                                                               \
    const auto var##Answer = await<type>([&](CalDavClient::Reply<type> reply) { call; });                    \
    QVERIFY2(var##Answer.has_value(), "no answer");                                                          \
    QVERIFY2(var##Answer->ok(), qPrintable(describe(var##Answer->error())));                                 \
    const type &var = var##Answer->value()

// The mirror of AWAIT: the test fails if the call succeeds, and var binds to the SyncError instead
// of the value.
#define AWAIT_ERROR(type, var, call)                                                                         \
    const auto var##Answer = await<type>([&](CalDavClient::Reply<type> reply) { call; });                    \
    QVERIFY2(var##Answer.has_value(), "no answer");                                                          \
    QVERIFY2(!var##Answer->ok(), "succeeded");                                                               \
    const SyncError &var = var##Answer->error()

// The client against real servers, each started fresh for a test over its own temporary folder.
class TestCalDavClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<CalDavServer> m_server;

    // The server of this row, started; the test is skipped when it is not installed.
    bool startServer(Kind kind)
    {
        // unavailable returns a non-empty reason when this server kind is not installed; the row
        // is then skipped, and false tells the caller to return.
        if (const QString missing = CalDavServer::unavailable(kind); !missing.isEmpty()) {
            QTest::qSkip(qPrintable(missing), __FILE__, __LINE__);
            return false;
        }
        // Any earlier server is destroyed here; cleanup normally resets it first.
        m_server = std::make_unique<CalDavServer>(kind);
        const QString failed = m_server->start();
        if (!failed.isEmpty()) {
            // A server that is installed but fails to start counts as a failure, not a skip.
            QTest::qFail(qPrintable(failed), __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // Shared data for the tests that run once per real server; the lossy variant is not among
    // these rows.
    static void serverRows()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("Radicale") << Kind::radicale;
        QTest::newRow("Xandikos") << Kind::xandikos;
    }

    // A new calendar of ours, found the way the app finds it.
    static std::optional<CalendarInfo> createCalendar(Device &device, const QUrl &home)
    {
        // Returns nullopt both when no answer came and when the answer was an error, so a single
        // QVERIFY on the result catches either case.
        const auto made = await<CalendarInfo>([&](auto reply) { device.client.createCalendar(home, reply); });
        if (!made || !made->ok())
            return {};
        return made->value();
    }

private slots:
    // Runs after every test function and every data row, stopping the server so the next row
    // starts from empty storage.
    void cleanup() { m_server.reset(); }

    void discovery_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("typed");
        // Each typed path is resolved against the server root. The missing deep paths check that
        // discovery still reaches the home from a URL that does not exist.
        QTest::newRow("Radicale, the root") << Kind::radicale << QStringLiteral("/");
        QTest::newRow("Radicale, the principal") << Kind::radicale << QStringLiteral("/alice/");
        QTest::newRow("Radicale, deep and missing") << Kind::radicale << QStringLiteral("/alice/not/there/");
        QTest::newRow("Xandikos, the root") << Kind::xandikos << QStringLiteral("/");
        QTest::newRow("Xandikos, deep and missing")
            << Kind::xandikos << QStringLiteral("/user/calendars/not/there/");
    }
    void discovery()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, typed);
        if (!startServer(kind))
            return;
        Device device(*m_server);
        // On a fresh server the first discovery must find the home but none of our calendars.
        AWAIT(Discovery, first, device.client.discover(m_server->root(), reply));
        QVERIFY(sameResource(first.home, m_server->home()));
        QVERIFY(CalDavClient::ourCalendars(first.calendars).isEmpty());
        const auto made = createCalendar(device, first.home);
        QVERIFY(made);

        // Discovery is run again from the typed URL, now that one calendar of ours exists.
        AWAIT(Discovery, found, device.client.discover(m_server->root().resolved(QUrl(typed)), reply));
        QVERIFY2(sameResource(found.home, m_server->home()), qPrintable(found.home.toString()));
        const QList<CalendarInfo> ours = CalDavClient::ourCalendars(found.calendars);
        QCOMPARE(ours.size(), 1);
        const CalendarInfo &calendar = ours.constFirst();
        QVERIFY(sameResource(calendar.url, made->url));
        QCOMPARE(calendar.displayName, QStringLiteral("Countdowns"));
        QVERIFY(calendar.takesEvents());
        // Both markers and both capabilities must be reported by each server, since the sync tests
        // depend on them.
        QVERIFY(!calendar.syncToken.isEmpty());
        QVERIFY(!calendar.ctag.isEmpty());
        QVERIFY(calendar.supportsSyncCollection);
        QVERIFY(calendar.supportsMultiget);
        // No href in the discovery answer was dropped as lying outside where it belongs.
        QCOMPARE(found.ignoredHrefs, 0);
    }

    // A second device must find the calendar the first one made, never make its own; and where two
    // candidates exist it gets both to let the user pick.
    void secondDeviceFindsOurCalendar_data() { serverRows(); }
    void secondDeviceFindsOurCalendar()
    {
        QFETCH(Kind, kind);
        if (!startServer(kind))
            return;
        Device first(*m_server);
        // Someone's own calendar, which must never be taken for ours.
        const QUrl personal = m_server->home().resolved(QUrl(QStringLiteral("personal/")));
        // The personal calendar is made with a raw MKCALENDAR sent through the network transport,
        // bypassing the client, so it carries none of the client's marks. The reply is true only
        // for status 201.
        const auto madePersonal = await<bool>([&](CalDavClient::Reply<bool> reply) {
            first.network.send({ "MKCALENDAR", personal, {},
                                   DavRequestBodies::mkcalendar(QStringLiteral("Personal"), false) },
                nullptr, [reply](const HttpResponse &response) { reply(response.status == 201); });
        });
        // Passes only if there was an answer, it was ok, and the status was 201.
        QVERIFY(madePersonal && madePersonal->ok() && madePersonal->value());
        const auto made = createCalendar(first, m_server->home());
        QVERIFY(made);
        // Radicale keeps our mark; Xandikos drops unknown properties, so there the name finds it.
        QCOMPARE(made->marked, kind == Kind::radicale);

        Device second(*m_server);
        AWAIT(Discovery, found, second.client.discover(m_server->root(), reply));
        // The listing holds both calendars, the personal one and ours; ourCalendars keeps only
        // ours.
        QCOMPARE(found.calendars.size(), 2);
        QList<CalendarInfo> ours = CalDavClient::ourCalendars(found.calendars);
        QCOMPARE(ours.size(), 1);
        QVERIFY(sameResource(ours.constFirst().url, made->url));

        // A second calendar of ours can be created even though one already exists, so afterwards
        // ourCalendars returns two.
        const auto another = createCalendar(second, m_server->home());
        QVERIFY(another);
        AWAIT(Discovery, both, first.client.discover(m_server->root(), reply));
        ours = CalDavClient::ourCalendars(both.calendars);
        QCOMPARE(ours.size(), 2);
    }

    void writesWithEtags_data() { serverRows(); }
    void writesWithEtags()
    {
        QFETCH(Kind, kind);
        if (!startServer(kind))
            return;
        Device device(*m_server);
        const auto calendar = createCalendar(device, m_server->home());
        QVERIFY(calendar);
        const QUrl item
            = CalDavClient::itemUrl(calendar->url, QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));

        // A successful create must return the server's etag, which the later conditional writes
        // depend on.
        AWAIT(WriteResult, created,
            device.client.create(item,
                eventText(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), QStringLiteral("Birthday")),
                reply));
        QVERIFY(!created.etag.isEmpty());
        // Creating at an existing URL must not overwrite it; the client reports this as a
        // conflict.
        AWAIT_ERROR(WriteResult, again,
            device.client.create(item,
                eventText(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), QStringLiteral("Again")),
                reply));
        QCOMPARE(again.kind(), SyncError::Kind::conflict);

        // Updating with the etag from create succeeds, and the server hands out a new etag.
        AWAIT(WriteResult, updated,
            device.client.update(item,
                eventText(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"),
                    QStringLiteral("Birthday\\, moved")),
                created.etag, reply));
        QVERIFY(!updated.etag.isEmpty());
        QVERIFY(updated.etag != created.etag);
        // Reusing the etag from create is now stale: the server answers 412, which maps to
        // conflict.
        AWAIT_ERROR(WriteResult, stale,
            device.client.update(item,
                eventText(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), QStringLiteral("Lost")),
                created.etag, reply));
        QCOMPARE(stale.kind(), SyncError::Kind::conflict);
        QCOMPARE(stale.status(), 412);

        // Removing with the stale etag is refused the same way; the multiget below confirms that
        // neither stale write changed the stored item.
        AWAIT_ERROR(RemoveResult, staleRemove, device.client.remove(item, created.etag, reply));
        QCOMPARE(staleRemove.kind(), SyncError::Kind::conflict);
        AWAIT(MultigetResult, kept, device.client.multiget(calendar->url, { item }, reply));
        QCOMPARE(kept.items.size(), 1);
        QVERIFY(kept.items.constFirst().data.contains("SUMMARY:Birthday\\, moved"));
        QCOMPARE(kept.items.constFirst().etag, updated.etag);

        // Removing with the current etag works. Repeating it is not an error but reports wasThere
        // as false, so removing an absent item counts as success.
        AWAIT(RemoveResult, removed, device.client.remove(item, updated.etag, reply));
        QVERIFY(removed.wasThere);
        AWAIT(RemoveResult, gone, device.client.remove(item, updated.etag, reply));
        QVERIFY(!gone.wasThere);
    }

    void syncCollection_data() { serverRows(); }
    void syncCollection()
    {
        QFETCH(Kind, kind);
        if (!startServer(kind))
            return;
        Device device(*m_server);
        const auto calendar = createCalendar(device, m_server->home());
        QVERIFY(calendar);

        // An empty token asks for an initial sync; a new calendar has no items to report, only a
        // token.
        AWAIT(SyncChanges, empty, device.client.syncCollection(calendar->url, {}, reply));
        QVERIFY(empty.changed.isEmpty());
        QVERIFY(empty.removed.isEmpty());
        QVERIFY(!empty.newToken.isEmpty());

        QHash<QString, QByteArray> etags;
        // Etags are keyed by hrefKey so that they match the hrefs the server returns, whatever
        // form those take.
        for (const char *uid : { "a", "b", "c" }) {
            const QUrl item = CalDavClient::itemUrl(calendar->url, QString::fromLatin1(uid));
            AWAIT(WriteResult, put,
                device.client.create(item, eventText(QString::fromLatin1(uid), QStringLiteral("x")), reply));
            etags.insert(hrefKey(item), put.etag);
        }
        // Syncing from the previous token reports exactly the three creations, with the same etags
        // that the creates returned.
        AWAIT(SyncChanges, three, device.client.syncCollection(calendar->url, empty.newToken, reply));
        QCOMPARE(three.changed.size(), 3);
        QVERIFY(three.removed.isEmpty());
        for (const ItemVersion &version : three.changed)
            QCOMPARE(version.etag, etags.value(hrefKey(version.href)));
        QVERIFY(three.newToken != empty.newToken);

        // Nothing changed: one request, nothing reported.
        const int before = device.recording.count();
        AWAIT(SyncChanges, none, device.client.syncCollection(calendar->url, three.newToken, reply));
        // With nothing changed, the client sends exactly one request, with no follow-up fetch.
        QCOMPARE(device.recording.count() - before, 1);
        QVERIFY(none.changed.isEmpty());
        QVERIFY(none.removed.isEmpty());

        const QUrl a = CalDavClient::itemUrl(calendar->url, QStringLiteral("a"));
        const QUrl b = CalDavClient::itemUrl(calendar->url, QStringLiteral("b"));
        // Item a is removed and item b updated, so the next sync must report b as changed and a as
        // removed.
        AWAIT(RemoveResult, removed, device.client.remove(a, etags.value(hrefKey(a)), reply));
        QVERIFY(removed.wasThere);
        AWAIT(WriteResult, updated,
            device.client.update(
                b, eventText(QStringLiteral("b"), QStringLiteral("y")), etags.value(hrefKey(b)), reply));
        AWAIT(SyncChanges, later, device.client.syncCollection(calendar->url, none.newToken, reply));
        QCOMPARE(later.changed.size(), 1);
        QVERIFY(sameResource(later.changed.constFirst().href, b));
        QCOMPARE(later.changed.constFirst().etag, updated.etag);
        QCOMPARE(later.removed.size(), 1);
        QVERIFY(sameResource(later.removed.constFirst(), a));

        // Without sync-collection: the markers move with a change, and the listing has what is left.
        AWAIT(CollectionState, state, device.client.collectionState(calendar->url, reply));
        // The token equals the one from the last sync because nothing changed in between, while
        // the ctag has moved since the calendar was created.
        QCOMPARE(state.syncToken, later.newToken);
        QVERIFY(!state.ctag.isEmpty());
        QVERIFY(state.ctag != calendar->ctag);
        AWAIT(ItemListing, listing, device.client.listItems(calendar->url, reply));
        // Items b and c remain.
        QCOMPARE(listing.items.size(), 2);
    }

    // Radicale refuses a token it does not know with 403; Xandikos fails with 500. The same outcome here.
    void refusedToken_data() { serverRows(); }
    void refusedToken()
    {
        QFETCH(Kind, kind);
        if (!startServer(kind))
            return;
        Device device(*m_server);
        const auto calendar = createCalendar(device, m_server->home());
        QVERIFY(calendar);
        // A token of the server's own form that it never handed out, as after its storage was restored.
        QString unknown = calendar->syncToken;
        // Replaces the last eight characters with zeros, which keeps the server's token format but
        // gives a value it never issued.
        unknown.chop(8);
        unknown += QStringLiteral("00000000");
        AWAIT_ERROR(SyncChanges, refused, device.client.syncCollection(calendar->url, unknown, reply));
        // The two servers answer differently, but the client maps both answers to tokenRefused.
        QCOMPARE(refused.kind(), SyncError::Kind::tokenRefused);
        // The last request sent was the refused REPORT, so the client sent nothing else after the
        // refusal.
        QCOMPARE(device.recording.methods().last(), QByteArray("REPORT"));
    }

    void multigetInBatches_data() { serverRows(); }
    void multigetInBatches()
    {
        QFETCH(Kind, kind);
        if (!startServer(kind))
            return;
        Device device(*m_server);
        const auto calendar = createCalendar(device, m_server->home());
        QVERIFY(calendar);
        QList<std::pair<QString, QByteArray>> items;
        for (int i = 0; i < 250; ++i) {
            // Zero-padded to four digits: event-0000 to event-0249, each stored as the file
            // uid.ics.
            const QString uid = QStringLiteral("event-%1").arg(i, 4, 10, QLatin1Char('0'));
            items.append({ uid + QStringLiteral(".ics"), eventText(uid, uid) });
        }
        // Writes the items straight into the server's storage, bypassing the client; an empty
        // string means it succeeded.
        const QString seeded = m_server->seed(calendar->url.path(), items);
        QVERIFY2(seeded.isEmpty(), qPrintable(seeded));

        AWAIT(SyncChanges, all, device.client.syncCollection(calendar->url, {}, reply));
        QCOMPARE(all.changed.size(), 250);
        QList<QUrl> hrefs;
        for (const ItemVersion &version : all.changed)
            hrefs.append(version.href);
        const QUrl missing = CalDavClient::itemUrl(calendar->url, QStringLiteral("never-made"));
        // An href that was never created is inserted at index 120, which makes 251 hrefs in all.
        hrefs.insert(120, missing);

        const int before = device.recording.count();
        AWAIT(MultigetResult, fetched, device.client.multiget(calendar->url, hrefs, reply));
        // The 251 hrefs must be split across exactly three requests, and the client's own request
        // counter must agree with the recorded count.
        QCOMPARE(device.recording.count() - before, 3);
        QCOMPARE(fetched.requests, 3);
        QCOMPARE(fetched.items.size(), 250);
        // The absent href is reported in missing, not as an error, and the other 250 items still
        // arrive.
        QCOMPARE(fetched.missing.size(), 1);
        QVERIFY(sameResource(fetched.missing.constFirst(), missing));
        QSet<QString> uids;
        for (const CalendarItem &item : fetched.items) {
            QVERIFY(item.data.contains("BEGIN:VEVENT"));
            QVERIFY(!item.etag.isEmpty());
            // The ten characters after "UID:" are exactly "event-NNNN": 6 letters and dash plus 4
            // digits.
            const qsizetype at = item.data.indexOf("UID:");
            uids.insert(QString::fromUtf8(item.data.mid(at + 4, 10)));
        }
        // 250 distinct UIDs means no item was duplicated or dropped across the batches.
        QCOMPARE(uids.size(), 250);
    }

    // The fixture the sync's tests of servers that drop our extension properties stand on.
    void lossyServerDropsOurProperties()
    {
        if (!startServer(Kind::lossyRadicale))
            return;
        Device device(*m_server);
        const auto calendar = createCalendar(device, m_server->home());
        QVERIFY(calendar);
        const QUrl item = CalDavClient::itemUrl(calendar->url, QStringLiteral("lossy"));
        // Awaited by hand instead of with AWAIT so that a failure prints the last 3000 bytes of
        // the server log.
        const auto putAnswer = await<WriteResult>([&](auto reply) {
            device.client.create(item, eventText(QStringLiteral("lossy"), QStringLiteral("Trip")), reply);
        });
        QVERIFY2(putAnswer && putAnswer->ok(), m_server->log().right(3000).constData());
        AWAIT(MultigetResult, back, device.client.multiget(calendar->url, { item }, reply));
        QCOMPARE(back.items.size(), 1);
        QVERIFY(back.items.constFirst().data.contains("SUMMARY:Trip"));
        // The lossy server keeps the standard summary but strips the app's extension properties.
        QVERIFY(!back.items.constFirst().data.contains("X-DAYSPARK-"));
    }

    // A wrong password is one request and one answer, never a loop of retries.
    void wrongPassword()
    {
        if (!startServer(Kind::radicale))
            return;
        Device device(*m_server, QStringLiteral("wrong"));
        AWAIT_ERROR(Discovery, refused, device.client.discover(m_server->root(), reply));
        QCOMPARE(refused.kind(), SyncError::Kind::wrongPassword);
        QCOMPARE(refused.userText(), QStringLiteral("Password needed"));
        // Exactly one request was recorded: the refusal ends the operation with no retry.
        QCOMPARE(device.recording.count(), 1);
    }
};

// QTEST_GUILESS_MAIN creates the QCoreApplication that processEvents in await needs; the moc
// include is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCalDavClient)
#include "tst_caldavclient.moc"
