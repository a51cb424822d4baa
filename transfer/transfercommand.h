#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class AppServices;
class QTextStream;

// A calendar or backup command of Countdown's command line: it runs without a window and ends the
// program with its exit code, or runs in the app a later start handed it to.
struct TransferCommand
{
    enum class Kind { exportICalendar, importICalendar, backup, restore };

    enum ExitCode {
        succeeded = 0,
        failed = 1, // the file could not be read or written, or the store refused
        usage = 2, // the arguments are wrong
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

    // Reports on `out` what it did, on `err` what went wrong.
    int run(AppServices &services, QTextStream &out, QTextStream &err) const;
};
