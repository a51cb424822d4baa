/*
 * Runs the command-line transfer commands in three steps. read() only reads the named file through
 * the static TransferService readers. carryOut() acts on the store through a TransferService.
 * report() turns the outcome into output and an exit code. run() calls all three in turn on one
 * thread.
 */
#include "transfercommand.h"

#include "appservices.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "transferservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Each entry is one line: "-" with its reason when skipped, "~" for an update of a stored event
// and "+" for a new one, then any notes, indented further.
void printPreview(const ImportPreview &preview, const Calendar &calendar, QTextStream &out)
{
    for (const ICalendarEntry &entry : preview.entries) {
        if (entry.isSkipped()) {
            out << "  - " << entry.event.title << " — "
                << QCoreApplication::translate("TransferCommand", "skipped: ") << entry.skipReason << '\n';
            continue;
        }
        // The date shows in the calendar's own year, month, day and time, zero-padded, as in
        // "2025-03-09 07:05".
        const Calendar::Components c = calendar.components(entry.event.date);
        const QString date = QStringLiteral("%1-%2-%3 %4:%5")
                                 .arg(c.year, 4, 10, QLatin1Char('0'))
                                 .arg(c.month, 2, 10, QLatin1Char('0'))
                                 .arg(c.day, 2, 10, QLatin1Char('0'))
                                 .arg(c.hour, 2, 10, QLatin1Char('0'))
                                 .arg(c.minute, 2, 10, QLatin1Char('0'));
        out << (entry.updatesStored ? "  ~ " : "  + ") << entry.event.emoji << ' ' << entry.event.title
            << " — " << date << '\n';
        for (const QString &note : entry.notes)
            out << "      " << note << '\n';
    }
}
} // namespace

QString TransferCommand::optionName(Kind kind)
{
    switch (kind) {
    case Kind::exportICalendar:
        return QStringLiteral("export-ics");
    case Kind::importICalendar:
        return QStringLiteral("import-ics");
    case Kind::backup:
        return QStringLiteral("backup");
    case Kind::restore:
        return QStringLiteral("restore");
    }
    Q_UNREACHABLE();
}

QStringList TransferCommand::toArguments() const
{
    return { QStringLiteral("--") + optionName(kind), QFileInfo(file).absoluteFilePath() };
}

TransferCommand::Input TransferCommand::read(
    const QByteArray &zoneId, const QDateTime &now, const std::function<void(int, int)> &progress) const
{
    Input input;
    // Export and backup write rather than read, so they get an empty Input.
    if (kind == Kind::importICalendar)
        input.calendar = TransferService::readICalendarFile(file, zoneId, now, progress);
    else if (kind == Kind::restore)
        input.backup = TransferService::readBackupFile(file);
    return input;
}

TransferOutcome TransferCommand::carryOut(TransferService &transfer, Input input, QTextStream &out) const
{
    TransferOutcome outcome;
    switch (kind) {
    case Kind::exportICalendar:
        outcome = transfer.exportICalendar(file);
        break;
    case Kind::importICalendar: {
        const ImportPreview preview
            = transfer.previewImport(input.calendar ? std::move(*input.calendar) : ICalendarReadResult {});
        if (preview.error.isEmpty())
            printPreview(preview, transfer.calendar(), out);
        outcome = transfer.importEvents(preview);
        break;
    }
    case Kind::backup:
        outcome = transfer.backup(file);
        break;
    case Kind::restore: {
        if (!input.backup || !input.backup->contents) {
            // A read error's text becomes the message; with no read at all the message stays
            // empty.
            outcome.message = input.backup ? input.backup->error : QString();
            break;
        }
        for (const QString &note : input.backup->notes)
            out << "  " << note << '\n';
        outcome = transfer.restore(*input.backup->contents);
        break;
    }
    }
    return outcome;
}

int TransferCommand::report(const TransferOutcome &outcome, QTextStream &out, QTextStream &err)
{
    (outcome.succeeded ? out : err) << outcome.message << '\n';
    // Both streams are flushed so that everything is written before the exit code ends the
    // program.
    out.flush();
    err.flush();
    return outcome.succeeded ? succeeded : failed;
}

int TransferCommand::run(AppServices &services, QTextStream &out, QTextStream &err) const
{
    // The store and default tags are loaded before the service is built; read() then takes the
    // calendar's zone and the clock's time, with no progress callback.
    services.countdownApp().loadStore();
    services.dependencyContainer().setupDefaultTags();
    TransferService transfer(services);
    Input input = read(transfer.calendar().timeZoneId(), transfer.clock().now());
    return report(carryOut(transfer, std::move(input), out), out, err);
}
