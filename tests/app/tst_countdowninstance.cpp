/*
 * Starts the built app as separate processes for one user and checks that only the first start
 * keeps running while each later start hands its arguments to it and ends. Every start shares the
 * four XDG folders under one temporary home. Instances find each other either over a private
 * session bus or, when the bus address leads nowhere, over a local socket in the runtime folder.
 * Each test starts the first instance, waits until it is reachable by the bus name or by the
 * socket, then runs later starts and checks their exit codes, output and files. Every process is
 * kept in a list so that cleanup can kill whatever is still running.
 */
#include "privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {
// The name the first instance registers on the bus; the socket file name is also built from it.
const QString busName = QStringLiteral("app.dayspark.Countdown");
// Thirty seconds, used both for the first instance to become reachable and for a later start to
// finish.
constexpr int startTimeoutMs = 30'000;
} // namespace

// The built app started more than once for one user, with and without a session bus: the first start
// stays, a later one hands over its arguments and ends at once.
class TestCountdownInstance : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    // Common home for every start: the store, settings and socket all live in folders below it.
    QTemporaryDir m_home;
    // Shared pointers let a test keep its handle while cleanup still reaches every process
    // started.
    QList<std::shared_ptr<QProcess>> m_running;

    // Builds the child's environment from the test's own, with only the listed variables changed.
    QProcessEnvironment environment(const QString &busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points all four XDG folders at the temporary home, so no start touches the real user's
        // data, for example XDG_RUNTIME_DIR becomes <home>/XDG_RUNTIME_DIR.
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
            env.insert(QLatin1String(name), m_home.filePath(QLatin1String(name)));
        // The offscreen platform lets the app start with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        // The activation and startup variables of the test's own session are removed so that no
        // child inherits them.
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        return env;
    }

    // Every start goes through here so that cleanup can find it; the defaults give an unchanged
    // environment, the test's working folder and stderr forwarded to the test's output.
    std::shared_ptr<QProcess> launch(const QString &busAddress, const QStringList &arguments = {},
        const QProcessEnvironment &extra = {}, const QString &workingFolder = {},
        QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto process = std::make_shared<QProcess>();
        QProcessEnvironment env = environment(busAddress);
        // Entries in `extra` override the base ones, for example a start's own XDG_DATA_HOME
        // replaces the shared one.
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        process->setProcessEnvironment(env);
        // An empty folder leaves the child in the test's current working folder.
        process->setWorkingDirectory(workingFolder);
        process->setProcessChannelMode(channels);
        process->start(QStringLiteral(COUNTDOWN_PATH), arguments);
        // Recorded before returning, so a failed check later in the test still leaves the process
        // for cleanup to kill.
        m_running.append(process);
        return process;
    }

    QString socketPath() const
    {
        // Where the tests expect the running app's socket:
        // <home>/XDG_RUNTIME_DIR/<busName>.socket.
        return m_home.filePath(QStringLiteral("XDG_RUNTIME_DIR/") + busName + QStringLiteral(".socket"));
    }

