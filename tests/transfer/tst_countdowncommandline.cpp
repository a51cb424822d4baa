/*
 * Runs the built app as a separate process whose data and settings folders lie inside a fresh
 * temporary folder, and checks its command-line commands by exit code and printed output. run()
 * builds an environment with no display, no reachable session bus and a runtime folder of its own,
 * so each command works alone on its own files. init() replaces the temporary folder before each
 * test function and each data row, so only the commands within one test share data. The exit codes
 * checked are 0 for success, 1 for a command that failed and 2 for wrong use.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Countdown's calendar and backup commands, run as the user runs them: a separate process over its
// own data folders, no window.
class TestCountdownCommandLine : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Stays -1 when the process did not finish within run()'s wait.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Replaced by init() before each test function and each data row; the old folder is removed
    // when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_home;

    // `platform`: the Qt platform the environment names; none leaves it to the command line.
    Result run(const QStringList &arguments, const QString &platform = QStringLiteral("offscreen"))
    {
        // If the process runs past 60 seconds, run() returns a Result with exitCode -1 and no
        // output.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An empty platform removes the variable, so only a -platform argument can give Qt a
        // platform.
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // The XDG folders point into the temporary folder, so a command reads and writes none of
        // the real user's data or settings.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        // No running app to hand an import to, however the machine's session looks.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("runtime")));
        // A bus address at a path where nothing listens, so no session bus can be reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=") + m_home->filePath(QStringLiteral("no-bus")));
        // Without these variables a command cannot find the machine's display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        // COUNTDOWN is the binary's path, given at build time.
        process.start(QStringLiteral(COUNTDOWN), arguments);
        if (!process.waitForFinished(60000))
            return {};
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }
    // A path inside the current test's temporary folder.
    QString file(const char *name) const { return m_home->filePath(QLatin1String(name)); }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }

    void helpExplainsTheCommands()
    {
        // --help must list each command together with its argument name.
        const Result result = run({ QStringLiteral("--help") });
        QCOMPARE(result.exitCode, 0);
        // "--sync " keeps its space, so that text from --sync-setup or --sync-forget does not
        // count as --sync itself.
        for (const char *option : { "--export-ics <FILE>", "--import-ics <FILE>", "--backup <FILE>",
                 "--restore <FILE>", "--sync-setup <URL>", "--user <NAME>", "--password-file <FILE>",
                 "--calendar <URL>", "--sync ", "--sync-forget" })
            QVERIFY2(result.out.contains(QLatin1String(option)), option);
    }

    // Qt's standard options reach Qt, with a window and without; ours are read from what is left. With
    // no display and no platform in the environment, only the command line's -platform can draw.
    void qtOptionsAreQts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // An empty expected output means only the exit code and the error text are checked.
        QTest::newRow("platform") << QStringList { "-platform", "offscreen", "--self-test" } << "";
        QTest::newRow("two dashes, window options") << QStringList { "--platform", "offscreen", "-reverse",
            "--qwindowgeometry", "390x844", "-session", "restored-1", "--self-test" }
                                                    << "";
        QTest::newRow("without a window")
            << QStringList { "-platform", "offscreen", "--export-ics", "@out.ics" } << "Exported 0 events";
        // The expected text is a fixed prefix joined to the version string defined at build time.
        QTest::newRow("version") << QStringList { "--version" }
                                 << "Countdown (Dayspark) " DAYSPARK_VERSION "\n";
    }
    void qtOptionsAreQts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        for (QString &argument : arguments) {
            // An argument starting with '@' names a file in the temporary folder: the '@' is
            // dropped and the rest is resolved there.
            if (argument.startsWith(u'@'))
                argument = m_home->filePath(argument.sliced(1));
        }
        // The environment gives no platform here, so any drawing platform must come from the
        // command line's options reaching Qt.
        const Result result = run(arguments, QString());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QVERIFY2(output.isEmpty() || result.out.startsWith(output), qPrintable(result.out));
        // An unknown-option complaint would show that a Qt option was taken for one of the app's
        // own.
        QVERIFY2(!result.err.contains(QLatin1String("Unknown option")), qPrintable(result.err));
    }

    void wrongUseIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // --import-ics without its file argument.
        QTest::newRow("no file") << QStringList { QStringLiteral("--import-ics") };
        // An option with an empty value after '='.
        QTest::newRow("empty file") << QStringList { QStringLiteral("--backup=") };
        // Two commands in one call.
        QTest::newRow("two commands") << QStringList { QStringLiteral("--backup"), QStringLiteral("a.json"),
            QStringLiteral("--restore"), QStringLiteral("b.json") };
        // A misspelt Qt option is not passed on to Qt and must be refused as wrong use.
        QTest::newRow("Qt's option misspelt")
            << QStringList { QStringLiteral("-platfrom"), QStringLiteral("offscreen") };
    }
    void wrongUseIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        const Result result = run(arguments);
        // Every kind of wrong use gives exit code 2 and a message on standard error.
        QCOMPARE(result.exitCode, 2);
        QVERIFY(!result.err.isEmpty());
        // The data folder must not exist: wrong use is caught before anything is written.
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("data"))));
    }

    // Import, import again, export, back up, and a damaged restore that changes nothing.
    void commandsWorkTogether()
    {
        // FIXTURES is the fixture folder's path, given at build time.
        const QString fixture = QStringLiteral(FIXTURES "/other-calendar.ics");
        Result result = run({ QStringLiteral("--import-ics"), fixture });
        QCOMPARE(result.exitCode, 0);
        // The fixture holds 6 entries. 4 are added and 2 are skipped, with "No start date" among
        // the reasons shown.
        QVERIFY2(result.out.contains(QLatin1String("Added 4 events, skipped 2.")), qPrintable(result.out));
        QVERIFY(result.out.contains(QLatin1String("No start date")));

        // The same file a second time adds nothing: the 4 stored events count with the 2 skipped,
        // 6 in all.
        result = run({ QStringLiteral("--import-ics"), fixture });
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains(QLatin1String("Added 0 events, skipped 6.")), qPrintable(result.out));

        result = run({ QStringLiteral("--export-ics"), file("out.ics") });
        QCOMPARE(result.exitCode, 0);
        QFile exported(file("out.ics"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The export holds one VEVENT per stored event, 4 in all.
        QCOMPARE(exported.readAll().count("BEGIN:VEVENT"), 4);

        result = run({ QStringLiteral("--backup"), file("backup.json") });
        QCOMPARE(result.exitCode, 0);
        QFile backup(file("backup.json"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QByteArray damaged = backup.readAll();
        // A plain text replacement that needs the backup to be written with a space after the
        // colon. If the text is not found, the copy stays valid and the exit code check below
        // fails.
        damaged.replace("\"formatVersion\": 1", "\"formatVersion\": 99");
        QFile newer(file("newer.json"));
        QVERIFY(newer.open(QIODevice::WriteOnly));
        newer.write(damaged);
        newer.close();

        result = run({ QStringLiteral("--restore"), file("newer.json") });
        // A newer version is refused with exit code 1 and a message that says so.
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.err.contains(QLatin1String("newer version")));

        // Restoring the untouched backup over the same data changes nothing: all 4 events are
        // reported unchanged.
        result = run({ QStringLiteral("--restore"), file("backup.json") });
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(
            result.out.contains(QLatin1String("0 added, 0 updated, 4 unchanged")), qPrintable(result.out));

        // A file that does not exist is a failed command (1), not wrong use (2).
        result = run({ QStringLiteral("--import-ics"), file("missing.ics") });
        QCOMPARE(result.exitCode, 1);
    }

    // Without a running app the command reads the file itself: a device or a pipe nobody writes is
    // refused at once rather than read until memory runs out or waited for forever.
    void whatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // /dev/zero never ends and /dev/urandom gives endless random bytes. The pipe below has no
        // writer, so reading from it would wait.
        QTest::newRow("import of an endless device") << QStringList { "--import-ics", "/dev/zero" };
        QTest::newRow("restore of a random device") << QStringList { "--restore", "/dev/urandom" };
        QTest::newRow("import of a pipe") << QStringList { "--import-ics", "fifo" };
    }
    void whatIsNoRegularFileIsRefused()
    {
        QFETCH(QStringList, arguments);
        // init() gives each row a fresh folder, so the pipe is made anew for each row and mkfifo
        // never meets an existing one.
        QVERIFY(::mkfifo(QFile::encodeName(file("fifo")).constData(), 0600) == 0);
        // The pipe row's last argument is replaced by the pipe's full path.
        if (arguments.last() == QLatin1String("fifo"))
            arguments.last() = file("fifo");
        const Result result = run(arguments);
        // Reading any of these would not end on its own, so the refusal must come from what the
        // path is, shown by exit code 1 and the message.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("is not a regular file")), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestCountdownCommandLine)
#include "tst_countdowncommandline.moc"
