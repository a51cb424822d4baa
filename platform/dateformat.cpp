/*
 * Formats instants with ICU, building a fresh formatter on each call from a date style or a
 * skeleton. Nothing is cached, so every call reads the calendar's current zone id and formats in
 * that zone. An invalid date gives an empty string. A formatter that cannot be built gives the ISO
 * form for styles and an empty string for skeletons.
 */
#include "dateformat.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {
QString toQString(const icu::UnicodeString &text)
{
    // UnicodeString holds UTF-16, which QChar matches, so the buffer is copied without conversion.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US");
    // QLocale names such as "de_DE" already use ICU's language_TERRITORY form.
    return icu::Locale(locale.name().toLatin1().constData());
}

QString write(icu::DateFormat &formatter, const QDateTime &date, const Calendar &calendar)
{
    // timeZoneId syncs the calendar first, so a zone change is reflected in the next written date.
    const QByteArray zone = calendar.timeZoneId();
    formatter.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter.format(UDate(date.toMSecsSinceEpoch()), text);
    return toQString(text);
}
} // namespace

QString formatDate(const QDateTime &date, DateStyle style, const Calendar &calendar, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    const icu::Locale icu = icuLocale(locale);
    std::unique_ptr<icu::DateFormat> formatter;
    switch (style) {
    case DateStyle::longDate:
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu));
        break;
    case DateStyle::mediumDate:
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu));
        break;
    case DateStyle::mediumDateTime:
        formatter.reset(
            icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, icu));
        break;
    case DateStyle::shortTime:
        formatter.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu));
        break;
    }
    if (!formatter)
        return date.toString(Qt::ISODate);
    return write(*formatter, date, calendar);
}

QString formatDateSkeleton(
    const QDateTime &date, const char *skeleton, const Calendar &calendar, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icu = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu, status));
    if (U_FAILURE(status))
        return {};
    // The generator picks this locale's field order and punctuation for the skeleton's fields.
    // Status accumulates, so the check below also covers this call.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat formatter(pattern, icu, status);
    if (U_FAILURE(status))
        return {};
    return write(formatter, date, calendar);
}
