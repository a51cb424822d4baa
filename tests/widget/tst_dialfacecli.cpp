/*
 * Drives the built Dialface program as a child process over a store that each test writes into its
 * own temporary home, then checks the exit code, standard output and standard error. init makes a
 * fresh home with a data folder and an owner-only runtime folder, and addAt fills the SQLite store
 * there through CoreDataEventRepository. dialface then starts the program with the XDG folders,
 * time zone and locale pointed at that home, so nothing is read from or written to the user's own
 * folders. The tests cover the timeline JSON, the phrase, PNG rendering, refusals with exit code
 * 2, Qt's own options, read-only use of the store, and the follow mode ending on a signal or when
 * its reader closes the pipe.
 */
#include "widgetstorefixture.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {
// HSV saturation from 0 to 255, so the render test can tell a coloured card from a grey or black
// backdrop.
int qSaturation(QRgb pixel)
{
    return QColor(pixel).hsvSaturation();
}

// A fixed instant that tests pass as --now, so countdown texts and entry dates are the same on
// every run; nowText is that same instant as text for the command line.
const QDateTime now(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);
const QString nowText = QStringLiteral("2026-03-05T09:30:00Z");

// Result of one run. exitCode stays -1 when the run timed out or did not exit normally, and both
// streams are empty after a timeout.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
} // namespace

// Runs the built Dialface with data folders of the test's own, over a store the test wrote.
class TestDialfaceCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timelineJson();
    void configuredEvent();
    void phrase();
    void badArguments_data();
    void badArguments();
    void qtOptionsAndVersion_data();
    void qtOptionsAndVersion();
    void renderWritesImage();
    void runsLeaveTheStoreAlone();
    void missingStoreMakesNoFile();
    void followEndsCleanly_data();
    void followEndsCleanly();

