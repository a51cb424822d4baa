#include "commandlinerequests.h"
#include "startatloginviewmodel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The command line a start of the app hands over, and the start-at-login switch, without QML.
class TestDesktopViewModels : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void newEventWaitsUntilTaken();
    void switchWritesTheEntry();
    void failureBecomesState();
    void refreshSeesOutsideChanges();
    void dialfaceBesideTheApp();
};

void TestDesktopViewModels::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("understood");
    QTest::addColumn<bool>("newEvent");
    QTest::addColumn<bool>("selfTest");

    QTest::newRow("nothing") << QStringList { "Countdown" } << true << false << false;
    QTest::newRow("new event") << QStringList { "Countdown", "--new-event" } << true << true << false;
    QTest::newRow("full program path")
        << QStringList { "/usr/bin/Countdown", "--new-event" } << true << true << false;
    QTest::newRow("self-test") << QStringList { "Countdown", "--self-test" } << true << false << true;
    QTest::newRow("twice is once") << QStringList { "Countdown", "--new-event", "--new-event" } << true
                                   << true << false;
    QTest::newRow("unknown option") << QStringList { "Countdown", "--new-events" } << false << false << false;
    QTest::newRow("stray argument") << QStringList { "Countdown", "birthday" } << false << false << false;
    QTest::newRow("value on a switch")
        << QStringList { "Countdown", "--new-event=yes" } << false << false << false;
}

void TestDesktopViewModels::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, understood);
    QFETCH(bool, newEvent);
    QFETCH(bool, selfTest);

    const CommandLineRequests::Parsed parsed = CommandLineRequests::parse(arguments);
    QCOMPARE(parsed.error.isEmpty(), understood);
    QCOMPARE(parsed.newEvent, newEvent);
    QCOMPARE(parsed.selfTest, selfTest);

    // What a start acts on: nothing at all from a command line it does not understand.
    CommandLineRequests requests(nullptr);
    QCOMPARE(requests.handleCommandLine(arguments), understood);
    QCOMPARE(requests.newEventPending(), newEvent);
}

void TestDesktopViewModels::newEventWaitsUntilTaken()
{
    CommandLineRequests requests(nullptr);
    QSignalSpy changed(&requests, &CommandLineRequests::newEventPendingChanged);
    QVERIFY(!requests.takeNewEventRequest());

    // A second start asking again before the screens took the first asks for one add screen.
    requests.handleCommandLine({ "Countdown", "--new-event" });
    requests.handleCommandLine({ "Countdown", "--new-event" });
    QCOMPARE(changed.count(), 1);
    QVERIFY(requests.takeNewEventRequest());
    QVERIFY(!requests.newEventPending());
    QVERIFY(!requests.takeNewEventRequest());
    QCOMPARE(changed.count(), 2);

    // A start without the option leaves the pending request alone.
    requests.handleCommandLine({ "Countdown", "--new-event" });
    requests.handleCommandLine({ "Countdown" });
    QVERIFY(requests.newEventPending());
}

void TestDesktopViewModels::switchWritesTheEntry()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("autostart"));
    StartAtLoginViewModel viewModel(Autostart(StartAtLoginViewModel::dialfaceEntry(home.path()), folder));
    QSignalSpy changed(&viewModel, &StartAtLoginViewModel::enabledChanged);
    QVERIFY(!viewModel.enabled());

    viewModel.setEnabled(true);
    QVERIFY(viewModel.enabled());
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFile::exists(folder + QStringLiteral("/app.dayspark.Dialface.desktop")));
    QVERIFY(viewModel.errorMessage().isEmpty());

    viewModel.setEnabled(false);
    QVERIFY(!viewModel.enabled());
    QCOMPARE(changed.count(), 2);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/app.dayspark.Dialface.desktop")));
}

void TestDesktopViewModels::failureBecomesState()
{
    QTemporaryDir home;
    // The autostart "folder" is a file, so the entry cannot be written.
    const QString folder = home.filePath(QStringLiteral("autostart"));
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
    viewModel.setEnabled(true);
    QVERIFY(viewModel.enabled());
    QVERIFY(viewModel.errorMessage().isEmpty());
}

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
    viewModel.refresh();
    QCOMPARE(changed.count(), 1);
    outside.setEnabled(false);
    viewModel.refresh();
    QVERIFY(!viewModel.enabled());
}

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
    QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    QCOMPARE(StartAtLoginViewModel::dialfaceEntry(programs.path()).exec, Autostart::quotedProgram(beside));
    QCOMPARE(
        StartAtLoginViewModel::dialfaceEntry(programs.path()).id, QStringLiteral("app.dayspark.Dialface"));
}

QTEST_GUILESS_MAIN(TestDesktopViewModels)
#include "tst_desktopviewmodels.moc"
