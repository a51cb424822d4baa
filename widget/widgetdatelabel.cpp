#include "widgetdatelabel.h"

#include <QCoreApplication>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace {
QString mediumDate(const QDateTime &date, const Calendar &calendar, const QLocale &locale)
{
    const QByteArray localeName = locale.name().toLatin1();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(localeName.constData())));
    if (!format)
        return QLocale(locale).toString(date.date(), QLocale::ShortFormat);
    const QByteArray zoneId = calendar.timeZoneId();
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    icu::UnicodeString text;
    format->format(UDate(date.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
} // namespace

QString widgetDateLabel(
    const QDateTime &date, const QDateTime &now, const Calendar &calendar, const QLocale &locale)
{
    if (calendar.isSameDay(date, now))
        return QCoreApplication::translate("WidgetView", "Today");
    if (calendar.isSameDay(date, calendar.adding(now, Calendar::Unit::day, 1)))
        return QCoreApplication::translate("WidgetView", "Tomorrow");
    return mediumDate(date, calendar, locale);
}
