#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own: a dbus-daemon with its own configuration, listening in a
// temporary folder and activating no services, so no real notification server can start on it and
// nothing reaches the user's desktop. While it runs, DBUS_SESSION_BUS_ADDRESS names it.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    static bool isDaemonInstalled();
    // Returns an error text, empty once the bus is up.
    QString start();
    void stop();
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
