/*
 * Drives a network transport, and a CalDAV client built on it, against a scripted local HTTP
 * server whose answers each test chooses, covering redirects, credential scope, plain HTTP, size
 * and time limits, bad XML, foreign hrefs, paged sync, 401, 503, ETags, request cutting and
 * Retry-After parsing. Each test builds a ScriptedHttpServer with a lambda that answers every
 * request, points a NetworkTransport at it with the fixed manual clock, and often puts a
 * CalDavClient on top. `await` then pumps the event loop until the callback delivers a result.
 * Checks cover both the result and the requests the server recorded, such as their count, method,
 * headers and body. The fixed instant `now` seeds the clock and is the reference point for the
 * Retry-After cases.
 */
#include "caldavclient.h"
#include "davanswers.h"
#include "davurl.h"
#include "manualclock.h"
#include "networktransport.h"
#include "recordingtransport.h"
#include "scriptedhttpserver.h"

#include <QDeadlineTimer>
#include <QTest>

namespace {
using Answer = ScriptedHttpServer::Answer;
using Request = ScriptedHttpServer::Request;
using Redirects = QMap<QByteArray, QByteArray>;

// Retry-After dates are measured from this instant: 10:01:30 GMT is 90 s later, and 09:00:00 is
// already past.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Turns a callback-style call into a blocking wait, with a 30 s limit. If no answer arrives in
// time it returns an empty optional, which is why every test checks the optional before using it.
template <typename Result, typename Call> std::optional<Result> await(Call call)
{
    std::optional<Result> result;
    call([&result](const Result &answer) { result = answer; });
    QDeadlineTimer deadline(30000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return result;
}

bool authorized(const Request &request)
{
    // This is the Basic header for the user and password the redirect tests give the transport. A
    // request only passes if the credentials went along unchanged.
    return request.header("Authorization") == "Basic " + QByteArray("alice:secret").toBase64();
}
} // namespace

// Lets QFETCH and addColumn carry these enums as data-driven test columns.
Q_DECLARE_METATYPE(SyncError::Kind)
Q_DECLARE_METATYPE(RecordingTransport::Cut)

// The transport and the client against a scripted server that misbehaves on purpose: every way out
// must end in a clear error at a bounded cost, with the password never leaving the typed origin.
class TestNetworkTransport : public QObject
{
    Q_OBJECT

    ManualClock m_clock { now };

    std::optional<HttpResponse> send(NetworkTransport &transport, HttpRequest request)
    {
        // `this` is the context object of the call, and `done` fills the optional that await is
        // watching.
        return await<HttpResponse>([&](Transport::Done done) { transport.send(request, this, done); });
    }

private slots:
    // A status of 0 means the redirect must be refused. `requests` is how many requests reach the
    // server before the result.
    void redirects_data()
    {
        QTest::addColumn<Redirects>("redirects");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::newRow("followed, the method kept") << Redirects { { "/start", "/landing" } } << 207 << 2;
        QTest::newRow("relative, twice")
            << Redirects { { "/start", "a/" }, { "/a/", "../landing" } } << 207 << 3;
        // /start leads to /b and back to /start. The loop is refused after two requests, without
        // asking /start a second time.
        QTest::newRow("a loop") << Redirects { { "/start", "/b" }, { "/b", "/start" } } << 0 << 2;
        // Six requests (/start and /1 to /5) reach the server. The redirect from /5 to /6 is
        // refused, so /landing is never asked for.
        QTest::newRow("too many") << Redirects { { "/start", "/1" }, { "/1", "/2" }, { "/2", "/3" },
            { "/3", "/4" }, { "/4", "/5" }, { "/5", "/6" }, { "/6", "/landing" } }
                                  << 0 << 6;
        // A non-HTTP target is refused after the first answer, so nothing is read from the file
        // system.
        QTest::newRow("not HTTP") << Redirects { { "/start", "file:///etc/passwd" } } << 0 << 1;
    }
    void redirects()
    {
        QFETCH(Redirects, redirects);
        QFETCH(int, status);
        QFETCH(int, requests);
        // The lambda moves the code before each answer through 302, 303, 307, 308, 301, and then
        // again. A chain of redirects therefore meets a different code at each hop.
        int code = 301;
        ScriptedHttpServer server([&](const Request &request) {
            // Every kind of redirect in turn: 303 too must not turn a PROPFIND into a GET.
            code = code == 308 ? 301 : code == 303 ? 307 : code + 1;
            // Relative targets resolve against the path that was asked for: "a/" from /start gives
            // /a/, and "../landing" from /a/ gives /landing.
            if (redirects.contains(request.path))
                return ScriptedHttpServer::redirect(code, redirects.value(request.path));
            return ScriptedHttpServer::xml(207, DavAnswers::emptyMultistatus);
        });
        NetworkTransport transport(server.url(), QStringLiteral("alice"), QStringLiteral("secret"), m_clock);
        const QByteArray body = "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop></d:propfind>";
        const auto response = send(
            transport, { "PROPFIND", server.url(QStringLiteral("/start")), { { "Depth", "1" } }, body });
        QVERIFY(response);
        QCOMPARE(server.requests().size(), requests);
        // Every hop stays on the same origin, so each one must keep the method, the body, the
        // Depth header and the credentials.
        for (const Request &request : server.requests()) {
            QCOMPARE(request.method, QByteArray("PROPFIND"));
            QCOMPARE(request.body, body);
            QCOMPARE(request.header("Depth"), QByteArray("1"));
            QVERIFY(authorized(request));
        }
        if (status) {
            QVERIFY2(!response->error, qPrintable(response->failure().userText()));
            QCOMPARE(response->status, status);
            // The response carries the final URL, not the one that was asked for.
            QCOMPARE(response->url, server.url(QStringLiteral("/landing")));
        } else {
            QVERIFY(response->error);
            // Loops, too many hops and foreign schemes all map to the same error kind.
            QCOMPARE(response->error->kind(), SyncError::Kind::redirectRefused);
        }
    }

