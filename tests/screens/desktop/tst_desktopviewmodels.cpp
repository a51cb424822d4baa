/*
 * Checks CountdownCommandLine::parse, CommandLineRequests and StartAtLoginViewModel directly, with
 * no QML engine. The rows of parse_data and parseSyncCommands_data feed argument lists to the
 * parser. For parse, the same lists also go to a fresh CommandLineRequests, so one row pins both
 * what is parsed and what a handed-over start acts on. The forwarding tests set the working folder
 * to a QTemporaryDir, then check that relative file names come out absolute and survive a second
 * parse unchanged. The autostart tests build each view model on an Autostart aimed at a folder
 * inside a temporary home, so the entries that setEnabled writes land there.
 */
#include "commandlinerequests.h"
#include "countdowncommandline.h"
#include "startatloginviewmodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The command line of a start of the app and what the running app makes of one handed over, and the
// start-at-login switch, without QML.
class TestDesktopViewModels : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void handedOverCommandsNameTheirFileWhole();
    void parseSyncCommands_data();
    void parseSyncCommands();
    void newEventWaitsUntilTaken();
    void switchWritesTheEntry();
    void failureBecomesState();
    void refreshSeesOutsideChanges();
    void dialfaceBesideTheApp();
};

// Each row starts with a program name, as a real start does. In every row where understood is
// false, all other flags are expected off, withoutWindow on and oneInstance off.
void TestDesktopViewModels::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    // True when parse leaves error empty; handleCommandLine must also return exactly this.
    QTest::addColumn<bool>("understood");
    QTest::addColumn<bool>("newEvent");
    QTest::addColumn<bool>("selfTest");
    // "" for no command, else its option and file.
    QTest::addColumn<QString>("transfer");
    // Expected runsWithoutWindow(): in these rows true for help, help-all, version, every file
    // command and every rejected line.
    QTest::addColumn<bool>("withoutWindow");
    // Expected needsOneInstance(): in these rows true for plain starts, new-event and reminder
    // answers, and for import and restore, but false for self-test, help, version, export, backup
    // and errors.
    QTest::addColumn<bool>("oneInstance");

    // The bare program name is understood and needs the one instance, though it asks for nothing.
    QTest::newRow("nothing") << QStringList { "Countdown" } << true << false << false << "" << false << true;
    QTest::newRow("new event") << QStringList { "Countdown", "--new-event" } << true << true << false << ""
                               << false << true;
    // Only the options count, so a full program path in the first argument parses like a bare
    // name.
    QTest::newRow("full program path") << QStringList { "/usr/bin/Countdown", "--new-event" } << true << true
                                       << false << "" << false << true;
    // Self-test keeps its window but does not need the one instance.
    QTest::newRow("self-test") << QStringList { "Countdown", "--self-test" } << true << false << true << ""
                               << false << false;
    // Repeating --new-event is not an error; the flag is just set.
    QTest::newRow("twice is once") << QStringList { "Countdown", "--new-event", "--new-event" } << true
                                   << true << false << "" << false << true;
    QTest::newRow("help") << QStringList { "Countdown", "--help" } << true << false << false << "" << true
                          << false;
    QTest::newRow("help-all") << QStringList { "Countdown", "--help-all" } << true << false << false << ""
                              << true << false;
    // A reminder answer carries its payload after '=' and, like a plain start, sets no flag yet
    // needs the one instance.
    QTest::newRow("reminder answer") << QStringList { "Countdown", "--notification-response={}" } << true
                                     << false << false << "" << false << true;
    // The file may be the next argument. The expected transfer is optionName, a space and the
    // file, so the option appears without its dashes.
    QTest::newRow("export") << QStringList { "Countdown", "--export-ics", "a.ics" } << true << false << false
                            << "export-ics a.ics" << true << false;
    // The file may also follow '='; both spellings give the same transfer.
    QTest::newRow("backup with =") << QStringList { "Countdown", "--backup=b.json" } << true << false << false
                                   << "backup b.json" << true << false;
    // Unlike export and backup, import and restore expect needsOneInstance() true.
    QTest::newRow("import writes") << QStringList { "Countdown", "--import-ics", "c.ics" } << true << false
                                   << false << "import-ics c.ics" << true << true;
    QTest::newRow("restore writes") << QStringList { "Countdown", "--restore", "d.json" } << true << false
                                    << false << "restore d.json" << true << true;
    // Qt's own options, with one or two dashes, are Qt's, whether or not a QGuiApplication took them.
    QTest::newRow("Qt's platform") << QStringList { "Countdown", "-platform", "offscreen", "--self-test" }
                                   << true << false << true << "" << false << false;
    // Qt options with one or two dashes, with or without a value, may sit between ours. The value
    // after -session is taken as Qt's, not as a stray argument, and only --new-event counts.
    QTest::newRow("Qt's options around ours") << QStringList { "Countdown", "-reverse", "--new-event",
        "-session", "1a2b", "--qwindowgeometry", "390x844", "-style=Basic" }
                                              << true << true << false << "" << false << true;
    // Two-dash Qt options are skipped around a file command as well, leaving the export transfer
    // intact.
    QTest::newRow("Qt's options with a command")
        << QStringList { "Countdown", "--platform", "offscreen", "--export-ics", "a.ics", "-qwindowtitle",
               "T" }
        << true << false << false << "export-ics a.ics" << true << false;
    QTest::newRow("version") << QStringList { "Countdown", "--version" } << true << false << false << ""
                             << true << false;
    // A misspelled Qt option is not recognised as Qt's, so the line is rejected like any unknown
    // option.
    QTest::newRow("Qt's option spelled wrong") << QStringList { "Countdown", "-platfrom", "offscreen" }
                                               << false << false << false << "" << true << false;
    // Options must match whole: --new-events is not taken as --new-event.
    QTest::newRow("unknown option") << QStringList { "Countdown", "--new-events" } << false << false << false
                                    << "" << true << false;
    QTest::newRow("stray argument") << QStringList { "Countdown", "birthday" } << false << false << false
                                    << "" << true << false;
    // A switch given a value is rejected rather than set.
    QTest::newRow("value on a switch")
        << QStringList { "Countdown", "--new-event=yes" } << false << false << false << "" << true << false;
    // A file command needs a file, and an empty value after '=' counts as none.
    QTest::newRow("command without file")
        << QStringList { "Countdown", "--import-ics" } << false << false << false << "" << true << false;
    QTest::newRow("command with empty file")
        << QStringList { "Countdown", "--backup=" } << false << false << false << "" << true << false;
    // At most one file command per start, whether two different ones or the same one twice.
    QTest::newRow("two commands") << QStringList { "Countdown", "--backup", "a", "--restore", "b" } << false
                                  << false << false << "" << true << false;
    QTest::newRow("one command twice") << QStringList { "Countdown", "--restore", "a", "--restore", "b" }
                                       << false << false << false << "" << true << false;
    // A file command cannot be combined with --new-event; the start is rejected instead of doing
    // either.
    QTest::newRow("command and window") << QStringList { "Countdown", "--new-event", "--import-ics", "a" }
                                        << false << false << false << "" << true << false;
}

