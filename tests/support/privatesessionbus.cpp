/*
 * Brings up a throwaway dbus-daemon from a configuration written into the object's own temporary
 * folder, reads the bus address the daemon prints, and takes it down again on stop or destruction.
 */
#include "privatesessionbus.h"

#include <QFile>
#include <QStandardPaths>

namespace {
// Empty when no dbus-daemon is on the PATH.
QString daemonPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
}
} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::isDaemonInstalled()
{
    return !daemonPath().isEmpty();
}

QString PrivateSessionBus::start()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    // The config's listen element puts the socket in this same temporary folder, which is removed
    // with the object.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig>\n"
                       "  <type>session</type>\n"
                       "  <listen>unix:dir=%1</listen>\n"
                       "  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n"
                       "    <allow own=\"*\"/>\n"
                       "  </policy>\n"
                       "</busconfig>\n")
            .arg(m_dir.path())
            .toUtf8());
    file.close();
    // --nofork keeps the daemon as this child process so stop() can end it; --print-address makes
    // it write its address as the first line on stdout.
    m_daemon.start(daemonPath(),
        { QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
            QStringLiteral("--nofork") });
    if (!m_daemon.waitForStarted())
        return m_daemon.errorString();
    // Waits for a whole line, giving up once a wait sees no new output for ten seconds.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10'000)) { }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    // No address means the daemon did not come up; its stderr becomes the error text.
    if (m_address.isEmpty())
        return QString::fromUtf8(m_daemon.readAllStandardError());
    // Anything that asks for "the session bus" by mistake gets ours too.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return {};
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5'000);
    }
}
