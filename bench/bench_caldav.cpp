// The first download of a calendar of 1,000 events through the CalDAV client (the change listing, then
// the multigets), against the same requests made raw with QNetworkAccessManager and nothing parsed:
// the floor. Both against a local Radicale over the same seeded calendar; the request count is a
// counter of each.

#include "caldavclient.h"
#include "caldavserver.h"
#include "clock.h"
#include "davrequestbodies.h"
#include "networktransport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace {
constexpr int eventCount = 1000;

QByteArray eventText(int i)
{
    const QString uid = QStringLiteral("bench-%1").arg(i, 5, 10, QLatin1Char('0'));
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayspark bench//EN\r\nBEGIN:VEVENT\r\n"
                          "UID:%1\r\nDTSTAMP:20260305T100000Z\r\nDTSTART:20261024T120000Z\r\n"
                          "DTEND:20261024T120000Z\r\nSUMMARY:Countdown %2\r\nTRANSP:TRANSPARENT\r\n"
                          "X-DAYSPARK-EMOJI:🎂\r\nX-DAYSPARK-COLOR:blue\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid)
        .arg(i)
        .toUtf8();
}

void waitFor(const bool &done)
{
    QDeadlineTimer deadline(120000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// One Radicale with one seeded calendar for the whole run.
struct Fixture
{
    CalDavServer server { CalDavServer::Kind::radicale };
    QUrl calendar;
    QString error;

    Fixture()
    {
        if (error = CalDavServer::unavailable(server.kind()); !error.isEmpty())
            return;
        if (error = server.start(); !error.isEmpty())
            return;
        NetworkTransport transport(server.root(), server.user(), server.password(), SystemClock::shared());
        CalDavClient client(transport);
        bool done = false;
        client.createCalendar(server.home(), [&](const DavResult<CalendarInfo> &made) {
            if (made.ok())
                calendar = made.value().url;
            else
                error = made.error().userText();
            done = true;
        });
        waitFor(done);
        if (!error.isEmpty() || !calendar.isValid())
            return;
        QList<std::pair<QString, QByteArray>> items;
        for (int i = 0; i < eventCount; ++i)
            items.append({ QStringLiteral("bench-%1.ics").arg(i, 5, 10, QLatin1Char('0')), eventText(i) });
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
            client.multiget(calendar, hrefs, [&](const DavResult<MultigetResult> &) { done = true; });
        });
        waitFor(done);
    }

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
    int requests = 0;
    qsizetype fetched = 0;
    for (auto _ : state) {
        bool done = false;
        requests = 1;
        client.syncCollection(fixture.calendar, {}, [&](const DavResult<SyncChanges> &changes) {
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
                    fetched = items.value().items.size();
                }
                done = true;
            });
        });
        waitFor(done);
        if (fetched != eventCount) {
            state.SkipWithError("not every event came back");
            return;
        }
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_firstDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same requests, sent and read whole, nothing parsed.
void BM_firstDownload_floor(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.error.isEmpty()) {
        state.SkipWithError(qPrintable(fixture.error));
        return;
    }
    QList<QByteArray> multigets;
    for (int first = 0; first < eventCount; first += CalDavClient::multigetBatchSize) {
        QList<QUrl> hrefs;
        for (int i = first; i < std::min(eventCount, first + CalDavClient::multigetBatchSize); ++i)
            hrefs.append(fixture.calendar.resolved(
                QUrl(QStringLiteral("bench-%1.ics").arg(i, 5, 10, QLatin1Char('0')))));
        multigets.append(DavRequestBodies::calendarMultiget(hrefs));
    }
    const QByteArray listing = DavRequestBodies::syncCollection({});
    QNetworkAccessManager network;
    const QByteArray authorization = "Basic " + QByteArray("alice:secret").toBase64();
    int requests = 0;
    for (auto _ : state) {
        requests = 0;
        auto send = [&](const QByteArray &body, const QByteArray &depth) {
            QNetworkRequest request(fixture.calendar);
            request.setRawHeader("Authorization", authorization);
            request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
            if (!depth.isEmpty())
                request.setRawHeader("Depth", depth);
            QNetworkReply *reply = network.sendCustomRequest(request, "REPORT", body);
            bool done = false;
            QObject::connect(reply, &QNetworkReply::finished, [&] { done = true; });
            waitFor(done);
            benchmark::DoNotOptimize(reply->readAll());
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
