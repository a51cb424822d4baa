#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

// One running instance of a program per user. The first start becomes the primary: it owns a
// well-known name on the session bus, or, when there is no bus, a local socket in the user's runtime
// folder guarded by a lock file. A later start hands its arguments and activation token to the primary
// through that channel and then exits, so only one process ever writes the program's files.
//
// On the bus the primary answers org.freedesktop.Application (Activate, Open, ActivateAction), which
// launchers use, and app.dayspark.CommandLine.Run(as arguments, a{sv} platform_data) for a whole
// command line.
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
    };

    enum class Outcome {
        primary, // this process is the one instance; activated() reports later starts
        handedOver, // another instance runs and has the arguments: this process should exit
        failed, // neither could be done; the caller decides whether to run alone
    };

    explicit SingleInstance(Options options, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Blocks for at most a few seconds while an instance that is itself starting comes up. Call once,
    // before the program opens the files that only one process may write.
    Outcome claim(const QStringList &arguments, const QString &activationToken);

    // The bus object path that belongs to `name`: "/app/dayspark/Countdown".
    static QString objectPath(const QString &name);
    // What the launcher handed this process to activate a window with: XDG_ACTIVATION_TOKEN (Wayland)
    // or DESKTOP_STARTUP_ID (X11); empty when neither is set.
    static QString activationTokenFromEnvironment();

signals:
    // Another start of the program (empty arguments when it only wants the window in front).
    void activated(const QStringList &arguments, const QString &activationToken);

private:
    Outcome claimOnBus(const QStringList &arguments, const QString &activationToken);
    Outcome claimWithSocket(const QStringList &arguments, const QString &activationToken);
    bool handOverOnSocket(const QStringList &arguments, const QString &activationToken);
    void acceptConnection();

    Options m_options;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QObject *m_busObject = nullptr;
    bool m_registeredName = false;
};
