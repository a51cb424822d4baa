#pragma once

#include "calendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <array>

class Clock;
class ClockChangeWatcher;
class SystemTimeZone;

// One shared ticker for every display that refreshes on the wall clock: a timer per period (a second,
// a minute, an hour, a day) firing on the period's wall-clock boundaries in the device's zone (whole
// seconds, whole minutes, whole hours, local midnight), so a hundred cards that show seconds redraw
// once a second together rather than a hundred times out of step.
//
// A period's timer runs only while something is connected to its signal (C++ or QML). No timer waits
// more than a minute at a time, as a long timer drifts across suspend; it looks at the clock and waits
// again until the boundary has come.
//
// When the wall clock is set or the zone changes, every running period ticks at once (midnight
// included: the date may have moved with them), is armed again for its new boundary, and
// clockJumped or timeZoneChanged follows.
//
// Main thread only.
class WallClockTicker : public QObject
{
    Q_OBJECT

public:
    enum class Period { second, minute, hour, day };
    Q_ENUM(Period)
    static constexpr std::array<Period, 4> periods { Period::second, Period::minute, Period::hour,
        Period::day };

    // Reads now from `clock` and follows `zone`. Clock changes come from `clockChanges` (not owned; it
    // must outlive the ticker); without one the ticker watches the system's real-time clock itself.
    WallClockTicker(const Clock &clock, SystemTimeZone &zone, ClockChangeWatcher *clockChanges = nullptr,
        QObject *parent = nullptr);
    ~WallClockTicker() override;

    // The period whose ticks serve a display refreshing every `seconds` (1, 60, 3600, 86,400).
    static Period periodForInterval(double seconds);
    // The first boundary of `period` after `now` (a boundary at `now` itself is past) in `calendar`'s
    // zone. Seconds are whole seconds of the epoch, as every zone's offset today is whole minutes.
    static QDateTime nextBoundary(Period period, const QDateTime &now, const Calendar &calendar);

    int listenerCount(Period period) const { return m_periods[index(period)].listeners; }
    bool isRunning(Period period) const { return m_periods[index(period)].timer.isActive(); }
    // The boundary the running period waits for, and how long its timer was set to wait.
    QDateTime pendingBoundary(Period period) const { return m_periods[index(period)].boundary; }
    int timerInterval(Period period) const { return m_periods[index(period)].timer.interval(); }

    // What the period's timer runs: ticks if the boundary has come, then waits for the next one. Tests
    // call it after moving the clock.
    void handleTimer(Period period);

    // Connects `functor` to the ticks of `period`, run in `context`'s thread while it lives.
    template <typename Functor>
    QMetaObject::Connection connectTick(Period period, const QObject *context, Functor functor)
    {
        switch (period) {
        case Period::second:
            return connect(this, &WallClockTicker::secondTick, context, std::move(functor));
        case Period::minute:
            return connect(this, &WallClockTicker::minuteTick, context, std::move(functor));
        case Period::hour:
            return connect(this, &WallClockTicker::hourTick, context, std::move(functor));
        case Period::day:
            break;
        }
        return connect(this, &WallClockTicker::midnight, context, std::move(functor));
    }

public slots:
    // The wall clock was set.
    void handleClockJump();
    // The device's zone moved.
    void handleTimeZoneChange(const QByteArray &zoneId);

signals:
    void secondTick();
    void minuteTick();
    void hourTick();
    // The day period's tick: local midnight, and whenever the clock or the zone moved.
    void midnight();
    void clockJumped();
    void timeZoneChanged(const QByteArray &zoneId);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    struct PeriodState
    {
        int listeners = 0;
        QDateTime boundary;
        QTimer timer;
    };

    static constexpr std::size_t index(Period period) { return static_cast<std::size_t>(period); }
    static int periodOfSignal(const QMetaMethod &signal);
    void emitTick(Period period);
    void arm(Period period, const QDateTime &now);
    void start(Period period);
    void stop(Period period);
    // Ticks every running period and arms it for its boundary after now.
    void tickAndRearmAll();
    // Counts the listeners again; after a disconnection that does not name its signal.
    void recount();

    const Clock &m_clock;
    Calendar m_calendar;
    ClockChangeWatcher *m_clockChanges = nullptr;
    std::array<PeriodState, 4> m_periods;
    bool m_recountQueued = false;
};
