#include "desktopcolorscheme.h"
#include "privatesessionbus.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A desktop settings portal of the test's own, answering for the colour scheme only.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariant colorScheme;

    bool registerOn(QDBusConnection connection)
    {
        return connection.registerObject(
                   QLatin1String(DesktopColorScheme::portalPath), this, QDBusConnection::ExportAllSlots)
            && connection.registerService(QLatin1String(DesktopColorScheme::portalService));
    }

    static bool sendSettingChanged(const QDBusConnection &connection, const QString &settingNamespace,
        const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(DesktopColorScheme::portalPath),
            QLatin1String(DesktopColorScheme::settingsInterface), QStringLiteral("SettingChanged"));
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
        return connection.send(signal);
    }

public slots:
    // Older portals only have this, and wrap the value once more.
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        return QDBusVariant(QVariant::fromValue(ReadOne(settingNamespace, key)));
    }

    QDBusVariant ReadOne(const QString &settingNamespace, const QString &key)
    {
        if (settingNamespace != QLatin1String(DesktopColorScheme::appearanceNamespace)
            || key != QLatin1String(DesktopColorScheme::colorSchemeKey) || !colorScheme.isValid())
            return QDBusVariant(QVariant(QString()));
        return QDBusVariant(colorScheme);
    }
};

// A portal from before ReadOne.
class OldSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint colorScheme = 0;

    bool registerOn(QDBusConnection connection)
    {
        return connection.registerObject(
                   QLatin1String(DesktopColorScheme::portalPath), this, QDBusConnection::ExportAllSlots)
            && connection.registerService(QLatin1String(DesktopColorScheme::portalService));
    }

public slots:
    QDBusVariant Read(const QString &, const QString &)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(colorScheme))));
    }
};

class TestDesktopColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void readsThePortalAtStart_data();
    void readsThePortalAtStart();
    void followsTheSettingLive();
    void readsAnOldPortalThroughRead();
    void withoutAPortalItIsLight();

private:
    // The portal's connection and the app's, on the private bus.
    QDBusConnection portalConnection()
    {
        return QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("portal"));
    }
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
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
}

void TestDesktopColorScheme::readsThePortalAtStart_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("dark");

    QTest::newRow("prefers dark") << QVariant(uint(1)) << true;
    QTest::newRow("prefers light") << QVariant(uint(2)) << false;
    QTest::newRow("no preference") << QVariant(uint(0)) << false;
    QTest::newRow("not a colour scheme") << QVariant(QStringLiteral("dark")) << false;
    QTest::newRow("not set") << QVariant() << false;
}

void TestDesktopColorScheme::readsThePortalAtStart()
{
    QFETCH(QVariant, value);
    QFETCH(bool, dark);

    FakeSettingsPortal portal;
    portal.colorScheme = value;
    QVERIFY(portal.registerOn(portalConnection()));

    DesktopColorScheme scheme(appConnection());
    QVERIFY(waitForAnswer(scheme));
    QCOMPARE(scheme.prefersDark(), dark);
}

void TestDesktopColorScheme::followsTheSettingLive()
{
    FakeSettingsPortal portal;
    portal.colorScheme = uint(0);
    QDBusConnection portalBus = portalConnection();
    QVERIFY(portal.registerOn(portalBus));

    DesktopColorScheme scheme(appConnection());
    QVERIFY(waitForAnswer(scheme));
    QVERIFY(!scheme.prefersDark());
    QSignalSpy changes(&scheme, &DesktopColorScheme::prefersDarkChanged);

    const QString appearance = QLatin1String(DesktopColorScheme::appearanceNamespace);
    const QString key = QLatin1String(DesktopColorScheme::colorSchemeKey);
    QVERIFY(FakeSettingsPortal::sendSettingChanged(portalBus, appearance, key, uint(1)));
    QVERIFY(changes.wait(5000));
    QVERIFY(scheme.prefersDark());

    // Other settings and other namespaces leave it alone; the next change of the scheme turns it back.
    QVERIFY(FakeSettingsPortal::sendSettingChanged(
        portalBus, appearance, QStringLiteral("accent-color"), uint(0)));
    QVERIFY(FakeSettingsPortal::sendSettingChanged(
        portalBus, QStringLiteral("org.gnome.desktop.interface"), key, uint(0)));
    QVERIFY(FakeSettingsPortal::sendSettingChanged(portalBus, appearance, key, uint(2)));
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.size(), 2);
    QVERIFY(!scheme.prefersDark());
}

void TestDesktopColorScheme::readsAnOldPortalThroughRead()
{
    OldSettingsPortal oldPortal;
    oldPortal.colorScheme = 1;
    QVERIFY(oldPortal.registerOn(portalConnection()));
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