    // Another port is another origin: it gets the request, never the password.
    void redirectToAnotherOriginLeavesThePasswordBehind()
    {
        // This is declared first so that it is still alive while `typed` redirects to its URL.
        ScriptedHttpServer elsewhere(
            [](const Request &) { return ScriptedHttpServer::xml(207, DavAnswers::emptyMultistatus); });
        ScriptedHttpServer typed([&](const Request &request) {
            if (request.path == "/start")
                return ScriptedHttpServer::redirect(307, elsewhere.url(QStringLiteral("/dav/")).toEncoded());
            return ScriptedHttpServer::xml(207, DavAnswers::emptyMultistatus);
        });
        NetworkTransport transport(typed.url(), QStringLiteral("alice"), QStringLiteral("secret"), m_clock);
        const auto response
            = send(transport, { "PROPFIND", typed.url(QStringLiteral("/start")), {}, "<x/>" });
        // The hop to the other port succeeds. Only the Authorization header is dropped, while the
        // method is kept.
        QVERIFY(response && !response->error);
        QCOMPARE(typed.requests().size(), 1);
        QVERIFY(authorized(typed.requests().constFirst()));
        QCOMPARE(elsewhere.requests().size(), 1);
        QCOMPARE(elsewhere.requests().constFirst().method, QByteArray("PROPFIND"));
        QVERIFY(elsewhere.requests().constFirst().header("Authorization").isEmpty());
    }

    // Basic sends the password as it is: only over TLS, or to this machine.
    void plainHttpToAnotherMachineIsRefusedBeforeSending()
    {
        // A non-loopback host over http with credentials has to be refused before any connection
        // is made.
        NetworkTransport transport(QUrl(QStringLiteral("http://192.0.2.1/dav/")), QStringLiteral("alice"),
            QStringLiteral("secret"), m_clock);
        // The timer shows the refusal happens without a connection attempt, because it must finish
        // well under 5 s.
        QElapsedTimer elapsed;
        elapsed.start();
        const auto response
            = send(transport, { "PROPFIND", QUrl(QStringLiteral("http://192.0.2.1/dav/")), {}, {} });
        QVERIFY(response && response->error);
        QCOMPARE(response->error->kind(), SyncError::Kind::insecureConnection);
        // The user-facing text names the host, so the user can see which address was refused.
        QVERIFY(response->error->userText().contains(QStringLiteral("192.0.2.1")));
        // Refused here: a connection attempt to that address would hang for a long time.
        QVERIFY(elapsed.elapsed() < 5000);

        // Loopback is recognised by the name localhost, by any 127.x address, and by ::1.
        QVERIFY(isLoopback(QUrl(QStringLiteral("http://localhost:8080/"))));
        QVERIFY(isLoopback(QUrl(QStringLiteral("http://127.0.0.2/"))));
        QVERIFY(isLoopback(QUrl(QStringLiteral("http://[::1]/"))));
        QVERIFY(!isLoopback(QUrl(QStringLiteral("http://127.0.0.1.example.org/"))));
        QVERIFY(!isLoopback(QUrl(QStringLiteral("http://192.168.1.10/"))));
    }

