// The first download of a calendar of 1,000 events through the CalDAV client (the change listing, then
// the multigets), against the same requests made raw with QNetworkAccessManager and nothing parsed:
// the floor. Both against a local Radicale over the same seeded calendar; the request count is a
// counter of each. The sync engine's first download adds reading every event and storing it in a
// fresh store, and a second run with nothing changed.

#include "caldavclient.h"
#include "caldavserver.h"
#include "clock.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "davrequestbodies.h"
#include "networktransport.h"
#include "syncengine.h"
#include "syncstaterepository.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {
constexpr int eventCount = 1000;

// Builds one iCalendar item whose UID matches the file name the fixture seeds it under, so item i
// and file i name the same event; every line ends in CRLF, as iCalendar requires.
QByteArray eventText(int i)
{
    // Field width 5, base 10, padded with zeros: i = 42 gives "bench-00042". Every UID in the
    // calendar then has the same length, and the 1,000 UIDs sort in index order.
    const QString uid = QStringLiteral("bench-%1").arg(i, 5, 10, QLatin1Char('0'));
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayspark bench//EN\r\nBEGIN:VEVENT\r\n"
                          "UID:%1\r\nDTSTAMP:20260305T100000Z\r\nDTSTART:20261024T120000Z\r\n"
                          "DTEND:20261024T120000Z\r\nSUMMARY:Countdown %2\r\nTRANSP:TRANSPARENT\r\n"
                          "X-DAYSPARK-EMOJI:🎂\r\nX-DAYSPARK-COLOR:blue\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid)
        .arg(i)
        .toUtf8();
}

