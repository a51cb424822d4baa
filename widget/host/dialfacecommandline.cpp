/*
 * Runs the widget program in the mode found in the raw arguments: the desktop host, a self-test,
 * help, version, or a one-shot answer that prints a timeline or a phrase, or renders a PNG.
 * Answers parse the options and reject any combination that conflict refuses. They then open the
 * store read-only and build a provider over its reads. The phrase answer can instead keep running,
 * fetching events again whenever the change token moves. Usage and input errors go to stderr with
 * status 2; a failed load or render ends with 1.
 */
#include "dialfacecommandline.h"

#include "clock.h"
#include "coredatastack.h"
#include "dialfacehost.h"
#include "dialfacetimelineprovider.h"
#include "dialfacewindows.h"
#include "phrasefollower.h"
#include "qtcommandlineoptions.h"
#include "reminderagent.h"
#include "selftest.h"
#include "widgetdatelabel.h"
#include "widgetentryview.h"
#include "widgetstoreaccess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
// The moment given on the command line, standing still.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now))
    {
    }
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

// Each option is held once here, so addTo registers the same objects that conflict later tests.
struct Options
{
    QCommandLineOption timeline { QStringLiteral("timeline"),
        QCoreApplication::translate("Dialface",
            "Print the widget's timeline as JSON (entries with date, event id, "
            "display text and error flag; the reload date) and exit.") };
    QCommandLineOption phrase { QStringLiteral("phrase"),
        QCoreApplication::translate(
            "Dialface", "Print the widget's current phrase alone and exit (for status bars).") };
    QCommandLineOption follow { QStringLiteral("follow"),
        QCoreApplication::translate(
            "Dialface", "With --phrase: keep running and print the phrase again whenever it changes.") };
    QCommandLineOption render { QStringLiteral("render"),
        QCoreApplication::translate("Dialface", "Render the widget to the PNG file <file> and exit."),
        QStringLiteral("file") };
    QCommandLineOption event { QStringLiteral("event"),
        QCoreApplication::translate(
            "Dialface", "Show the event with the id <id> instead of the automatic choice."),
        QStringLiteral("id") };
    QCommandLineOption now { QStringLiteral("now"),
        QCoreApplication::translate("Dialface", "Take <time> (ISO 8601, e.g. 2026-03-05T09:30:00Z) as now."),
        QStringLiteral("time") };
    QCommandLineOption size { QStringLiteral("size"),
        QCoreApplication::translate(
            "Dialface", "Width and height of the rendered image in pixels (default 170)."),
        QStringLiteral("pixels"), QStringLiteral("170") };
    QCommandLineOption dark { QStringLiteral("dark"),
        QCoreApplication::translate("Dialface", "Render in the dark appearance.") };
    QCommandLineOption selfTest { QStringLiteral("self-test"),
        QCoreApplication::translate("Dialface", "Load every QML file, draw the first frame and exit.") };

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QCoreApplication::translate("Dialface",
            "Shows your countdown widgets on the desktop and live countdowns at the top of the screen; reads "
            "the Countdown app's events and never changes them."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({ timeline, phrase, follow, render, event, now, size, dark, selfTest });
    }

