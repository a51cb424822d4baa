/*
 * Carries out the setup, sync and forget commands against a SyncService and reads the password
 * they may need. run turns a command into a heap-allocated Run parented to the service, which
 * connects to the service's signals, drives it, and waits until a signal or an immediate status
 * check gives the answer. Run::finish is the single exit: it calls the Done callback once, with
 * newline-terminated output and errors, and schedules the Run's deletion. toArguments and the two
 * password readers are separate helpers that share the 4096-byte cap.
 */
#include "synccommand.h"

#include "syncservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// A password is a line; a file much larger than one is not what the user meant.
constexpr qint64 maxPasswordFileBytes = 4096;

// Everything before the first newline, with a trailing carriage return dropped: "secret\r\nrest"
// gives "secret". Text without a newline is returned whole; empty input gives an empty string.
QString firstLine(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    const qsizetype end = text.indexOf(u'\n');
    if (end >= 0)
        text.truncate(end);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QString summaryLine(const SyncSummary &summary)
{
    return QCoreApplication::translate("SyncCommand", "Sync: %1 received, %2 sent, %3 merged, %4 conflicts")
        .arg(summary.received)
        .arg(summary.sent)
        .arg(summary.merged)
        .arg(summary.conflicts);
}

// The two causes of passwordNeeded are told apart by whether the service has a keyring at all.
QString passwordMissing(const SyncService &service)
{
    if (service.passwordKeptForSessionOnly())
        return QCoreApplication::translate("SyncCommand",
            "There is no keyring on this desktop to take the password from; give it with "
            "--password-file.");
    return QCoreApplication::translate("SyncCommand",
        "The keyring holds no password for this account, or the server refused it; give it with "
        "--password-file.");
}

// One command's run: follows the service until the command has its answer, then goes.
class Run final : public QObject
{
public:
    // Parented to the service, so it goes when the service does even if no answer ever comes.
    Run(const SyncCommand &command, SyncService &service, SyncCommand::Done done)
        : QObject(&service)
        , m_command(command)
        , m_service(service)
        , m_done(std::move(done))
    {
    }

    void setUp(const QString &password)
    {
        // Each change into choosingCalendar makes a choice at once, so the command never waits on
        // a user.
        connect(&m_service, &SyncControl::changed, this, [this] {
            if (m_service.status() == SyncControl::Status::choosingCalendar)
                choose();
        });
        connect(&m_service, &SyncControl::setUpFinished, this, [this](const QString &error) {
            if (!error.isEmpty()) {
                finish(SyncCommand::failed, {}, error);
                return;
            }
            // The account is stored; the answer waits for the keyring.
            connect(&m_service, &SyncService::passwordStored, this, [this](bool inKeyring) {
                QString output
                    = QCoreApplication::translate("SyncCommand", "Sync set up with the calendar “%1” at %2.")
                          .arg(m_service.calendarName(), m_service.serverUrl());
                if (!inKeyring) {
                    output += u'\n'
                        + QCoreApplication::translate("SyncCommand",
                            "There is no keyring on this desktop: the password was not kept. Give it to "
                            "--sync with --password-file.");
                }
                finish(SyncCommand::succeeded, output, {});
            });
        });
        m_service.setUp(m_command.server, m_command.user, password);
    }

    void sync(const std::optional<QString> &password, bool startsService)
    {
        connect(&m_service, &SyncControl::syncFinished, this, [this](const SyncOutcome &outcome) {
            if (outcome.state == SyncOutcome::State::done) {
                finish(SyncCommand::succeeded, summaryLine(outcome.summary), {});
                return;
            }
            const QString reason = outcome.error
                ? outcome.error->userText()
                : QCoreApplication::translate("SyncCommand", "The sync failed.");
            finish(SyncCommand::failed, summaryLine(outcome.summary), reason);
        });
        // Before a run: no password to run with. After one, its outcome says why.
        connect(&m_service, &SyncService::runStarting, this, [this] { m_runStarted = true; });
        connect(&m_service, &SyncControl::changed, this, [this] {
            if (!m_runStarted && m_service.status() == SyncControl::Status::passwordNeeded)
                finish(SyncCommand::failed, {}, passwordMissing(m_service));
        });
        if (startsService) {
            // Started with the password it is to use, or with the keyring's: a run begins at once.
            m_service.start(password);
        } else {
            if (password)
                m_service.usePassword(*password);
            m_service.syncNow();
        }
        // Checked at once as well, in case the status was already final before any signal arrived;
        // finish ignores a second answer.
        if (m_service.status() == SyncControl::Status::notSetUp)
            finish(SyncCommand::failed, {},
                QCoreApplication::translate(
                    "SyncCommand", "No sync account on this device; set one up with --sync-setup."));
        else if (!m_runStarted && m_service.status() == SyncControl::Status::passwordNeeded)
            finish(SyncCommand::failed, {}, passwordMissing(m_service));
    }

    void forget()
    {
        connect(&m_service, &SyncService::passwordRemoved, this, [this] {
            finish(SyncCommand::succeeded,
                QCoreApplication::translate(
                    "SyncCommand", "Sync stopped: the account and its sync state are gone, the events stay."),
                {});
        });
        // The command ends on passwordRemoved, not when the call returns.
        m_service.stopSyncing();
    }

private:
    // Order of preference: the command's calendar URL, then the first candidate marked, else the
    // setup is cancelled and the candidates are listed as the error.
    void choose()
    {
        const QList<CalendarInfo> choices = m_service.calendarChoices();
        if (!m_command.calendar.isEmpty()) {
            // Passed on without checking it against the choices.
            m_service.chooseCalendar(m_command.calendar);
            return;
        }
        for (const CalendarInfo &choice : choices) {
            if (choice.marked) {
                m_service.chooseCalendar(choice.url);
                return;
            }
        }
        QString listing = QCoreApplication::translate(
            "SyncCommand", "Several calendars could be the one to use; choose one with --calendar URL:");
        for (const CalendarInfo &choice : choices)
            listing += QStringLiteral("\n  %1  %2").arg(choice.url.toString(), choice.displayName);
        m_service.cancelSetUp();
        finish(SyncCommand::failed, {}, listing);
    }

    // The first call wins; later signals or checks are ignored.
    void finish(int exitCode, const QString &output, const QString &errors)
    {
        if (m_finished)
            return;
        m_finished = true;
        // Cuts every connection from the service to this object, so nothing reaches it before
        // deleteLater runs.
        disconnect(&m_service, nullptr, this, nullptr);
        // Copied to a local so the callback stays valid while it runs, even if running it ends up
        // destroying this object.
        const SyncCommand::Done done = m_done;
        deleteLater();
        // A newline is added only to non-empty text, so an empty output prints nothing.
        done(
            exitCode, output.isEmpty() ? output : output + u'\n', errors.isEmpty() ? errors : errors + u'\n');
    }

    SyncCommand m_command;
    SyncService &m_service;
    SyncCommand::Done m_done;
    bool m_finished = false;
    // Set by runStarting; separates a password missing before a run from one refused during it.
    bool m_runStarted = false;
};
} // namespace

