#include "desktopcolorscheme.h"
#include "privatesessionbus.h"

#include <QDBusConnection>
#include <QMetaType>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The settings portal runs in a process of its own (fakesettingsportal): were it in this one, its
// exported QDBusVariant methods would register the type for the app side by accident, and a live
// change the app never subscribed to would seem to arrive.
class PortalProcess
{
public:
    ~PortalProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    bool start(const QString &busAddress, bool old = false)
    {
        QStringList arguments { busAddress };
        if (old)
            arguments.append(QStringLiteral("--old"));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(FAKE_PORTAL), arguments);
        return m_process.waitForStarted() && nextLine() == "ready";
    }

    // One command of the portal's (see fakesettingsportal.cpp); true once it has been carried out.
    bool command(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return nextLine() == "ok";
    }

private:
    QByteArray nextLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return {};
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};
} // namespace

class TestDesktopColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // First: nothing in this process has registered the portal's value type yet, as in the app.
    void followsTheSettingLive();
    void readsThePortalAtStart_data();
    void readsThePortalAtStart();
    void readsAnOldPortalThroughRead();
    void withoutAPortalItIsLight();

private:
    QDBusConnection appConnection()
    {
        return QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("app"));
    }
    static bool waitForAnswer(DesktopColorScheme &scheme)
    {
        return scheme.hasAnswered() || QSignalSpy(&scheme, &DesktopColorScheme::answered).wait(5000);
    }

    PrivateSessionBus m_bus;
};

void TestDesktopColorScheme::initTestCase()
{
    if (!PrivateSessionBus::isDaemonInstalled())
        QSKIP("dbus-daemon is not installed");
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestDesktopColorScheme::cleanup()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
}

void TestDesktopColorScheme::followsTheSettingLive()
{
    QVERIFY2(!QMetaType::fromName("QDBusVariant").isValid(),
        "the test registered QDBusVariant itself: it could no longer tell whether the app does");
    PortalProcess portal;
    QVERIFY(portal.start(m_bus.address()));
    QVERIFY(portal.command("scheme 0"));

    DesktopColorScheme scheme(appConnection());
    QVERIFY(waitForAnswer(scheme));
    QVERIFY(!scheme.prefersDark());
    QSignalSpy changes(&scheme, &DesktopColorScheme::prefersDarkChanged);

    QVERIFY(portal.command("change org.freedesktop.appearance color-scheme 1"));
    QVERIFY(changes.wait(5000));
    QVERIFY(scheme.prefersDark());

    // Other settings and other namespaces leave it alone; the next change of the scheme turns it back.
    QVERIFY(portal.command("change org.freedesktop.appearance accent-color 0"));
    QVERIFY(portal.command("change org.gnome.desktop.interface color-scheme 0"));
    QVERIFY(portal.command("change org.freedesktop.appearance color-scheme 2"));
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.size(), 2);
    QVERIFY(!scheme.prefersDark());
}

void TestDesktopColorScheme::readsThePortalAtStart_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("dark");

    QTest::newRow("prefers dark") << QByteArray("scheme 1") << true;
    QTest::newRow("prefers light") << QByteArray("scheme 2") << false;
    QTest::newRow("no preference") << QByteArray("scheme 0") << false;
    QTest::newRow("not a colour scheme") << QByteArray("scheme-text dark") << false;
    QTest::newRow("not set") << QByteArray("unset") << false;
}

void TestDesktopColorScheme::readsThePortalAtStart()
{
    QFETCH(QByteArray, setting);
    QFETCH(bool, dark);

    PortalProcess portal;
    QVERIFY(portal.start(m_bus.address()));
    QVERIFY(portal.command(setting));

    DesktopColorScheme scheme(appConnection());
    QVERIFY(waitForAnswer(scheme));
    QCOMPARE(scheme.prefersDark(), dark);
}

void TestDesktopColorScheme::readsAnOldPortalThroughRead()
{
    PortalProcess oldPortal;
    QVERIFY(oldPortal.start(m_bus.address(), true));
    QVERIFY(oldPortal.command("scheme 1"));
    DesktopColorScheme fromOldPortal(appConnection());
    QVERIFY(waitForAnswer(fromOldPortal));
    QVERIFY(fromOldPortal.prefersDark());
}

void TestDesktopColorScheme::withoutAPortalItIsLight()
{
    // A bus with no portal on it.
    DesktopColorScheme noService(appConnection());
    QVERIFY(waitForAnswer(noService));
    QVERIFY(!noService.prefersDark());

    // No bus at all.
    const QDBusConnection unreachable = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
    QVERIFY(!unreachable.isConnected());
    DesktopColorScheme noBus(unreachable);
    QVERIFY(noBus.hasAnswered());
    QVERIFY(!noBus.prefersDark());
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));

    // And none asked for.
    const DesktopColorScheme none;
    QVERIFY(none.hasAnswered());
    QVERIFY(!none.prefersDark());
}

QTEST_GUILESS_MAIN(TestDesktopColorScheme)
#include "tst_desktopcolorscheme.moc"