private:
    // `platform`: the Qt platform the environment names; none leaves it to the command line.
    Run dialface(const QStringList &arguments, const QString &platform = QStringLiteral("offscreen"));
    QProcessEnvironment environment() const;
    // Where the program is expected to find the store, because environment points XDG_DATA_HOME at
    // the data folder of m_home.
    QString storePath() const
    {
        return m_home->filePath(QStringLiteral("data/group.app.dayspark.appgroup/EventModel.sqlite"));
    }
    // Places an event relative to now; for example, -3 * 86400 gives an event three days in the
    // past.
    Event add(const QString &title, qint64 seconds) { return addAt(title, now.addSecs(seconds)); }
    Event addAt(const QString &title, const QDateTime &date);

    // Recreated in init and deleted in cleanup, so no store, settings or rendered file carries
    // over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestDialfaceCli::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("data/group.app.dayspark.appgroup")));
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("runtime")));
    // XDG_RUNTIME_DIR is kept owner-only because Qt warns on standard error about a runtime folder
    // with other permissions, and some tests require an empty error stream.
    QFile::setPermissions(m_home->filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestDialfaceCli::cleanup()
{
    m_home.reset();
}

Event TestDialfaceCli::addAt(const QString &title, const QDateTime &date)
{
    CoreDataStack writer(storePath());
    CoreDataEventRepository repository(writer.viewContext());
    Event event = Event::newEvent(now);
    event.title = title;
    event.emoji = QStringLiteral("⭐");
    event.date = date;
    return repository.createEvent(event);
}

QProcessEnvironment TestDialfaceCli::environment() const
{
    // Starts from the test's own environment and overrides only the XDG folders, the time zone and
    // the locale, so all files stay inside m_home and times are formatted in UTC.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

Run TestDialfaceCli::dialface(const QStringList &arguments, const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = this->environment();
    // With both display variables removed, Qt cannot reach a desktop session. The platform then
    // comes only from QT_QPA_PLATFORM or, when platform is empty, from the command line.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DIALFACE_PATH), arguments);
    // A run that has not finished after 30 seconds returns a default Run, whose exit code of -1
    // fails every exit check; the QProcess destructor kills the child.
    if (!process.waitForFinished(30'000))
        return {};
    // A crash or a death by signal is reported as -1 rather than as whatever exitCode holds.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

// B, two hours ahead, is the next upcoming event: A is three days past and C comes after B, so all
// four entries name B. Entries fall at now, +15 min, +30 min and +1 h, when B is 2 h, 1 h 45 min,
// 1 h 30 min and 1 h away; the texts show these as 2 Hours and then 1 Hour. reloadDate equals the
// second entry's date.
void TestDialfaceCli::timelineJson()
{
    add(QStringLiteral("A"), -3 * 86400);
    const Event b = add(QStringLiteral("B"), 7200);
    add(QStringLiteral("C"), 5 * 86400);

    const Run run = dialface({ QStringLiteral("--timeline"), QStringLiteral("--now"), nowText });
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray entries = root.value(QStringLiteral("entries")).toArray();
    QCOMPARE(entries.size(), 4);
    const QList<qint64> offsets { 0, 900, 1800, 3600 };
    const QStringList texts { "2 Hours left", "1 Hour left", "1 Hour left", "1 Hour left" };
    for (int i = 0; i < 4; ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        QCOMPARE(QDateTime::fromString(entry.value(QStringLiteral("date")).toString(), Qt::ISODateWithMs),
            now.addSecs(offsets.at(i)));
        QCOMPARE(entry.value(QStringLiteral("eventId")).toString(), b.idString());
        QCOMPARE(entry.value(QStringLiteral("displayText")).toString(), texts.at(i));
        // toBool(true) makes a missing isError key fail the comparison instead of passing as
        // false.
        QCOMPARE(entry.value(QStringLiteral("isError")).toBool(true), false);
    }
    QCOMPARE(QDateTime::fromString(root.value(QStringLiteral("reloadDate")).toString(), Qt::ISODateWithMs),
        now.addSecs(900));
}

// With --event, the sooner event B is passed over for C, five days away. reloadDate is then an
// hour after now, compared with 15 minutes for the two-hour event in timelineJson.
void TestDialfaceCli::configuredEvent()
{
    add(QStringLiteral("B"), 7200);
    const Event c = add(QStringLiteral("C"), 5 * 86400);
    // Either case of the id names the event.
    const Run run = dialface({ QStringLiteral("--timeline"), QStringLiteral("--event"),
        c.idString().toLower(), QStringLiteral("--now"), nowText });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    const QJsonObject first = root.value(QStringLiteral("entries")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("eventId")).toString(), c.idString());
    QCOMPARE(first.value(QStringLiteral("displayText")).toString(), QStringLiteral("5 Days left"));
    QCOMPARE(QDateTime::fromString(root.value(QStringLiteral("reloadDate")).toString(), Qt::ISODateWithMs),
        now.addSecs(3600));
}

// The second run uses the --now=value form and sets the clock 10 minutes after B's date, so the
// phrase becomes the started text.
void TestDialfaceCli::phrase()
{
    add(QStringLiteral("B"), 7200);
    const Run run = dialface({ QStringLiteral("--phrase"), QStringLiteral("--now"), nowText });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("2 Hours left\n"));

    const Run started
        = dialface({ QStringLiteral("--phrase"), QStringLiteral("--now=2026-03-05T11:40:00Z") });
    QCOMPARE(started.out, QByteArray("Event Started!\n"));
}

// Each row pairs arguments with a fragment that the refusal on standard error must contain. The
// rows cover unreadable values, options that have no meaning in the chosen mode, repeated options
// and conflicting modes.
void TestDialfaceCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unparsable date") << QStringList { "--timeline", "--now", "tomorrow" }
                                     << QByteArray("cannot read the time");
    QTest::newRow("not an id") << QStringList { "--phrase", "--event", "B" }
                               << QByteArray("is not an event id");
    // A well-formed id with no matching event in the store; only the start of the id is matched in
    // the message.
    QTest::newRow("unknown id") << QStringList { "--timeline", "--event",
        "0F5C3B9E-6A1D-4C43-9D6E-2B8F0E6B7A11" }
                                << QByteArray("no event with the id 0F5C3B9E");
    QTest::newRow("unknown option") << QStringList { "--timeline", "--colour" } << QByteArray("colour");
    QTest::newRow("bad size") << QStringList { "--render", "x.png", "--size", "big" } << QByteArray("size");
    QTest::newRow("missing value") << QStringList { "--timeline", "--now" } << QByteArray("now");
    QTest::newRow("follow without the phrase")
        << QStringList { "--timeline", "--follow" } << QByteArray("--follow goes with --phrase");
    QTest::newRow("follow on a set clock")
        << QStringList { "--phrase", "--follow", "--now", nowText } << QByteArray("without --now");
    // Options that conflict, or that mean nothing where they stand, are refused rather than ignored.
    QTest::newRow("two answers") << QStringList { "--timeline", "--phrase" }
                                 << QByteArray("give one of --timeline, --phrase, --render and --self-test");
    QTest::newRow("render and self-test")
        << QStringList { "--render", "x.png", "--self-test" } << QByteArray("not --render, --self-test");
    QTest::newRow("event for the widgets")
        << QStringList { "--event", "0F5C3B9E-6A1D-4C43-9D6E-2B8F0E6B7A11" }
        << QByteArray("--event goes with --timeline, --phrase or --render");
    QTest::newRow("now for the self-test") << QStringList { "--self-test", "--now", nowText }
                                           << QByteArray("--now goes with --timeline, --phrase or --render");
    QTest::newRow("size of a timeline")
        << QStringList { "--timeline", "--size", "200" } << QByteArray("--size goes with --render");
    QTest::newRow("dark phrase") << QStringList { "--phrase", "--dark" }
                                 << QByteArray("--dark goes with --render");
    QTest::newRow("dark widgets") << QStringList { "--dark" } << QByteArray("--dark goes with --render");
    QTest::newRow("two nows") << QStringList { "--phrase", "--now", nowText, "--now=2026-03-06T09:30:00Z" }
                              << QByteArray("give --now once");
    QTest::newRow("two files") << QStringList { "--render", "a.png", "--render", "b.png" }
                               << QByteArray("give --render once");
    // A single-dash word that is not one of Qt's options is read as a run of one-letter options,
    // so the misspelling is reported letter by letter.
    QTest::newRow("Qt's option misspelt") << QStringList { "--timeline", "-platfrom", "offscreen" }
                                          << QByteArray("Unknown options: p, l, a, t, f, r, o, m");
}

// One event is stored first, so each refusal comes from the arguments alone. Every row requires
// exit code 2 and an empty standard output.
void TestDialfaceCli::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    add(QStringLiteral("B"), 7200);
    const Run run = dialface(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

// Each row runs with no platform in the environment, so only the command line names one. The
// output column is the exact standard output expected.
void TestDialfaceCli::qtOptionsAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("version") << QStringList { "--version" }
                             << QByteArray("Dialface (Dayspark) " DAYSPARK_VERSION "\n");
    QTest::newRow("phrase") << QStringList { "-platform", "offscreen", "--phrase", "--now", nowText }
                            << QByteArray("2 Hours left\n");
    // Without a display or a platform in the environment, only -platform lets the widgets draw.
    QTest::newRow("self-test") << QStringList { "-platform", "offscreen", "-reverse", "--qwindowgeometry",
        "170x170", "--self-test" }
                               << QByteArray();
    // Qt's options are given here with two dashes and with -style=value. The @ prefix becomes a
    // path inside m_home in qtOptionsAndVersion.
    QTest::newRow("render") << QStringList { "--platform", "offscreen", "-style=Basic", "--render", "@w.png" }
                            << QByteArray();
}

// Qt's standard options reach Qt; the program reads its own from what is left.
void TestDialfaceCli::qtOptionsAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    add(QStringLiteral("B"), 7200);
    // Rows can name output files this way without knowing the temporary folder's path.
    for (QString &argument : arguments) {
        if (argument.startsWith(u'@'))
            argument = m_home->filePath(argument.sliced(1));
    }
    // An empty platform removes QT_QPA_PLATFORM, so the command line is the only place that names
    // a platform.
    const Run run = dialface(arguments, QString());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, output);
}

