#include "clockchangewatcher.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// Far enough ahead never to expire in practice; should it, it is simply armed again.
void armRealtimeTimer(int fd)
{
    itimerspec spec {};
    spec.it_value.tv_sec = std::time(nullptr) + 10 * 365 * 86'400L;
    timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

int readTimer(int fd)
{
    std::uint64_t expirations = 0;
    if (::read(fd, &expirations, sizeof expirations) < 0)
        return errno;
    return 0;
}

} // namespace

ClockChangeWatcher::ClockChangeWatcher(QObject *parent)
    : QObject(parent)
{
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return;
    m_descriptor = { fd, readTimer, armRealtimeTimer };
    m_ownsFd = true;
    start();
}

ClockChangeWatcher::ClockChangeWatcher(Descriptor descriptor, QObject *parent)
    : QObject(parent)
    , m_descriptor(std::move(descriptor))
{
    if (m_descriptor.fd >= 0)
        start();
}

ClockChangeWatcher::~ClockChangeWatcher()
{
    delete m_notifier;
    if (m_ownsFd)
        ::close(m_descriptor.fd);
}

bool ClockChangeWatcher::isWatching() const
{
    return m_notifier && m_notifier->isEnabled();
}

void ClockChangeWatcher::start()
{
    if (m_descriptor.arm)
        m_descriptor.arm(m_descriptor.fd);
    m_notifier = new QSocketNotifier(m_descriptor.fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockChangeWatcher::onReadable);
}

void ClockChangeWatcher::onReadable()
{
    const int error = m_descriptor.readOnce ? m_descriptor.readOnce(m_descriptor.fd) : 0;
    if (error == EAGAIN || error == EWOULDBLOCK)
        return; // spurious wake-up: nothing happened
    if (error != 0 && error != ECANCELED) {
        // A descriptor that cannot be read would wake the loop for ever: stop listening to it.
        m_notifier->setEnabled(false);
        return;
    }
    // After ECANCELED the timer stays cancelled until it is armed again; after an expiry it is spent.
    if (m_descriptor.arm)
        m_descriptor.arm(m_descriptor.fd);
    if (error == ECANCELED)
        emit clockChanged();
}
