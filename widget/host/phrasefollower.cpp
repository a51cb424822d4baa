/*
 * Writes the widget's phrase line by line to an output and decides how often to look again.
 * start() connects midnight and runs update(). update() composes the entry for now and writes its
 * text only when it differs from the last line written. listen() then keeps a single tick
 * connection at the period periodFor() picks. Once the output is closed or a write fails, finish()
 * drops both connections and emits finished(), and later updates do nothing.
 */
#include "phrasefollower.h"

#include "clock.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

bool FileDescriptorOutput::writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    qsizetype written = 0;
    while (written < bytes.size()) {
        // Loops because write() may take only part of the buffer. EINTR retries, while an error or
        // a zero return gives false.
        const ssize_t result = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}

bool FileDescriptorOutput::isOpen() const
{
    // A zero-timeout poll asking for no events still reports POLLERR, POLLHUP and POLLNVAL in
    // revents, so this checks the descriptor without blocking; an interrupted poll counts as open.
    pollfd descriptor { m_fd, 0, 0 };
    if (::poll(&descriptor, 1, 0) < 0)
        return errno == EINTR;
    return (descriptor.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}

PhraseFollower::PhraseFollower(
    Compose compose, const Clock &clock, WallClockTicker &ticker, PhraseOutput &output, QObject *parent)
    : QObject(parent)
    , m_compose(std::move(compose))
    , m_clock(clock)
    , m_ticker(ticker)
    , m_output(output)
{
}

WallClockTicker::Period PhraseFollower::periodFor(const DialfaceEntry &entry, const QDateTime &now)
{
    if (!entry.event)
        return WallClockTicker::Period::minute;
    const qint64 distance = std::abs(now.msecsTo(entry.event->date));
    // Example: an event 90 minutes away (5,400,000 ms) gives seconds. Three hours ahead or three
    // hours past gives minutes, since the distance is absolute.
    return distance <= 2 * 3'600'000 ? WallClockTicker::Period::second : WallClockTicker::Period::minute;
}

void PhraseFollower::start()
{
    // Prevents connecting midnight twice, which would run update() twice at each midnight.
    if (m_started)
        return;
    m_started = true;
    // Midnight also comes when the clock was set or the zone moved.
    connect(&m_ticker, &WallClockTicker::midnight, this, &PhraseFollower::update);
    update();
}

void PhraseFollower::update()
{
    if (m_finished)
        return;
    if (!m_output.isOpen()) {
        finish();
        return;
    }
    const QDateTime now = m_clock.now();
    const DialfaceEntry entry = m_compose(now);
    // m_wroteLine makes the first update write even an empty phrase, which would otherwise equal
    // the empty m_lastLine.
    if (!m_wroteLine || entry.displayText != m_lastLine) {
        if (!m_output.writeLine(entry.displayText)) {
            finish();
            return;
        }
        m_lastLine = entry.displayText;
        m_wroteLine = true;
    }
    listen(periodFor(entry, now));
}

void PhraseFollower::listen(WallClockTicker::Period period)
{
    // An existing connection at the same period is kept. A default Connection tests false, so the
    // first call always connects.
    if (m_tick && period == m_period)
        return;
    disconnect(m_tick);
    m_period = period;
    m_tick = m_ticker.connectTick(period, this, [this] { update(); });
}

void PhraseFollower::finish()
{
    m_finished = true;
    disconnect(m_tick);
    disconnect(&m_ticker, &WallClockTicker::midnight, this, &PhraseFollower::update);
    emit finished();
}