void TestDialfaceCli::renderWritesImage()
{
    add(QStringLiteral("Summer holiday in Lisbon with friends"), 7200);
    // The same long-titled event is rendered twice at 240 pixels, once light and once dark, before
    // any pixels are compared.
    for (const bool dark : { false, true }) {
        const QString file
            = m_home->filePath(dark ? QStringLiteral("dark.png") : QStringLiteral("light.png"));
        QStringList arguments { QStringLiteral("--render"), file, QStringLiteral("--size"),
            QStringLiteral("240"), QStringLiteral("--now"), nowText };
        if (dark)
            arguments << QStringLiteral("--dark");
        const Run run = dialface(arguments);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QImage image(file);
        QCOMPARE(image.size(), QSize(240, 240));
        // For looking at: DAYSPARK_RENDER_DIR=<folder> keeps the pictures.
        if (const QString keep = qEnvironmentVariable("DAYSPARK_RENDER_DIR"); !keep.isEmpty())
            QFile::copy(file, QDir(keep).filePath(QFileInfo(file).fileName()));
    }
    // The backdrop follows the appearance; the card is drawn in the event's colour on it.
    const QImage light(m_home->filePath(QStringLiteral("light.png")));
    const QImage dark(m_home->filePath(QStringLiteral("dark.png")));
    // A corner pixel samples the backdrop: its grey value is above 200 in light mode and below 60
    // in dark mode.
    QVERIFY(qGray(light.pixel(2, 2)) > 200);
    QVERIFY(qGray(dark.pixel(2, 2)) < 60);
    // A point low in the middle is expected to fall on the card, which is strongly coloured in
    // either appearance.
    QVERIFY(qSaturation(light.pixel(120, 200)) > 100);
    QVERIFY(qSaturation(dark.pixel(120, 200)) > 100);
}

