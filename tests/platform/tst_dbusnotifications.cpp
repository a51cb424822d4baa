#include "console.h"
#include "dbusnotificationpresenter.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// A notification server of our own: keeps what it was asked to show.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint id;
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
        const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(replacesId);
        Q_UNUSED(appIcon);
        Q_UNUSED(expireTimeout);
        const uint id = uint(shown.size()) + 41;
        shown.append({ id, appName, summary, body, actions, hints });
        return id;
    }
    QStringList GetCapabilities() { return { QStringLiteral("actions"), QStringLiteral("body") }; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }
    void CloseNotification(uint) { }
};

class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    PresentationOptions willPresent(const NotificationRequest &) override
    {
        return PresentationOption::banner | PresentationOption::sound;
    }
    void didReceive(const NotificationResponse &response) override { responses.append(response); }
    QList<NotificationResponse> responses;
};
} // namespace

// Delivery to a desktop notification server over D-Bus, on a private bus that this test starts, so that
// nothing reaches the user's own desktop.
class TestDBusNotifications : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;

    void sendSignal(const QDBusConnection &connection, const QString &name, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(
            notificationsPath, QStringLiteral("org.freedesktop.Notifications"), name);
        message.setArguments(arguments);
        QVERIFY(connection.send(message));
    }

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_dir.isValid());
        // Our own configuration rather than the session one: it listens in our temporary folder and
        // activates no services, so no real notification server can be started on this bus.
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.start(daemon,
            { QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                QStringLiteral("--nofork") });
        QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10'000)) { }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY2(!m_address.isEmpty(), m_daemon.readAllStandardError().constData());
        // Anything that asks for "the session bus" by mistake gets ours too.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished(5'000);
        }
    }

    void aDueRequestReachesTheServerAndItsActionsComeBack()
    {
        QDBusConnection app = QDBusConnection::connectToBus(m_address, QStringLiteral("app"));
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
        QVERIFY(app.isConnected());
        QVERIFY(server.isConnected());

        QTemporaryDir data;
        ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        UserNotificationCenter center(data.path(), clock, Calendar("UTC"));
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        DBusNotificationPresenter presenter(app);
        RecordingDelegate delegate;
        center.setPresenter(&presenter);
        center.setDelegate(&delegate);
        center.setNotificationCategories({ { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
            { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
                  NotificationAction::Option::foreground },
                { QStringLiteral("DISMISS"), QStringLiteral("Dismiss"),
                    NotificationAction::Option::destructive } } } });

        // No server on the bus yet: the delivery becomes a console line.
        {
            ConsoleCapture capture;
            center.add({ QStringLiteral("early"),
                { QStringLiteral("Nobody"), QStringLiteral("listens"), true, {}, {} },
                { 2026, 3, 5, 10, 0 } });
            center.deliverDueRequests();
            QTRY_COMPARE(capture.lines(), QStringList { QStringLiteral("🔔 Nobody — listens") });
        }

        FakeNotificationServer fake;
        QVERIFY(server.registerObject(notificationsPath, &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(notificationsService));

        const NotificationRequest offer { QStringLiteral("liveActivity_X"),
            { QStringLiteral("🎂 Birthday"),
                QStringLiteral("Start Live Countdown to track your event in real-time!"), true,
                QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
                QJsonObject { { "eventId", "0F8FAD5B-D9CB-469F-A165-70867728950E" } } },
            { 2026, 3, 5, 10, 20 } };
        center.add(offer);
        clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 19, 59), Qt::UTC));
        center.deliverDueRequests();
        clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 20), Qt::UTC));
        center.deliverDueRequests();
        QTRY_COMPARE(fake.shown.size(), 1);
        const auto shown = fake.shown.first();
        QCOMPARE(shown.appName, QStringLiteral("Dayspark"));
        QCOMPARE(shown.summary, offer.content.title);
        QCOMPARE(shown.body, offer.content.body);
        QCOMPARE(shown.actions,
            (QStringList {
                "default", "", "START_LIVE_ACTIVITY", "Start Live Countdown", "DISMISS", "Dismiss" }));

        // What comes back from another process is checked before it is believed.
        // (Were any of these believed, the first response would not be the action below.)
        sendSignal(server, QStringLiteral("ActionInvoked"),
            { QString::number(shown.id), QStringLiteral("DISMISS") });
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id, 7 });
        sendSignal(server, QStringLiteral("ActionInvoked"), { int(shown.id), QStringLiteral("DISMISS") });
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id });
        sendSignal(server, QStringLiteral("ActionInvoked"), {});
        sendSignal(server, QStringLiteral("ActionInvoked"), { uint(9999), QStringLiteral("default") });
        sendSignal(server, QStringLiteral("ActionInvoked"), { shown.id, QStringLiteral("NOT_OFFERED") });
        sendSignal(server, QStringLiteral("NotificationClosed"), { QStringLiteral("x") });
        sendSignal(
            server, QStringLiteral("ActionInvoked"), { shown.id, QStringLiteral("START_LIVE_ACTIVITY") });
        QTRY_COMPARE(delegate.responses.size(), 1);
        QCOMPARE(delegate.responses.first().actionIdentifier, QStringLiteral("START_LIVE_ACTIVITY"));
        QCOMPARE(delegate.responses.first().request, offer);
        sendSignal(server, QStringLiteral("NotificationClosed"), { shown.id, uint(2) });

        // A click on the notification itself is the default action.
        center.add({ QStringLiteral("reminder"),
            { QStringLiteral("Reminder"), QStringLiteral("soon"), false, {}, {} }, { 2026, 3, 5, 10, 20 } });
        center.deliverDueRequests();
        QTRY_COMPARE(fake.shown.size(), 2);
        QCOMPARE(fake.shown.last().actions, (QStringList { "default", "" }));
        sendSignal(
            server, QStringLiteral("ActionInvoked"), { fake.shown.last().id, QStringLiteral("default") });
        QTRY_COMPARE(delegate.responses.size(), 2);
        QCOMPARE(delegate.responses.last().actionIdentifier,
            QString::fromLatin1(UserNotificationCenter::defaultActionIdentifier));
        QCOMPARE(delegate.responses.last().request.identifier, QStringLiteral("reminder"));
    }
};

QTEST_GUILESS_MAIN(TestDBusNotifications)
#include "tst_dbusnotifications.moc"
