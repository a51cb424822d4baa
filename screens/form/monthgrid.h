#pragma once

#include "calendar.h"
#include "timesource.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The date tray's month on show and its arithmetic, in the app's calendar and zone: the blank cells
// before the first day (counted from the locale's first day of the week), the days of the month, and
// every move of the selection (a day, a week, a month, a new time) up to `latestDate`. It reports the
// date the user chose as `dateEdited` and leaves `selectedDate` to its owner.
class MonthGrid : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The app's time source, whose calendar follows the device's zone.
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY changed)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY changed)
    Q_PROPERTY(QDateTime latestDate READ latestDate WRITE setLatestDate NOTIFY changed)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY changed)

    // The month on show: its year and month (1-12), and "March 2026" in the locale.
    Q_PROPERTY(int shownYear READ shownYear NOTIFY changed)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int leadingBlanks READ leadingBlanks NOTIFY changed)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY changed)
    // The narrow weekday names in the grid's order.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY changed)
    Q_PROPERTY(bool canTurnForward READ canTurnForward NOTIFY changed)
    // The selected day when it lies in the month on show, else 0.
    Q_PROPERTY(int selectedDay READ selectedDay NOTIFY changed)
    Q_PROPERTY(int selectedHour READ selectedHour NOTIFY changed)
    Q_PROPERTY(int selectedMinute READ selectedMinute NOTIFY changed)
    // "5. März 2026": the selected date written long in the locale.
    Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY changed)

public:
    explicit MonthGrid(QObject *parent = nullptr);

    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *source);
    // The calendar alone, without a time source.
    void setCalendar(const Calendar &calendar);
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime &date);
    QDateTime latestDate() const { return m_latestDate; }
    void setLatestDate(const QDateTime &date);
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale &locale);

    int shownYear() const { return m_shownYear; }
    int shownMonth() const { return m_shownMonth; }
    QString title() const;
    int leadingBlanks() const;
    int dayCount() const;
    QStringList weekdayNames() const;
    bool canTurnForward() const;
    int selectedDay() const;
    int selectedHour() const { return selected().hour; }
    int selectedMinute() const { return selected().minute; }
    QString selectedDateText() const;

    // Shows the selected date's month.
    Q_INVOKABLE void showSelectedMonth();
    // Whether a day of the month on show starts no later than `latestDate`.
    Q_INVOKABLE bool isSelectable(int day) const;
    // A day of the month on show, at the selected time.
    Q_INVOKABLE void pickDay(int day);
    // The selection a number of days (or weeks, as seven days) on, at the same time; not past the limit.
    Q_INVOKABLE void moveDays(int count);
    // The selection a number of months on, on the same day where the month has it, else its last.
    Q_INVOKABLE void moveMonths(int count);
    // Another month on show; the selection stays.
    Q_INVOKABLE void turnPage(int count);
    Q_INVOKABLE void setTime(int hour, int minute);

signals:
    void changed();
    void dateEdited(const QDateTime &date);

private:
    Calendar::Components selected() const { return m_calendar.components(m_selectedDate); }
    QDateTime firstOfMonth(int year, int month) const;
    QDateTime firstOfShownMonth() const { return firstOfMonth(m_shownYear, m_shownMonth); }
    int daysIn(int year, int month) const;
    // A date from its parts, its day no later than its month's last and the date no later than the limit.
    QDateTime compose(int year, int month, int day, int hour, int minute) const;
    void choose(const QDateTime &date);
    void show(const QDateTime &date);

    QPointer<TimeSource> m_timeSource;
    Calendar m_calendar;
    QDateTime m_selectedDate;
    QDateTime m_latestDate;
    QLocale m_locale;
    int m_shownYear = 0;
    int m_shownMonth = 1;
};
