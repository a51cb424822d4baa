/*
 * Tests Autostart, which writes or removes a desktop entry named after the entry's identifier in a
 * given autostart folder. init gives each test and each data row a fresh temporary home, and
 * folder() places the autostart folder below it, so nothing carries over between cases. The tests
 * check that switching on creates missing folders and writes the entry once, and how an existing
 * file is read as on or off and when it is kept. They also cover how a program path is escaped for
 * Exec, that a failed write throws PlatformError, and that the written file passes
 * desktop-file-validate when that tool is installed.
 */
#include "autostart.h"
#include "platformerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds the entry every test uses; the program goes through quotedProgram first, so a path with a
// space reaches Exec already quoted.
Autostart::Entry dialface(const QString &program = QStringLiteral("/opt/dayspark/bin/Dialface"))
{
    return { QStringLiteral("app.dayspark.Dialface"), QStringLiteral("Dayspark Widgets"),
        QStringLiteral("Widgets"), Autostart::quotedProgram(program),
        QStringLiteral("app.dayspark.Countdown") };
}

// A file that can't be opened reads as an empty array, so a missing file and an empty one compare
// the same here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    // Parent folders are made first, since the autostart folder doesn't exist in a fresh temporary
    // home.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}
} // namespace

// Starting Dialface at login through the session's autostart folder (a temporary one here).
class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and each data row; replacing the pointer deletes
    // the previous QTemporaryDir, which removes its folder.
    void init() { m_home = std::make_unique<QTemporaryDir>(); }
    void switchOnAndOff();
    void existingEntry_data();
    void existingEntry();
    void quotedProgram_data();
    void quotedProgram();
    void unwritableFolderThrows();
    void validatesAsDesktopEntry();

private:
    QString folder() const { return m_home->filePath(QStringLiteral("config/autostart")); }
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestAutostart::switchOnAndOff()
{
    Autostart autostart(dialface(), folder());
    // The file name is the entry's identifier plus .desktop, directly inside the given folder.
    QCOMPARE(autostart.filePath(), folder() + QStringLiteral("/app.dayspark.Dialface.desktop"));
    QVERIFY(!autostart.isEnabled());

    // The folder does not exist yet on a fresh account.
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    const QByteArray written = readAll(autostart.filePath());
    QVERIFY(written.startsWith("[Desktop Entry]\n"));
    QVERIFY(written.contains("\nType=Application\n"));
    QVERIFY(written.contains("\nExec=/opt/dayspark/bin/Dialface\n"));
    QVERIFY(written.contains("\nName=Dayspark Widgets\n"));

    // A second switch on changes nothing; off removes the file, twice is no error.
    autostart.setEnabled(true);
    QCOMPARE(readAll(autostart.filePath()), written);
    autostart.setEnabled(false);
    QVERIFY(!QFile::exists(autostart.filePath()));
    QVERIFY(!autostart.isEnabled());
    autostart.setEnabled(false);
    QVERIFY(!autostart.isEnabled());
}

void TestAutostart::existingEntry_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("enabled");
    // contents is written before the check, enabled is what isEnabled must report for it, and
    // keptWhenSwitchedOn says whether switching on leaves those bytes untouched.
    QTest::addColumn<bool>("keptWhenSwitchedOn");

    // The user's own edit (a delay, other arguments) is kept while it stays on.
    QTest::newRow("edited by the user")
        << QByteArray("# mine\n[Desktop Entry]\nType=Application\nName=Widgets\nExec=Dialface --foo\n"
                      "X-GNOME-Autostart-Delay=10\n")
        << true << true;
    QTest::newRow("another group first")
        << QByteArray("[Other]\nExec=nothing\n\n[Desktop Entry]\nType=Application\nExec=Dialface\n") << true
        << true;
    // Switched off in the session's settings: off here too, and ours again when switched on.
    QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nType=Application\nExec=Dialface\nHidden=true\n")
                            << false << false;
    QTest::newRow("disabled by GNOME")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=Dialface\nX-GNOME-Autostart-enabled=false\n")
        << false << false;
    // Nothing a session would start: counts as off and is replaced.
    QTest::newRow("empty") << QByteArray() << false << false;
    // The length 11 is passed explicitly so the embedded zero bytes stay in the array instead of
    // ending the literal.
    QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << false << false;
    QTest::newRow("no group") << QByteArray("Type=Application\nExec=Dialface\n") << false << false;
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=Widgets\n") << false
                             << false;
    // An Exec key is present, so only Type=Link decides that this entry doesn't count as on.
    QTest::newRow("a link, not an application")
        << QByteArray("[Desktop Entry]\nType=Link\nURL=https://example.org\nExec=x\n") << false << false;
    // One line without a key is enough to reject the file, even though Type and Exec are both
    // valid.
    QTest::newRow("line without a key")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=Dialface\ngarbage\n") << false << false;
}

