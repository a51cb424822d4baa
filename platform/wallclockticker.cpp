#include "wallclockticker.h"

#include "clock.h"
#include "clockchangewatcher.h"
#include "systemtimezone.h"

#include <QMetaMethod>

WallClockTicker::WallClockTicker(
    const Clock &clock, SystemTimeZone &zone, ClockChangeWatcher *clockChanges, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_calendar(zone.calendar())
    , m_clockChanges(clockChanges ? clockChanges : new ClockChangeWatcher(this))
{
    for (Period period : periods) {
        QTimer &timer = m_periods[index(period)].timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this, period] { handleTimer(period); });
    }
    connect(m_clockChanges, &ClockChangeWatcher::clockChanged, this, &WallClockTicker::handleClockJump);
    connect(&zone, &SystemTimeZone::timeZoneChanged, this, &WallClockTicker::handleTimeZoneChange);
}

WallClockTicker::~WallClockTicker() = default;

namespace {
// The longest wait for a period's next boundary; a local day lasts 25 hours when daylight saving
// ends, and a zone that skips or repeats a date (Samoa, 2011) stays within two days.
qint64 longest(WallClockTicker::Period period)
{
    switch (period) {
    case WallClockTicker::Period::second:
        return 1000;
    case WallClockTicker::Period::minute:
        return 60'000;
    case WallClockTicker::Period::hour:
        return 3'600'000;
    case WallClockTicker::Period::day:
        break;
    }
    return 2 * 86'400'000LL;
}
} // namespace

WallClockTicker::Period WallClockTicker::periodForInterval(double seconds)
{
    if (seconds <= 1)
        return Period::second;
    if (seconds <= 60)
        return Period::minute;
    if (seconds <= 3600)
        return Period::hour;
    return Period::day;
}

QDateTime WallClockTicker::nextBoundary(Period period, const QDateTime &now, const Calendar &calendar)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Floored, so that instants before 1970 align as well.
    const qint64 intoSecond = ((nowMs % 1000) + 1000) % 1000;
    const qint64 second = nowMs - intoSecond;
    switch (period) {
    case Period::second:
        return QDateTime::fromMSecsSinceEpoch(second + 1000, Qt::UTC);
    case Period::minute: {
        const Calendar::Components c = calendar.components(now);
        return QDateTime::fromMSecsSinceEpoch(second - c.second * 1000 + 60'000, Qt::UTC);
    }
    case Period::hour: {
        // Wall-clock minutes, so a zone half an hour off UTC ticks at its own whole hours.
        const Calendar::Components c = calendar.components(now);
        return QDateTime::fromMSecsSinceEpoch(
            second - (c.minute * 60 + c.second) * 1000 + 3'600'000, Qt::UTC);
    }
    case Period::day:
        break;
    }
    // The calendar's day, 23 or 25 hours long when daylight saving begins or ends.
    return calendar.startOfDay(calendar.adding(now, Calendar::Unit::day, 1));
}

void WallClockTicker::handleTimer(Period period)
{
    PeriodState &state = m_periods[index(period)];
    if (state.listeners == 0) {
        stop(period);
        return;
    }
    const QDateTime now = m_clock.now();
    // A boundary further off than a whole period means the clock went back unnoticed (no clock-change
    // watch here): tick and start again from now rather than stay silent until the old time comes back.
    if (state.boundary.isValid() && now < state.boundary && now.msecsTo(state.boundary) <= longest(period)) {
        state.timer.start(m_clock.timerInterval(state.boundary)); // early, or one of the minute waits
        return;
    }
    arm(period, now);
    emitTick(period);
}

void WallClockTicker::handleClockJump()
{
    tickAndRearmAll();
    emit clockJumped();
}

void WallClockTicker::handleTimeZoneChange(const QByteArray &zoneId)
{
    tickAndRearmAll();
    emit timeZoneChanged(zoneId);
}

void WallClockTicker::tickAndRearmAll()
{
    const QDateTime now = m_clock.now();
    for (Period period : periods) {
        if (m_periods[index(period)].listeners > 0)
            arm(period, now);
    }
    for (Period period : periods) {
        if (m_periods[index(period)].listeners > 0)
            emitTick(period);
    }
}

void WallClockTicker::emitTick(Period period)
{
    switch (period) {
    case Period::second:
        emit secondTick();
        return;
    case Period::minute:
        emit minuteTick();
        return;
    case Period::hour:
        emit hourTick();
        return;
    case Period::day:
        emit midnight();
        return;
    }
}

void WallClockTicker::arm(Period period, const QDateTime &now)
{
    PeriodState &state = m_periods[index(period)];
    state.boundary = nextBoundary(period, now, m_calendar);
    state.timer.start(m_clock.timerInterval(state.boundary));
}

void WallClockTicker::start(Period period)
{
    if (!isRunning(period))
        arm(period, m_clock.now());
}

void WallClockTicker::stop(Period period)
{
    PeriodState &state = m_periods[index(period)];
    state.timer.stop();
    state.boundary = QDateTime();
}

int WallClockTicker::periodOfSignal(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&WallClockTicker::secondTick))
        return int(Period::second);
    if (signal == QMetaMethod::fromSignal(&WallClockTicker::minuteTick))
        return int(Period::minute);
    if (signal == QMetaMethod::fromSignal(&WallClockTicker::hourTick))
        return int(Period::hour);
    if (signal == QMetaMethod::fromSignal(&WallClockTicker::midnight))
        return int(Period::day);
    return -1;
}

void WallClockTicker::connectNotify(const QMetaMethod &signal)
{
    const int period = periodOfSignal(signal);
    if (period < 0)
        return;
    if (m_periods[std::size_t(period)].listeners++ == 0)
        start(Period(period));
}

void WallClockTicker::disconnectNotify(const QMetaMethod &signal)
{
    if (!signal.isValid()) {
        // Everything of some receiver went at once; the connections are counted again from the loop,
        // as they cannot be read while they are being taken apart.
        if (!m_recountQueued) {
            m_recountQueued = true;
            QMetaObject::invokeMethod(this, &WallClockTicker::recount, Qt::QueuedConnection);
        }
        return;
    }
    const int period = periodOfSignal(signal);
    if (period < 0)
        return;
    PeriodState &state = m_periods[std::size_t(period)];
    if (state.listeners > 0 && --state.listeners == 0)
        stop(Period(period));
}

void WallClockTicker::recount()
{
    m_recountQueued = false;
    const std::array<int, 4> counts { receivers(SIGNAL(secondTick())), receivers(SIGNAL(minuteTick())),
        receivers(SIGNAL(hourTick())), receivers(SIGNAL(midnight())) };
    for (Period period : periods) {
        PeriodState &state = m_periods[index(period)];
        state.listeners = counts[index(period)];
        if (state.listeners == 0)
            stop(period);
        else
            start(period);
    }
}
