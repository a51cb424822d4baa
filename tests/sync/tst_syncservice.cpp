/*
 * Integration tests that drive SyncService against a CalDAV server started for each test, with
 * every simulated device keeping its own on-disk store in a temporary folder, plus a manual clock,
 * an in-memory keyring and a manual single-shot timer. Device builds repositories over one view
 * context, then rebuild makes a service whose transport factory wraps the network transport in
 * CountedTransport, so tests can assert how many requests reached the server. Network replies
 * arrive asynchronously, so tests spin the event loop with waitFor until a signal or status shows
 * up, while scheduled runs are moved by hand through the clock and the timer. init skips the test
 * when no server can be run, and cleanup stops the server before the folder is removed.
 */
#include "caldavclient.h"
#include "caldavserver.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "manualclock.h"
#include "manualsingleshottimer.h"
#include "memorysecretstore.h"
#include "networktransport.h"
#include "syncscheduler.h"
#include "syncservice.h"
#include "syncstaterepository.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
const QDateTime start(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

// Counts what a device asks of the server.
class CountedTransport final : public Transport
{
public:
    // Holds a reference to the caller's counter, so that int must outlive this transport.
    CountedTransport(std::unique_ptr<Transport> inner, int &count)
        : m_inner(std::move(inner))
        , m_count(count)
    {
    }
    void send(const HttpRequest &request, const QObject *context, Done done) override
    {
        // Counted before forwarding, so a request counts even when it is refused or gets no reply;
        // wrongPasswordIsAskedForOnce relies on this to see exactly one.
        ++m_count;
        m_inner->send(request, context, std::move(done));
    }

private:
    std::unique_ptr<Transport> m_inner;
    int &m_count;
};

// Processes events, blocking at most 50 ms per pass instead of busy spinning, until the condition
// holds or the deadline passes (60 s by default).
bool waitFor(const std::function<bool()> &condition, int milliseconds = 60000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // Checked once more after the loop, so a condition that became true just as the deadline
    // expired still counts as success.
    return condition();
}

// One device: its store, keyring, clock and service.
struct Device
{
    // secrets binds either to the shared store, which must then outlive the Device, or to this
    // device's own ownSecrets.
    explicit Device(const QString &folder, MemorySecretStore *sharedSecrets = nullptr)
        : stack(folder + QStringLiteral("/store.sqlite"))
        , clock(start)
        , secrets(sharedSecrets ? *sharedSecrets : ownSecrets)
    {
        // Loaded before the repositories are made, since each of them takes the stack's view
        // context.
        stack.load();
        events = std::make_unique<CoreDataEventRepository>(stack.viewContext(), &clock);
        tags = std::make_unique<CoreDataTagRepository>(stack.viewContext(), &clock);
        state = std::make_unique<SyncStateRepository>(stack.viewContext(), &clock);
        tags->setupDefaultTags();
        rebuild();
    }

    // As after a restart of the app: a new service over the same store and keyring.
    void rebuild()
    {
        // The old service is destroyed before the new one is made, so the state repository and
        // keyring are never used by two services at once.
        service.reset();
        SyncService::Options options;
        // Each transport the service asks for adds to requests, including ones made after rebuild.
        options.transport = [this](const QUrl &server, const QString &user, const QString &password) {
            return std::make_unique<CountedTransport>(
                std::make_unique<NetworkTransport>(server, user, password, SystemClock::shared()), requests);
        };
        // timer always points at the newest timer this factory made, so after rebuild it refers to
        // the new service's timer.
        options.timer = [this] { return timer = new ManualSingleShotTimer; };
        service = std::make_unique<SyncService>(
            *state, secrets, Calendar(QByteArrayLiteral("Europe/Berlin")), clock, options);
    }

    Event add(const QString &title)
    {
        // Every added event shares the same date, emoji and colour, so events differ only by title
        // and by what newEvent gives them.
        Event event = Event::newEvent(clock.now());
        event.title = title;
        event.emoji = QStringLiteral("🎂");
        event.date = QDateTime(QDate(2026, 7, 1), QTime(18, 0), Qt::UTC);
        event.color = EventColor::purple;
        return events->createEvent(event);
    }

    QStringList titles()
    {
        QStringList all;
        for (const Event &event : events->fetchEvents())
            all.append(event.title);
        // Sorted so that comparing two devices' lists does not depend on fetch order.
        all.sort();
        return all;
    }

    // Sets up and waits for the first sync; the setup's error, or empty.
    QString setUp(const CalDavServer &server, const QString &password)
    {
        // Both spies exist before setUp is called, so a signal emitted during the call is not
        // missed.
        QSignalSpy finished(service.get(), &SyncControl::setUpFinished);
        QSignalSpy synced(service.get(), &SyncControl::syncFinished);
        service->setUp(server.root(), server.user(), password);
        if (!waitFor([&] { return !finished.isEmpty(); }))
            return QStringLiteral("no end of the setup");
        // The first argument of the first setUpFinished emission, read as text; empty means the
        // setup succeeded.
        const QString error = finished.constFirst().constFirst().toString();
        // Only a successful setup waits for the first syncFinished; a refused one returns its
        // error at once.
        if (error.isEmpty() && !waitFor([&] { return !synced.isEmpty(); }))
            return QStringLiteral("no first sync");
        return error;
    }

    SyncOutcome syncNow()
    {
        QSignalSpy synced(service.get(), &SyncControl::syncFinished);
        service->syncNow();
        if (!waitFor([&] { return !synced.isEmpty(); }))
            return { SyncOutcome::State::failed, {}, SyncError(SyncError::Kind::offline, "no end") };
        // Converting the signal argument back needs the metatype declaration of SyncOutcome below.
        return synced.constFirst().constFirst().value<SyncOutcome>();
    }

    CoreDataStack stack;
    ManualClock clock;
    MemorySecretStore ownSecrets;
    MemorySecretStore &secrets;
    std::unique_ptr<CoreDataEventRepository> events;
    std::unique_ptr<CoreDataTagRepository> tags;
    std::unique_ptr<SyncStateRepository> state;
    std::unique_ptr<SyncService> service;
    // nullptr until the service asks the timer factory for a timer.
    ManualSingleShotTimer *timer = nullptr;
    int requests = 0;
};
} // namespace