// Each row goes through two paths: the parsed value field by field, then a CommandLineRequests
// given the same list.
void TestDesktopViewModels::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, understood);
    QFETCH(bool, newEvent);
    QFETCH(bool, selfTest);
    QFETCH(QString, transfer);
    QFETCH(bool, withoutWindow);
    QFETCH(bool, oneInstance);

    const CountdownCommandLine parsed = CountdownCommandLine::parse(arguments);
    QCOMPARE(parsed.error.isEmpty(), understood);
    QCOMPARE(parsed.newEvent, newEvent);
    QCOMPARE(parsed.selfTest, selfTest);
    // A missing transfer compares as an empty string, matching the "" rows.
    QCOMPARE(parsed.transfer
            ? TransferCommand::optionName(parsed.transfer->kind) + u' ' + parsed.transfer->file
            : QString(),
        transfer);
    QCOMPARE(parsed.runsWithoutWindow(), withoutWindow);
    QCOMPARE(parsed.needsOneInstance(), oneInstance);

    // What a start acts on: nothing at all from a command line it does not understand.
    CommandLineRequests requests(nullptr);
    // A fresh requests object has nothing pending, so after this one call newEventPending must
    // equal the row's newEvent.
    QCOMPARE(requests.handleCommandLine(arguments), understood);
    QCOMPARE(requests.newEventPending(), newEvent);
}

