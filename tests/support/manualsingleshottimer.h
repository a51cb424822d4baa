#pragma once

#include "singleshottimer.h"

// A wait that passes only when the test says so: advance() lets time go by, and the timer fires once
// its wait has run out within it. No test sleeps through a debounce.
class ManualSingleShotTimer final : public SingleShotTimer
{
    Q_OBJECT
public:
    using SingleShotTimer::SingleShotTimer;

    void start(int milliseconds) override
    {
        m_interval = milliseconds;
        m_remaining = milliseconds;
        m_active = true;
        ++m_starts;
    }
    bool isActive() const override { return m_active; }

    // The wait of the last start, and how often the timer was started.
    int interval() const { return m_interval; }
    int starts() const { return m_starts; }

    void advance(int milliseconds)
    {
        if (!m_active)
            return;
        m_remaining -= milliseconds;
        if (m_remaining > 0)
            return;
        m_active = false;
        emit timeout();
    }

private:
    int m_interval = 0;
    int m_remaining = 0;
    int m_starts = 0;
    bool m_active = false;
};