// Lets a QVariant carry SyncOutcome, so QSignalSpy arguments of syncFinished can be read back with
// value<SyncOutcome>().
Q_DECLARE_METATYPE(SyncOutcome)

// The account as the settings and the command line drive it, against a real Radicale: setting up
// (finding ours or making it), the password in the keyring or for the session only, a wrong password
// asked for once, offline, stopping, and uploading everything again to a server that lost it.
class TestSyncService : public QObject
{
    Q_OBJECT

    std::unique_ptr<CalDavServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Each device gets its own subfolder, so the store files of two devices never collide.
    std::unique_ptr<Device> device(const QString &name, MemorySecretStore *secrets = nullptr)
    {
        QDir(m_dir->path()).mkpath(name);
        return std::make_unique<Device>(m_dir->filePath(name), secrets);
    }

    // The calendars in the user's home, for what a setup left on the server.
    QList<CalendarInfo> calendars()
    {
        // A separate connection using the server's own credentials, independent of every device,
        // to see what a setup left behind.
        NetworkTransport network(
            m_server->root(), m_server->user(), m_server->password(), SystemClock::shared());
        CalDavClient client(network);
        std::optional<DavResult<Discovery>> found;
        client.discover(m_server->root(), [&](const DavResult<Discovery> &answer) { found = answer; });
        waitFor([&] { return found.has_value(); });
        // An empty list both when no answer came in time and when the answer was an error.
        return found && found->ok() ? found->value().calendars : QList<CalendarInfo>();
    }

private slots:
    void init()
    {
        // unavailable returns a reason when the server cannot be run here; the test is then
        // skipped with that reason.
        if (const QString missing = CalDavServer::unavailable(CalDavServer::Kind::radicale);
            !missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_server = std::make_unique<CalDavServer>(CalDavServer::Kind::radicale);
        const QString failed = m_server->start();
        // Aborts the test with the server's message when it failed to start.
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The server is stopped before the temporary folder goes away.
        m_server.reset();
        m_dir.reset();
    }

    void setUpMakesOurCalendarAndASecondDeviceFindsIt()
    {
        auto a = device(QStringLiteral("a"));
        QCOMPARE(a->service->status(), SyncControl::Status::notSetUp);
        a->add(QStringLiteral("Birthday"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        QCOMPARE(a->service->status(), SyncControl::Status::idle);
        QCOMPARE(a->service->calendarName(), CalDavClient::calendarName);
        QCOMPARE(a->service->userName(), m_server->user());
        // The clock has not moved since the device was made, so the last sync must equal its
        // current time; value_or makes a missing lastSync fail the compare.
        QCOMPARE(a->service->lastSync().value_or(QDateTime()), a->clock.now());
        // The password sits in the keyring under a key derived from the server URL and the user
        // name.
        QCOMPARE(
            a->secrets.passwords.value(SyncService::secretKey(a->service->serverUrl(), m_server->user())),
            m_server->password());
        QVERIFY(!a->service->passwordKeptForSessionOnly());
        QVERIFY(a->state->pendingUploads().isEmpty());
        const QList<CalendarInfo> made = calendars();
        QCOMPARE(made.size(), 1);
        // Setup left exactly one calendar, and it carries the marked flag.
        QVERIFY(made.constFirst().marked);

        // Another device finds the same calendar, makes none, and gets the event.
        auto b = device(QStringLiteral("b"));
        b->add(QStringLiteral("Holiday"));
        QCOMPARE(b->setUp(*m_server, m_server->password()), QString());
        QCOMPARE(calendars().size(), 1);
        // Both accounts point at the same calendar URL, so B reused A's calendar instead of making
        // its own.
        QCOMPARE(b->state->account()->calendarUrl, a->state->account()->calendarUrl);
        const QStringList both { QStringLiteral("Birthday"), QStringLiteral("Holiday") };
        QCOMPARE(b->titles(), both);
        // This sync on A brings down the event B uploaded.
        QCOMPARE(a->syncNow().state, SyncOutcome::State::done);
        QCOMPARE(a->titles(), both);

        // After a restart the password comes from the keyring, and the app's start syncs.
        a->rebuild();
        // The spy is made before start so the sync triggered by start is caught.
        QSignalSpy synced(a->service.get(), &SyncControl::syncFinished);
        a->service->start();
        QVERIFY(waitFor([&] { return !synced.isEmpty(); }));
        QCOMPARE(a->service->status(), SyncControl::Status::idle);
    }

    void severalCandidatesLetTheUserChoose()
    {
        auto a = device(QStringLiteral("a"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        // A second calendar of ours, made on some other device at the same time.
        NetworkTransport network(
            m_server->root(), m_server->user(), m_server->password(), SystemClock::shared());
        CalDavClient client(network);
        std::optional<DavResult<CalendarInfo>> made;
        // A calendar made outside any device, so the server now holds two candidates.
        client.createCalendar(
            m_server->home(), [&](const DavResult<CalendarInfo> &answer) { made = answer; });
        QVERIFY(waitFor([&] { return made.has_value(); }));
        QVERIFY(made->ok());

        auto b = device(QStringLiteral("b"));
        QSignalSpy finished(b->service.get(), &SyncControl::setUpFinished);
        b->service->setUp(m_server->root(), m_server->user(), m_server->password());
        // B stops at choosingCalendar without finishing its setup, so setUpFinished has not been
        // emitted yet.
        QVERIFY(waitFor([&] { return b->service->status() == SyncControl::Status::choosingCalendar; }));
        QCOMPARE(b->service->calendarChoices().size(), 2);
        QVERIFY(finished.isEmpty());
        const QUrl chosen = made->value().url;
        // Choosing completes the setup, stores the chosen URL and clears the choices.
        b->service->chooseCalendar(chosen);
        QVERIFY(waitFor([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished.constFirst().constFirst().toString(), QString());
        QCOMPARE(QUrl(b->state->account()->calendarUrl), chosen);
        QVERIFY(b->service->calendarChoices().isEmpty());
    }

    void wrongPasswordIsAskedForOnce()
    {
        // At setup: refused at the first request, nothing stored.
        auto a = device(QStringLiteral("a"));
        const QString refused = a->setUp(*m_server, QStringLiteral("wrong"));
        QVERIFY(!refused.isEmpty());
        QCOMPARE(a->service->status(), SyncControl::Status::notSetUp);
        QCOMPARE(a->service->errorText(), refused);
        QVERIFY(!a->state->account());
        QVERIFY(a->secrets.passwords.isEmpty());
        // Setup stops at the first refusal, so the server saw exactly one request.
        QCOMPARE(a->requests, 1);

        // Later: the password changed on the server side, one request, then nothing until the user acts.
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        a->add(QStringLiteral("Birthday"));
        // The service now uses a password the server refuses, as if it had been changed on the
        // server side.
        a->service->usePassword(QStringLiteral("changed"));
        // Reset so only the requests of the coming sync are counted.
        a->requests = 0;
        const SyncOutcome outcome = a->syncNow();
        QCOMPARE(outcome.state, SyncOutcome::State::failed);
        QCOMPARE(a->service->status(), SyncControl::Status::passwordNeeded);
        QCOMPARE(a->requests, 1);
        a->service->localChange();
        // Two full periods pass on the clock and the timer; with a local change pending, still no
        // request follows while a password is needed.
        a->clock.advance(SyncScheduler::periodMs * 2);
        a->timer->advance(SyncScheduler::periodMs * 2);
        QCoreApplication::processEvents();
        QCOMPARE(a->requests, 1);
        QVERIFY(!a->service->isRunning());

        // The right one: kept and used at once.
        QSignalSpy synced(a->service.get(), &SyncControl::syncFinished);
        // Providing the password starts a run at once, without waiting for the timer.
        a->service->providePassword(m_server->password());
        QVERIFY(waitFor([&] { return !synced.isEmpty(); }));
        QCOMPARE(a->service->status(), SyncControl::Status::idle);
        QVERIFY(a->state->pendingUploads().isEmpty());
    }

    void withoutKeyringThePasswordLastsTheSession()
    {
        MemorySecretStore noKeyring;
        // A keyring that reports itself unavailable.
        noKeyring.available = false;
        auto a = device(QStringLiteral("a"), &noKeyring);
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        QCOMPARE(a->service->status(), SyncControl::Status::idle);
        // Polled because the session-only flag may be set after the setup has already finished.
        QVERIFY(waitFor([&] { return a->service->passwordKeptForSessionOnly(); }));

        a->rebuild();
        a->requests = 0;
        a->service->start();
        // After the restart no password is stored, so start asks for one and sends nothing, which
        // requests staying at 0 confirms.
        QVERIFY(waitFor([&] { return a->service->status() == SyncControl::Status::passwordNeeded; }));
        QVERIFY(a->service->passwordKeptForSessionOnly());
        QCOMPARE(a->requests, 0);
    }

    void offlineWaitsForTheNetwork()
    {
        auto a = device(QStringLiteral("a"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        a->add(QStringLiteral("Birthday"));
        // With the server stopped the sync fails as offline, and a retry stays scheduled, which
        // nextRun having a value confirms.
        m_server->stop();
        QCOMPARE(a->syncNow().state, SyncOutcome::State::failed);
        QCOMPARE(a->service->status(), SyncControl::Status::offline);
        QVERIFY(!a->service->errorText().isEmpty());
        QVERIFY(a->service->scheduler()->nextRun().has_value());

        QCOMPARE(m_server->start(), QString());
        QSignalSpy synced(a->service.get(), &SyncControl::syncFinished);
        // Telling the scheduler directly that the network is back runs a sync without moving the
        // timer.
        a->service->scheduler()->networkBack();
        QVERIFY(waitFor([&] { return !synced.isEmpty(); }));
        QCOMPARE(a->service->status(), SyncControl::Status::idle);
        QVERIFY(a->service->errorText().isEmpty());
        QVERIFY(a->state->pendingUploads().isEmpty());
    }

    void localChangesSyncButASyncsOwnWritesDoNot()
    {
        auto a = device(QStringLiteral("a"));
        auto b = device(QStringLiteral("b"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        QCOMPARE(b->setUp(*m_server, m_server->password()), QString());
        // starts counts how often B's timer has been started, to tell later whether a local change
        // rescheduled it.
        const int startsBefore = b->timer->starts();

        // What B received is no change of B's own.
        a->add(QStringLiteral("Birthday"));
        QCOMPARE(a->syncNow().state, SyncOutcome::State::done);
        QCOMPARE(b->syncNow().state, SyncOutcome::State::done);
        QCOMPARE(b->titles(), QStringList { QStringLiteral("Birthday") });
        const int startsAfterSync = b->timer->starts();
        b->service->localChange();
        // After a sync that only wrote received events, localChange does not restart the timer,
        // and its interval stays longer than the after-change delay.
        QCOMPARE(b->timer->starts(), startsAfterSync);
        QVERIFY(b->timer->interval() > SyncScheduler::afterChangeMs);
        // The syncs themselves did start the timer at least once.
        QVERIFY(startsAfterSync > startsBefore);

        // An edit made on B is.
        b->add(QStringLiteral("Holiday"));
        b->service->localChange();
        // A real edit reschedules the timer to the short after-change delay.
        QCOMPARE(b->timer->interval(), SyncScheduler::afterChangeMs);
    }

    void stopSyncingKeepsTheEvents()
    {
        auto a = device(QStringLiteral("a"));
        a->add(QStringLiteral("Birthday"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        // Stopping drops the account and server URL but keeps the local events.
        a->service->stopSyncing();
        QCOMPARE(a->service->status(), SyncControl::Status::notSetUp);
        QVERIFY(!a->state->account());
        QVERIFY(a->service->serverUrl().isEmpty());
        // Polled rather than checked at once, since the password's removal from the keyring may
        // finish after stopSyncing returns.
        QVERIFY(waitFor([&] { return a->secrets.passwords.isEmpty(); }));
        QCOMPARE(a->titles(), QStringList { QStringLiteral("Birthday") });
        // Nothing runs any more.
        a->requests = 0;
        a->service->syncNow();
        a->service->localChange();
        QCoreApplication::processEvents();
        // Neither syncNow nor a local change reaches the server once syncing is stopped.
        QCOMPARE(a->requests, 0);
    }

    void uploadAllAgainRefillsAnEmptiedServer()
    {
        auto a = device(QStringLiteral("a"));
        a->add(QStringLiteral("Birthday"));
        a->add(QStringLiteral("Holiday"));
        QCOMPARE(a->setUp(*m_server, m_server->password()), QString());
        // The server lost every item (restored from an old backup).
        const QString calendarPath = QUrl(a->state->account()->calendarUrl).path();
        QDir folder(m_server->storage() + QStringLiteral("/collection-root") + calendarPath);
        QVERIFY2(folder.exists(), qPrintable(folder.path()));
        const QStringList items = folder.entryList({ QStringLiteral("*.ics") }, QDir::Files);
        // Two item files, one per event uploaded at setup.
        QCOMPARE(items.size(), 2);
        for (const QString &item : items)
            QVERIFY(folder.remove(item));

        // Finding the items gone yields serverEmptied instead of deleting the local events, which
        // are still both there.
        QCOMPARE(a->syncNow().state, SyncOutcome::State::serverEmptied);
        QCOMPARE(a->service->status(), SyncControl::Status::serverEmptied);
        QCOMPARE(a->titles().size(), 2);

        QSignalSpy synced(a->service.get(), &SyncControl::syncFinished);
        a->service->uploadAllAgain();
        QVERIFY(waitFor([&] { return !synced.isEmpty(); }));
        const SyncOutcome outcome = synced.constFirst().constFirst().value<SyncOutcome>();
        QCOMPARE(outcome.state, SyncOutcome::State::done);
        // Both local events are sent again in this one run.
        QCOMPARE(outcome.summary.sent, 2);
        QCOMPARE(a->service->status(), SyncControl::Status::idle);

        auto b = device(QStringLiteral("b"));
        // A fresh device set up afterwards receives the same titles, so the refill reached the
        // server.
        QCOMPARE(b->setUp(*m_server, m_server->password()), QString());
        QCOMPARE(b->titles(), a->titles());
    }
};

QTEST_GUILESS_MAIN(TestSyncService)
#include "tst_syncservice.moc"
