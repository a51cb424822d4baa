/*
 * Runs the built app from the command line as two devices, "a" and "b", each with its own XDG
 * folders under one temporary root, syncing through a Radicale server started once for the whole
 * test case. Each command runs as a separate process with no reachable session bus, so no keyring
 * is used and the password comes from a file or standard input. Events are compared through
 * backups: events() takes a backup, replaces tag ids by sorted tag names and sorts events by id,
 * so the two devices' arrays can be compared directly. The tests run in order and share state: the
 * second test relies on device b's account and its four events from the first.
 */
#include "caldavserver.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Two devices, each the built app over its own data folders, syncing through a real Radicale from the
// command line: what one has arrives on the other with every field, and an edit goes back.
class TestCountdownSync : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Stays -1 when the process does not finish in time, because run then returns a default
        // Result.
        int exitCode = -1;
        QString out;
        QString err;
    };

    std::unique_ptr<CalDavServer> m_server;
    QTemporaryDir m_root;

    // Path of a folder or file under a device, for example home("a", "XDG_DATA_HOME") gives
    // <root>/a/XDG_DATA_HOME; the default gives the device folder itself.
    QString home(const QString &device, const char *folder = "") const
    {
        return m_root.filePath(device + u'/' + QLatin1String(folder));
    }

    // No session bus, so no keyring and no running app: each command runs alone.
    Result run(const QString &device, const QStringList &arguments)
    {
        // A process that is not finished after two minutes counts as failed rather than blocking
        // the test.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char *name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
            environment.insert(QLatin1String(name), home(device, name));
        // The bus address names a socket that does not exist, so no bus, keyring or running
        // instance can be reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=") + home(device, "no-bus"));
        // Removing the display variables, together with the offscreen platform, keeps the app away
        // from any display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(COUNTDOWN), arguments);
        if (!process.waitForFinished(120000))
            return {};
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

    // One password file shared by both devices, since both use the same server account.
    QString passwordFile() const { return m_root.filePath(QStringLiteral("password")); }

    // The device's events as its backup holds them, tags by name (each device names its own ids).
    QJsonArray events(const QString &device)
    {
        // The old backup is removed first, so a failed --backup cannot leave a stale file to be
        // read.
        const QString file = home(device, "backup.json");
        QFile::remove(file);
        const Result result = run(device, { QStringLiteral("--backup"), file });
        if (result.exitCode != 0)
            return {};
        QFile backup(file);
        if (!backup.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject root = QJsonDocument::fromJson(backup.readAll()).object();
        // Tag ids differ from device to device, so each event's tag ids are replaced by their
        // sorted names; an id with no matching tag becomes an empty name.
        QHash<QString, QString> tagNames;
        for (const QJsonValue &tag : root.value(QLatin1String("tags")).toArray())
            tagNames.insert(tag[QLatin1String("id")].toString(), tag[QLatin1String("name")].toString());
        QList<QJsonObject> sorted;
        for (const QJsonValue &value : root.value(QLatin1String("events")).toArray()) {
            QJsonObject event = value.toObject();
            QStringList names;
            for (const QJsonValue &id : event.value(QLatin1String("tags")).toArray())
                names.append(tagNames.value(id.toString()));
            names.sort();
            event.insert(QStringLiteral("tags"), QJsonArray::fromStringList(names));
            sorted.append(event);
        }
        // Sorting by id makes the comparison independent of the order in which a backup lists its
        // events.
        std::sort(sorted.begin(), sorted.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QLatin1String("id")).toString() < b.value(QLatin1String("id")).toString();
        });
        QJsonArray all;
        for (const QJsonObject &event : std::as_const(sorted))
            all.append(event);
        return all;
    }

    // Puts the exit code and both outputs into one message for failed checks.
    static QString described(const Result &result)
    {
        return QStringLiteral("exit %1\nout: %2\nerr: %3").arg(result.exitCode).arg(result.out, result.err);
    }