private slots:
    // Each test from nothing: no store, and no socket a killed app left behind.
    void init()
    {
        // Wiping and recreating the folders removes the previous test's store and any socket file
        // a killed instance left behind.
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
            QDir(m_home.filePath(QLatin1String(name))).removeRecursively();
            QVERIFY(QDir().mkpath(m_home.filePath(QLatin1String(name))));
            // Owner-only access, because Qt checks the permissions of XDG_RUNTIME_DIR before using
            // it.
            QFile::setPermissions(m_home.filePath(QLatin1String(name)),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    // QTest also calls this after every test; the tests call it themselves first so their
    // processes are gone before the private bus stops.
    void cleanup()
    {
        // as_const keeps the loop from detaching the list.
        for (const auto &process : std::as_const(m_running)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                // Waits for the kill to take effect, so the next test does not find a live socket
                // or bus name.
                process->waitForFinished();
            }
        }
        // Clearing the list lets a second call find nothing left to kill.
        m_running.clear();
    }

    void onTheBusASecondStartHandsOverAndEnds()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        // An empty answer from start is read as success.
        QVERIFY2(m_bus.start().isEmpty(), "no private bus");
        // A named connection of the test's own, used only to watch for the app's bus name.
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("watcher"));

        const auto first = launch(m_bus.address());
        // The app counts as up once its name is registered; a later start before that would become
        // a first instance itself.
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(busName).value(), startTimeoutMs);

        // A second start with an argument should pass it on, exit normally with code 0, and leave
        // the first running.
        const auto second = launch(m_bus.address(), { QStringLiteral("--new-event") });
        QVERIFY(second->waitForFinished(startTimeoutMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // The watcher connection is dropped before the bus goes away.
        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        cleanup();
        m_bus.stop();
    }

    // `Countdown --import-ics` while the app runs: the app carries it out, so its list, reminders and
    // widgets follow at once and the store keeps one writer. The later start gets the app's summary and
    // exit code; its file name, relative to its own working folder, is found all the same.
    void anImportWhileTheAppRunsIsCarriedOutByTheApp_data()
    {
        QTest::addColumn<bool>("onBus");
        QTest::newRow("session bus") << true;
        QTest::newRow("local socket") << false;
    }
    void anImportWhileTheAppRunsIsCarriedOutByTheApp()
    {
        QFETCH(bool, onBus);
        if (onBus && !PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        if (onBus)
            QVERIFY2(m_bus.start().isEmpty(), "no private bus");
        // Without a bus, the address names a socket path that nothing listens on, so the app has
        // no session bus and uses its local socket.
        const QString address = onBus
            ? m_bus.address()
            : QStringLiteral("unix:path=") + m_home.filePath(QStringLiteral("no-bus"));

        const auto first = launch(address);
        if (onBus) {
            QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("watcher"));
            QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(busName).value(), startTimeoutMs);
            QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        } else {
            // Here the appearing socket file is taken as the sign that the app is ready.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), startTimeoutMs);
        }

        // Data folders of its own: had this start imported by itself, the events would land there.
        QTemporaryDir elsewhere;
        QProcessEnvironment own;
        own.insert(QStringLiteral("XDG_DATA_HOME"), elsewhere.filePath(QStringLiteral("data")));
        const auto importing
            = launch(address, { QStringLiteral("--import-ics"), QStringLiteral("other-calendar.ics") }, own,
                QStringLiteral(FIXTURES));
        QVERIFY(importing->waitForFinished(startTimeoutMs));
        QCOMPARE(importing->exitCode(), 0);
        const QString summary = QString::fromUtf8(importing->readAllStandardOutput());
        // The running app's summary is the later start's standard output, so the check reads it
        // from there.
        QVERIFY2(summary.contains(QLatin1String("Added 4 events, skipped 2.")), qPrintable(summary));
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("data"))));
        QCOMPARE(first->state(), QProcess::Running);

        // A failure reaches the later start as its own.
        const auto missing = launch(address, { QStringLiteral("--restore"), QStringLiteral("missing.json") });
        QVERIFY(missing->waitForFinished(startTimeoutMs));
        QCOMPARE(missing->exitCode(), 1);

        // The app's store has them: an export, which only reads, runs beside it.
        const QString exported = m_home.filePath(QStringLiteral("out.ics"));
        const auto exporting = launch(address, { QStringLiteral("--export-ics"), exported });
        QVERIFY(exporting->waitForFinished(startTimeoutMs));
        QCOMPARE(exporting->exitCode(), 0);
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Four VEVENT blocks means the export sees exactly the four events added by the import
        // above.
        QCOMPARE(file.readAll().count("BEGIN:VEVENT"), 4);

        cleanup();
        if (onBus)
            m_bus.stop();
    }

    // The sync commands change the store too: the running app carries them out. A password typed or
    // piped in reaches it as the name of a private file, gone once the app answered.
    void syncCommandsWhileTheAppRunsAreCarriedOutByTheApp()
    {
        // This test uses only the socket path, so it needs no dbus-daemon.
        const QString address = QStringLiteral("unix:path=") + m_home.filePath(QStringLiteral("no-bus"));
        const auto first = launch(address);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), startTimeoutMs);
        QTemporaryDir elsewhere;
        QProcessEnvironment own;
        own.insert(QStringLiteral("XDG_DATA_HOME"), elsewhere.filePath(QStringLiteral("data")));

        // Separate channels keep stderr readable here, where the default would forward it to the
        // test's own output.
        const auto sync = launch(address, { QStringLiteral("--sync") }, own, {}, QProcess::SeparateChannels);
        QVERIFY(sync->waitForFinished(startTimeoutMs));
        // With no account set up the sync fails with exit code 1, and its message names
        // --sync-setup.
        QCOMPARE(sync->exitCode(), 1);
        const QString noAccount = QString::fromUtf8(sync->readAllStandardError());
        QVERIFY2(noAccount.contains(QLatin1String("--sync-setup")), qPrintable(noAccount));

        // Nothing listens on port 9 of this machine: the app's setup fails, and says why.
        const auto setUp = launch(address,
            { QStringLiteral("--sync-setup"), QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("--user"),
                QStringLiteral("anna") },
            own, {}, QProcess::SeparateChannels);
        // The password arrives on standard input; closing the channel sends end of file so the
        // start stops waiting for more.
        setUp->write("secret\n");
        setUp->closeWriteChannel();
        QVERIFY(setUp->waitForFinished(startTimeoutMs));
        QCOMPARE(setUp->exitCode(), 1);
        QVERIFY(!setUp->readAllStandardError().isEmpty());
        // Any countdown-password-* file left in the runtime folder would mean the handed-over
        // password outlived the command.
        const QStringList leftOver = QDir(m_home.filePath(QStringLiteral("XDG_RUNTIME_DIR")))
                                         .entryList({ QStringLiteral("countdown-password-*") }, QDir::Files);
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(u' ')));

        const auto forget
            = launch(address, { QStringLiteral("--sync-forget") }, own, {}, QProcess::SeparateChannels);
        QVERIFY(forget->waitForFinished(startTimeoutMs));
        QCOMPARE(forget->exitCode(), 0);
        // --sync-forget also ran in the app, so the start's own data folder was never created.
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("data"))));
        QCOMPARE(first->state(), QProcess::Running);
        cleanup();
    }

    // A later start can name anything as its file; the running app refuses what is not a regular file
    // and stays up, and a pipe nobody writes neither freezes it nor holds up the next start.
    void aHostileFileHandedOverLeavesTheAppRunning_data()
    {
        QTest::addColumn<bool>("onBus");
        QTest::newRow("session bus") << true;
        QTest::newRow("local socket") << false;
    }
    void aHostileFileHandedOverLeavesTheAppRunning()
    {
        QFETCH(bool, onBus);
        if (onBus && !PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        if (onBus)
            QVERIFY2(m_bus.start().isEmpty(), "no private bus");
        const QString address = onBus
            ? m_bus.address()
            : QStringLiteral("unix:path=") + m_home.filePath(QStringLiteral("no-bus"));
        const auto first = launch(address);
        if (onBus) {
            QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("watcher"));
            QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(busName).value(), startTimeoutMs);
            QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), startTimeoutMs);
        }
        const QString fifo = m_home.filePath(QStringLiteral("fifo"));
        QFile::remove(fifo);
        // A named pipe with no writer: reading from it would block, so the app must refuse it
        // before opening.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

        // Two device files and the pipe, each under both commands that read a file.
        const QList<QStringList> commands {
            { QStringLiteral("--import-ics"), QStringLiteral("/dev/zero") },
            { QStringLiteral("--restore"), QStringLiteral("/dev/urandom") },
            { QStringLiteral("--import-ics"), fifo },
            { QStringLiteral("--restore"), fifo },
        };
        for (const QStringList &command : commands) {
            const auto later = launch(address, command, {}, {}, QProcess::SeparateChannels);
            // The command is printed when a start hangs, so a failure shows which file caused it.
            QVERIFY2(later->waitForFinished(startTimeoutMs), qPrintable(command.join(u' ')));
            QCOMPARE(later->exitCode(), 1);
            const QString errors = QString::fromUtf8(later->readAllStandardError());
            // Each refusal reaches the later start's stderr with this wording, and the first
            // instance must still be running afterwards.
            QVERIFY2(errors.contains(QLatin1String("is not a regular file")), qPrintable(errors));
            QCOMPARE(first->state(), QProcess::Running);
        }
        // Still answering, and the store still works.
        const QString exported = m_home.filePath(QStringLiteral("out.ics"));
        // A read-only export that succeeds shows the app still answers and its store still opens.
        const auto exporting = launch(address, { QStringLiteral("--export-ics"), exported });
        QVERIFY(exporting->waitForFinished(startTimeoutMs));
        QCOMPARE(exporting->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        cleanup();
        if (onBus)
            m_bus.stop();
    }

    // No cleanup call at the end: no bus needs stopping, and QTest's own cleanup kills the third
    // instance.
    void withoutABusASocketDoesItAndACrashLeavesNothingInTheWay()
    {
        const QString noBus = QStringLiteral("unix:path=") + m_home.filePath(QStringLiteral("no-bus"));
        auto first = launch(noBus);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), startTimeoutMs);
        const auto second = launch(noBus, { QStringLiteral("--new-event") });
        QVERIFY(second->waitForFinished(startTimeoutMs));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // Killed: its socket file and lock stay behind.
        first->kill();
        QVERIFY(first->waitForFinished());
        // A killed instance does not remove its socket file, so the file alone no longer shows
        // that an instance is listening.
        QVERIFY(QFile::exists(socketPath()));

        const auto third = launch(noBus);
        // A real connection with a 100 ms wait tells a listening instance from a stale file; QTRY
        // repeats it until the timeout.
        const auto listening = [this] {
            QLocalSocket probe;
            probe.connectToServer(socketPath());
            return probe.waitForConnected(100);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listening(), startTimeoutMs);
        // A fourth start handing over to the third shows the stale socket did not block the new
        // first instance.
        const auto fourth = launch(noBus, { QStringLiteral("--new-event") });
        QVERIFY(fourth->waitForFinished(startTimeoutMs));
        QCOMPARE(fourth->exitCode(), 0);
        QCOMPARE(third->state(), QProcess::Running);
    }
};

// The test process itself needs no GUI; only the started app does, and it runs offscreen.
QTEST_GUILESS_MAIN(TestCountdownInstance)
#include "tst_countdowninstance.moc"
