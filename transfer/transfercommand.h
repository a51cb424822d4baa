#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class AppServices;
class QTextStream;

// Countdown's command line for calendar files and backups: each command runs without a window and
// ends the program with its exit code.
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

    // The options and their help texts in the user's language, for the program's --help.
    struct Option
    {
        QString name;
        QString description;
    };
    static QList<Option> options();

    // The command `arguments` (the program's, the program name first) ask for; none when they ask for
    // none. Two commands at once, or a command without its file, is a usage error in `error`.
    static std::optional<TransferCommand> fromArguments(const QStringList &arguments, QString &error);

    // Reports on `out` what it did, on `err` what went wrong.
    int run(AppServices &services, QTextStream &out, QTextStream &err) const;
};