void TestAutostart::existingEntry()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, enabled);
    QFETCH(bool, keptWhenSwitchedOn);

    Autostart autostart(dialface(), folder());
    writeFile(autostart.filePath(), contents);
    QCOMPARE(autostart.isEnabled(), enabled);

    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    const QByteArray after = readAll(autostart.filePath());
    // after == contents holds exactly when the file was left alone; a replaced file must then
    // equal Autostart::contents in full, so a stale entry is overwritten rather than patched.
    QCOMPARE(after == contents, keptWhenSwitchedOn);
    if (!keptWhenSwitchedOn)
        QCOMPARE(after, Autostart::contents(dialface()));

    // Off means gone, whoever wrote the file.
    autostart.setEnabled(false);
    QVERIFY(!QFile::exists(autostart.filePath()));
}

void TestAutostart::quotedProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    // A plain path and a bare name on the PATH need no quoting and pass through unchanged.
    QTest::newRow("plain path") << "/usr/bin/Dialface"
                                << "/usr/bin/Dialface";
    QTest::newRow("on the PATH") << "Dialface"
                                 << "Dialface";
    QTest::newRow("space") << "/home/me/My Apps/Dialface"
                           << "\"/home/me/My Apps/Dialface\"";
    // Inside the added quotes, the dollar sign and the double quote each get a backslash, so the
    // file reads "/opt/a\$b\"c/Dialface".
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/Dialface"
                                      << "\"/opt/a\\$b\\\"c/Dialface\"";
    // A backslash inside quotes is doubled.
    QTest::newRow("backslash") << "/opt/a\\b/Dialface"
                               << "\"/opt/a\\\\b/Dialface\"";
    // The percent sign is doubled and the result stays unquoted, so Exec can't read %/ as a field
    // code.
    QTest::newRow("percent is no field code") << "/opt/100%/Dialface"
                                              << "/opt/100%%/Dialface";
}

void TestAutostart::quotedProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::quotedProgram(program), exec);
}

void TestAutostart::unwritableFolderThrows()
{
    // The autostart "folder" is a file: nothing can be written below it.
    writeFile(folder(), "not a folder");
    Autostart autostart(dialface(), folder());
    QVERIFY_THROWS_EXCEPTION(PlatformError, autostart.setEnabled(true));
    // The failed write leaves no entry behind, so isEnabled stays false after the exception.
    QVERIFY(!autostart.isEnabled());
}

void TestAutostart::validatesAsDesktopEntry()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/setup installs desktop-file-utils)");
    // A path with a space forces a quoted Exec, so the validator checks the quoting too.
    Autostart autostart(dialface(QStringLiteral("/home/me/My Apps/Dialface")), folder());
    autostart.setEnabled(true);
    QProcess process;
    process.start(validator, { autostart.filePath() });
    QVERIFY(process.waitForFinished());
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    // Warnings fail the test as well as errors; standard output and error together become the
    // failure message.
    QVERIFY2(process.exitCode() == 0 && !output.contains("error") && !output.contains("warning"),
        output.constData());
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
