#include "caldavclient.h"
#include "caldavserver.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "manualclock.h"
#include "networktransport.h"
#include "recordingtransport.h"
#include "sqlitedatabase.h"
#include "syncengine.h"
#include "syncstaterepository.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(CalDavServer::Kind)
Q_DECLARE_METATYPE(RecordingTransport::Cut)

namespace {
using Kind = CalDavServer::Kind;

const QDateTime start(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

// One device: its own store file, clock, connection and engine.
struct Device
{
    Device(const QString &folder, const CalDavServer &server, const QUrl &calendar,
        const QString &password = {}, const QByteArray &zone = QByteArrayLiteral("Europe/Berlin"))
        : stack(folder + QStringLiteral("/store.sqlite"))
        , clock(start)
        , network(server.root(), server.user(), password.isNull() ? server.password() : password,
              SystemClock::shared())
        , recording(network)
        , client(recording)
    {
        stack.load();
        events = std::make_unique<CoreDataEventRepository>(stack.viewContext(), &clock);
        tags = std::make_unique<CoreDataTagRepository>(stack.viewContext(), &clock);
        sync = std::make_unique<SyncStateRepository>(stack.viewContext(), &clock);
        engine = std::make_unique<SyncEngine>(client, *sync, Calendar(zone), clock);
        tags->setupDefaultTags();
        SyncAccount account;
        account.serverUrl = server.root().toString();
        account.userName = server.user();
        account.calendarUrl = calendar.toString();
        sync->saveAccount(account);
    }

    Tag tag(const QString &name)
    {
        if (const auto found = tags->fetchTag(name))
            return *found;
        return tags->createTag(Tag { QUuid::createUuid(), name, false, clock.now(), clock.now() });
    }

    Event add(const QString &title, const QStringList &tagNames = {})
    {
        Event event = Event::newEvent(clock.now());
        event.title = title;
        event.emoji = QStringLiteral("🚀");
        event.date = QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC); // across the change of clocks
        event.color = EventColor::green;
        event.countMode = CountMode::countup;
        event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::hours });
        event.reminderOption = ReminderOption::oneDay;
        QList<Tag> linked;
        for (const QString &name : tagNames)
            linked.append(tag(name));
        return events->createEventWithTags(event, linked);
    }

    Event find(const QString &title)
    {
        const QList<Event> all = events->fetchEvents();
        const auto found = std::find_if(
            all.cbegin(), all.cend(), [&](const Event &event) { return event.title == title; });
        return found == all.cend() ? Event {} : *found;
    }

    void edit(const QString &title, const std::function<void(Event &)> &change)
    {
        clock.advance(1000);
        Event event = find(title);
        change(event);
        event.lastModified = clock.now();
        events->updateEvent(event);
    }

    // One run to its end; the requests it cost are `recording.count()` minus what came before.
    SyncOutcome run()
    {
        clock.advance(1000);
        QSignalSpy finished(engine.get(), &SyncEngine::finished);
        if (!engine->start())
            return { SyncOutcome::State::failed, {}, SyncError(SyncError::Kind::forbidden, "not started") };
        QDeadlineTimer deadline(120000);
        while (finished.isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (finished.isEmpty())
            return { SyncOutcome::State::failed, {}, SyncError(SyncError::Kind::offline, "no end") };
        return finished.constFirst().constFirst().value<SyncOutcome>();
    }

    CoreDataStack stack;
    ManualClock clock;
    NetworkTransport network;
    RecordingTransport recording;
    CalDavClient client;
    std::unique_ptr<CoreDataEventRepository> events;
    std::unique_ptr<CoreDataTagRepository> tags;
    std::unique_ptr<SyncStateRepository> sync;
    std::unique_ptr<SyncEngine> engine;
};

QString describe(const SyncOutcome &outcome)
{
    return outcome.error ? outcome.error->userText() + QStringLiteral(" ") + outcome.error->detail()
                         : QStringLiteral("done");
}