    // Why the options cannot go together, or are meaningless where they stand; empty when they make
    // sense. Nothing given is ever silently ignored.
    QString conflict(const QCommandLineParser &parser) const
    {
        const QString dashes = QStringLiteral("--");
        QStringList answers;
        // Only one answer mode at a time: given --timeline and --render, the message ends with
        // "--timeline, --render".
        for (const QCommandLineOption *option : { &timeline, &phrase, &render, &selfTest }) {
            if (parser.isSet(*option))
                answers.append(dashes + option->names().constFirst());
        }
        if (answers.size() > 1) {
            return QCoreApplication::translate(
                "Dialface", "give one of --timeline, --phrase, --render and --self-test at a time, not %1")
                .arg(answers.join(QStringLiteral(", ")));
        }
        // Otherwise the parser would take the last of repeated values without a word. The default
        // of --size counts as a single value, so only a repeat trips this.
        for (const QCommandLineOption *option : { &render, &event, &now, &size }) {
            if (parser.values(*option).size() > 1) {
                return QCoreApplication::translate("Dialface", "give %1 once")
                    .arg(dashes + option->names().constFirst());
            }
        }
        // --self-test is not among these, so --event or --now with it, or with the host, is
        // refused.
        const bool answersOnce = parser.isSet(timeline) || parser.isSet(phrase) || parser.isSet(render);
        for (const QCommandLineOption *option : { &event, &now }) {
            if (parser.isSet(*option) && !answersOnce) {
                return QCoreApplication::translate(
                    "Dialface", "%1 goes with --timeline, --phrase or --render")
                    .arg(dashes + option->names().constFirst());
            }
        }
        for (const QCommandLineOption *option : { &size, &dark }) {
            if (parser.isSet(*option) && !parser.isSet(render)) {
                return QCoreApplication::translate("Dialface", "%1 goes with --render")
                    .arg(dashes + option->names().constFirst());
            }
        }
        if (parser.isSet(follow) && !parser.isSet(phrase))
            return QCoreApplication::translate("Dialface", "--follow goes with --phrase");
        if (parser.isSet(follow) && parser.isSet(now))
            return QCoreApplication::translate("Dialface", "--follow runs on the real clock, without --now");
        return {};
    }
};

// Status 2 marks a usage or input error, apart from the status 1 of a failed load or render.
int fail(const QString &message)
{
    QTextStream(stderr) << "Dialface: " << message << '\n';
    return 2;
}

QString isoDate(const QDateTime &date)
{
    // Always converted to UTC with milliseconds, so the printed dates do not depend on the local
    // zone.
    return date.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject toJson(const DialfaceEntry &entry)
{
    return QJsonObject {
        { QStringLiteral("date"), isoDate(entry.date) },
        { QStringLiteral("eventId"), entry.event ? QJsonValue(entry.event->idString()) : QJsonValue() },
        { QStringLiteral("displayText"), entry.displayText },
        { QStringLiteral("isError"), entry.isError },
    };
}

int runHost(bool selfTest)
{
    SelfTest check;
    if (selfTest)
        check.install();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The self-test compiles the QML under the resource folder before the host exists, and ends
    // with status 1 when compileAll reports a failure.
    if (selfTest && !check.compileAll(engine, QStringLiteral(":/qt/qml/Dayspark")))
        return 1;
    DialfaceEnvironment environment = DialfaceEnvironment::system();
    DialfaceHost host(environment);
    // The self-test neither follows system zone changes nor starts the reminder agent.
    if (!selfTest)
        host.timeZone().watchSystem();
    host.start();
    // The app's reminders, while the app is not running to deliver them itself.
    std::unique_ptr<ReminderAgent> reminders;
    if (!selfTest) {
        reminders = std::make_unique<ReminderAgent>(ReminderAgent::appDataPath(), host.clock(),
            host.timeZone().calendar(), QDBusConnection::sessionBus());
        // Either a clock jump or a time-zone change makes the agent's notification center
        // reschedule.
        QObject::connect(&host.ticker(), &WallClockTicker::clockJumped, &reminders->center(),
            &UserNotificationCenter::reschedule);
        QObject::connect(&host.ticker(), &WallClockTicker::timeZoneChanged, &reminders->center(),
            &UserNotificationCenter::reschedule);
        reminders->start();
    }
    DialfaceWindows windows(host, engine);
    // Ends with status 1 unless the windows report themselves complete.
    if (!windows.isComplete())
        return 1;
    if (selfTest) {
        // A self-test with no widget has no window whose frame it could wait for, so it fails.
        if (host.widgets().isEmpty())
            return 1;
        check.finishAfterFirstFrame(windows.windowOf(host.widgets().constFirst()));
    }
    return QCoreApplication::exec();
}

// The phrase, followed until the reader goes or a signal asks to stop; either ends the program with
// status 0, as a status bar restarting it expects.
int runFollow(CoreDataStack &store, const DialfaceTimelineProvider &provider,
    const SelectEventIntent &configuration, const DialfaceEnvironment &environment)
{
    // A reader that has gone makes writes fail (EPIPE) instead of killing the program mid-line.
    std::signal(SIGPIPE, SIG_IGN);
    // SIGTERM, SIGINT and SIGHUP arrive as reads in the event loop, which then ends like any other.
    // Blocked before any thread starts, so that every thread leaves them to the descriptor.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        sigaddset(&stops, number);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // The descriptor is never read: its first readiness quits the loop, and it is closed after
    // exec returns.
    const int signalFd = signalfd(-1, &stops, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd < 0)
        return fail(QCoreApplication::translate("Dialface", "cannot watch for signals"));
    QSocketNotifier signalNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });

    // Runs on the system clock, which is why conflict refuses --now together with --follow.
    SystemTimeZone zone(TimeZoneSource::device());
    zone.watchSystem();
    WallClockTicker ticker(SystemClock::shared(), zone);
    // Held here and captured by reference, so a fetch after a token move changes the events the
    // next phrase is computed from.
    QList<Event> events = fetchEventsForWidget(store);
    FileDescriptorOutput output(STDOUT_FILENO);
    PhraseFollower follower(
        [&](const QDateTime &now) { return provider.makeEntry(configuration, now, events); },
        SystemClock::shared(), ticker, output);
    ChangeTokenWatcher changeToken(environment.containerPath);
    // The follower is the context object, so this handler is dropped along with it. eventsChanged
    // comes after the list is replaced, so the new phrase sees the new events.
    QObject::connect(&changeToken, &ChangeTokenWatcher::tokenMoved, &follower, [&] {
        events = fetchEventsForWidget(store);
        follower.eventsChanged();
    });
    QObject::connect(&follower, &PhraseFollower::finished, [] { QCoreApplication::quit(); });
    // Started from the event loop, once exec is running.
    QTimer::singleShot(0, &follower, &PhraseFollower::start);
    QCoreApplication::exec();
    ::close(signalFd);
    return 0;
}
} // namespace

