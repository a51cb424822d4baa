#include "countdowncommandline.h"

#include "qtcommandlineoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
struct TransferOption
{
    QCommandLineOption option;
    TransferCommand::Kind kind;
};

TransferOption transferOption(TransferCommand::Kind kind, const QString &description)
{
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
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Options()
    {
        notificationResponse.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CountdownCommandLine", "Counts down to the days you look forward to."));
        parser.addOptions({ newEvent, selfTest, notificationResponse });
        for (const TransferOption &transfer : std::as_const(transfers))
            parser.addOption(transfer.option);
    }
};

QString oneCommandAtATime()
{
    return QCoreApplication::translate("CountdownCommandLine",
        "Give one of --export-ics, --import-ics, --backup and --restore at a time, without other options.");
}
} // namespace

CountdownCommandLine CountdownCommandLine::parse(const QStringList &arguments)
{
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
    for (const TransferOption &transfer : std::as_const(options.transfers)) {
        const QStringList files = parser.values(transfer.option);
        if (files.isEmpty())
            continue;
        if (result.transfer || files.size() > 1 || result.newEvent || result.selfTest)
            return failure(oneCommandAtATime());
        if (files.constFirst().isEmpty()) {
            return failure(QCoreApplication::translate("CountdownCommandLine", "%1 needs a file name.")
                               .arg(QStringLiteral("--") + transfer.option.names().constFirst()));
        }
        result.transfer = TransferCommand { transfer.kind, files.constFirst() };
    }
    return result;
}

QString CountdownCommandLine::helpText()
{
    return Options().parser.helpText() + u'\n'
        + QCoreApplication::translate("CountdownCommandLine",
            "Exit codes: 0 done, 1 the file or the store failed (nothing was changed), 2 wrong options.")
        + u'\n';
}

QString CountdownCommandLine::versionText()
{
    return QStringLiteral("Countdown (%1) %2\n")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

bool CountdownCommandLine::needsOneInstance() const
{
    if (help || version || selfTest || !error.isEmpty())
        return false;
    return !transfer || transfer->writesStore();
}