// What a user compares: every field they can see or set, tags by name.
QString fingerprint(const Event &event)
{
    QStringList tagNames;
    for (const Tag &tag : event.tags)
        tagNames.append(tag.name);
    // No tag and the default tag are the same to the user; a copy from the server names the default.
    if (tagNames.isEmpty())
        tagNames.append(QStringLiteral("uncategorized"));
    tagNames.sort();
    return QStringList { event.id.toString(), event.title, event.emoji,
        event.date.toUTC().toString(Qt::ISODateWithMs), QString::number(int(event.color)),
        QString::number(int(event.countMode)), QString::number(qHash(event.timeDisplayMode)),
        QString::number(int(event.reminderOption)), QString::number(event.isArchived), tagNames.join(u',') }
        .join(u'|');
}

QStringList fingerprints(Device &device)
{
    QStringList all;
    for (const Event &event : device.events->fetchEvents())
        all.append(fingerprint(event));
    all.sort();
    return all;
}
} // namespace

Q_DECLARE_METATYPE(SyncOutcome)

#define SYNC(device)                                                                                         \
    do {                                                                                                     \
        const SyncOutcome outcome_ = (device).run();                                                         \
        QVERIFY2(outcome_.state == SyncOutcome::State::done, qPrintable(describe(outcome_)));                \
    } while (false)