// Skips the first word, the program itself, and accepts both "--x" and "--x=value". The order of
// the checks sets precedence: with --help and --timeline together, help wins.
DialfaceCommandLine::Mode DialfaceCommandLine::modeOf(const QStringList &given)
{
    const QStringList arguments = QtCommandLineOptions::withoutQtOptions(given);
    const auto has = [&](const char *option) {
        const QString name = QLatin1String(option);
        return std::any_of(arguments.cbegin() + (arguments.isEmpty() ? 0 : 1), arguments.cend(),
            [&](const QString &argument) {
                return argument == name || argument.startsWith(name + QLatin1Char('='));
            });
    };
    if (has("--help") || has("-h") || has("--help-all"))
        return Mode::help;
    if (has("--version") || has("-v"))
        return Mode::version;
    if (has("--timeline"))
        return Mode::timeline;
    if (has("--phrase"))
        return Mode::phrase;
    if (has("--render"))
        return Mode::render;
    if (has("--self-test"))
        return Mode::selfTest;
    // Nothing recognised means the host; answer then parses the words and refuses any unknown
    // option.
    return Mode::host;
}

int DialfaceCommandLine::answer(Mode mode)
{
    Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    // Qt's own options are Qt's: taken by the QGuiApplication already, and of no matter to the answers
    // that print text.
    if (!parser.parse(QtCommandLineOptions::withoutQtOptions(QCoreApplication::arguments())))
        return fail(parser.errorText());
    // Either the mode or the parsed option brings the help text, which is printed before any
    // conflict check, so it appears even beside conflicting options.
    if (mode == Mode::help || parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (mode == Mode::version || parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout)
            << QStringLiteral("Dialface (Dayspark) %1\n").arg(QCoreApplication::applicationVersion());
        return 0;
    }
    // Any positional word is refused instead of being ignored.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("Dialface", "unexpected argument: %1")
                        .arg(parser.positionalArguments().constFirst()));
    if (const QString conflict = options.conflict(parser); !conflict.isEmpty())
        return fail(conflict);
    // The host and the self-test use none of the answer options; conflict has already refused
    // every one of them here.
    if (mode == Mode::host || mode == Mode::selfTest)
        return runHost(mode == Mode::selfTest);

    // Now is the real UTC time unless --now gives one; Qt reads an ISO string without an offset as
    // local time.
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (parser.isSet(options.now)) {
        now = QDateTime::fromString(parser.value(options.now), Qt::ISODateWithMs);
        if (!now.isValid())
            return fail(QCoreApplication::translate("Dialface",
                "cannot read the time \"%1\"; give ISO 8601, "
                "e.g. 2026-03-05T09:30:00Z")
                            .arg(parser.value(options.now)));
    }
    // Checked in every answer mode, though only render uses it; the default of 170 always passes.
    bool sizeOk = false;
    const int size = parser.value(options.size).toInt(&sizeOk);
    if (!sizeOk || size < 16 || size > 4096)
        return fail(
            QCoreApplication::translate("Dialface", "the size must be a number of pixels from 16 to 4096"));

    const DialfaceEnvironment environment = DialfaceEnvironment::system();
    CoreDataStack store(environment.storePath(), CoreDataStack::Access::readOnly);
    // Built over reads rather than a fetch, so a timeline reads the configured event once and the
    // candidates in batches.
    const DialfaceTimelineProvider provider(widgetStoreReads(store), Calendar());
    SelectEventIntent configuration;
    if (parser.isSet(options.event)) {
        const QString text = parser.value(options.event);
        const std::optional<QUuid> id = uuidFromString(text);
        if (!id)
            return fail(QCoreApplication::translate("Dialface", "\"%1\" is not an event id").arg(text));
        // The id must name an event among those the widget fetches, or the answer fails with
        // status 2.
        const QList<SelectEventIntentAppEntity> found = SelectEventIntentAppEntityQuery([&store] {
            return fetchEventsForWidget(store);
        }).entities({ uuidString(*id) });
        if (found.isEmpty())
            return fail(
                QCoreApplication::translate("Dialface", "no event with the id %1").arg(uuidString(*id)));
        configuration.event = found.constFirst();
    }

    QTextStream out(stdout);
    // Four entries (the first and three further ones) and the reload date, as indented JSON with
    // UTC dates.
    if (mode == Mode::timeline) {
        const DialfaceTimeline timeline = provider.timeline(configuration, now);
        QJsonArray entries;
        for (const DialfaceEntry &entry : timeline.entries)
            entries.append(toJson(entry));
        const QJsonObject root { { QStringLiteral("entries"), entries },
            { QStringLiteral("reloadDate"), isoDate(timeline.reloadDate) } };
        out << QJsonDocument(root).toJson(QJsonDocument::Indented);
        return 0;
    }
    // Reached only with --phrase, since conflict allows --follow with nothing else.
    if (parser.isSet(options.follow))
        return runFollow(store, provider, configuration, environment);
    // One snapshot at the given moment serves both the phrase and the render.
    const DialfaceEntry entry = provider.snapshot(configuration, now);
    if (mode == Mode::phrase) {
        out << entry.displayText << '\n';
        return 0;
    }

    // Render: the widget offscreen with the software renderer, saved once its first frame is drawn.
    const QString file = parser.value(options.render);
    WidgetEntryView view;
    // Without an event, the view gets an empty event value, the error text and flag, and no date
    // label.
    view.set(entry.event ? EventValue(*entry.event) : EventValue(), entry.displayText, entry.isError,
        entry.event ? widgetDateLabel(entry.event->date, now, provider.timeDisplayService().calendar())
                    : QString());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickView window(&engine, nullptr);
    window.setInitialProperties({ { QStringLiteral("entry"), QVariant::fromValue(&view) },
        { QStringLiteral("dark"), parser.isSet(options.dark) } });
    // The root item follows the window, so the resize below sets the size of the grabbed image.
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Dialface/RenderCanvas.qml")));
    // A canvas that fails to load ends with status 1 before any window is shown.
    if (window.status() != QQuickView::Ready)
        return 1;
    window.resize(size, size);
    int result = 1;
    // A single-shot connection saves only the first swapped frame, so the image holds a drawn
    // frame; exit then ends the loop with the result.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            const QImage image = window.grabWindow();
            if (image.save(file, "PNG")) {
                result = 0;
            } else {
                QTextStream(stderr) << "Dialface: "
                                    << QCoreApplication::translate("Dialface", "cannot write %1").arg(file)
                                    << '\n';
            }
            QCoreApplication::exit(result);
        },
        Qt::SingleShotConnection);
    // Showing the window starts the rendering that emits frameSwapped; the loop then runs until
    // the handler exits it.
    window.show();
    QCoreApplication::exec();
    return result;
}