// What a start hands over names the file the running app, in another working folder, must open.
void TestDesktopViewModels::handedOverCommandsNameTheirFileWhole()
{
    // The working folder becomes a temporary one, so the relative file below has a known absolute
    // form.
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    const std::optional<TransferCommand> command
        = CountdownCommandLine::parse({ "Countdown", "--import-ics", "trips/summer.ics" }).transfer;
    QVERIFY(command);
    // toArguments gives only the option and the absolute path, so a program name is put in front,
    // as on a real command line.
    const QStringList forwarded = QStringList { "Countdown" } + command->toArguments();
    QCOMPARE(forwarded,
        QStringList({ "Countdown", "--import-ics", QDir(folder.path()).filePath("trips/summer.ics") }));
    // Parsing the forwarded list again must keep both the kind and the absolute path unchanged.
    const std::optional<TransferCommand> received = CountdownCommandLine::parse(forwarded).transfer;
    QVERIFY(received);
    QCOMPARE(received->kind, TransferCommand::Kind::importICalendar);
    QCOMPARE(received->file, QDir(folder.path()).filePath("trips/summer.ics"));
}

// Rows omit the program name, which parseSyncCommands prepends. The expected command is
// toArguments joined by single spaces, with '@pw' replaced by the absolute path of pw in the
// test's folder.
void TestDesktopViewModels::parseSyncCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The command as the running app receives it; "" for a usage error.
    QTest::addColumn<QString>("command");

    QTest::newRow("setup") << QStringList { "--sync-setup", "https://dav.example.org/", "--user", "anna" }
                           << "--sync-setup https://dav.example.org/ --user anna";
    // Options may use '=' or a separate value, in any order. The forwarded form puts the server
    // first, then --user, --calendar and --password-file.
    QTest::newRow("setup, all options")
        << QStringList { "--sync-setup=https://dav.example.org/", "--user=anna", "--password-file", "pw",
               "--calendar", "https://dav.example.org/cal/anna/x/" }
        << "--sync-setup https://dav.example.org/ --user anna --calendar https://dav.example.org/cal/anna/x/ "
           "--password-file @pw";
    // A loopback server with plain http and a port is accepted.
    QTest::newRow("setup on loopback") << QStringList { "--sync-setup", "http://127.0.0.1:5232", "--user",
        "a" } << "--sync-setup http://127.0.0.1:5232 --user a";
    QTest::newRow("sync") << QStringList { "--sync" } << "--sync";
    // --sync also takes --password-file, which is forwarded as an absolute path.
    QTest::newRow("sync with password file")
        << QStringList { "--sync", "--password-file=pw" } << "--sync --password-file @pw";
    QTest::newRow("forget") << QStringList { "--sync-forget" } << "--sync-forget";

    // The next five rows each break a rule of --sync-setup: a non-empty --user, and a server given
    // with a scheme that is not ftp.
    QTest::newRow("setup without user") << QStringList { "--sync-setup", "https://dav.example.org/" } << "";
    QTest::newRow("setup with empty user")
        << QStringList { "--sync-setup", "https://dav.example.org/", "--user=" } << "";
    QTest::newRow("setup without server") << QStringList { "--sync-setup", "--user", "anna" } << "";
    QTest::newRow("not a server") << QStringList { "--sync-setup", "dav.example.org", "--user", "anna" }
                                  << "";
    QTest::newRow("not http") << QStringList { "--sync-setup", "ftp://dav.example.org/", "--user", "anna" }
                              << "";
    // An empty --password-file value is rejected.
    QTest::newRow("empty password file") << QStringList { "--sync", "--password-file=" } << "";
    // --user and --calendar belong to --sync-setup only, and --password-file needs a sync command
    // that takes it.
    QTest::newRow("user without setup") << QStringList { "--sync", "--user", "anna" } << "";
    QTest::newRow("calendar without setup") << QStringList { "--calendar", "https://x/" } << "";
    QTest::newRow("password file alone") << QStringList { "--password-file", "pw" } << "";
    // --sync-forget takes no password file.
    QTest::newRow("password file to forget")
        << QStringList { "--sync-forget", "--password-file", "pw" } << "";
    // One sync command per start and one --user, with no file command or window request beside it.
    QTest::newRow("two sync commands") << QStringList { "--sync", "--sync-forget" } << "";
    QTest::newRow("two users") << QStringList { "--sync-setup", "https://x/", "--user", "a", "--user", "b" }
                               << "";
    QTest::newRow("sync and import") << QStringList { "--sync", "--import-ics", "a.ics" } << "";
    QTest::newRow("sync and a window") << QStringList { "--sync", "--new-event" } << "";
}

