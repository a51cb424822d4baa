/*
 * Reads Countdown's options with QCommandLineParser into a CountdownCommandLine. Options builds
 * the parser with translated descriptions. parse fills the flags and at most one transfer command,
 * and syncCommand checks the sync options. Any clash ends in a result that carries only an error
 * text. helpText and versionText build printable texts, and needsOneInstance decides from the
 * parsed flags whether the start must be the only writer.
 */
#include "countdowncommandline.h"

#include "qtcommandlineoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// Pairs a file-taking option with the transfer kind it starts, so parse can map a set option back
// to the kind of its TransferCommand.
struct TransferOption
{
    QCommandLineOption option;
    TransferCommand::Kind kind;
};

TransferOption transferOption(TransferCommand::Kind kind, const QString &description)
{
    // Each transfer option takes one FILE value and is named by TransferCommand::optionName, so
    // error texts take its name from option.names().
    return { QCommandLineOption(TransferCommand::optionName(kind), description, QStringLiteral("FILE")),
        kind };
}

// Built for each use: the descriptions are in the language installed by then.
struct Options
{
    QCommandLineOption newEvent { QStringLiteral("new-event"),
        QCoreApplication::translate("CountdownCommandLine", "Open the screen that adds an event.") };
    QCommandLineOption selfTest { QStringLiteral("self-test"),
        QCoreApplication::translate(
            "CountdownCommandLine", "Load every screen, draw the first frame and exit.") };
    // What a reminder shown by Dialface answers with: the name of the private file that holds the
    // answer, which the notification centre reads (NotificationResponseHandoff).
    QCommandLineOption notificationResponse { QStringLiteral("notification-response"),
        QCoreApplication::translate("CountdownCommandLine", "Answer a reminder (used by Dialface)."),
        QStringLiteral("id") };
    QList<TransferOption> transfers {
        transferOption(TransferCommand::Kind::exportICalendar,
            QCoreApplication::translate("CountdownCommandLine", "Write all events to an iCalendar file.")),
        transferOption(TransferCommand::Kind::importICalendar,
            QCoreApplication::translate("CountdownCommandLine",
                "Add the events of an iCalendar file; events already added are left out.")),
        transferOption(TransferCommand::Kind::backup,
            QCoreApplication::translate(
                "CountdownCommandLine", "Write all events, tags and preferences to a backup file.")),
        transferOption(TransferCommand::Kind::restore,
            QCoreApplication::translate("CountdownCommandLine",
                "Bring back a backup: its events are added or updated by id, nothing twice.")),
    };
    QCommandLineOption syncSetUp { QStringLiteral("sync-setup"),
        QCoreApplication::translate("CountdownCommandLine",
            "Sync with the calendar server at URL: finds or makes the calendar and keeps the account "
            "(the password in the keyring). Needs --user."),
        QStringLiteral("URL") };
    QCommandLineOption user { QStringLiteral("user"),
        QCoreApplication::translate("CountdownCommandLine", "The user name on the calendar server."),
        QStringLiteral("NAME") };
    QCommandLineOption calendar { QStringLiteral("calendar"),
        QCoreApplication::translate(
            "CountdownCommandLine", "With --sync-setup: the calendar to use when several could be ours."),
        QStringLiteral("URL") };
    QCommandLineOption sync { QStringLiteral("sync"),
        QCoreApplication::translate(
            "CountdownCommandLine", "Sync once with the calendar server and say what changed.") };
    QCommandLineOption passwordFile { QStringLiteral("password-file"),
        QCoreApplication::translate("CountdownCommandLine",
            "With --sync-setup or --sync: read the password from the first line of FILE. Without it, "
            "--sync-setup reads it from the standard input or asks for it."),
        QStringLiteral("FILE") };
    QCommandLineOption syncForget { QStringLiteral("sync-forget"),
        QCoreApplication::translate("CountdownCommandLine",
            "Stop syncing: removes the account, its password and its sync state; the events stay.") };
    QCommandLineParser parser;
    // Declared after parser, so the parser exists when help and version are added. Both are
    // registered by these initialisers, before the constructor body adds the other options.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Options()
    {
        // Still parsed, but left out of the help text.
        notificationResponse.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CountdownCommandLine", "Counts down to the days you look forward to."));
        parser.addOptions({ newEvent, selfTest, notificationResponse });
        for (const TransferOption &transfer : std::as_const(transfers))
            parser.addOption(transfer.option);
        parser.addOptions({ syncSetUp, user, calendar, sync, passwordFile, syncForget });
    }
};