// The path is made absolute so the file is still found by an app whose working directory differs.
QStringList SyncCommand::toArguments() const
{
    QStringList arguments;
    switch (kind) {
    case Kind::setUp:
        // Server and user are always written for a setup; calendar only when one was given.
        arguments << QStringLiteral("--sync-setup") << server.toString() << QStringLiteral("--user") << user;
        if (!calendar.isEmpty())
            arguments << QStringLiteral("--calendar") << calendar.toString();
        break;
    case Kind::sync:
        arguments << QStringLiteral("--sync");
        break;
    case Kind::forget:
        arguments << QStringLiteral("--sync-forget");
        break;
    }
    if (!passwordFile.isEmpty())
        arguments << QStringLiteral("--password-file") << QFileInfo(passwordFile).absoluteFilePath();
    return arguments;
}

std::optional<QString> SyncCommand::readPasswordFile(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // Rejects anything that is not a regular file or is over 4096 bytes before opening it; error
    // must not be null, as each failure writes it.
    if (!info.isFile() || info.size() > maxPasswordFileBytes) {
        *error = QCoreApplication::translate(
            "SyncCommand", "%1 is no small regular file to read a password from.")
                     .arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error
            = QCoreApplication::translate("SyncCommand", "Cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // At most 4096 bytes are read even if the file grew after the size check.
    const QString password = firstLine(file.read(maxPasswordFileBytes));
    if (password.isEmpty()) {
        *error = QCoreApplication::translate("SyncCommand", "%1 holds no password.").arg(path);
        return std::nullopt;
    }
    return password;
}

std::optional<QString> SyncCommand::readPasswordFromUser(const QString &prompt)
{
    // Only a terminal gets a prompt and echo turned off; piped input is read without either.
    const bool terminal = isatty(STDIN_FILENO);
    termios saved {};
    if (terminal) {
        QTextStream(stderr) << prompt << Qt::flush;
        if (tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios silent = saved;
            silent.c_lflag &= ~tcflag_t(ECHO);
            // TCSAFLUSH drops input typed before the prompt, so it cannot end up in the password.
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        }
    }
    QByteArray line;
    // Stops at a newline, end of input or 4096 bytes, whichever comes first.
    for (int c = std::getchar(); c != EOF && c != '\n' && line.size() < maxPasswordFileBytes;
         c = std::getchar())
        line.append(char(c));
    if (terminal) {
        // Echo comes back whatever was read; the newline on stderr stands in for the Enter that
        // was not echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        QTextStream(stderr) << '\n' << Qt::flush;
    }
    // An empty line or immediate end of input gives none.
    const QString password = firstLine(line);
    if (password.isEmpty())
        return std::nullopt;
    return password;
}

void SyncCommand::run(
    SyncService &service, const std::optional<QString> &password, bool startsService, Done done) const
{
    // A setup needs a password before anything starts; this answer adds its own newline, as finish
    // would.
    if (kind == Kind::setUp && !password) {
        done(failed, {}, QCoreApplication::translate("SyncCommand", "No password given.") + u'\n');
        return;
    }
    // Not deleted here: the Run deletes itself from finish, and the service owns it as its parent
    // until then.
    auto *run = new Run(*this, service, std::move(done));
    switch (kind) {
    case Kind::setUp:
        run->setUp(*password);
        return;
    case Kind::sync:
        run->sync(password, startsService);
        return;
    case Kind::forget:
        run->forget();
        return;
    }
}
