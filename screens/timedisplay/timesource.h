#pragma once

#include "calendar.h"
#include "qmlinstance.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Clock;
class QQmlEngine;
class QJSEngine;
class WallClockTicker;

// The program's time as the time displays see it: the clock, the calendar that follows the device's
// zone, and the shared wall-clock ticker. Each program's root builds one and hands it to QML; the
// per-card controllers find it there, tests hand it to them directly.
//
// Dates are written here too, in the calendar's zone and the user's locale, so a card's date follows
// a zone change like its countdown does: QML passes `revision` along, which moves whenever the clock
// is set or the zone changes, so that every binding that wrote a date writes it again.
class TimeSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    TimeSource(
        const Clock &clock, const Calendar &calendar, WallClockTicker &ticker, QObject *parent = nullptr);

    static TimeSource *create(QQmlEngine *engine, QJSEngine *js)
    {
        return QmlInstance<TimeSource>::create(engine, js);
    }

    const Clock &clock() const { return m_clock; }
    const Calendar &calendar() const { return m_calendar; }
    WallClockTicker &ticker() const { return m_ticker; }
    QDateTime now() const;

    int revision() const { return m_revision; }
    // The locale dates are written in; the user's own unless a test pins one.
    void setLocale(const QLocale &locale) { m_locale = locale; }
    const QLocale &locale() const { return m_locale; }

    // "March 5, 2026" in an English locale.
    Q_INVOKABLE QString longDate(const QDateTime &date, int revision = 0) const;
    // "Mar 5, 2026".
    Q_INVOKABLE QString abbreviatedDate(const QDateTime &date, int revision = 0) const;
    // "Mar 5, 2026 at 2:30 PM" (the locale decides the joint and the clock).
    Q_INVOKABLE QString abbreviatedDateTime(const QDateTime &date, int revision = 0) const;
    // "2:30 PM" (the locale decides the clock).
    Q_INVOKABLE QString shortTime(const QDateTime &date, int revision = 0) const;
    // The pieces of a small calendar leaf: "MAR", "5", "2026".
    Q_INVOKABLE QString monthSymbol(const QDateTime &date, int revision = 0) const;
    Q_INVOKABLE QString dayOfMonth(const QDateTime &date, int revision = 0) const;
    Q_INVOKABLE QString year(const QDateTime &date, int revision = 0) const;

signals:
    void revisionChanged();

private:
    void bumpRevision();

    const Clock &m_clock;
    Calendar m_calendar;
    WallClockTicker &m_ticker;
    int m_revision = 0;
    QLocale m_locale;
};
