#include "privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString busName = QStringLiteral("app.dayspark.Countdown");
constexpr int startTimeoutMs = 30'000;
} // namespace

// The built app started more than once for one user, with and without a session bus: the first start
// stays, a later one hands over its arguments and ends at once.
class TestCountdownInstance : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    QTemporaryDir m_home;
    QList<std::shared_ptr<QProcess>> m_running;

    QProcessEnvironment environment(const QString &busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
            env.insert(QLatin1String(name), m_home.filePath(QLatin1String(name)));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        return env;
    }

    std::shared_ptr<QProcess> launch(const QString &busAddress, const QStringList &arguments = {})
    {
        auto process = std::make_shared<QProcess>();
        process->setProcessEnvironment(environment(busAddress));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(COUNTDOWN_PATH), arguments);
        m_running.append(process);
        return process;
    }

    QString socketPath() const
    {
        return m_home.filePath(QStringLiteral("XDG_RUNTIME_DIR/") + busName + QStringLiteral(".socket"));
    }

private slots:
    void init()
    {
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
            QVERIFY(QDir().mkpath(m_home.filePath(QLatin1String(name))));
            QFile::setPermissions(m_home.filePath(QLatin1String(name)),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    void cleanup()
    {
        for (const auto &process : std::as_const(m_running)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
        m_running.clear();
    }

    void onTheBusASecondStartHandsOverAndEnds()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        QVERIFY2(m_bus.start().isEmpty(), "no private bus");
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("watcher"));

        const auto first = launch(m_bus.address());
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(busName).value(), startTimeoutMs);

        const auto second = launch(m_bus.address(), { QStringLiteral("--new-event") });
        QVERIFY(second->waitForFinished(startTimeoutMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
        cleanup();
        m_bus.stop();
    }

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
        QVERIFY(QFile::exists(socketPath()));

        const auto third = launch(noBus);
        const auto listening = [this] {
            QLocalSocket probe;
            probe.connectToServer(socketPath());
            return probe.waitForConnected(100);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listening(), startTimeoutMs);
        const auto fourth = launch(noBus, { QStringLiteral("--new-event") });
        QVERIFY(fourth->waitForFinished(startTimeoutMs));
        QCOMPARE(fourth->exitCode(), 0);
        QCOMPARE(third->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestCountdownInstance)
#include "tst_countdowninstance.moc"