// One message for every case where commands clash or an option repeats, shared by parse and
// syncCommand.
QString oneCommandAtATime()
{
    return QCoreApplication::translate("CountdownCommandLine",
        "Give one of --export-ics, --import-ics, --backup, --restore, --sync-setup, --sync and --sync-forget "
        "at a time, without other options.");
}

// The options of the sync commands; nothing when none was given, an error text when they do not fit.
std::optional<SyncCommand> syncCommand(const Options &options, QString *error)
{
    const QCommandLineParser &parser = options.parser;
    const bool setUp = parser.isSet(options.syncSetUp);
    const bool sync = parser.isSet(options.sync);
    const bool forget = parser.isSet(options.syncForget);
    // Counting the bools gives the number of sync commands given; for example --sync --sync-forget
    // gives 2 and fails below.
    const int commands = int(setUp) + int(sync) + int(forget);
    if (commands == 0) {
        // Without a sync command, its companion options are an error. With none of them set,
        // nothing is returned and error stays empty, which tells the caller no sync was asked for.
        if (parser.isSet(options.user) || parser.isSet(options.calendar)
            || parser.isSet(options.passwordFile))
            *error = QCoreApplication::translate("CountdownCommandLine",
                "--user, --calendar and --password-file go with --sync-setup or --sync.");
        return std::nullopt;
    }
    // QCommandLineParser keeps every repetition of an option, so more than one value means it was
    // given twice, as in --user a --user b.
    const auto once = [&](const QCommandLineOption &option) { return parser.values(option).size() <= 1; };
    if (commands > 1 || !once(options.syncSetUp) || !once(options.user) || !once(options.calendar)
        || !once(options.passwordFile)) {
        *error = oneCommandAtATime();
        return std::nullopt;
    }
    SyncCommand command;
    command.passwordFile = parser.value(options.passwordFile);
    // value() is empty both when the option is absent and when it was given an empty FILE, so
    // isSet tells the two apart.
    if (parser.isSet(options.passwordFile) && command.passwordFile.isEmpty()) {
        *error = QCoreApplication::translate("CountdownCommandLine", "%1 needs a file name.")
                     .arg(QStringLiteral("--password-file"));
        return std::nullopt;
    }
    if (setUp) {
        command.kind = SyncCommand::Kind::setUp;
        // StrictMode makes QUrl reject malformed text rather than correct it. The check below also
        // needs a host and an http or https scheme, so a bare host name with no scheme fails.
        command.server = QUrl(parser.value(options.syncSetUp), QUrl::StrictMode);
        const QString scheme = command.server.scheme();
        if (!command.server.isValid() || command.server.host().isEmpty()
            || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
            *error
                = QCoreApplication::translate("CountdownCommandLine", "%1 is no server address (https://…).")
                      .arg(parser.value(options.syncSetUp));
            return std::nullopt;
        }
        command.user = parser.value(options.user);
        if (command.user.isEmpty()) {
            *error = QCoreApplication::translate("CountdownCommandLine", "--sync-setup needs --user.");
            return std::nullopt;
        }
        // The calendar is optional. When given, it must parse as a valid, nonempty URL, with no
        // check of scheme or host.
        if (parser.isSet(options.calendar)) {
            command.calendar = QUrl(parser.value(options.calendar), QUrl::StrictMode);
            if (!command.calendar.isValid() || command.calendar.isEmpty()) {
                *error = QCoreApplication::translate("CountdownCommandLine", "%1 is no calendar address.")
                             .arg(parser.value(options.calendar));
                return std::nullopt;
            }
        }
        return command;
    }
    // From here the command is --sync or --sync-forget, and neither takes --user or --calendar.
    if (parser.isSet(options.user) || parser.isSet(options.calendar)) {
        *error = QCoreApplication::translate(
            "CountdownCommandLine", "--user and --calendar go with --sync-setup.");
        return std::nullopt;
    }
    if (forget && parser.isSet(options.passwordFile)) {
        *error = QCoreApplication::translate(
            "CountdownCommandLine", "--password-file goes with --sync-setup or --sync.");
        return std::nullopt;
    }
    // Only --sync can carry passwordFile; for --sync-forget the check above leaves it empty.
    command.kind = forget ? SyncCommand::Kind::forget : SyncCommand::Kind::sync;
    return command;
}
} // namespace

