/*
 * Formats a date-time with ICU in medium date and short time style for the locale Qt reports,
 * falling back to Qt's short format if ICU gives no formatter; an invalid date gives an empty
 * string.
 */
#include "noticedates.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

QString NoticeDates::abbreviatedDateTime(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    if (!format)
        return QLocale().toString(date, QLocale::ShortFormat);
    icu::UnicodeString text;
    format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    // UnicodeString holds UTF-16, so its buffer maps directly onto QChar.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
