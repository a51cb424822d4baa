#pragma once

#include <QString>

// Which program delivers due notifications: the holder of an advisory lock (flock) on a file beside
// the pending requests. The kernel lets go of it when its holder dies, however it dies, so a killed
// program never keeps the other one from delivering. Each instance is one open file: two instances
// exclude each other even inside one process.
class DeliveryLock
{
public:
    static constexpr const char *fileName = "notification-delivery.lock";

    explicit DeliveryLock(QString path);
    ~DeliveryLock();
    DeliveryLock(const DeliveryLock &) = delete;
    DeliveryLock &operator=(const DeliveryLock &) = delete;

    // Never waits: false while someone else holds it (or the file cannot be opened).
    bool tryAcquire();
    void release();
    bool isHeld() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};
