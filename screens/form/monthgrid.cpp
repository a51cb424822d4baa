/*
 * Keeps the month on show apart from the selected date. `show` moves only the page, while `choose`
 * moves the page and emits `dateEdited`; the owner must write `selectedDate` back. Every date
 * built from fields goes through `compose`, which caps the day at the month's length and the
 * result at `latestDate`. Every field is read through `m_calendar`, so a new time source or
 * calendar re-derives the page from the selection. Each setter and page move emits `changed`,
 * which refreshes all derived properties at once.
 */
#include "monthgrid.h"

#include <algorithm>

MonthGrid::MonthGrid(QObject *parent)
    : QObject(parent)
{
}

void MonthGrid::setTimeSource(TimeSource *source)
{
    if (source == m_timeSource)
        return;
    // Drops every connection from the old source to this grid before the new one is taken, so no
    // stale revision still moves the page.
    if (m_timeSource)
        disconnect(m_timeSource, nullptr, this, nullptr);
    m_timeSource = source;
    if (m_timeSource) {
        m_calendar = m_timeSource->calendar();
        // A new zone moves the selection's wall-clock fields and so the month on show.
        connect(m_timeSource, &TimeSource::revisionChanged, this, [this] { show(m_selectedDate); });
    }
    // Re-derives the page under the new calendar, also when the source was cleared.
    show(m_selectedDate);
}

void MonthGrid::setCalendar(const Calendar &calendar)
{
    m_calendar = calendar;
    show(m_selectedDate);
}

void MonthGrid::setSelectedDate(const QDateTime &date)
{
    if (date == m_selectedDate)
        return;
    // An invalid previous selection marks this as the first date given.
    const bool first = !m_selectedDate.isValid();
    m_selectedDate = date;
    // The first date given decides the month on show; later ones leave the page where the user turned it.
    if (first)
        show(m_selectedDate);
    emit changed();
}

void MonthGrid::setLatestDate(const QDateTime &date)
{
    if (date == m_latestDate)
        return;
    m_latestDate = date;
    emit changed();
}

void MonthGrid::setLocale(const QLocale &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    emit changed();
}

QString MonthGrid::title() const
{
    return m_locale.standaloneMonthName(m_shownMonth, QLocale::LongFormat) + u' '
        + QString::number(m_shownYear);
}

int MonthGrid::leadingBlanks() const
{
    // The +7 keeps the difference non-negative before the modulo: a first day numbered 1 with a
    // locale week starting on 7 gives (1 - 7 + 7) % 7 = 1 blank.
    return (m_calendar.dayOfWeek(firstOfShownMonth()) - m_locale.firstDayOfWeek() + 7) % 7;
}

int MonthGrid::dayCount() const
{
    return daysIn(m_shownYear, m_shownMonth);
}

QStringList MonthGrid::weekdayNames() const
{
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names.append(
            m_locale.dayName((m_locale.firstDayOfWeek() - 1 + column) % 7 + 1, QLocale::NarrowFormat));
    return names;
}

bool MonthGrid::canTurnForward() const
{
    // Uses the same test as `turnPage`, the next month's first midnight against the limit; an
    // invalid limit means there is none.
    return !m_latestDate.isValid()
        || m_calendar.adding(firstOfShownMonth(), Calendar::Unit::month, 1) <= m_latestDate;
}

int MonthGrid::selectedDay() const
{
    const Calendar::Components fields = selected();
    return fields.year == m_shownYear && fields.month == m_shownMonth ? fields.day : 0;
}

QString MonthGrid::selectedDateText() const
{
    const Calendar::Components fields = selected();
    return m_locale.toString(QDate(fields.year, fields.month, fields.day), QLocale::LongFormat);
}

void MonthGrid::showSelectedMonth()
{
    show(m_selectedDate);
}

bool MonthGrid::isSelectable(int day) const
{
    // A day is judged by its midnight, so the limit's own day stays selectable even when the limit
    // falls later that day.
    return !m_latestDate.isValid()
        || m_calendar.instant({ m_shownYear, m_shownMonth, day, 0, 0, 0 }) <= m_latestDate;
}

void MonthGrid::pickDay(int day)
{
    if (!isSelectable(day))
        return;
    const Calendar::Components fields = selected();
    // Keeps the selected hour and minute; picking the limit's day at a later time lands on the
    // limit itself through `compose`.
    choose(compose(m_shownYear, m_shownMonth, day, fields.hour, fields.minute));
}

void MonthGrid::moveDays(int count)
{
    Calendar::Components fields
        = m_calendar.components(m_calendar.adding(m_selectedDate, Calendar::Unit::day, count));
    // Seconds are zeroed to match what `compose` builds; a move past the limit is dropped, not
    // capped as in `pickDay` and `moveMonths`.
    fields.second = 0;
    const QDateTime moved = m_calendar.instant(fields);
    if (!m_latestDate.isValid() || moved <= m_latestDate)
        choose(moved);
}

void MonthGrid::moveMonths(int count)
{
    const Calendar::Components fields = selected();
    // Steps from the first of the month so month arithmetic never meets a missing day; `compose`
    // then puts the day back, so 31 January moved by 1 becomes the last day of February.
    const Calendar::Components first = m_calendar.components(
        m_calendar.adding(firstOfMonth(fields.year, fields.month), Calendar::Unit::month, count));
    choose(compose(first.year, first.month, fields.day, fields.hour, fields.minute));
}

void MonthGrid::turnPage(int count)
{
    const QDateTime first = m_calendar.adding(firstOfShownMonth(), Calendar::Unit::month, count);
    // The page stays put when the target month's first midnight lies past the limit; the selection
    // is never touched here.
    if (m_latestDate.isValid() && first > m_latestDate)
        return;
    show(first);
}

void MonthGrid::setTime(int hour, int minute)
{
    const Calendar::Components fields = selected();
    choose(compose(fields.year, fields.month, fields.day, hour, minute));
}

QDateTime MonthGrid::firstOfMonth(int year, int month) const
{
    return m_calendar.instant({ year, month, 1, 0, 0, 0 });
}

int MonthGrid::daysIn(int year, int month) const
{
    const QDateTime first = firstOfMonth(year, month);
    // Counts days between this month's first and the next month's first, so February 2024 gives
    // 29.
    return int(m_calendar.difference(
        first, m_calendar.adding(first, Calendar::Unit::month, 1), Calendar::Unit::day));
}

QDateTime MonthGrid::compose(int year, int month, int day, int hour, int minute) const
{
    const QDateTime date
        = m_calendar.instant({ year, month, std::min(day, daysIn(year, month)), hour, minute, 0 });
    return m_latestDate.isValid() && date > m_latestDate ? m_latestDate : date;
}

void MonthGrid::choose(const QDateTime &date)
{
    // The page follows the chosen date even when it equals the selection; `dateEdited` fires only
    // on a real change.
    show(date);
    if (date != m_selectedDate)
        emit dateEdited(date);
}

void MonthGrid::show(const QDateTime &date)
{
    // An invalid date, as before any selection, leaves the page alone, so `shownYear` stays 0
    // until a date arrives.
    if (!date.isValid())
        return;
    const Calendar::Components fields = m_calendar.components(date);
    m_shownYear = fields.year;
    m_shownMonth = fields.month;
    emit changed();
}