private slots:
    void initTestCase()
    {
        // A non-empty answer names what is missing, and the whole case is skipped.
        if (const QString missing = CalDavServer::unavailable(CalDavServer::Kind::radicale);
            !missing.isEmpty())
            QSKIP(qPrintable(missing));
        m_server = std::make_unique<CalDavServer>(CalDavServer::Kind::radicale);
        const QString failed = m_server->start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Both devices' XDG folders are created up front with owner-only permissions, which Qt
        // requires of XDG_RUNTIME_DIR.
        for (const QString &device : { QStringLiteral("a"), QStringLiteral("b") }) {
            for (const char *name :
                { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
                QVERIFY(QDir().mkpath(home(device, name)));
                QFile::setPermissions(home(device, name),
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        QFile password(passwordFile());
        QVERIFY(password.open(QIODevice::WriteOnly));
        // The trailing newline matches the way a script writes a password.
        password.write(m_server->password().toUtf8() + "\n");
    }

    void eventsTravelBothWays()
    {
        const QString server = m_server->root().toString();
        // Device a starts with the four events of the fixture file.
        Result result = run(QStringLiteral("a"),
            { QStringLiteral("--import-ics"), QStringLiteral(FIXTURES "/other-calendar.ics") });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        const QJsonArray made = events(QStringLiteral("a"));
        QCOMPARE(made.size(), 4);

        // Without a keyring and without a password file, --sync says so.
        result = run(QStringLiteral("a"),
            { QStringLiteral("--sync-setup"), server, QStringLiteral("--user"), m_server->user(),
                QStringLiteral("--password-file"), passwordFile() });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        QVERIFY2(result.out.contains(QStringLiteral("“Countdowns”")), qPrintable(result.out));
        QVERIFY2(result.out.contains(QLatin1String("no keyring")), qPrintable(result.out));
        // After setup without a keyring, a plain --sync fails with exit code 1 and points to
        // --password-file.
        result = run(QStringLiteral("a"), { QStringLiteral("--sync") });
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("--password-file")), qPrintable(described(result)));

        result = run(QStringLiteral("a"),
            { QStringLiteral("--sync"), QStringLiteral("--password-file"), passwordFile() });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        // The first sync only uploads: 4 events sent, nothing received.
        QCOMPARE(result.out, QStringLiteral("Sync: 0 received, 4 sent, 0 merged, 0 conflicts\n"));

        // The password from the standard input, as a script pipes it; B finds A's calendar.
        QProcess setUp;
        {
            // Built by hand because run() cannot write to the child's standard input.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            for (const char *name :
                { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
                environment.insert(QLatin1String(name), home(QStringLiteral("b"), name));
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                QStringLiteral("unix:path=") + home(QStringLiteral("b"), "no-bus"));
            setUp.setProcessEnvironment(environment);
        }
        setUp.start(QStringLiteral(COUNTDOWN),
            { QStringLiteral("--sync-setup"), server, QStringLiteral("--user"), m_server->user() });
        // Device b is set up with no password file, so the password reaches it only through
        // standard input.
        setUp.write(m_server->password().toUtf8() + "\n");
        setUp.closeWriteChannel();
        QVERIFY(setUp.waitForFinished(120000));
        QVERIFY2(setUp.exitCode() == 0, setUp.readAllStandardError().constData());

        result = run(QStringLiteral("b"),
            { QStringLiteral("--sync"), QStringLiteral("--password-file"), passwordFile() });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        // Device b receives all four events, and its normalized backup matches a's exactly.
        QCOMPARE(result.out, QStringLiteral("Sync: 4 received, 0 sent, 0 merged, 0 conflicts\n"));
        QCOMPARE(events(QStringLiteral("b")), made);

        // An edit on B, made by restoring an edited backup, comes back to A.
        QJsonArray edited = made;
        // Index 0 is the event with the smallest id after sorting; a new title and a fixed
        // lastModified make the edit.
        QJsonObject first = edited.at(0).toObject();
        first.insert(QStringLiteral("title"), QStringLiteral("Renamed on B"));
        first.insert(QStringLiteral("lastModified"), QStringLiteral("2026-06-01T10:00:00.000Z"));
        edited.replace(0, first);
        {
            // This is b's raw backup, which the events() call above just wrote, so its tags still
            // hold b's own ids.
            QFile backup(home(QStringLiteral("b"), "backup.json"));
            QVERIFY(backup.open(QIODevice::ReadOnly));
            QJsonObject root = QJsonDocument::fromJson(backup.readAll()).object();
            QJsonArray stored = root.value(QLatin1String("events")).toArray();
            for (int i = 0; i < stored.size(); ++i) {
                QJsonObject event = stored.at(i).toObject();
                // Only the event whose id matches is changed; the others and all tags stay as
                // stored.
                if (event.value(QLatin1String("id")) != first.value(QLatin1String("id")))
                    continue;
                event.insert(QStringLiteral("title"), first.value(QLatin1String("title")));
                event.insert(QStringLiteral("lastModified"), first.value(QLatin1String("lastModified")));
                stored.replace(i, event);
            }
            root.insert(QStringLiteral("events"), stored);
            QFile restore(home(QStringLiteral("b"), "edited.json"));
            QVERIFY(restore.open(QIODevice::WriteOnly));
            restore.write(QJsonDocument(root).toJson());
        }
        result = run(
            QStringLiteral("b"), { QStringLiteral("--restore"), home(QStringLiteral("b"), "edited.json") });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        result = run(QStringLiteral("b"),
            { QStringLiteral("--sync"), QStringLiteral("--password-file"), passwordFile() });
        // Restoring the edited backup leaves b with one changed event, so one is sent.
        QCOMPARE(result.out, QStringLiteral("Sync: 0 received, 1 sent, 0 merged, 0 conflicts\n"));
        result = run(QStringLiteral("a"),
            { QStringLiteral("--sync"), QStringLiteral("--password-file"), passwordFile() });
        QCOMPARE(result.out, QStringLiteral("Sync: 1 received, 0 sent, 0 merged, 0 conflicts\n"));
        // After a's sync, both devices hold the same events, including the new title.
        QCOMPARE(events(QStringLiteral("a")), events(QStringLiteral("b")));
        QCOMPARE(events(QStringLiteral("a")).at(0).toObject().value(QLatin1String("title")).toString(),
            QStringLiteral("Renamed on B"));

        // Forgetting the account keeps every event, and the next --sync has nothing to sync with.
        result = run(QStringLiteral("a"), { QStringLiteral("--sync-forget") });
        QVERIFY2(result.exitCode == 0, qPrintable(described(result)));
        QCOMPARE(events(QStringLiteral("a")).size(), 4);
        result = run(QStringLiteral("a"),
            { QStringLiteral("--sync"), QStringLiteral("--password-file"), passwordFile() });
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("--sync-setup")), qPrintable(described(result)));
    }

    // Runs after eventsTravelBothWays, whose device b still holds an account and four events.
    void wrongPasswordFailsWithoutLosingAnything()
    {
        QFile wrong(m_root.filePath(QStringLiteral("wrong")));
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write("not the password\n");
        wrong.close();
        const QStringList sync { QStringLiteral("--sync"), QStringLiteral("--password-file"),
            wrong.fileName() };
        const Result result = run(QStringLiteral("b"), sync);
        QCOMPARE(result.exitCode, 1);
        // A rejected login may either print nothing or report that nothing was received.
        QVERIFY(result.out.isEmpty() || result.out.startsWith(QLatin1String("Sync: 0 received")));
        QVERIFY2(!result.err.isEmpty(), qPrintable(described(result)));
        // Device b still holds its four events after the failed sync.
        QCOMPARE(events(QStringLiteral("b")).size(), 4);
    }

    // Releases the server once, after both tests.
    void cleanupTestCase() { m_server.reset(); }
};

QTEST_GUILESS_MAIN(TestCountdownSync)
#include "tst_countdownsync.moc"