// Two devices, each with its own store, against a real server started for each test: every case ends
// with both devices and the server holding the same events, nothing lost, nothing twice, and a run
// with nothing to do costing a single request.
class TestSyncEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<CalDavServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QUrl m_calendar;
    std::unique_ptr<Device> a;
    std::unique_ptr<Device> b;

    bool startServer(Kind kind)
    {
        if (const QString missing = CalDavServer::unavailable(kind); !missing.isEmpty()) {
            QTest::qSkip(qPrintable(missing), __FILE__, __LINE__);
            return false;
        }
        m_server = std::make_unique<CalDavServer>(kind);
        const QString failed = m_server->start();
        if (!failed.isEmpty()) {
            QTest::qFail(qPrintable(failed), __FILE__, __LINE__);
            return false;
        }
        m_dir = std::make_unique<QTemporaryDir>();
        NetworkTransport network(
            m_server->root(), m_server->user(), m_server->password(), SystemClock::shared());
        CalDavClient client(network);
        std::optional<DavResult<CalendarInfo>> made;
        client.createCalendar(
            m_server->home(), [&](const DavResult<CalendarInfo> &answer) { made = answer; });
        QDeadlineTimer deadline(30000);
        while (!made && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (!made || !made->ok()) {
            QTest::qFail("no calendar", __FILE__, __LINE__);
            return false;
        }
        m_calendar = made->value().url;
        QDir(m_dir->path()).mkpath(QStringLiteral("a"));
        QDir(m_dir->path()).mkpath(QStringLiteral("b"));
        a = std::make_unique<Device>(m_dir->filePath(QStringLiteral("a")), *m_server, m_calendar);
        // In another zone: times go through the server as instants, whatever each device's clock shows.
        b = std::make_unique<Device>(m_dir->filePath(QStringLiteral("b")), *m_server, m_calendar, QString(),
            QByteArrayLiteral("America/New_York"));
        // B's changes come later than A's, as on two devices one after the other.
        b->clock.advance(60000);
        return true;
    }

    // The server's items, by the events they hold.
    int serverItems()
    {
        // Its own connection: the devices' request counts stay theirs.
        NetworkTransport network(
            m_server->root(), m_server->user(), m_server->password(), SystemClock::shared());
        CalDavClient client(network);
        std::optional<DavResult<SyncChanges>> listed;
        client.syncCollection(
            m_calendar, QString(), [&](const DavResult<SyncChanges> &answer) { listed = answer; });
        QDeadlineTimer deadline(30000);
        while (!listed && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return listed && listed->ok() ? int(listed->value().changed.size()) : -1;
    }

    CalendarItem fetch(const QUrl &href)
    {
        std::optional<DavResult<MultigetResult>> got;
        a->client.multiget(
            m_calendar, { href }, [&](const DavResult<MultigetResult> &answer) { got = answer; });
        QDeadlineTimer deadline(30000);
        while (!got && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (!got || !got->ok() || got->value().items.isEmpty())
            return {};
        return got->value().items.constFirst();
    }

    // Both devices hold the same events as each other and the server, none pending, and one more run
    // each costs exactly the listing.
    void verifyConverged(int expected)
    {
        QCOMPARE(fingerprints(*a), fingerprints(*b));
        QCOMPARE(a->events->fetchEvents().size(), expected);
        QCOMPARE(serverItems(), expected);
        for (Device *device : { a.get(), b.get() }) {
            QVERIFY(device->sync->pendingUploads().isEmpty());
            QVERIFY(device->sync->tombstones().isEmpty());
            const int before = device->recording.count();
            const SyncOutcome again = device->run();
            QVERIFY2(again.state == SyncOutcome::State::done, qPrintable(describe(again)));
            QCOMPARE(device->recording.count() - before, 1);
            QCOMPARE(again.summary, SyncSummary {});
        }
    }

private slots:
    void init() { qRegisterMetaType<SyncOutcome>(); }
    void cleanup()
    {
        a.reset();
        b.reset();
        m_server.reset();
        m_dir.reset();
    }

    void firstSyncBothWays_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("withSyncCollection");
        QTest::newRow("Radicale") << Kind::radicale << true;
        QTest::newRow("Xandikos") << Kind::xandikos << true;
        QTest::newRow("Radicale, by ctag and ETags") << Kind::radicale << false;
        QTest::newRow("Xandikos, by ctag and ETags") << Kind::xandikos << false;
    }
    void firstSyncBothWays()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, withSyncCollection);
        if (!startServer(kind))
            return;
        if (!withSyncCollection) {
            for (Device *device : { a.get(), b.get() }) {
                SyncAccount account = *device->sync->account();
                account.capabilities = SyncEngine::capabilitiesKnown;
                device->sync->saveAccount(account);
            }
        }
        a->add(QStringLiteral("Trip to Kraków, finally, with commas"),
            { QStringLiteral("family"), QStringLiteral("work") });
        a->add(QStringLiteral("Zürich, Kraków and Łódź"));
        b->add(QStringLiteral("Moving day"));
        SYNC(*a);
        SYNC(*b);
        SYNC(*a);
        if (!withSyncCollection) {
            // Our own uploads move the ctag on: the run after them lists once more, and stores it.
            SYNC(*b);
            SYNC(*a);
        }
        verifyConverged(3);
        if (!withSyncCollection) {
            // A deletion is found by what the listing lacks.
            b->events->deleteEvent(b->find(QStringLiteral("Moving day")));
            SYNC(*b);
            SYNC(*a);
            SYNC(*b);
            verifyConverged(2);
        }
        // Each run asked the way the account says the server answers.
        for (const HttpRequest &request : a->recording.requests())
            QCOMPARE(request.body.contains("sync-collection"),
                withSyncCollection && request.method == "REPORT"
                    && !request.body.contains("calendar-multiget"));
    }

    // Changes made on both devices between two syncs, in either order of syncing.
    void concurrentChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("aSyncsFirst");
        for (const bool first : { true, false }) {
            const char *order = first ? ", A syncs first" : ", B syncs first";
            QTest::newRow(qPrintable(QStringLiteral("same field") + order))
                << QStringLiteral("same") << first;
            QTest::newRow(qPrintable(QStringLiteral("different fields") + order))
                << QStringLiteral("different") << first;
            QTest::newRow(qPrintable(QStringLiteral("delete here, edit there") + order))
                << QStringLiteral("delete") << first;
        }
    }
    void concurrentChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, aSyncsFirst);
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("Party"), { QStringLiteral("family") });
        a->add(QStringLiteral("Other"));
        SYNC(*a);
        SYNC(*b);

        if (change == QLatin1String("same")) {
            a->edit(QStringLiteral("Party"), [](Event &event) { event.color = EventColor::red; });
            b->edit(QStringLiteral("Party"), [](Event &event) { event.color = EventColor::indigo; });
        } else if (change == QLatin1String("different")) {
            a->edit(QStringLiteral("Party"), [](Event &event) { event.emoji = QStringLiteral("🎂"); });
            b->edit(QStringLiteral("Party"), [](Event &event) { event.isArchived = true; });
        } else {
            a->events->deleteEvent(a->find(QStringLiteral("Party")));
            b->edit(QStringLiteral("Party"), [](Event &event) { event.color = EventColor::indigo; });
        }
        Device &first = aSyncsFirst ? *a : *b;
        Device &second = aSyncsFirst ? *b : *a;
        SYNC(first);
        SYNC(second);
        SYNC(first);
        verifyConverged(2);

        const Event party = a->find(QStringLiteral("Party"));
        if (change == QLatin1String("same")) {
            // B's change is the later one: it wins, and the lost value can be brought back.
            QCOMPARE(party.color, EventColor::indigo);
            QCOMPARE(a->sync->conflicts(party.id).size() + b->sync->conflicts(party.id).size(), 1);
        } else if (change == QLatin1String("different")) {
            QCOMPARE(party.emoji, QStringLiteral("🎂"));
            QVERIFY(party.isArchived);
        } else {
            // An edit beats a deletion.
            QCOMPARE(party.color, EventColor::indigo);
        }
    }

    // A run cut at any request, before the server saw it or after it acted but its answer was lost:
    // the next clean runs converge without losing or doubling anything.
    void cutAtEveryRequest_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<RecordingTransport::Cut>("cut");
        for (int k = 1; k <= 9; ++k) {
            QTest::newRow(qPrintable(QStringLiteral("request %1, never sent").arg(k)))
                << k << RecordingTransport::Cut::beforeSending;
            QTest::newRow(qPrintable(QStringLiteral("request %1, answer lost").arg(k)))
                << k << RecordingTransport::Cut::afterAnswer;
        }
    }
    void cutAtEveryRequest()
    {
        QFETCH(int, k);
        QFETCH(RecordingTransport::Cut, cut);
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("Kept"));
        a->add(QStringLiteral("Edited"));
        a->add(QStringLiteral("Deleted"));
        SYNC(*a);
        SYNC(*b);
        b->add(QStringLiteral("New on B"));
        b->add(QStringLiteral("Another on B"));
        a->edit(QStringLiteral("Edited"), [](Event &event) { event.title = QStringLiteral("Edited on A"); });
        SYNC(*a);
        b->edit(QStringLiteral("Kept"), [](Event &event) { event.reminderOption = ReminderOption::none; });
        b->events->deleteEvent(b->find(QStringLiteral("Deleted")));

        b->recording.cutAt(k, cut);
        b->run(); // cut, or done before request k
        b->recording.clearCuts();
        SYNC(*b);
        SYNC(*a);
        SYNC(*b);
        verifyConverged(4);
        QVERIFY(a->find(QStringLiteral("Edited on A")).id != QUuid());
        QCOMPARE(a->find(QStringLiteral("Kept")).reminderOption, ReminderOption::none);
    }

    // The server was told to forget its token history (or the device kept a token from elsewhere):
    // a full listing, and nothing deleted that is still there.
    void lostToken()
    {
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("One"));
        a->add(QStringLiteral("Two"));
        SYNC(*a);
        SYNC(*b);
        b->add(QStringLiteral("Three"));
        SYNC(*b);
        SyncAccount account = *a->sync->account();
        account.syncToken = QStringLiteral("http://radicale.org/ns/sync/0000000000000000");
        a->sync->saveAccount(account);
        SYNC(*a);
        verifyConverged(3);
    }

    // Every synced event gone from the server at once is no reason to wipe a device: it stops and asks.
    void emptiedServer_data()
    {
        QTest::addColumn<bool>("lostToken");
        QTest::newRow("deletions in the listing") << false;
        QTest::newRow("a full listing after a refused token") << true;
    }
    void emptiedServer()
    {
        QFETCH(bool, lostToken);
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("One"));
        a->add(QStringLiteral("Two"));
        SYNC(*a);
        // Deleted by another program over the protocol.
        int deleted = 0;
        for (const EventSyncState &state : a->sync->statesWithHref()) {
            std::optional<bool> done;
            b->network.send({ "DELETE", QUrl(state.href), {}, {} }, nullptr,
                [&](const HttpResponse &response) { done = response.isSuccess(); });
            QDeadlineTimer deadline(30000);
            while (!done && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
            deleted += done.value_or(false);
        }
        QCOMPARE(deleted, 2);
        if (lostToken) {
            SyncAccount account = *a->sync->account();
            account.syncToken = QStringLiteral("http://radicale.org/ns/sync/0000000000000000");
            a->sync->saveAccount(account);
        }
        const SyncOutcome outcome = a->run();
        QCOMPARE(outcome.state, SyncOutcome::State::serverEmptied);
        QVERIFY(outcome.error && outcome.error->kind() == SyncError::Kind::serverEmptied);
        QCOMPARE(a->events->fetchEvents().size(), 2);
    }

    // A server that drops our X- properties: the fields only they carry stay on the device, and the
    // change of the server's copy is no reason to upload again and again.
    void lossyServerCausesNoLoop()
    {
        if (!startServer(Kind::lossyRadicale))
            return;
        const Event added = a->add(QStringLiteral("Lossy"));
        SYNC(*a);
        const SyncOutcome echo = a->run();
        QVERIFY2(echo.state == SyncOutcome::State::done, qPrintable(describe(echo)));
        QCOMPARE(echo.summary.sent, 0);
        QVERIFY(a->sync->account()->serverDropsProperties);
        const Event kept = a->events->fetchEvent(added.id);
        QCOMPARE(fingerprint(kept), fingerprint(added));
        for (int i = 0; i < 2; ++i) {
            const int before = a->recording.count();
            SYNC(*a);
            QCOMPARE(a->recording.count() - before, 1);
        }
        QVERIFY(a->sync->pendingUploads().isEmpty());
    }

    // An edit made by another calendar program, with fields of its own: it comes down, and what that
    // program added survives our next upload.
    void editByAnotherProgram()
    {
        if (!startServer(Kind::radicale))
            return;
        const Event shared = a->add(QStringLiteral("Shared"));
        SYNC(*a);
        const QUrl href(a->sync->state(shared.id)->href);
        CalendarItem item = fetch(href);
        QVERIFY(!item.data.isEmpty());
        QByteArray edited = item.data;
        edited.replace("SUMMARY:Shared", "SUMMARY:Shared party");
        edited.replace(
            "END:VEVENT", "DESCRIPTION:Bring cake\\, please\r\nX-OTHER-APP-FIELD:kept\r\nEND:VEVENT");
        QVERIFY(edited.contains("Shared party") && edited.contains("X-OTHER-APP-FIELD"));
        std::optional<int> status;
        b->network.send(
            { "PUT", href, { { "If-Match", item.etag }, { "Content-Type", "text/calendar" } }, edited },
            nullptr, [&](const HttpResponse &response) { status = response.status; });
        QDeadlineTimer deadline(30000);
        while (!status && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QVERIFY2(status && *status / 100 == 2, qPrintable(QString::number(status.value_or(0))));

        SYNC(*a);
        QCOMPARE(a->events->fetchEvent(shared.id).title, QStringLiteral("Shared party"));
        QCOMPARE(a->events->fetchEvent(shared.id).countMode, shared.countMode);
        a->edit(QStringLiteral("Shared party"), [](Event &event) { event.color = EventColor::orange; });
        SYNC(*a);
        item = fetch(href);
        QVERIFY2(item.data.contains("Bring cake"), item.data.constData());
        QVERIFY2(item.data.contains("X-OTHER-APP-FIELD:kept"), item.data.constData());
        SYNC(*b);
        verifyConverged(1);
        QCOMPARE(b->events->fetchEvent(shared.id).color, EventColor::orange);
    }

    // What a first download costs: the listing and a multiget per hundred events.
    void firstDownloadRequests()
    {
        if (!startServer(Kind::radicale))
            return;
        QList<std::pair<QString, QByteArray>> items;
        for (int i = 0; i < 250; ++i) {
            const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            items.append({ uid + QStringLiteral(".ics"),
                QStringLiteral(
                    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Elsewhere//EN\r\nBEGIN:VEVENT\r\n"
                    "UID:%1\r\nDTSTAMP:20260305T100000Z\r\nDTSTART:20261024T120000Z\r\n"
                    "DTEND:20261024T120000Z\r\nSUMMARY:Event %2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                    .arg(uid)
                    .arg(i)
                    .toUtf8() });
        }
        const QString failed = m_server->seed(m_calendar.path(), items);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const SyncOutcome outcome = b->run();
        QVERIFY2(outcome.state == SyncOutcome::State::done, qPrintable(describe(outcome)));
        QCOMPARE(outcome.summary.received, 250);
        QCOMPARE(b->events->fetchEvents().size(), 250);
        QCOMPARE(b->recording.methods(), QList<QByteArray>({ "REPORT", "REPORT", "REPORT", "REPORT" }));
        const int before = b->recording.count();
        SYNC(*b);
        QCOMPARE(b->recording.count() - before, 1);
    }

    // Both devices change the same event and sync at the same moment: one upload meets the other's copy
    // (412), reads it, merges and goes up again; nothing is lost and the later change wins.
    void simultaneousSyncsMeetOnTheServer()
    {
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("Both"));
        SYNC(*a);
        SYNC(*b);
        a->edit(QStringLiteral("Both"), [](Event &event) {
            event.color = EventColor::red;
            event.emoji = QStringLiteral("🎂");
        });
        b->edit(QStringLiteral("Both"), [](Event &event) {
            event.color = EventColor::orange;
            event.isArchived = true;
        });
        QSignalSpy aDone(a->engine.get(), &SyncEngine::finished);
        QSignalSpy bDone(b->engine.get(), &SyncEngine::finished);
        QVERIFY(a->engine->start());
        QVERIFY(b->engine->start());
        QDeadlineTimer deadline(60000);
        while ((aDone.isEmpty() || bDone.isEmpty()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QVERIFY(!aDone.isEmpty() && !bDone.isEmpty());
        const SyncOutcome first = aDone.constFirst().constFirst().value<SyncOutcome>();
        const SyncOutcome second = bDone.constFirst().constFirst().value<SyncOutcome>();
        QVERIFY2(first.state == SyncOutcome::State::done, qPrintable(describe(first)));
        QVERIFY2(second.state == SyncOutcome::State::done, qPrintable(describe(second)));
        // Exactly one of them met the other's upload.
        QCOMPARE(first.summary.merged + second.summary.merged, 1);
        SYNC(*a);
        SYNC(*b);
        verifyConverged(1);
        const Event both = a->find(QStringLiteral("Both"));
        QCOMPARE(both.color, EventColor::orange);
        QCOMPARE(both.emoji, QStringLiteral("🎂"));
        QVERIFY(both.isArchived);
    }

    // A large first upload goes a few requests at a time, reports its progress, and survives the server
    // being killed in the middle of it.
    void largeFirstUploadSurvivesAServerCrash()
    {
        if (!startServer(Kind::radicale))
            return;
        for (int i = 0; i < 200; ++i)
            a->add(QStringLiteral("Event %1").arg(i));
        QSignalSpy progress(a->engine.get(), &SyncEngine::progress);
        QSignalSpy finished(a->engine.get(), &SyncEngine::finished);
        QVERIFY(a->engine->start());
        QDeadlineTimer deadline(120000);
        while (progress.size() < 60 && finished.isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        m_server->kill();
        while (finished.isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QVERIFY(!finished.isEmpty());
        const SyncOutcome cut = finished.constFirst().constFirst().value<SyncOutcome>();
        QCOMPARE(cut.state, SyncOutcome::State::failed);
        QCOMPARE(cut.error->kind(), SyncError::Kind::offline);
        QVERIFY(cut.summary.sent > 0 && cut.summary.sent < 200);
        QCOMPARE(progress.constFirst(), QVariantList({ 0, 200 }));
        QCOMPARE(a->recording.maxInFlight(), SyncEngine::uploadsInFlight);

        const QString restarted = m_server->start();
        QVERIFY2(restarted.isEmpty(), qPrintable(restarted));
        progress.clear();
        SYNC(*a);
        QCOMPARE(progress.constLast(), QVariantList({ 200 - cut.summary.sent, 200 - cut.summary.sent }));
        SYNC(*b);
        verifyConverged(200);
    }

    // Both devices hold the same events before their first sync (restored from one backup): each event
    // once on the server, nothing doubled, nothing uploaded twice.
    void sameEventsOnBothBeforeTheFirstSync()
    {
        if (!startServer(Kind::radicale))
            return;
        for (const QString &title : { QStringLiteral("Restored one"), QStringLiteral("Restored two") }) {
            const Event event = a->add(title, { QStringLiteral("family") });
            b->events->createEventWithTags(event, { b->tag(QStringLiteral("family")) });
        }
        SYNC(*a);
        const SyncOutcome second = b->run();
        QVERIFY2(second.state == SyncOutcome::State::done, qPrintable(describe(second)));
        QCOMPARE(second.summary.sent, 0);
        QCOMPARE(second.summary.conflicts, 0);
        SYNC(*a);
        verifyConverged(2);
    }

    // This device's store refuses the server's events: the run stops with nothing half stored, the
    // token stays where it was, and the next run fetches them all again.
    void storeFailureKeepsTheToken()
    {
        if (!startServer(Kind::radicale))
            return;
        a->add(QStringLiteral("One"));
        a->add(QStringLiteral("Two"));
        SYNC(*a);
        SqliteDatabase &database = b->stack.persistenceContainer().database();
        database.execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON EventEntity "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        const SyncOutcome refused = b->run();
        QCOMPARE(refused.state, SyncOutcome::State::failed);
        QCOMPARE(refused.error->kind(), SyncError::Kind::storeFailed);
        QVERIFY(b->events->fetchEvents().isEmpty());
        QVERIFY(b->sync->account()->syncToken.isEmpty());
        QVERIFY(!b->sync->account()->firstSyncDone);
        QCOMPARE(b->sync->account()->lastError, refused.error->userText());

        database.execute("DROP TRIGGER temp.refuse");
        SYNC(*b);
        verifyConverged(2);
    }

    // A wrong password costs one request and is not retried.
    void wrongPassword()
    {
        if (!startServer(Kind::radicale))
            return;
        QDir(m_dir->path()).mkpath(QStringLiteral("c"));
        Device wrong(m_dir->filePath(QStringLiteral("c")), *m_server, m_calendar, QStringLiteral("wrong"));
        wrong.add(QStringLiteral("Waiting"));
        const SyncOutcome outcome = wrong.run();
        QCOMPARE(outcome.state, SyncOutcome::State::failed);
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), SyncError::Kind::wrongPassword);
        QCOMPARE(wrong.recording.count(), 1);
        QCOMPARE(wrong.sync->pendingUploads().size(), 1);
        QCOMPARE(wrong.sync->account()->lastError, outcome.error->userText());
    }
};

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
