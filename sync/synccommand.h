#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class SyncService;

// A sync command of Countdown's command line: set up the account, sync once, or forget the account.
// Like the calendar commands it runs in the app a later start handed it to, or alone; either way
// against a SyncService, asynchronously, answering once with the exit code and what to print.
struct SyncCommand
{
    enum class Kind { setUp, sync, forget };

    // The same as the calendar commands'.
    enum ExitCode {
        succeeded = 0,
        failed = 1,
        usage = 2,
    };

    using Done = std::function<void(int exitCode, const QString &output, const QString &errors)>;

    Kind kind = Kind::sync;
    QUrl server;
    QString user;
    // Where the password is read from; empty: the keyring (or, for a setup, the standard input).
    QString passwordFile;
    // The calendar to use when several could be ours.
    QUrl calendar;

    // The command as options, its file made absolute: what a start hands over to the running app. The
    // password never travels, only the name of the file that holds it.
    QStringList toArguments() const;

    // The first line of a password file, which must be a small regular file; the error otherwise.
    static std::optional<QString> readPasswordFile(const QString &path, QString *error);
    // The first line of the standard input when it is no terminal; otherwise asked for on the
    // terminal without echo. None when nothing could be read.
    static std::optional<QString> readPasswordFromUser(const QString &prompt);

    // Carries the command out with `service`. `password` is the one read for it (from its file or the
    // user); `startsService` when the service was built for this command alone and is to be started.
    void run(
        SyncService &service, const std::optional<QString> &password, bool startsService, Done done) const;
};
