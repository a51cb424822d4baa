#include "timesource.h"

#include "clock.h"
#include "wallclockticker.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

QString toQString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// ICU's locale for Qt's; the bare C locale writes dates as American English does.
icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US");
    return icu::Locale(locale.name().toLatin1().constData());
}

UDate toUDate(const QDateTime &date)
{
    return UDate(date.toMSecsSinceEpoch());
}

} // namespace

TimeSource::TimeSource(const Clock &clock, const Calendar &calendar, WallClockTicker &ticker, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_calendar(calendar)
    , m_ticker(ticker)
{
    connect(&ticker, &WallClockTicker::clockJumped, this, &TimeSource::bumpRevision);
    connect(&ticker, &WallClockTicker::timeZoneChanged, this, &TimeSource::bumpRevision);
}

QDateTime TimeSource::now() const
{
    return m_clock.now();
}

void TimeSource::bumpRevision()
{
    ++m_revision;
    emit revisionChanged();
}

QString TimeSource::longDate(const QDateTime &date, int) const
{
    return format(date, Style::longDate);
}

QString TimeSource::abbreviatedDate(const QDateTime &date, int) const
{
    return format(date, Style::abbreviatedDate);
}

QString TimeSource::abbreviatedDateTime(const QDateTime &date, int) const
{
    return format(date, Style::abbreviatedDateTime);
}

QString TimeSource::monthSymbol(const QDateTime &date, int) const
{
    return formatSkeleton(date, "MMM").toUpper();
}

QString TimeSource::dayOfMonth(const QDateTime &date, int) const
{
    return formatSkeleton(date, "d");
}

QString TimeSource::year(const QDateTime &date, int) const
{
    return formatSkeleton(date, "y");
}

QString TimeSource::format(const QDateTime &date, Style style) const
{
    if (!date.isValid())
        return {};
    const icu::Locale locale = icuLocale(m_locale);
    std::unique_ptr<icu::DateFormat> formatter;
    switch (style) {
    case Style::longDate:
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
        break;
    case Style::abbreviatedDate:
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
        break;
    case Style::abbreviatedDateTime:
        formatter.reset(icu::DateFormat::createDateTimeInstance(
            icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
        break;
    }
    if (!formatter)
        return date.toString(Qt::ISODate);
    const QByteArray zone = m_calendar.timeZoneId();
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter->format(toUDate(date), text);
    return toQString(text);
}

QString TimeSource::formatSkeleton(const QDateTime &date, const char *skeleton) const
{
    if (!date.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale(m_locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat formatter(pattern, locale, status);
    if (U_FAILURE(status))
        return {};
    const QByteArray zone = m_calendar.timeZoneId();
    formatter.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter.format(toUDate(date), text);
    return toQString(text);
}
