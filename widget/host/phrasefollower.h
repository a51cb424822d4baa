#pragma once

#include "dialfaceentry.h"
#include "wallclockticker.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class Clock;

// Where the lines of `Dialface --phrase --follow` go.
class PhraseOutput
{
public:
    virtual ~PhraseOutput() = default;
    // Writes `line` and a line break and flushes; false once the reader has gone.
    virtual bool writeLine(const QString &line) = 0;
    // Whether a reader is still there, asked before anything is written.
    virtual bool isOpen() const { return true; }
};

// A file descriptor (standard output) as a PhraseOutput. A reader that closed its end shows as an
// error on the descriptor, so it is noticed at the next tick, not only at the next change of the
// phrase. Writing to a closed pipe gives EPIPE instead of SIGPIPE only where SIGPIPE is ignored.
class FileDescriptorOutput final : public PhraseOutput
{
public:
    explicit FileDescriptorOutput(int fd)
        : m_fd(fd)
    {
    }
    bool writeLine(const QString &line) override;
    bool isOpen() const override;

private:
    int m_fd;
};

// The phrase for a status bar, followed: writes the phrase of the widget's event at once and again
// whenever it changes, never the same line twice in a row. It looks at the phrase on the wall-clock
// ticker at the period the phrase needs (periodFor), at midnight, after the clock was set or the zone
// moved, and when told the events changed (eventsChanged()). It ends, emitting finished(), when the
// reader has gone.
class PhraseFollower : public QObject
{
    Q_OBJECT

public:
    // What the widget shows at a moment, from the events as last read.
    using Compose = std::function<DialfaceEntry(const QDateTime &now)>;

    PhraseFollower(Compose compose, const Clock &clock, WallClockTicker &ticker, PhraseOutput &output,
        QObject *parent = nullptr);

    // Seconds while the entry's event is within two hours of now (the phrase counts seconds or
    // minutes, or starts and completes), minutes otherwise: a phrase in hours, days or more changes
    // on the event's own second, and a minute's delay at most is the price of not waking every
    // second for days.
    static WallClockTicker::Period periodFor(const DialfaceEntry &entry, const QDateTime &now);

    WallClockTicker::Period period() const { return m_period; }
    QString lastLine() const { return m_lastLine; }

public slots:
    // Writes the first line and starts following.
    void start();
    // Looks at the phrase now: writes it when it changed, and follows at the period it needs.
    void update();
    // The events were read again (the app changed them): the phrase may have changed with them.
    void eventsChanged() { update(); }

signals:
    void finished();

private:
    void listen(WallClockTicker::Period period);
    void finish();

    Compose m_compose;
    const Clock &m_clock;
    WallClockTicker &m_ticker;
    PhraseOutput &m_output;
    WallClockTicker::Period m_period = WallClockTicker::Period::minute;
    QMetaObject::Connection m_tick;
    QString m_lastLine;
    bool m_wroteLine = false;
    bool m_started = false;
    bool m_finished = false;
};