    void oversizedAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        // Each response element is 95 bytes and is repeated 30000 times, giving about 2.7 MiB.
        // That is well over the 1 MiB limit set below.
        const QByteArray huge = "<d:multistatus xmlns:d=\"DAV:\">"
            + QByteArray("<d:response><d:href>/cal/x.ics</d:href><d:status>HTTP/1.1 404 Not "
                         "Found</d:status></d:response>")
                  .repeated(30000)
            + "</d:multistatus>";
        QTest::newRow("huge XML") << ScriptedHttpServer::xml(207, huge);
        Answer endless = ScriptedHttpServer::xml(207, QByteArray(64 * 1024, ' '));
        // With `endless` set the body has no end of its own, so only the byte limit can stop the
        // read.
        endless.endless = true;
        QTest::newRow("a body without end") << endless;
    }
    void oversizedAnswers()
    {
        QFETCH(Answer, answer);
        ScriptedHttpServer server([&](const Request &) { return answer; });
        NetworkTransport::Limits limits;
        // The 1 MiB limit is what the error text later shows as "1.0 MiB".
        limits.maxBodyBytes = 1024 * 1024;
        // Empty credentials are given because none of these tests looks at authentication.
        NetworkTransport transport(server.url(), {}, {}, m_clock, limits);
        CalDavClient client(transport);
        const auto listing = await<DavResult<ItemListing>>(
            [&](auto reply) { client.listItems(server.url(QStringLiteral("/cal/")), reply); });
        QVERIFY(listing);
        QVERIFY(!listing->ok());
        QCOMPARE(listing->error().kind(), SyncError::Kind::tooLarge);
        QVERIFY(listing->error().userText().contains(QStringLiteral("1.0 MiB")));
    }

    void aServerThatNeverAnswersTimesOut()
    {
        // The two flags here differ from every other answer in this file, and the test expects no
        // answer within the 300 ms limit.
        ScriptedHttpServer server([](const Request &) { return Answer { 200, {}, {}, false, true }; });
        NetworkTransport::Limits limits;
        limits.timeoutMs = 300;
        NetworkTransport transport(server.url(), {}, {}, m_clock, limits);
        const auto response = send(transport, { "PROPFIND", server.url(), {}, {} });
        QVERIFY(response && response->error);
        // A timeout is reported as offline, the same kind as a dropped connection.
        QCOMPARE(response->error->kind(), SyncError::Kind::offline);
    }

    void malformedXmlIsAClearError()
    {
        ScriptedHttpServer server([](const Request &) {
            // The XML breaks off inside an href, so parsing fails instead of returning an empty
            // listing.
            return ScriptedHttpServer::xml(207, "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>");
        });
        NetworkTransport transport(server.url(), {}, {}, m_clock);
        CalDavClient client(transport);
        const auto listing = await<DavResult<ItemListing>>(
            [&](auto reply) { client.listItems(server.url(QStringLiteral("/cal/")), reply); });
        QVERIFY(listing && !listing->ok());
        QCOMPARE(listing->error().kind(), SyncError::Kind::malformedAnswer);
        // The reader's detail follows this fixed prefix, so the test only checks the prefix.
        QVERIFY(listing->error().userText().startsWith(
            QStringLiteral("The server's answer could not be read: ")));
    }

