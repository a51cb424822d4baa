#pragma once

#include "synccommand.h"
#include "transfercommand.h"

#include <QString>
#include <QStringList>

#include <optional>

// Everything Countdown takes on its command line, read in one place: by a start for itself, and by the
// running app for the command lines later starts hand over to it.
struct CountdownCommandLine
{
    bool newEvent = false;
    bool selfTest = false;
    bool help = false;
    bool version = false;
    // A calendar or backup command; it runs without a window.
    std::optional<TransferCommand> transfer;
    // A command of the calendar account's sync; it runs without a window.
    std::optional<SyncCommand> sync;
    // Empty when every argument was understood; otherwise nothing else is set.
    QString error;

    // Reads a command line, the program's name first.
    static CountdownCommandLine parse(const QStringList &arguments);
    // The options and their descriptions, and what the exit codes of a command mean.
    static QString helpText();
    // "Countdown (Dayspark) 0.1.0": the program, the application it belongs to and its version.
    static QString versionText();

    // Whether it runs without a window: help, the version, a usage error, or a calendar, backup or sync
    // command.
    bool runsWithoutWindow() const
    {
        return help || version || !error.isEmpty() || transfer.has_value() || sync.has_value();
    }
    // Whether the start must be the only writer of the store, and so hands over to a running app: the
    // app itself, and the commands that change the store. The rest only read or print.
    bool needsOneInstance() const;
};
