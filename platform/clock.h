#pragma once

#include <QDateTime>

#include <algorithm>

// The current instant. Services take one so that tests can set the time instead of waiting for it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // Milliseconds a timer waiting for `instant` should run: none once it has come, and never more than
    // a minute, as a long timer drifts across suspend and clock changes; looking again every minute keeps
    // the wake-up close to its time without costing anything measurable.
    int timerInterval(const QDateTime &instant) const
    {
        return int(std::clamp<qint64>(now().msecsTo(instant), 0, 60'000));
    }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }

    // For services built without a clock of their own.
    static const SystemClock &shared()
    {
        static const SystemClock clock;
        return clock;
    }
};