    // Hrefs elsewhere are neither reported nor, when the sync would fetch them, asked for.
    void hrefsOutsideTheCalendarAreNeverUsed()
    {
        ScriptedHttpServer server([](const Request &request) {
            // Only the sync-collection REPORT gets the hrefs that point outside the calendar.
            if (request.body.contains("sync-collection"))
                return ScriptedHttpServer::xml(207, DavAnswers::hrefsOutside);
            return ScriptedHttpServer::xml(207, DavAnswers::emptyMultistatus);
        });
        NetworkTransport transport(server.url(), {}, {}, m_clock);
        CalDavClient client(transport);
        const QUrl calendar = server.url(QStringLiteral("/cal/"));
        const auto changes
            = await<DavResult<SyncChanges>>([&](auto reply) { client.syncCollection(calendar, {}, reply); });
        QVERIFY(changes && changes->ok());
        QCOMPARE(changes->value().changed.size(), 1);
        QVERIFY(sameResource(
            changes->value().changed.constFirst().href, server.url(QStringLiteral("/cal/good.ics"))));
        QVERIFY(changes->value().removed.isEmpty());
        // Of the hrefs in that answer, one is inside the calendar and kept, and three are counted
        // as ignored rather than reported as changes or removals.
        QCOMPARE(changes->value().ignoredHrefs, 3);

        const auto fetched = await<DavResult<MultigetResult>>([&](auto reply) {
            // One href is a path under another collection and the other is on another host. Both
            // are dropped before any request is built.
            client.multiget(calendar,
                { QUrl(QStringLiteral("/other/bad.ics")),
                    QUrl(QStringLiteral("http://evil.example/cal/x.ics")) },
                reply);
        });
        QVERIFY(fetched && fetched->ok());
        QCOMPARE(fetched->value().ignoredHrefs, 2);
        QCOMPARE(fetched->value().requests, 0);
        // The only request the server saw is the earlier sync-collection, because the multiget
        // sent nothing.
        QCOMPARE(server.requests().size(), 1);
    }

    // A server may cut a long change list short (507 on the collection): the rest follows from the
    // token it gave.
    void aTruncatedChangeListIsContinued()
    {
        ScriptedHttpServer server([](const Request &request) {
            // A request that carries token t1 gets the last page (b.ics, token t2). Any other
            // request gets the first page (a.ics, token t1), which is flagged as cut short.
            if (request.body.contains("<d:sync-token>t1</d:sync-token>"))
                return ScriptedHttpServer::xml(207, DavAnswers::syncPage("b.ics", "t2", false));
            return ScriptedHttpServer::xml(207, DavAnswers::syncPage("a.ics", "t1", true));
        });
        NetworkTransport transport(server.url(), {}, {}, m_clock);
        CalDavClient client(transport);
        const auto changes = await<DavResult<SyncChanges>>(
            [&](auto reply) { client.syncCollection(server.url(QStringLiteral("/cal/")), {}, reply); });
        QVERIFY(changes && changes->ok());
        QCOMPARE(changes->value().changed.size(), 2);
        QCOMPARE(changes->value().newToken, QStringLiteral("t2"));
        // One follow-up request was made, so the two pages hold two changes, and the final token
        // is the one from the last page.
        QCOMPARE(changes->value().continuations, 1);
        QCOMPARE(server.requests().size(), 2);
    }

    // A refused password is reported at once: a retry would only lock the account.
    void aWrongPasswordIsOneRequest()
    {
        ScriptedHttpServer server([](const Request &) {
            // A 401 that carries a challenge is the case where a client would normally try again
            // with credentials. Here it must stop at once.
            return Answer { 401, { { "WWW-Authenticate", "Basic realm=\"dav\"" } }, "no", false, false };
        });
        NetworkTransport transport(server.url(), QStringLiteral("alice"), QStringLiteral("wrong"), m_clock);
        CalDavClient client(transport);
        const auto found
            = await<DavResult<Discovery>>([&](auto reply) { client.discover(server.url(), reply); });
        QVERIFY(found && !found->ok());
        QCOMPARE(found->error().kind(), SyncError::Kind::wrongPassword);
        // One request proves that the refused password was not retried.
        QCOMPARE(server.requests().size(), 1);
    }

    void aBusyServerSaysWhenToComeBack()
    {
        ScriptedHttpServer server([](const Request &) {
            return Answer { 503, { { "Retry-After", "120" } }, "busy", false, false };
        });
        NetworkTransport transport(server.url(), {}, {}, m_clock);
        CalDavClient client(transport);
        const auto changes = await<DavResult<SyncChanges>>([&](auto reply) {
            client.syncCollection(server.url(QStringLiteral("/cal/")), QStringLiteral("t1"), reply);
        });
        QVERIFY(changes && !changes->ok());
        QCOMPARE(changes->error().kind(), SyncError::Kind::serverFailed);
        QCOMPARE(changes->error().status(), 503);
        // Retry-After in seconds is carried through into the error, next to the 503 status.
        QCOMPARE(changes->error().retryAfterSeconds(), std::optional<qint64>(120));
    }

