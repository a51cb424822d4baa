#pragma once

#include "backupfile.h"
#include "icalendarreader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppServices;
class QTextStream;
class TransferService;
struct TransferOutcome;

// A calendar or backup command of Countdown's command line: it runs without a window and ends the
// program with its exit code, or runs in the app a later start handed it to. There it runs in two
// steps, so that the window stays live: read() off the main thread, then carryOut() on it.
struct TransferCommand
{
    enum class Kind { exportICalendar, importICalendar, backup, restore };

    enum ExitCode {
        succeeded = 0,
        failed = 1, // the file could not be read or written, or the store refused
        usage = 2, // the arguments are wrong
    };

    // What an import or restore read from its file; nothing for the commands that write one.
    struct Input
    {
        std::optional<ICalendarReadResult> calendar;
        std::optional<BackupReadResult> backup;
    };

    Kind kind;
    QString file;

    // The option that asks for `kind`, without its dashes: "export-ics", "import-ics", "backup", "restore".
    static QString optionName(Kind kind);

    // Whether it changes the store (import, restore) rather than only reading it.
    bool writesStore() const { return kind == Kind::importICalendar || kind == Kind::restore; }
    // The command as options, its file made absolute: what a start hands over to the running app,
    // whose working folder is another.
    QStringList toArguments() const;

    // Reads and checks the file of an import (in the zone `zoneId`) or a restore. Touches no service,
    // so it may run off the main thread.
    Input read(const QByteArray &zoneId, const QDateTime &now,
        const std::function<void(int done, int total)> &progress = {}) const;
    // Carries the command out with what read() gave; an import lists its preview on `out` first.
    TransferOutcome carryOut(TransferService &transfer, Input input, QTextStream &out) const;
    // Reports the outcome on `out`, or on `err` when it failed; returns the exit code.
    static int report(const TransferOutcome &outcome, QTextStream &out, QTextStream &err);

    // All of it at once: reports on `out` what it did, on `err` what went wrong.
    int run(AppServices &services, QTextStream &out, QTextStream &err) const;
};
