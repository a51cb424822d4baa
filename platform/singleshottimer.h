#pragma once

#include <QObject>
#include <QTimer>

// A one-shot wait that can be started again, behind a narrow interface so that a test runs it out
// instead of sleeping through it.
class SingleShotTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Waits `milliseconds` from now, dropping a wait that is still pending.
    virtual void start(int milliseconds) = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

// The real wait, on the event loop of the thread it lives in.
class EventLoopSingleShotTimer final : public SingleShotTimer
{
    Q_OBJECT
public:
    explicit EventLoopSingleShotTimer(QObject *parent = nullptr);

    void start(int milliseconds) override;
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