// Runs the event loop until the callback sets done or 120 s pass. After a timeout it returns
// quietly, so each caller checks the result itself.
void waitFor(const bool &done)
{
    QDeadlineTimer deadline(120000);
    // WaitForMoreEvents blocks for at most 50 ms between passes, so the loop sleeps instead of
    // spinning while the server works.
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// One Radicale with one seeded calendar for the whole run.
struct Fixture
{
    // One server process for every benchmark in the run; it is started in the constructor and
    // lives as long as the static fixture.
    CalDavServer server { CalDavServer::Kind::radicale };
    QUrl calendar;
    // Empty while setup has gone well. Each step that fails fills it and returns, and every
    // benchmark reports it and skips instead of measuring.
    QString error;

    Fixture()
    {
        // Checks first that this kind of server can run here at all. The message it gives back
        // becomes the reason every benchmark skips.
        if (error = CalDavServer::unavailable(server.kind()); !error.isEmpty())
            return;
        if (error = server.start(); !error.isEmpty())
            return;
        // This transport and client belong to the constructor only and are gone when it returns.
        // Each benchmark builds its own from the same server root and credentials.
        NetworkTransport transport(server.root(), server.user(), server.password(), SystemClock::shared());
        CalDavClient client(transport);
        bool done = false;
        // The callback captures locals by reference. That is sound only because waitFor keeps the
        // constructor running until done is set.
        client.createCalendar(server.home(), [&](const DavResult<CalendarInfo> &made) {
            if (made.ok())
                calendar = made.value().url;
            else
                error = made.error().userText();
            done = true;
        });
        waitFor(done);
        // A reply can succeed and still give an invalid URL. Either way there is no calendar to
        // seed, so setup stops here.
        if (!error.isEmpty() || !calendar.isValid())
            return;
        QList<std::pair<QString, QByteArray>> items;
        for (int i = 0; i < eventCount; ++i)
            items.append({ QStringLiteral("bench-%1.ics").arg(i, 5, 10, QLatin1Char('0')), eventText(i) });
        // Seeds through the server directly rather than through the client, so no client request
        // is made before the measures.
        if (error = server.seed(calendar.path(), items); !error.isEmpty())
            return;
        // Radicale parses each item once and caches it: the first download pays that, not the measure.
        done = false;
        client.syncCollection(calendar, {}, [&](const DavResult<SyncChanges> &changes) {
            QList<QUrl> hrefs;
            if (changes.ok()) {
                for (const ItemVersion &version : changes.value().changed)
                    hrefs.append(version.href);
            }
            // The multiget is called even when the listing failed, with an empty href list,
            // because done is set only in the multiget's callback. Without it, waitFor would wait
            // out its full timeout.
            client.multiget(calendar, hrefs, [&](const DavResult<MultigetResult> &) { done = true; });
        });
        waitFor(done);
    }

    // A function-local static is built on first use and shared by every benchmark. Each benchmark
    // calls it before its timing loop, so the seeding is never timed.
    static Fixture &instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

void BM_firstDownload(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.error.isEmpty()) {
        state.SkipWithError(qPrintable(fixture.error));
        return;
    }
    NetworkTransport transport(
        fixture.server.root(), fixture.server.user(), fixture.server.password(), SystemClock::shared());
    CalDavClient client(transport);
    // Holds the last iteration's count, which is what the counter reports.
    int requests = 0;
    qsizetype fetched = 0;
    for (auto _ : state) {
        bool done = false;
        // Counts the one listing request. The multiget's own request count is added to it in the
        // callback below.
        requests = 1;
        client.syncCollection(fixture.calendar, {}, [&](const DavResult<SyncChanges> &changes) {
            // On a failed listing, fetched keeps its earlier value and the check after waitFor
            // decides. On the first iteration that value is 0, so the benchmark skips.
            if (!changes.ok()) {
                done = true;
                return;
            }
            QList<QUrl> hrefs;
            for (const ItemVersion &version : changes.value().changed)
                hrefs.append(version.href);
            client.multiget(fixture.calendar, hrefs, [&](const DavResult<MultigetResult> &items) {
                if (items.ok()) {
                    requests += items.value().requests;
                    // Assigned rather than added, because it is compared with eventCount after
                    // each iteration.
                    fetched = items.value().items.size();
                }
                done = true;
            });
        });
        waitFor(done);
        // A partial download would time less work, so the measure stops instead of reporting it.
        if (fetched != eventCount) {
            state.SkipWithError("not every event came back");
            return;
        }
    }
    state.counters["requests"] = requests;
}
// Wall time rather than CPU time, since most of each iteration is spent waiting on the server;
// MinTime of 2 s repeats it enough times to average.
BENCHMARK(BM_firstDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Counts what goes through to the server.
class CountingTransport final : public Transport
{
public:
    explicit CountingTransport(Transport &inner)
        : m_inner(inner)
    {
    }
    // Wraps the inner transport's completion so every request is counted on the way out and
    // uncounted from inFlight when its response comes back.
    void send(const HttpRequest &request, const QObject *context, Done done) override
    {
        ++count;
        // inFlight is raised before it is compared. With three sends before any response, it goes
        // 1, 2, 3 and maxInFlight ends at 3.
        maxInFlight = std::max(maxInFlight, ++inFlight);
        // Captures this, so the CountingTransport must outlive every request it has sent.
        m_inner.send(request, context, [this, done = std::move(done)](const HttpResponse &response) {
            --inFlight;
            done(response);
        });
    }
    // Reset by the benchmarks before each measured run; it counts sends, not responses.
    int count = 0;
    int inFlight = 0;
    int maxInFlight = 0;

private:
    Transport &m_inner;
};

// Runs one sync to its end and returns how it ended, or nullopt when start refused or the timeout
// passed first.
std::optional<SyncOutcome> runOnce(SyncEngine &engine, int timeoutMs = 120000)
{
    std::optional<SyncOutcome> outcome;
    // Connected before start, so a finished signal sent while start is still running is caught
    // too.
    const QMetaObject::Connection connection = QObject::connect(
        &engine, &SyncEngine::finished, [&](const SyncOutcome &ended) { outcome = ended; });
    if (engine.start()) {
        QDeadlineTimer deadline(timeoutMs);
        while (!outcome && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    // The lambda holds a reference to the local outcome. Disconnecting keeps a later finished
    // signal from writing into a dead stack frame.
    QObject::disconnect(connection);
    return outcome;
}

// The sync engine's first download into an empty store: listing, multigets, reading, storing.
void BM_engineFirstDownload(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.error.isEmpty()) {
        state.SkipWithError(qPrintable(fixture.error));
        return;
    }
    NetworkTransport transport(
        fixture.server.root(), fixture.server.user(), fixture.server.password(), SystemClock::shared());
    CountingTransport counting(transport);
    CalDavClient client(counting);
    int requests = 0;
    int unchangedRequests = 0;
    for (auto _ : state) {
        // Building the store, its default tags and the account is setup, not download, so the
        // clock is paused around it.
        state.PauseTiming();
        // A fresh temporary folder each iteration gives the engine an empty store every time. The
        // folder and store go away at the end of the iteration.
        QTemporaryDir dir;
        CoreDataStack stack(dir.filePath(QStringLiteral("store.sqlite")));
        stack.load();
        CoreDataTagRepository(stack.viewContext()).setupDefaultTags();
        SyncStateRepository sync(stack.viewContext());
        SyncAccount account;
        // Only the calendar URL is set, so the engine starts from an account with no sync state
        // and must list and fetch everything.
        account.calendarUrl = fixture.calendar.toString();
        sync.saveAccount(account);
        SyncEngine engine(client, sync, Calendar(QByteArray("UTC")), SystemClock::shared());
        // Reset while paused, so only the requests of the timed sync are counted.
        counting.count = 0;
        state.ResumeTiming();

        const std::optional<SyncOutcome> outcome = runOnce(engine);

        // The second sync below is not timed; it only counts how many requests a run with nothing
        // changed makes.
        state.PauseTiming();
        requests = counting.count;
        // Stops on any of three things: no end within the timeout, an end other than done, or a
        // received count other than the 1,000 seeded.
        if (!outcome || outcome->state != SyncOutcome::State::done
            || outcome->summary.received != eventCount) {
            state.SkipWithError("the first download did not store every event");
            return;
        }
        counting.count = 0;
        // Its outcome is not checked; only its request count is kept.
        runOnce(engine);
        unchangedRequests = counting.count;
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
    state.counters["unchangedRequests"] = unchangedRequests;
}
BENCHMARK(BM_engineFirstDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The sync engine's first upload of 1,000 events made on this device to a new, empty calendar: every
// event read from the store, written as iCalendar and PUT, a few at a time, its state stored. Once: it
// takes seconds, and a repeat measures the same.
void BM_engineFirstUpload(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.error.isEmpty()) {
        state.SkipWithError(qPrintable(fixture.error));
        return;
    }
    NetworkTransport transport(
        fixture.server.root(), fixture.server.user(), fixture.server.password(), SystemClock::shared());
    CountingTransport counting(transport);
    CalDavClient client(counting);
    int requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        CoreDataStack stack(dir.filePath(QStringLiteral("store.sqlite")));
        stack.load();
        CoreDataTagRepository(stack.viewContext()).setupDefaultTags();
        CoreDataEventRepository events(stack.viewContext());
        // One timestamp for all events, so dates fall a fixed number of days after it.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The 1,000 creations are grouped into one save, so the store is filled without 1,000
        // commits.
        events.performAsOneSave([&] {
            for (int i = 0; i < eventCount; ++i) {
                Event event = Event::newEvent(now);
                event.title = QStringLiteral("Countdown %1").arg(i);
                event.emoji = QStringLiteral("🎂");
                // Days 1 to 400 after now, wrapping: i = 0 gives 1 day and i = 400 gives 1 day
                // again, so dates repeat.
                event.date = now.addDays(1 + i % 400);
                events.createEvent(event);
            }
        });
        std::optional<DavResult<CalendarInfo>> made;
        // A new calendar each iteration, so every upload starts against an empty one.
        client.createCalendar(
            fixture.server.home(), [&](const DavResult<CalendarInfo> &answer) { made = answer; });
        // Waits up to 30 s for the reply; a calendar that could not be made skips the benchmark.
        QDeadlineTimer deadline(30000);
        while (!made && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (!made || !made->ok()) {
            state.SkipWithError("no calendar to upload to");
            return;
        }
        SyncStateRepository sync(stack.viewContext());
        SyncAccount account;
        account.calendarUrl = made->value().url.toString();
        // The capabilities come from the reply that made the calendar, passed to the engine
        // through the saved account.
        account.capabilities = SyncEngine::capabilitiesOf(made->value());
        sync.saveAccount(account);
        SyncEngine engine(client, sync, Calendar(QByteArray("UTC")), SystemClock::shared());
        counting.count = 0;
        // Reset with the count so inFlight reports the peak of this upload alone.
        counting.maxInFlight = 0;
        state.ResumeTiming();

        // A thousand PUTs of about 77 ms each, four at a time, on a busy machine: minutes at worst.
        const std::optional<SyncOutcome> outcome = runOnce(engine, 900000);

        state.PauseTiming();
        requests = counting.count;
        if (!outcome || outcome->state != SyncOutcome::State::done || outcome->summary.sent != eventCount) {
            // Picks a reason in order: no end at all, the engine's error text and detail, or else
            // how many events were sent.
            const QString why = !outcome ? QStringLiteral("no end")
                : outcome->error         ? outcome->error->userText() + u' ' + outcome->error->detail()
                                         : QStringLiteral("%1 sent").arg(outcome->summary.sent);
            state.SkipWithError(
                qPrintable(QStringLiteral("the first upload did not send every event: ") + why));
            return;
        }
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
    state.counters["inFlight"] = counting.maxInFlight;
}
// One iteration only, since one upload takes seconds, as the comment above notes.
BENCHMARK(BM_engineFirstUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same requests, sent and read whole, nothing parsed.
void BM_firstDownload_floor(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.error.isEmpty()) {
        state.SkipWithError(qPrintable(fixture.error));
        return;
    }
    QList<QByteArray> multigets;
    // Splits the 1,000 hrefs into batches of the client's multiget size, so the floor sends as
    // many multigets as the client does.
    for (int first = 0; first < eventCount; first += CalDavClient::multigetBatchSize) {
        QList<QUrl> hrefs;
        // std::min trims the last batch when 1,000 is not a multiple of the batch size.
        for (int i = first; i < std::min(eventCount, first + CalDavClient::multigetBatchSize); ++i)
            hrefs.append(fixture.calendar.resolved(
                QUrl(QStringLiteral("bench-%1.ics").arg(i, 5, 10, QLatin1Char('0')))));
        multigets.append(DavRequestBodies::calendarMultiget(hrefs));
    }
    // Built with an empty token, the same argument the client's first listing gets in
    // BM_firstDownload.
    const QByteArray listing = DavRequestBodies::syncCollection({});
    QNetworkAccessManager network;
    // Built once outside the loop, so encoding it is not part of the measure.
    const QByteArray authorization = "Basic " + QByteArray("alice:secret").toBase64();
    int requests = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counter reports one full download's worth of requests.
        requests = 0;
        auto send = [&](const QByteArray &body, const QByteArray &depth) {
            QNetworkRequest request(fixture.calendar);
            request.setRawHeader("Authorization", authorization);
            request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
            // The listing goes without a Depth header; only the multigets send Depth 1.
            if (!depth.isEmpty())
                request.setRawHeader("Depth", depth);
            QNetworkReply *reply = network.sendCustomRequest(request, "REPORT", body);
            bool done = false;
            // Connected before waitFor runs the event loop, so a reply that finishes quickly still
            // sets done.
            QObject::connect(reply, &QNetworkReply::finished, [&] { done = true; });
            waitFor(done);
            // Reads the whole body and keeps the read from being optimized away; nothing in it is
            // parsed.
            benchmark::DoNotOptimize(reply->readAll());
            // Deleted on a later pass of the event loop, such as the next waitFor, rather than
            // inside its own finished handling.
            reply->deleteLater();
            ++requests;
        };
        send(listing, {});
        for (const QByteArray &body : multigets)
            send(body, "1");
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_firstDownload_floor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace

int main(int argc, char **argv)
{
    // The event loops and network objects in every benchmark need a QCoreApplication to exist
    // first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
