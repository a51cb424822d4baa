#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Notices that the wall clock was set (by the user, NTP stepping it, or a resume that corrects it):
// a timerfd on the real-time clock armed with TFD_TIMER_CANCEL_ON_SET reports ECANCELED to its reader
// whenever the clock is set, and is armed again after every read.
//
// Main thread only. Where timerfd is not available nothing is watched and nothing is reported.
class ClockChangeWatcher : public QObject
{
    Q_OBJECT
public:
    // Watches the system's real-time clock.
    explicit ClockChangeWatcher(QObject *parent = nullptr);

    // Over a descriptor of the caller's, for tests: `readOnce` reads it once when it is readable and
    // returns 0 or the errno of the read; `arm` (re)arms it and is called at the start and after each
    // read. The watcher does not close the descriptor.
    struct Descriptor
    {
        int fd = -1;
        std::function<int(int fd)> readOnce;
        std::function<void(int fd)> arm;
    };
    explicit ClockChangeWatcher(Descriptor descriptor, QObject *parent = nullptr);
    ~ClockChangeWatcher() override;

    bool isWatching() const;

signals:
    void clockChanged();

private:
    void start();
    void onReadable();

    Descriptor m_descriptor;
    bool m_ownsFd = false;
    QSocketNotifier *m_notifier = nullptr;
};
