#include "appenvironment.h"
#include "appservices.h"
#include "countdownapp.h"
#include "fakefeedbackserver.h"
#include "feedbackdhaptics.h"
#include "hapticservice.h"
#include "manualclock.h"
#include "privatesessionbus.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
using Trigger = std::function<void(HapticService &)>;
} // namespace

Q_DECLARE_METATYPE(Trigger)

// Haptics reaching a phone's feedback daemon, against a daemon of the test's own on a private bus that
// the test starts, so that nothing reaches the user's session.
class TestFeedbackdHaptics : public QObject
{
    Q_OBJECT

    PrivateSessionBus m_bus;
    QString m_address;
    FakeFeedbackServer m_server;
    QTemporaryDir m_dir;

    QDBusConnection serverConnection()
    {
        return QDBusConnection::connectToBus(m_address, QStringLiteral("daemon"));
    }
    QDBusConnection appConnection()
    {
        return QDBusConnection::connectToBus(m_address, QStringLiteral("app"));
    }

private slots:
    void initTestCase()
    {
        if (!PrivateSessionBus::isDaemonInstalled())
            QSKIP("dbus-daemon is not installed");
        const QString error = m_bus.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_address = m_bus.address();
        QVERIFY(serverConnection().isConnected());
        QVERIFY(appConnection().isConnected());
    }

    void init() { m_server.triggered.clear(); }

    void cleanup() { m_server.unregisterFrom(serverConnection()); }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("daemon"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        m_bus.stop();
    }

    void eachKindReachesTheDaemonAsAnEventOfItsTheme_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("event");
        QTest::newRow("light impact")
            << Trigger([](HapticService &s) { s.lightImpact(); }) << QStringLiteral("button-pressed");
        QTest::newRow("medium impact")
            << Trigger([](HapticService &s) { s.mediumImpact(); }) << QStringLiteral("window-close");
        QTest::newRow("heavy impact")
            << Trigger([](HapticService &s) { s.heavyImpact(); }) << QStringLiteral("bell-terminal");
        QTest::newRow("success") << Trigger([](HapticService &s) { s.notifySuccess(); })
                                 << QStringLiteral("message-sent-instant");
        QTest::newRow("warning") << Trigger([](HapticService &s) { s.notifyWarning(); })
                                 << QStringLiteral("bell-terminal");
        QTest::newRow("error") << Trigger([](HapticService &s) { s.notifyError(); })
                               << QStringLiteral("bell-terminal");
    }

    void eachKindReachesTheDaemonAsAnEventOfItsTheme()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QString, event);
        QVERIFY(m_server.registerOn(serverConnection()));
        FeedbackdHaptics output(appConnection(), QStringLiteral("org.example.Haptics"));
        QTRY_VERIFY(output.isAvailable());
        UserDefaults defaults(m_dir.filePath(QStringLiteral("kinds.json")));
        HapticService haptics(defaults, &output);

        trigger(haptics);

        QTRY_COMPARE(m_server.triggered.size(), 1);
        const FakeFeedbackServer::Triggered &call = m_server.triggered.constFirst();
        QCOMPARE(call.appId, QStringLiteral("org.example.Haptics"));
        QCOMPARE(call.event, event);
        // A rumble, never a sound, and once.
        QCOMPARE(call.hints.value(QStringLiteral("profile")), QVariant(QStringLiteral("quiet")));
        QCOMPARE(call.timeout, -1);
    }

    // The switch in the settings holds for the daemon too: nothing goes out while it is off, and the
    // app names itself by its desktop entry, which the daemon's per-app settings are keyed by.
    void theAppsSwitchHoldsAndTheAppNamesItself()
    {
        QVERIFY(m_server.registerOn(serverConnection()));
        ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        AppEnvironment environment = AppEnvironment::inFolder(m_dir.filePath(QStringLiteral("app")), &clock);
        environment.feedbackHaptics = true;
        AppServices services(environment);
        QVERIFY(services.hapticOutput());
        QTRY_VERIFY(services.hapticOutput()->isAvailable());
        UserPreferences &preferences = *services.countdownApp().userPreferences();
        HapticService &haptics = services.hapticService();

        preferences.setHapticsEnabled(false);
        haptics.lightImpact();
        haptics.notifySuccess();
        preferences.setHapticsEnabled(true);
        haptics.heavyImpact();

        QTRY_COMPARE(m_server.triggered.size(), 1);
        QCOMPARE(m_server.triggered.constFirst().event, QStringLiteral("bell-terminal"));
        QCOMPARE(m_server.triggered.constFirst().appId, QStringLiteral("app.dayspark.Countdown"));
        QCOMPARE(services.hapticOutput()->sentCount(), 1);
    }

    // A desktop without the daemon: taps send nothing and say nothing, and nothing is held back for a
    // daemon that comes later. Haptics follow the daemon as it comes and goes.
    void anAbsentDaemonCostsNothingAndIsFollowed()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        FeedbackdHaptics output(appConnection(), QStringLiteral("org.example.Haptics"));
        QSignalSpy availability(&output, &FeedbackdHaptics::availableChanged);
        UserDefaults defaults(m_dir.filePath(QStringLiteral("absent.json")));
        HapticService haptics(defaults, &output);
        // The first answer about the daemon is in once the bus has answered a call made after it.
        QVERIFY(appConnection().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        QCoreApplication::processEvents();

        haptics.lightImpact();
        haptics.notifyError();
        QVERIFY(!output.isAvailable());
        QCOMPARE(output.sentCount(), 0);

        QVERIFY(m_server.registerOn(serverConnection()));
        QTRY_VERIFY(output.isAvailable());
        haptics.mediumImpact();
        QTRY_COMPARE(m_server.triggered.size(), 1);
        QCOMPARE(m_server.triggered.constFirst().event, QStringLiteral("window-close"));

        m_server.unregisterFrom(serverConnection());
        QTRY_VERIFY(!output.isAvailable());
        haptics.heavyImpact();
        QCOMPARE(output.sentCount(), 1);
        QCOMPARE(availability.count(), 2);
    }

    // Without a bus at all there is nothing to ask and nothing to send.
    void noBusNoHaptics()
    {
        FeedbackdHaptics output(QDBusConnection(QStringLiteral("never connected")), QStringLiteral("x"));
        UserDefaults defaults(m_dir.filePath(QStringLiteral("nobus.json")));
        HapticService haptics(defaults, &output);
        haptics.lightImpact();
        QVERIFY(!output.isAvailable());
        QCOMPARE(output.sentCount(), 0);
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFeedbackdHaptics)
#include "tst_feedbackdhaptics.moc"
