/*
 * Formats and checks the date, rule and UID values kept in a CalendarOrigin. dayValue and
 * instantValue produce the two text forms of a date. timeOf reads such a value back into a libical
 * time, but only after a regular expression, Qt's date and time check and the store's range check
 * have all accepted it. invalidField runs these checks over the origin's fields in a fixed order
 * and names the first field that fails.
 */
#include "icalendarorigin.h"

#include "storedinstant.h"

#include <QRegularExpression>

#include <algorithm>

namespace ICalendarOrigin {
QString dayValue(int year, int month, int day)
{
    // Each part is padded with zeros to a fixed width, so a three-digit year gains a leading zero
    // and a month or day below ten gains one too.
    return QStringLiteral("%1%2%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString instantValue(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

std::optional<icaltimetype> timeOf(const QString &value, bool allDay)
{
    // The shape first: libical takes what it cannot read as a null time, or worse, as it stands.
    static const QRegularExpression day(QStringLiteral("^\\d{8}$"));
    static const QRegularExpression instant(QStringLiteral("^\\d{8}T\\d{6}Z$"));
    if (!(allDay ? day : instant).match(value).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
    // The call mid(9, 6) skips the eight date digits and the 'T'. For a value shaped like 8
    // digits, 'T', 6 digits and 'Z', it takes just the six time digits.
    const QTime time = allDay ? QTime(0, 0) : QTime::fromString(value.mid(9, 6), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid() || !StoredInstant::isStorable(QDateTime(date, time, Qt::UTC)))
        return std::nullopt;
    icaltimetype result = icaltime_from_string(value.toLatin1().constData());
    // This confirms that libical read the same form the caller asked for: a date when allDay is
    // set, a date-time otherwise.
    if (icaltime_is_null_time(result) || bool(result.is_date) != allDay)
        return std::nullopt;
    return result;
}

const char *invalidField(const CalendarOrigin &origin)
{
    if (origin.uid.size() > maxTextLength)
        return "uid";
    // A start is required when the origin is all-day or repeats. Otherwise an empty start is
    // allowed, but a non-empty one must still parse.
    if ((origin.allDay || origin.repeats() || !origin.start.isEmpty())
        && !timeOf(origin.start, origin.allDay))
        return "start";
    if (!origin.rrule.isEmpty()) {
        if (origin.rrule.size() > maxTextLength || origin.rrule.contains(QLatin1Char('\n'))
            || origin.rrule.contains(QLatin1Char('\r')))
            return "rrule";
        // libical reports rule errors through its global errno. It is cleared before the parse and
        // again after reading it, so no other call sees this parse's error.
        icalerror_clear_errno();
        const icalrecurrencetype rule = icalrecurrencetype_from_string(origin.rrule.toUtf8().constData());
        const bool readable = rule.freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
        icalerror_clear_errno();
        if (!readable)
            return "rrule";
    }
    // Each list is bounded by maxDates, and every entry must have the same form as the start: a
    // day when allDay is set, a UTC instant otherwise.
    const auto allValid = [&](const QStringList &dates) {
        return dates.size() <= maxDates
            && std::all_of(dates.cbegin(), dates.cend(),
                [&](const QString &date) { return bool(timeOf(date, origin.allDay)); });
    };
    if (!allValid(origin.exdates))
        return "exdates";
    if (!allValid(origin.rdates))
        return "rdates";
    return nullptr;
}
} // namespace ICalendarOrigin
