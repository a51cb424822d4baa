/*
 * Tests SingleInstance. The first claim() becomes the primary, and later starts hand their
 * arguments and activation token to it, which emits activated. This happens over a private D-Bus
 * session bus, or without a bus through a socket and lock in a runtime folder. A later start runs
 * on a worker thread while the main thread keeps pumping events, because the primary answers from
 * the main thread's event loop. All tests share one bus started in initTestCase(). Each connection
 * gets a distinct name from connect() or from an atomic counter.
 */
#include "privatesessionbus.h"
#include "singleinstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Serves both as the bus name and as the base of the `.socket` and `.lock` file names in the
// runtime folder.
const QString name = QStringLiteral("app.dayspark.Countdown");

SingleInstance::Options withoutBus(const QString &runtimeFolder)
{
    // A connection under an empty name is not connected, so these instances work through the
    // socket and lock in runtimeFolder, as the socket tests below check.
    return { name, QDBusConnection(QString()), runtimeFolder };
}

// What a later start ends with: how claim() went, and the answer the primary sent back.
struct LaterStart
{
    SingleInstance::Outcome outcome;
    SingleInstance::Answer answer;
};

// A later start runs in a process of its own; a thread stands in for it, as the primary's loop must go
// on answering while the later start waits for its answer.
LaterStart startAgainWithAnswer(
    std::function<SingleInstance::Options()> options, QStringList arguments, QString token)
{
    // Captures by value, so the thread owns its copies. options() is called inside the thread, so
    // any bus connection it opens is made there.
    auto result = std::async(std::launch::async, [=] {
        SingleInstance later(options());
        const SingleInstance::Outcome outcome = later.claim(arguments, token);
        return LaterStart { outcome, later.answer() };
    });
    // Waiting with get() alone would block the main thread, so the primary could never answer.
    // Pumping events every 10 ms lets it reply.
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

SingleInstance::Outcome startAgain(
    std::function<SingleInstance::Options()> options, QStringList arguments, QString token)
{
    // For starts whose answer the test does not check.
    return startAgainWithAnswer(std::move(options), std::move(arguments), std::move(token)).outcome;
}

// What a killed primary leaves: a socket file nobody listens on.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The address is zero-filled, so the path must be shorter than sun_path to keep a terminating
    // NUL. A path of exactly sizeof(sun_path) bytes is refused.
    if (fd < 0 || size_t(bytes.size()) >= sizeof(address.sun_path))
        return false;
    std::copy(bytes.cbegin(), bytes.cend(), address.sun_path);
    // bind() creates the socket file. Closing without listen() or unlink leaves a file on disk
    // that refuses every connection.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// The lock file of a process that is gone.
bool leaveDeadLock(const QString &path)
{
    QProcess process;
    // Runs `true` only to obtain the id of a process that has already exited.
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return false;
    const qint64 pid = process.processId();
    process.waitForFinished();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Writes the process id, the application name and the host name, one per line, so the lock
    // looks as if a process on this machine held it and is no longer running.
    file.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n');
    return true;
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    // QDBusConnection::connectToBus returns the existing connection when a name is reused, so each
    // call gets a new name from this counter.
    int m_connections = 0;

    QDBusConnection connect()
    {
        return QDBusConnection::connectToBus(
            m_bus.address(), QStringLiteral("connection-%1").arg(++m_connections));
    }

    QDBusMessage callPrimary(const QString &interface, const QString &method, const QVariantList &arguments)
    {
        // Calls the primary at its bus name and object path, as an outside launcher would.
        QDBusMessage call
            = QDBusMessage::createMethodCall(name, SingleInstance::objectPath(name), interface, method);
        call.setArguments(arguments);
        // The blocking D-Bus call runs on another thread over a new connection, while the loop
        // below lets the primary's event loop reply.
        auto result = std::async(std::launch::async, [this, call] { return connect().call(call); });
        while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }

private slots:
    void initTestCase()
    {
        // Skips every test of the class when the daemon is missing. start() returns an empty
        // string on success.
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanupTestCase() { m_bus.stop(); }

    void onTheBusALaterStartHandsItsArgumentsToTheFirst()
    {
        const QDBusConnection bus = connect();
        // No runtime folder is given, so this primary works over the bus only.
        auto primary = std::make_unique<SingleInstance>(SingleInstance::Options { name, bus, {} });
        QSignalSpy activated(primary.get(), &SingleInstance::activated);
        QCOMPARE(primary->claim({ QStringLiteral("Countdown") }, {}), SingleInstance::Outcome::primary);
        // The primary's own command line is not reported through activated.
        QVERIFY(activated.isEmpty());

        const QString address = m_bus.address();
        const auto later = [address] {
            // Atomic, because the lambda runs on the worker threads of later starts.
            static std::atomic<int> n { 0 };
            return SingleInstance::Options { name,
                QDBusConnection::connectToBus(address, QStringLiteral("later-%1").arg(++n)), {} };
        };
        const QStringList arguments { QStringLiteral("Countdown"), QStringLiteral("--new-event") };
        QCOMPARE(
            startAgain(later, arguments, QStringLiteral("token-1")), SingleInstance::Outcome::handedOver);
        // The primary emits activated once, with the later start's arguments and token unchanged.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toStringList(), arguments);
        QCOMPARE(activated.at(0).at(1).toString(), QStringLiteral("token-1"));

        // What launchers call, through the freedesktop interface.
        const QString application = QStringLiteral("org.freedesktop.Application");
        // The launcher's activation-token becomes the token argument of activated.
        const QVariantMap platformData { { QStringLiteral("activation-token"), QStringLiteral("token-2") } };
        QCOMPARE(callPrimary(application, QStringLiteral("Activate"), { platformData }).type(),
            QDBusMessage::ReplyMessage);
        QCOMPARE(callPrimary(application, QStringLiteral("ActivateAction"),
                     { QStringLiteral("new-event"), QVariant::fromValue(QVariantList {}), QVariantMap {} })
                     .type(),
            QDBusMessage::ReplyMessage);
        QCOMPARE(callPrimary(application, QStringLiteral("Open"),
                     { QStringList { QStringLiteral("file:///tmp/a.ics") }, QVariantMap {} })
                     .type(),
            QDBusMessage::ReplyMessage);
        // Each as the command line a start would have had, the program first.
        const QString program = QCoreApplication::arguments().constFirst();
        // The three launcher calls become one command line each. Activate gives only the program,
        // ActivateAction "new-event" gives the program and `--new-event`, and Open gives the
        // program and the URI.
        QCOMPARE(activated.size(), 4);
        QCOMPARE(activated.at(1).at(0).toStringList(), QStringList { program });
        QCOMPARE(activated.at(1).at(1).toString(), QStringLiteral("token-2"));
        QCOMPARE(
            activated.at(2).at(0).toStringList(), QStringList({ program, QStringLiteral("--new-event") }));
        QCOMPARE(activated.at(3).at(0).toStringList(),
            QStringList({ program, QStringLiteral("file:///tmp/a.ics") }));

        // The first one gone, the next start is the one instance.
        primary.reset();
        SingleInstance next({ name, connect(), {} });
        QCOMPARE(next.claim({}, {}), SingleInstance::Outcome::primary);
    }

    void withoutABusALocalSocketCarriesTheArguments()
    {
        QTemporaryDir runtime;
        const QString folder = runtime.path();
        auto primary = std::make_unique<SingleInstance>(withoutBus(folder));
        QSignalSpy activated(primary.get(), &SingleInstance::activated);
        QCOMPARE(primary->claim({}, {}), SingleInstance::Outcome::primary);

        const auto later = [folder] { return withoutBus(folder); };
        const QStringList arguments { QStringLiteral("Countdown"), QStringLiteral("--notification-response"),
            QStringLiteral("{\"a\": \"ü 🎂\"}") };
        QCOMPARE(startAgain(later, arguments, QStringLiteral("token")), SingleInstance::Outcome::handedOver);
        // An empty command line is still handed over and reported as an empty list.
        QCOMPARE(startAgain(later, {}, {}), SingleInstance::Outcome::handedOver);
        QCOMPARE(activated.size(), 2);
        QCOMPARE(activated.at(0).at(0).toStringList(), arguments);
        QCOMPARE(activated.at(0).at(1).toString(), QStringLiteral("token"));
        QCOMPARE(activated.at(1).at(0).toStringList(), QStringList {});

        primary.reset();
        // Destroying the primary removes its socket file, so the next start becomes primary
        // without leftovers.
        QVERIFY(!QFile::exists(runtime.filePath(name + QStringLiteral(".socket"))));
        QCOMPARE(SingleInstance(withoutBus(folder)).claim({}, {}), SingleInstance::Outcome::primary);
    }

    void whatACrashedInstanceLeftDoesNotBlockTheNextStart_data()
    {
        QTest::addColumn<bool>("deadLock");
        QTest::newRow("socket file") << false;
        QTest::newRow("socket file and the dead process's lock") << true;
    }

    void whatACrashedInstanceLeftDoesNotBlockTheNextStart()
    {
        QFETCH(bool, deadLock);
        QTemporaryDir runtime;
        // The dead socket file is left in the exact place the instance uses.
        QVERIFY(leaveDeadSocket(runtime.filePath(name + QStringLiteral(".socket"))));
        if (deadLock)
            QVERIFY(leaveDeadLock(runtime.filePath(name + QStringLiteral(".lock"))));

        SingleInstance next(withoutBus(runtime.path()));
        QSignalSpy activated(&next, &SingleInstance::activated);
        // The leftovers do not stop the claim, and the stale socket is replaced, as the handover
        // below proves.
        QCOMPARE(next.claim({}, {}), SingleInstance::Outcome::primary);
        // And it is reachable: the socket is its own now.
        const QString folder = runtime.path();
        QCOMPARE(startAgain([folder] { return withoutBus(folder); }, { QStringLiteral("x") }, {}),
            SingleInstance::Outcome::handedOver);
        QCOMPARE(activated.size(), 1);
    }

    void aStrangerOnTheSocketIsDroppedAndTheNextStartStillGetsThrough()
    {
        QTemporaryDir runtime;
        SingleInstance primary(withoutBus(runtime.path()));
        QSignalSpy activated(&primary, &SingleInstance::activated);
        QCOMPARE(primary.claim({}, {}), SingleInstance::Outcome::primary);

        // Not JSON of ours, and a length no command line has.
        for (const QByteArray &bytes :
            { QByteArray("\x00\x00\x00\x05[1,2]", 9), QByteArray("\xff\xff\xff\xffxyz", 7) }) {
            QLocalSocket stranger;
            stranger.connectToServer(runtime.filePath(name + QStringLiteral(".socket")));
            QVERIFY(stranger.waitForConnected());
            stranger.write(bytes);
            stranger.flush();
            // Waits until the primary drops the connection, instead of the client closing it.
            QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        }

        const QString folder = runtime.path();
        QCOMPARE(startAgain([folder] { return withoutBus(folder); }, { QStringLiteral("y") }, {}),
            SingleInstance::Outcome::handedOver);
        // Only the real start after the strangers is reported, so neither stranger produced an
        // activated signal.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toStringList(), QStringList { QStringLiteral("y") });
    }

    // A command the primary carries out answers the later start with its exit code and output; a
    // command line for the window gets the plain answer; a primary too busy to answer in time has the
    // command line all the same, and the later start must not ask again.
    void aCommandIsCarriedOutByThePrimaryAndAnswered_data()
    {
        QTest::addColumn<bool>("onBus");
        QTest::newRow("bus") << true;
        QTest::newRow("socket") << false;
    }
    void aCommandIsCarriedOutByThePrimaryAndAnswered()
    {
        QFETCH(bool, onBus);
        QTemporaryDir runtime;
        const QString folder = runtime.path();
        const QString address = m_bus.address();
        // One factory for every start, taking the timeout the later start waits for its answer.
        // The runtime folder is set in both rows, but only the bus row opens a connection, under a
        // name drawn from an atomic counter.
        const auto options = [onBus, folder, address](std::chrono::milliseconds timeout) {
            static std::atomic<int> n { 0 };
            return SingleInstance::Options { name,
                onBus ? QDBusConnection::connectToBus(address, QStringLiteral("command-%1").arg(++n))
                      : QDBusConnection(QString()),
                folder, timeout };
        };
        SingleInstance primary(options(std::chrono::seconds(5)));
        QSignalSpy activated(&primary, &SingleInstance::activated);
        QStringList ran;
        bool laterArrived = false;
        // The runner runs in the primary. Returning false means the arguments are a command line
        // for the window, reported through activated. Returning true means the runner answers
        // through reply, now or later.
        primary.setCommandRunner(
            [&ran, &laterArrived](const QStringList &arguments, const SingleInstance::Reply &reply) {
                if (arguments.value(1) == QStringLiteral("--slow")) {
                    // Sleeps on the primary's thread and then falls through to the import branch.
                    // There is no third argument, so an empty string is appended to ran.
                    QThread::msleep(400);
                } else if (arguments.value(1) == QStringLiteral("--later")) {
                    // Answered from the event loop, which serves other starts meanwhile.
                    laterArrived = true;
                    // The reply is copied into the timer, so it can answer two seconds after the
                    // runner has returned.
                    QTimer::singleShot(2000, [reply] {
                        reply({ 0, QStringLiteral("done later\n"), QString() });
                    });
                    return true;
                } else if (arguments.value(1) != QStringLiteral("--import-ics")) {
                    // Anything else, such as `--new-event`, goes to the window.
                    return false;
                }
                ran.append(arguments.value(2));
                reply({ 1, QStringLiteral("Added 2 events 🎂\n"), QStringLiteral("one failed\n") });
                return true;
            });
        QCOMPARE(primary.claim({}, {}), SingleInstance::Outcome::primary);

        const auto later = [&options] { return options(std::chrono::seconds(5)); };
        LaterStart start = startAgainWithAnswer(later,
            { QStringLiteral("Countdown"), QStringLiteral("--import-ics"), QStringLiteral("/a.ics") }, {});
        // Exit code, output and errors come back unchanged, including an emoji, and a handled
        // command raises no activated.
        QCOMPARE(start.outcome, SingleInstance::Outcome::handedOver);
        QCOMPARE(start.answer.exitCode, 1);
        QCOMPARE(start.answer.output, QStringLiteral("Added 2 events 🎂\n"));
        QCOMPARE(start.answer.errors, QStringLiteral("one failed\n"));
        QCOMPARE(ran, QStringList { QStringLiteral("/a.ics") });
        QVERIFY(activated.isEmpty());

        start
            = startAgainWithAnswer(later, { QStringLiteral("Countdown"), QStringLiteral("--new-event") }, {});
        QCOMPARE(start.outcome, SingleInstance::Outcome::handedOver);
        // A command line for the window gets exit code 0.
        QCOMPARE(start.answer.exitCode, 0);
        QCOMPARE(activated.size(), 1);

        // A command that answers later holds up neither its own answer nor the other starts.
        auto pending = std::async(std::launch::async, [&later] {
            SingleInstance waiting(later());
            const SingleInstance::Outcome outcome
                = waiting.claim({ QStringLiteral("Countdown"), QStringLiteral("--later") }, {});
            return LaterStart { outcome, waiting.answer() };
        });
        // Pumps events until the primary has received the `--later` start, so the next start
        // overlaps with it.
        QTRY_VERIFY(laterArrived);
        start
            = startAgainWithAnswer(later, { QStringLiteral("Countdown"), QStringLiteral("--new-event") }, {});
        QCOMPARE(start.outcome, SingleInstance::Outcome::handedOver);
        QCOMPARE(activated.size(), 2);
        // The delayed reply is still two seconds away, so the waiting start has not finished, even
        // though a later start was served meanwhile.
        QVERIFY(pending.wait_for(std::chrono::milliseconds(0)) == std::future_status::timeout);
        // Pumping events lets the timer fire and the delayed answer reach the waiting start.
        while (pending.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        start = pending.get();
        QCOMPARE(start.outcome, SingleInstance::Outcome::handedOver);
        QCOMPARE(start.answer.output, QStringLiteral("done later\n"));

        const auto impatient = [&options] { return options(std::chrono::milliseconds(100)); };
        start
            = startAgainWithAnswer(impatient, { QStringLiteral("Countdown"), QStringLiteral("--slow") }, {});
        // The start waits 100 ms while the runner sleeps 400 ms. The start reports unanswered, but
        // the primary still runs the command: ran grows from 1 to 2, with an empty entry for
        // `--slow`.
        QCOMPARE(start.outcome, SingleInstance::Outcome::unanswered);
        QTRY_COMPARE(ran.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
