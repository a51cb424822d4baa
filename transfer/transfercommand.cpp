#include "transfercommand.h"

#include "appservices.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "transferservice.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
struct Name
{
    const char *option;
    TransferCommand::Kind kind;
};
constexpr Name names[] = {
    { "--export-ics", TransferCommand::Kind::exportICalendar },
    { "--import-ics", TransferCommand::Kind::importICalendar },
    { "--backup", TransferCommand::Kind::backup },
    { "--restore", TransferCommand::Kind::restore },
};

void printPreview(const ImportPreview &preview, const Calendar &calendar, QTextStream &out)
{
    for (const ICalendarEntry &entry : preview.entries) {
        if (entry.isSkipped()) {
            out << "  - " << entry.event.title << " — "
                << QCoreApplication::translate("TransferCommand", "skipped: ") << entry.skipReason << '\n';
            continue;
        }
        const Calendar::Components c = calendar.components(entry.event.date);
        const QString date = QStringLiteral("%1-%2-%3 %4:%5")
                                 .arg(c.year, 4, 10, QLatin1Char('0'))
                                 .arg(c.month, 2, 10, QLatin1Char('0'))
                                 .arg(c.day, 2, 10, QLatin1Char('0'))
                                 .arg(c.hour, 2, 10, QLatin1Char('0'))
                                 .arg(c.minute, 2, 10, QLatin1Char('0'));
        out << "  + " << entry.event.emoji << ' ' << entry.event.title << " — " << date << '\n';
        for (const QString &note : entry.notes)
            out << "      " << note << '\n';
    }
}
} // namespace

QList<TransferCommand::Option> TransferCommand::options()
{
    return {
        { QStringLiteral("--export-ics FILE"),
            QCoreApplication::translate("TransferCommand", "Write all events to an iCalendar file.") },
        { QStringLiteral("--import-ics FILE"),
            QCoreApplication::translate("TransferCommand",
                "Add the events of an iCalendar file; events already added are left out.") },
        { QStringLiteral("--backup FILE"),
            QCoreApplication::translate(
                "TransferCommand", "Write all events, tags and preferences to a backup file.") },
        { QStringLiteral("--restore FILE"),
            QCoreApplication::translate("TransferCommand",
                "Bring back a backup: its events are added or updated by id, nothing twice.") },
    };
}

std::optional<TransferCommand> TransferCommand::fromArguments(const QStringList &arguments, QString &error)
{
    std::optional<TransferCommand> command;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        for (const Name &name : names) {
            const QString option = QLatin1String(name.option);
            QString file;
            if (arguments.at(i) == option) {
                if (i + 1 >= arguments.size()) {
                    error
                        = QCoreApplication::translate("TransferCommand", "%1 needs a file name.").arg(option);
                    return std::nullopt;
                }
                file = arguments.at(++i);
            } else if (arguments.at(i).startsWith(option + u'=')) {
                file = arguments.at(i).mid(option.size() + 1);
            } else {
                continue;
            }
            if (command) {
                error = QCoreApplication::translate("TransferCommand",
                    "Give one of --export-ics, --import-ics, --backup and --restore at a time.");
                return std::nullopt;
            }
            if (file.isEmpty()) {
                error = QCoreApplication::translate("TransferCommand", "%1 needs a file name.").arg(option);
                return std::nullopt;
            }
            command = TransferCommand { name.kind, file };
        }
    }
    return command;
}

int TransferCommand::run(AppServices &services, QTextStream &out, QTextStream &err) const
{
    services.countdownApp().loadStore();
    services.dependencyContainer().setupDefaultTags();
    TransferService transfer(services);

    TransferOutcome outcome;
    switch (kind) {
    case Kind::exportICalendar:
        outcome = transfer.exportICalendar(file);
        break;
    case Kind::importICalendar: {
        const ImportPreview preview = transfer.previewImport(file);
        if (preview.error.isEmpty())
            printPreview(preview, transfer.calendar(), out);
        outcome = transfer.importEvents(preview);
        break;
    }
    case Kind::backup:
        outcome = transfer.backup(file);
        break;
    case Kind::restore: {
        const BackupReadResult read = transfer.readBackup(file);
        if (!read.contents) {
            outcome.message = read.error;
            break;
        }
        outcome = transfer.restore(*read.contents);
        break;
    }
    }
    (outcome.succeeded ? out : err) << outcome.message << '\n';
    out.flush();
    err.flush();
    return outcome.succeeded ? succeeded : failed;
}