// Accepted rows must carry no transfer, need the one instance, and forward a list that reparses to
// the same list.
void TestDesktopViewModels::parseSyncCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    // The parser resolves the relative pw against the working folder set just above, so the
    // expected text gets that absolute path.
    command.replace(QStringLiteral("@pw"), QDir(folder.path()).filePath(QStringLiteral("pw")));

    const CountdownCommandLine parsed = CountdownCommandLine::parse(QStringList { "Countdown" } + arguments);
    QCOMPARE(parsed.error.isEmpty(), !command.isEmpty());
    QCOMPARE(parsed.sync.has_value(), !command.isEmpty());
    // This is checked before the early return, so rejected rows must also report
    // runsWithoutWindow.
    QVERIFY(parsed.runsWithoutWindow());
    if (!parsed.sync)
        return;
    QVERIFY(!parsed.transfer);
    QVERIFY(parsed.needsOneInstance());
    // What the running app is handed names the password's file whole, never the password.
    const QStringList forwarded = parsed.sync->toArguments();
    QCOMPARE(forwarded.join(u' '), command);
    const CountdownCommandLine received
        = CountdownCommandLine::parse(QStringList { "Countdown" } + forwarded);
    QVERIFY(received.sync);
    // Reparsing must reproduce the forwarded list exactly, so a second hand-over leaves the
    // command unchanged.
    QCOMPARE(received.sync->toArguments(), forwarded);
}

// --new-event sets a pending flag that takeNewEventRequest clears once, and newEventPendingChanged
// fires only on real changes.
void TestDesktopViewModels::newEventWaitsUntilTaken()
{
    CommandLineRequests requests(nullptr);
    QSignalSpy changed(&requests, &CommandLineRequests::newEventPendingChanged);
    // Taking with nothing pending returns false and emits nothing, which keeps the later counts at
    // 1 and 2.
    QVERIFY(!requests.takeNewEventRequest());

    // A second start asking again before the screens took the first asks for one add screen.
    requests.handleCommandLine({ "Countdown", "--new-event" });
    requests.handleCommandLine({ "Countdown", "--new-event" });
    // The second request finds the flag already set, so only one change is signalled.
    QCOMPARE(changed.count(), 1);
    QVERIFY(requests.takeNewEventRequest());
    QVERIFY(!requests.newEventPending());
    QVERIFY(!requests.takeNewEventRequest());
    // The successful take adds the second signal; the failed take after it adds none.
    QCOMPARE(changed.count(), 2);

    // A start without the option leaves the pending request alone.
    requests.handleCommandLine({ "Countdown", "--new-event" });
    requests.handleCommandLine({ "Countdown" });
    QVERIFY(requests.newEventPending());
}