    // An ETag we can put in If-Match, or none: then the server changed what we sent, and the sync must
    // read it back before overwriting it.
    void anEtagOnlyWhenItIsTheServersExactCopy_data()
    {
        // An empty value means the server sends no ETag header at all.
        QTest::addColumn<QByteArray>("header"); // empty: none sent
        QTest::addColumn<QByteArray>("etag");
        QTest::newRow("strong") << QByteArray("\"abc\"") << QByteArray("\"abc\"");
        QTest::newRow("none") << QByteArray() << QByteArray();
        // A weak ETag cannot be used for If-Match, so the result holds no ETag and the item has to
        // be read back.
        QTest::newRow("weak") << QByteArray("W/\"abc\"") << QByteArray();
    }
    void anEtagOnlyWhenItIsTheServersExactCopy()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, etag);
        ScriptedHttpServer server([&](const Request &) {
            Answer answer { 201, {}, {}, false, false };
            if (!header.isEmpty())
                answer.headers.append({ "ETag", header });
            return answer;
        });
        NetworkTransport transport(server.url(), {}, {}, m_clock);
        CalDavClient client(transport);
        const auto written = await<DavResult<WriteResult>>([&](auto reply) {
            client.create(
                server.url(QStringLiteral("/cal/a.ics")), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", reply);
        });
        QVERIFY(written && written->ok());
        QCOMPARE(written->value().etag, etag);
        // If-None-Match: * makes the create fail instead of overwriting an item that already
        // exists at that href.
        QCOMPARE(server.requests().constFirst().header("If-None-Match"), QByteArray("*"));
        QCOMPARE(server.requests().constFirst().header("Content-Type"),
            QByteArray("text/calendar; charset=utf-8"));
    }

    // The double later tests cut a sync with: the request lost on the way there, or done by the
    // server with its answer lost on the way back.
    void theRecordingTransportCutsTheChosenRequest_data()
    {
        QTest::addColumn<RecordingTransport::Cut>("cut");
        QTest::addColumn<int>("reachedServer");
        QTest::newRow("before sending") << RecordingTransport::Cut::beforeSending << 2;
        QTest::newRow("after the answer") << RecordingTransport::Cut::afterAnswer << 3;
    }
    void theRecordingTransportCutsTheChosenRequest()
    {
        QFETCH(RecordingTransport::Cut, cut);
        QFETCH(int, reachedServer);
        // Every DELETE gets 204, so any failure in the outcomes comes from the cut alone.
        ScriptedHttpServer server([](const Request &) { return Answer { 204, {}, {}, false, false }; });
        NetworkTransport network(server.url(), {}, {}, m_clock);
        RecordingTransport recording(network);
        // Only the second of the three requests is cut. The first and third go through untouched.
        recording.cutAt(2, cut);
        QList<bool> outcomes;
        for (int i = 0; i < 3; ++i) {
            const auto response = await<HttpResponse>([&](Transport::Done done) {
                recording.send({ "DELETE", server.url(), {}, {} }, this, done);
            });
            QVERIFY(response);
            outcomes.append(!response->error);
        }
        QCOMPARE(outcomes, QList<bool>({ true, false, true }));
        QCOMPARE(recording.count(), 3);
        // A cut before sending keeps request 2 from reaching the server, so it sees 2 requests. A
        // cut after the answer lets it reach the server, so it sees all 3. In both cases the
        // recording counts all 3.
        QCOMPARE(server.requests().size(), reachedServer);
    }

    void retryAfter_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("seconds"); // -1: none
        QTest::newRow("seconds") << QByteArray("120") << qint64(120);
        // Spaces around the number are ignored.
        QTest::newRow("zero") << QByteArray(" 0 ") << qint64(0);
        QTest::newRow("a date") << QByteArray("Thu, 05 Mar 2026 10:01:30 GMT") << qint64(90);
        // A date in the past gives 0 rather than a negative wait.
        QTest::newRow("a date passed") << QByteArray("Thu, 05 Mar 2026 09:00:00 GMT") << qint64(0);
        // A negative number and text that is not a date both give no value, shown here as -1.
        QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
        QTest::newRow("garbage") << QByteArray("soon") << qint64(-1);
    }
    void retryAfter()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, seconds);
        // The reference time is passed in, so date values give the same number whatever the wall
        // clock says.
        const std::optional<qint64> parsed = parseRetryAfter(value, now);
        QCOMPARE(parsed.value_or(-1), seconds);
    }
};

// Uses a core application without a GUI. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestNetworkTransport)
#include "tst_networktransport.moc"
