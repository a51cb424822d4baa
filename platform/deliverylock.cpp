/*
 * Each instance holds at most one descriptor, with an exclusive non-blocking flock on it.
 * tryAcquire opens the file, creating its folder, and locks it. Release, or destruction, closes
 * the descriptor and so drops the lock.
 */
#include "deliverylock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DeliveryLock::DeliveryLock(QString path)
    : m_path(std::move(path))
{
}

DeliveryLock::~DeliveryLock()
{
    release();
}

bool DeliveryLock::tryAcquire()
{
    // Already held: opening a second descriptor here would contend with this instance's own lock
    // and fail.
    if (m_fd >= 0)
        return true;
    QDir().mkpath(QFileInfo(m_path).path());
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void DeliveryLock::release()
{
    if (m_fd < 0)
        return;
    // Closing the only descriptor of the open file drops the lock with it.
    ::close(m_fd);
    m_fd = -1;
}
