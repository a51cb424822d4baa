#include "caldavserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>

namespace {
const QString python = QStringLiteral("/usr/bin/python3");

// True only when the program ends by itself within 20 seconds with exit code 0; a crash, a timeout
// or a program that cannot start all count as failure.
bool succeeds(const QString &program, const QStringList &arguments)
{
    QProcess probe;
    probe.start(program, arguments);
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

// Asks the system for any free port by listening on port 0, and releases it when the server goes
// out of scope; 0 when listening fails.
int freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// Deletes our extension lines from every stored item, folded continuations included.
const char lossyHook[] = R"(import os, sys
for folder, folders, names in os.walk(sys.argv[1]):
    folders[:] = [f for f in folders if not f.startswith('.Radicale')]  # its caches
    for name in names:
        if not name.endswith('.ics'):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8', newline='') as f:
            lines = f.read().splitlines(keepends=True)
        kept, dropping = [], False
        for line in lines:
            if line[:1] in (' ', '\t') and dropping:
                continue
            dropping = line.upper().startswith('X-DAYSPARK-')
            if not dropping:
                kept.append(line)
        if kept != lines:
            with open(path, 'w', encoding='utf-8', newline='') as f:
                f.write(''.join(kept))
)";
} // namespace

CalDavServer::CalDavServer(Kind kind)
    : m_kind(kind)
{
    // Merged channels let readAll() in start() and log() see stderr too, so the listening line is
    // found whichever channel the server logs on.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

CalDavServer::~CalDavServer()
{
    stop();
}

QString CalDavServer::name(Kind kind)
{
    switch (kind) {
    case Kind::radicale:
        return QStringLiteral("Radicale");
    case Kind::lossyRadicale:
        return QStringLiteral("Radicale dropping X- properties");
    case Kind::xandikos:
        return QStringLiteral("Xandikos");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString CalDavServer::unavailable(Kind kind)
{
    if (kind == Kind::xandikos) {
        if (QStandardPaths::findExecutable(QStringLiteral("xandikos")).isEmpty())
            return QStringLiteral("Xandikos is not installed (Debian: xandikos)");
        return {};
    }
    // Both Radicale kinds run as the python3 module, so importing it is the probe.
    if (!succeeds(python, { QStringLiteral("-c"), QStringLiteral("import radicale") }))
        return QStringLiteral("Radicale is not installed (Debian: python3-radicale)");
    return {};
}

QString CalDavServer::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    // The port is chosen on the first start only and then kept, so a restart after stop() listens
    // on the same address and root() stays valid.
    if (!m_port)
        m_port = freePort();
    const QString address = QStringLiteral("127.0.0.1:%1").arg(m_port);
    if (m_kind == Kind::xandikos) {
        m_process.start(QStandardPaths::findExecutable(QStringLiteral("xandikos")),
            { QStringLiteral("-d"), storage(), QStringLiteral("--autocreate"), QStringLiteral("-l"),
                QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port) });
    } else {
        QFile users(m_dir.filePath(QStringLiteral("users")));
        // Radicale authenticates against this plain-text htpasswd file with one user; a failed
        // open or write aborts the start.
        if (!users.open(QIODevice::WriteOnly) || users.write("alice:secret\n") < 0)
            return QStringLiteral("cannot write the users file");
        users.close();
        QStringList arguments { QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
            QString(), QStringLiteral("--server-hosts"), address, QStringLiteral("--auth-type"),
            QStringLiteral("htpasswd"), QStringLiteral("--auth-htpasswd-filename"), users.fileName(),
            QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("plain"),
            QStringLiteral("--auth-delay"), QStringLiteral("0"),
            QStringLiteral("--storage-filesystem-folder"), storage(), QStringLiteral("--rights-type"),
            QStringLiteral("owner_only"), QStringLiteral("--logging-level"), QStringLiteral("info") };
        // The hook command gets the storage folder as its argument, so the script can walk it and
        // rewrite every stored .ics file.
        if (m_kind == Kind::lossyRadicale) {
            QFile hook(m_dir.filePath(QStringLiteral("strip.py")));
            if (!hook.open(QIODevice::WriteOnly) || hook.write(lossyHook) < 0)
                return QStringLiteral("cannot write the storage hook");
            hook.close();
            // Radicale formats the command with %-placeholders; our paths have no % in them.
            arguments << QStringLiteral("--storage-hook")
                      << QStringLiteral("%1 %2 %3").arg(python, hook.fileName(), storage());
        }
        m_process.start(python, arguments);
    }
    // A started process only proves it launched; whether it listens is checked below.
    if (!m_process.waitForStarted(10000))
        return m_process.errorString();
    // Both log the address once they listen (Xandikos just before it does, then again as it does).
    static const QRegularExpression radicaleListening(
        QStringLiteral("Listening on '?\\[?127\\.0\\.0\\.1\\]?:(\\d+)"));
    static const QRegularExpression xandikosListening(
        QStringLiteral("Running on http://127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpression &listening = m_kind == Kind::xandikos ? xandikosListening : radicaleListening;
    // Only this start's lines count: after a restart the log still holds the last run's address.
    const qsizetype thisRun = m_log.size();
    QDeadlineTimer deadline(20000);
    // Reads in 200 ms slices for up to 20 seconds, stopping early if the process exits; each pass
    // appends new output to the log and searches this run's whole part again, so a line split
    // across two reads still matches.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        m_log += m_process.readAll();
        const auto match = listening.match(QString::fromUtf8(m_log.mid(thisRun)));
        if (match.hasMatch() && match.captured(1).toInt() == m_port)
            return {};
    }
    // Reached on timeout or early exit; the whole log goes into the message so the failure shows
    // why.
    return QStringLiteral("%1 did not start:\n%2").arg(name(m_kind), QString::fromUtf8(log()));
}

void CalDavServer::stop()
{
    // Stopping a server that never started or has already ended does nothing, which also keeps the
    // destructor harmless.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first and kills it only after 5 seconds; the output read at the end
    // keeps the server's last lines in the log.
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
    m_log += m_process.readAll();
}

void CalDavServer::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // No terminate step, so the server gets no chance to flush or shut down.
    m_process.kill();
    m_process.waitForFinished(5000);
    m_log += m_process.readAll();
}

QUrl CalDavServer::root() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

QUrl CalDavServer::home() const
{
    // The absolute path replaces the root's path: Xandikos makes calendars under /user/calendars/,
    // Radicale under the user's own name.
    return root().resolved(
        QUrl(m_kind == Kind::xandikos ? QStringLiteral("/user/calendars/") : QStringLiteral("/alice/")));
}

QString CalDavServer::user() const
{
    return m_kind == Kind::xandikos ? QString() : QStringLiteral("alice");
}

QString CalDavServer::password() const
{
    return m_kind == Kind::xandikos ? QString() : QStringLiteral("secret");
}

QString CalDavServer::storage() const
{
    return m_dir.filePath(QStringLiteral("collections"));
}

QString CalDavServer::seed(const QString &calendarPath, const QList<std::pair<QString, QByteArray>> &items)
{
    // Radicale keeps one file per item under collection-root; Xandikos a git working tree per
    // collection, serving what is committed.
    const QString folder = m_kind == Kind::xandikos
        ? storage() + calendarPath
        : storage() + QStringLiteral("/collection-root") + calendarPath;
    // The calendar must already exist on the server, e.g. made by a client first; seed() never
    // creates one.
    if (!QDir(folder).exists())
        return QStringLiteral("no calendar at %1").arg(folder);
    for (const auto &[name, data] : items) {
        QFile file(QDir(folder).filePath(name));
        // A short write counts as failure too; items written before a failure stay in the folder.
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return file.errorString();
    }
    if (m_kind != Kind::xandikos)
        return {};
    // Stages every file, then commits with an identity given on the command line, so no git
    // configuration is needed on the machine.
    for (const QStringList &arguments : { QStringList { QStringLiteral("add"), QStringLiteral("-A") },
             QStringList { QStringLiteral("-c"), QStringLiteral("user.name=Tests"), QStringLiteral("-c"),
                 QStringLiteral("user.email=tests@localhost"), QStringLiteral("commit"), QStringLiteral("-q"),
                 QStringLiteral("-m"), QStringLiteral("seed") } }) {
        QProcess git;
        git.setWorkingDirectory(folder);
        git.start(QStringLiteral("git"), arguments);
        // A timeout or a non-zero exit from either git step aborts, reporting git's stderr.
        if (!git.waitForFinished(30000) || git.exitCode() != 0)
            return QStringLiteral("git %1 failed: %2")
                .arg(arguments.join(QLatin1Char(' ')), QString::fromUtf8(git.readAllStandardError()));
    }
    return {};
}

QByteArray CalDavServer::log()
{
    // After stop() or kill() the output has already been drained, so only a running process is
    // read.
    if (m_process.state() != QProcess::NotRunning)
        m_log += m_process.readAll();
    return m_log;
}
