/*
 * Labels a widget's date as "Today", "Tomorrow" or a medium-style date by comparing calendar days,
 * not times.
 */
#include "widgetdatelabel.h"

#include "dateformat.h"

#include <QCoreApplication>

QString widgetDateLabel(
    const QDateTime &date, const QDateTime &now, const Calendar &calendar, const QLocale &locale)
{
    if (calendar.isSameDay(date, now))
        return QCoreApplication::translate("WidgetView", "Today");
    // Any time on the day after now matches, because only the day is compared.
    if (calendar.isSameDay(date, calendar.adding(now, Calendar::Unit::day, 1)))
        return QCoreApplication::translate("WidgetView", "Tomorrow");
    return formatDate(date, DateStyle::mediumDate, calendar, locale);
}