CountdownCommandLine CountdownCommandLine::parse(const QStringList &arguments)
{
    // Builds a result that is default in every field but error, so a failed parse sets no flag and
    // no command.
    const auto failure = [](const QString &error) {
        CountdownCommandLine failed;
        failed.error = error;
        return failed;
    };
    Options options;
    QCommandLineParser &parser = options.parser;
    // Qt's own options are Qt's: a QGuiApplication has taken them already, and a start without a window
    // leaves them out in the same way.
    if (!parser.parse(QtCommandLineOptions::withoutQtOptions(arguments)))
        return failure(parser.errorText());
    // Countdown takes no positional arguments; the first stray one is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        return failure(QCoreApplication::translate("CountdownCommandLine", "Unexpected argument: %1")
                           .arg(parser.positionalArguments().constFirst()));
    }
    CountdownCommandLine result;
    result.newEvent = parser.isSet(options.newEvent);
    result.selfTest = parser.isSet(options.selfTest);
    // The parser takes --help-all beside --help; both ask for the same text here.
    result.help = parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"));
    result.version = parser.isSet(options.version);
    // At most one transfer may be set, given once, and not together with --new-event or
    // --self-test. A second transfer option or a repeated FILE gives the one-command error.
    for (const TransferOption &transfer : std::as_const(options.transfers)) {
        const QStringList files = parser.values(transfer.option);
        if (files.isEmpty())
            continue;
        if (result.transfer || files.size() > 1 || result.newEvent || result.selfTest)
            return failure(oneCommandAtATime());
        // An empty value is refused. The option's first name, prefixed with --, goes into the
        // message.
        if (files.constFirst().isEmpty()) {
            return failure(QCoreApplication::translate("CountdownCommandLine", "%1 needs a file name.")
                               .arg(QStringLiteral("--") + transfer.option.names().constFirst()));
        }
        result.transfer = TransferCommand { transfer.kind, files.constFirst() };
    }
    // An error from syncCommand wins over the optional it returns. Only a cleanly parsed sync is
    // checked against the other commands.
    QString syncError;
    result.sync = syncCommand(options, &syncError);
    if (!syncError.isEmpty())
        return failure(syncError);
    if (result.sync && (result.transfer || result.newEvent || result.selfTest))
        return failure(oneCommandAtATime());
    return result;
}

QString CountdownCommandLine::helpText()
{
    // A fresh Options builds the help in the language installed now; the exit-code legend follows
    // on its own line.
    return Options().parser.helpText() + u'\n'
        + QCoreApplication::translate("CountdownCommandLine",
            "Exit codes: 0 done, 1 the file, the store or the server failed (nothing was lost), 2 wrong "
            "options.")
        + u'\n';
}

QString CountdownCommandLine::versionText()
{
    // %1 is the application name and %2 its version, both as set on QCoreApplication.
    return QStringLiteral("Countdown (%1) %2\n")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

// Sync commands, the app itself (no transfer) and transfers whose writesStore() is true need the
// single instance. A transfer that does not write the store runs beside the app.
bool CountdownCommandLine::needsOneInstance() const
{
    // Help, version, the self-test and usage errors never need it, whatever else was parsed.
    if (help || version || selfTest || !error.isEmpty())
        return false;
    // The sync commands write the account and the events.
    return sync || !transfer || transfer->writesStore();
}