// Turning the switch on writes app.dayspark.Dialface.desktop, creating the autostart folder that
// the fresh home lacks; turning it off removes the file.
void TestDesktopViewModels::switchWritesTheEntry()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("autostart"));
    // The program folder passed to dialfaceEntry is the empty home, so exec falls back to the bare
    // name.
    StartAtLoginViewModel viewModel(Autostart(StartAtLoginViewModel::dialfaceEntry(home.path()), folder));
    QSignalSpy changed(&viewModel, &StartAtLoginViewModel::enabledChanged);
    QVERIFY(!viewModel.enabled());

    viewModel.setEnabled(true);
    QVERIFY(viewModel.enabled());
    // One signal per real change: on, then off, gives counts 1 and 2.
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFile::exists(folder + QStringLiteral("/app.dayspark.Dialface.desktop")));
    QVERIFY(viewModel.errorMessage().isEmpty());

    viewModel.setEnabled(false);
    QVERIFY(!viewModel.enabled());
    QCOMPARE(changed.count(), 2);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/app.dayspark.Dialface.desktop")));
}

// A failed write leaves enabled false, signals once and keeps the reason in errorMessage until a
// later success clears it.
void TestDesktopViewModels::failureBecomesState()
{
    QTemporaryDir home;
    // The autostart "folder" is a file, so the entry cannot be written.
    const QString folder = home.filePath(QStringLiteral("autostart"));
    // An empty regular file at the folder's path makes the folder, and so the entry, impossible to
    // create.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartAtLoginViewModel viewModel(Autostart(StartAtLoginViewModel::dialfaceEntry(home.path()), folder));
    QSignalSpy changed(&viewModel, &StartAtLoginViewModel::enabledChanged);

    viewModel.setEnabled(true);
    QVERIFY(!viewModel.enabled());
    // The switch that was moved by hand hears that it must move back.
    QCOMPARE(changed.count(), 1);
    QVERIFY2(viewModel.errorMessage().startsWith(QStringLiteral("Failed to change starting at login: ")),
        qPrintable(viewModel.errorMessage()));

    // Once the folder can be had, the next try succeeds and the message goes.
    QVERIFY(QFile::remove(folder));
    // With the file gone, setEnabled can create the folder on the retry.
    viewModel.setEnabled(true);
    QVERIFY(viewModel.enabled());
    QVERIFY(viewModel.errorMessage().isEmpty());
}

// A second Autostart on the same folder changes the entry behind the view model's back. refresh
// rereads it and signals only when the value differs.
void TestDesktopViewModels::refreshSeesOutsideChanges()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("autostart"));
    Autostart outside(StartAtLoginViewModel::dialfaceEntry(home.path()), folder);
    StartAtLoginViewModel viewModel(Autostart(StartAtLoginViewModel::dialfaceEntry(home.path()), folder));
    QSignalSpy changed(&viewModel, &StartAtLoginViewModel::enabledChanged);

    outside.setEnabled(true);
    viewModel.refresh();
    QVERIFY(viewModel.enabled());
    // A second refresh with nothing changed keeps the count at 1.
    viewModel.refresh();
    QCOMPARE(changed.count(), 1);
    outside.setEnabled(false);
    viewModel.refresh();
    QVERIFY(!viewModel.enabled());
}

// dialfaceEntry picks exec from the given program folder: the bare name Dialface, unless that
// folder holds an executable file named Dialface.
void TestDesktopViewModels::dialfaceBesideTheApp()
{
    QTemporaryDir programs;
    // Nothing beside the app: the one on the PATH.
    QCOMPARE(StartAtLoginViewModel::dialfaceEntry(programs.path()).exec, QStringLiteral("Dialface"));

    const QString beside = programs.filePath(QStringLiteral("Dialface"));
    QFile program(beside);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    // A file that cannot run is not a program.
    QCOMPARE(StartAtLoginViewModel::dialfaceEntry(programs.path()).exec, QStringLiteral("Dialface"));
    // Only with the owner execute bit set is the file used, and then as the path
    // Autostart::quotedProgram gives.
    QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    QCOMPARE(StartAtLoginViewModel::dialfaceEntry(programs.path()).exec, Autostart::quotedProgram(beside));
    // The id does not depend on which exec was chosen; the switch tests find the entry under this
    // id plus .desktop.
    QCOMPARE(
        StartAtLoginViewModel::dialfaceEntry(programs.path()).id, QStringLiteral("app.dayspark.Dialface"));
}

// The classes under test need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestDesktopViewModels)
#include "tst_desktopviewmodels.moc"