// A SHA-256 of the store's bytes and its modification time are taken before three runs on the real
// clock and compared afterwards. Any write by the program fails one of the two checks, even a
// write that leaves the bytes unchanged, because it would change the modification time.
void TestDialfaceCli::runsLeaveTheStoreAlone()
{
    add(QStringLiteral("B"), 7200);
    const QString path = storePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();
    const QDateTime modified = QFileInfo(path).lastModified();

    QCOMPARE(dialface({ QStringLiteral("--timeline") }).exitCode, 0);
    QCOMPARE(dialface({ QStringLiteral("--phrase") }).exitCode, 0);
    QCOMPARE(dialface({ QStringLiteral("--render"), m_home->filePath(QStringLiteral("w.png")) }).exitCode, 0);

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

// No event is added, so no store file exists. The program must still exit with 0 and answer with
// an error entry that has a null eventId, and running it must not create the file.
void TestDialfaceCli::missingStoreMakesNoFile()
{
    const Run run = dialface({ QStringLiteral("--timeline"), QStringLiteral("--now"), nowText });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    const QJsonObject first = root.value(QStringLiteral("entries")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("isError")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("displayText")).toString(), QStringLiteral("No Event Data"));
    QVERIFY(first.value(QStringLiteral("eventId")).isNull());
    QVERIFY(!QFileInfo::exists(storePath()));
}

void TestDialfaceCli::followEndsCleanly_data()
{
    QTest::addColumn<bool>("terminate"); // else the reader closes its end
    QTest::newRow("terminated") << true;
    QTest::newRow("reader gone") << false;
}

// Follows the real clock: the event is near enough that the phrase is looked at every second, so a
// reader that has gone is noticed within one. The reader that goes is `head -n 1` in a pipeline that
// reports Dialface's exit status.
void TestDialfaceCli::followEndsCleanly()
{
    QFETCH(bool, terminate);
    // The event is ten minutes ahead of the real clock, so the first line reads 10 or 9 Minutes
    // left, depending on the time that passes before the program reads the clock.
    addAt(QStringLiteral("Launch"), QDateTime::currentDateTimeUtc().addSecs(600));
    QProcess process;
    process.setProcessEnvironment(environment());
    if (terminate) {
        process.start(
            QStringLiteral(DIALFACE_PATH), { QStringLiteral("--phrase"), QStringLiteral("--follow") });
    } else {
        // bash passes DIALFACE_PATH as $0. With pipefail, a non-zero exit of Dialface, such as
        // death by SIGPIPE, becomes the pipeline's status, so exit code 0 shows that it ended on
        // its own after head closed the pipe.
        process.start(QStringLiteral("bash"),
            { QStringLiteral("-c"), QStringLiteral("set -o pipefail; \"$0\" --phrase --follow | head -n 1"),
                QStringLiteral(DIALFACE_PATH) });
    }
    QVERIFY(process.waitForReadyRead(30'000));
    const QByteArray line = process.readLine();
    QVERIFY2(line == "10 Minutes left\n" || line == "9 Minutes left\n", line.constData());

    // Only the direct run is sent SIGTERM. In the pipeline, head exiting after one line is what
    // must end Dialface.
    if (terminate)
        process.terminate();
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Neither way of ending may print anything to standard error.
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestDialfaceCli)
#include "tst_dialfacecli.moc"
