#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;

// One running instance of a program per user. The first start becomes the primary: it owns a
// well-known name on the session bus, or, when there is no bus, a local socket in the user's runtime
// folder guarded by a lock file. A later start hands its arguments and activation token to the primary
// through that channel and then exits, so only one process ever writes the program's files. A command
// the primary runs for a later start (see setCommandRunner) answers with its exit code and what it
// printed, which the later start passes on as its own.
//
// On the bus the primary answers org.freedesktop.Application (Activate, Open, ActivateAction), which
// launchers use, and app.dayspark.CommandLine.Run(as arguments, a{sv} platform_data) -> (i exit_code,
// s output, s errors) for a whole command line.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *commandLineInterface = "app.dayspark.CommandLine";

    struct Options
    {
        // The bus name, and the socket's and lock's file name: "app.dayspark.Countdown".
        QString name;
        // The session bus; a disconnected one (the default) means the local socket.
        QDBusConnection bus = QDBusConnection(QString());
        // The user's runtime folder ($XDG_RUNTIME_DIR): where the socket and its lock live.
        QString runtimeFolder;
        // How long a later start waits for the primary's answer: long enough for the commands it runs.
        std::chrono::milliseconds answerTimeout { 5000 };
    };

    // What the primary answered a later start with.
    struct Answer
    {
        int exitCode = 0;
        QString output;
        QString errors;
    };
    // How a command answers the later start that handed it over: once, at once or later.
    using Reply = std::function<void(const Answer &answer)>;
    // Takes a command line a later start handed over (the program's name first) and answers for it
    // through `reply`, which it may keep: a long command runs while the event loop goes on, so the
    // window stays live and other starts are heard. False means the command line is not a command but
    // for the window, which activated() reports.
    using CommandRunner = std::function<bool(const QStringList &arguments, const Reply &reply)>;

    enum class Outcome {
        primary, // this process is the one instance; activated() reports later starts
        handedOver, // another instance runs and has answered (answer()): this process should exit
        unanswered, // another instance runs and has, or may have, the arguments but did not answer
        failed, // neither could be done; the caller decides whether to run alone
    };

    explicit SingleInstance(Options options, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Blocks for at most a few seconds while an instance that is itself starting comes up. Call once,
    // before the program opens the files that only one process may write.
    Outcome claim(const QStringList &arguments, const QString &activationToken);
    // After `handedOver`: what the primary answered.
    const Answer &answer() const { return m_answer; }

    // The primary's commands; until it is set, every command line is for the window.
    void setCommandRunner(CommandRunner runner) { m_runner = std::move(runner); }
    // What the primary does with a command line another start handed over: runs it as a command or
    // reports it through activated() (and answers at once).
    void receive(const QStringList &arguments, const QString &activationToken, const Reply &reply);

    // The bus object path that belongs to `name`: "/app/dayspark/Countdown".
    static QString objectPath(const QString &name);
    // What the launcher handed this process to activate a window with: XDG_ACTIVATION_TOKEN (Wayland)
    // or DESKTOP_STARTUP_ID (X11); empty when neither is set.
    static QString activationTokenFromEnvironment();

signals:
    // Another start of the program, with its command line (the program's name first; nothing more when
    // it only wants the window in front).
    void activated(const QStringList &arguments, const QString &activationToken);

private:
    Outcome claimOnBus(const QStringList &arguments, const QString &activationToken);
    Outcome claimWithSocket(const QStringList &arguments, const QString &activationToken);
    // None when no primary listens (any longer): this start may try to become it.
    std::optional<Outcome> handOverOnSocket(const QStringList &arguments, const QString &activationToken);
    void acceptConnection();

    Options m_options;
    CommandRunner m_runner;
    Answer m_answer;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QObject *m_busObject = nullptr;
    bool m_registeredName = false;
};
