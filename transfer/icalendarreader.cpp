#include "icalendarreader.h"

#include "icalendarformat.h"
#include "titlevalidator.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <memory>

namespace {
struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Ids of events from other calendars are derived from their UIDs in this namespace.
const QUuid uidNamespace(QStringLiteral("6d2f3b0e-5a41-4c8e-9f7d-2b1a0c9e8d41"));

QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The value of the first X- property named `name`; nothing when there is none.
std::optional<QString> extension(icalcomponent *vevent, const char *name)
{
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), name) == 0)
            return text(icalproperty_get_x(p));
    }
    return std::nullopt;
}

std::optional<QDateTime> isoInstant(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    QDateTime instant = QDateTime::fromString(*value, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    return instant.toUTC();
}

std::optional<QDateTime> propertyInstant(icalcomponent *vevent, icalproperty_kind kind)
{
    icalproperty *property = icalcomponent_get_first_property(vevent, kind);
    if (!property)
        return std::nullopt;
    const icaltimetype time = icalproperty_get_datetime_with_component(property, vevent);
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(time, time.zone ? time.zone : icaltimezone_get_utc_timezone()), Qt::UTC);
}

QDateTime wallClock(const icaltimetype &time, const Calendar &calendar)
{
    return calendar.instant({ time.year, time.month, time.day, time.hour, time.minute, time.second });
}

// The start instant: all-day and floating times are read in the user's zone; a TZID the file does
// not define is looked up among the zones libical knows.
std::optional<QDateTime> startOf(icalcomponent *vevent, const Calendar &calendar, bool &allDay)
{
    icalproperty *property = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    if (!property)
        return std::nullopt;
    icaltimetype start = icalproperty_get_datetime_with_component(property, vevent);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
        return std::nullopt;
    allDay = start.is_date;
    if (start.is_date)
        return calendar.instant({ start.year, start.month, start.day, 0, 0, 0 });
    if (icaltime_is_utc(start))
        return QDateTime::fromSecsSinceEpoch(
            icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone()), Qt::UTC);
    const icaltimezone *zone = start.zone;
    if (!zone) {
        if (icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER))
            zone = icaltimezone_get_builtin_timezone(icalparameter_get_tzid(tzid));
    }
    if (!zone)
        return wallClock(start, calendar);
    return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(start, zone), Qt::UTC);
}

// The reminder a VALARM stands for: at the start, a day or a week before (an earlier alarm takes
// the nearest of those before it).
std::optional<ReminderOption> reminderFromAlarm(icalcomponent *vevent)
{
    icalcomponent *alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT);
    if (!alarm)
        return std::nullopt;
    icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger)
        return ReminderOption::whenFinished;
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(value.time))
        return ReminderOption::whenFinished;
    const int seconds = icaldurationtype_as_int(value.duration);
    if (seconds <= -7 * 24 * 3600)
        return ReminderOption::oneWeek;
    if (seconds <= -24 * 3600)
        return ReminderOption::oneDay;
    return ReminderOption::whenFinished;
}

QString cutToCharacters(const QString &title, int limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, title);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        if (++count == limit)
            return title.left(finder.position());
    }
    return title;
}

QStringList tagNamesOf(icalcomponent *vevent, QStringList &notes)
{
    QStringList candidates;
    if (const auto stored = extension(vevent, ICalendarFormat::tags)) {
        candidates = stored->split(u',', Qt::SkipEmptyParts);
    } else {
        for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(vevent, ICAL_CATEGORIES_PROPERTY))
            candidates += text(icalproperty_get_categories(p)).split(u',', Qt::SkipEmptyParts);
    }
    // The store keeps tag names of letters only, and an event carries at most two tags.
    static const QRegularExpression letters(QStringLiteral("^[a-zA-Z]+$"));
    QStringList names;
    for (const QString &candidate : std::as_const(candidates)) {
        const QString name = candidate.trimmed().toLower();
        if (names.contains(name))
            continue;
        if (!letters.match(name).hasMatch()) {
            notes.append(QCoreApplication::translate(
                "ICalendarImport", "Tag “%1” left out: tag names are letters only")
                             .arg(candidate.trimmed()));
            continue;
        }
        if (names.size() == 2) {
            notes.append(QCoreApplication::translate("ICalendarImport", "Tag “%1” left out: at most two tags")
                             .arg(candidate.trimmed()));
            continue;
        }
        names.append(name);
    }
    return names;
}

QUuid idFor(const QString &uid, icalcomponent *vevent)
{
    if (uid.endsWith(ICalendarFormat::uidDomain)) {
        if (const auto ours = uuidFromString(QStringView(uid).chopped(ICalendarFormat::uidDomain.size())))
            return *ours;
    }
    if (!uid.isEmpty())
        return QUuid::createUuidV5(uidNamespace, uid);
    // Without a UID, the entry's own text names it, so the same file still gives the same id.
    char *ical = icalcomponent_as_ical_string_r(vevent);
    const QUuid id = QUuid::createUuidV5(uidNamespace, QByteArray(ical));
    icalmemory_free_buffer(ical);
    return id;
}

ICalendarEntry entryFor(
    icalcomponent *vevent, const Calendar &calendar, const QDateTime &now, QSet<QUuid> &seen)
{
    using namespace ICalendarFormat;
    ICalendarEntry entry;
    Event &event = entry.event;
    event = Event::newEvent(now);
    event.reminderOption = ReminderOption::none;
    event.emoji = QString::fromUtf16(defaultImportEmoji);

    const QString uid = text(icalcomponent_get_uid(vevent));
    event.id = idFor(uid, vevent);

    QString title = text(icalcomponent_get_summary(vevent)).simplified();
    if (title.isEmpty())
        title = QCoreApplication::translate("ICalendarImport", "Untitled event");
    const int limit = TitleValidator().maxLength();
    event.title = cutToCharacters(title, limit);
    if (event.title != title)
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "Title shortened to %1 characters").arg(limit));

    bool allDay = false;
    const std::optional<QDateTime> start = startOf(vevent, calendar, allDay);
    if (icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY))
        entry.skipReason
            = QCoreApplication::translate("ICalendarImport", "A change to one date of a repeating event");
    else if (!start)
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "No start date");
    else if (seen.contains(event.id))
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "Appears twice in the file");
    seen.insert(event.id);
    if (!start)
        return entry;

    event.date = *start;
    // Our own file keeps the milliseconds; a start edited elsewhere wins over them.
    if (const auto precise = isoInstant(extension(vevent, date));
        precise && precise->toSecsSinceEpoch() == start->toSecsSinceEpoch())
        event.date = *precise;
    if (allDay)
        entry.notes.append(QCoreApplication::translate("ICalendarImport", "All-day: starts at midnight"));
    if (icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY))
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "Repeats: only the first date is added"));

    if (const auto value = extension(vevent, emoji); value && !value->trimmed().isEmpty())
        event.emoji = *value;
    if (const auto value = extension(vevent, color))
        event.color = fromRawValue<EventColor>(*value).value_or(EventColor::purple);
    if (const auto value = extension(vevent, countMode))
        event.countMode = fromRawValue<CountMode>(*value).value_or(CountMode::countdown);
    if (const auto value = extension(vevent, units))
        event.timeDisplayMode
            = TimeDisplayMode::fromJson(value->toUtf8()).value_or(TimeDisplayMode::dynamic());
    if (const auto value = extension(vevent, reminder); value && fromRawValue<ReminderOption>(*value))
        event.reminderOption = *fromRawValue<ReminderOption>(*value);
    else if (const auto fromAlarm = reminderFromAlarm(vevent))
        event.reminderOption = *fromAlarm;
    if (const auto value = extension(vevent, archived))
        event.isArchived = value->compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;

    event.savedDate = isoInstant(extension(vevent, saved))
                          .value_or(propertyInstant(vevent, ICAL_CREATED_PROPERTY).value_or(now));
    event.lastModified = isoInstant(extension(vevent, modified))
                             .value_or(propertyInstant(vevent, ICAL_LASTMODIFIED_PROPERTY).value_or(now));
    entry.tagNames = tagNamesOf(vevent, entry.notes);
    return entry;
}

bool looksLikeCalendar(const QByteArray &text)
{
    QByteArray start = text.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    return start.toUpper().startsWith("BEGIN:VCALENDAR");
}
} // namespace

ICalendarReadResult readICalendar(const QByteArray &text, const Calendar &calendar, const QDateTime &now,
    const std::function<void(int done, int total)> &progress)
{
    ICalendarReadResult result;
    if (!looksLikeCalendar(text)) {
        result.error = QCoreApplication::translate("ICalendarImport", "This is not a calendar file.");
        return result;
    }
    Component root(icalparser_parse_string(text.constData()));
    if (!root) {
        result.error
            = QCoreApplication::translate("ICalendarImport", "The calendar file is incomplete or damaged.");
        return result;
    }
    QList<icalcomponent *> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.append(root.get());
    } else {
        for (icalcomponent *c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);
    }
    if (calendars.isEmpty()) {
        result.error
            = QCoreApplication::translate("ICalendarImport", "The calendar file is incomplete or damaged.");
        return result;
    }

    int total = 0;
    for (icalcomponent *vcalendar : std::as_const(calendars))
        total += icalcomponent_count_components(vcalendar, ICAL_VEVENT_COMPONENT);
    result.entries.reserve(total);
    QSet<QUuid> seen;
    for (icalcomponent *vcalendar : std::as_const(calendars)) {
        for (icalcomponent *vevent = icalcomponent_get_first_component(vcalendar, ICAL_VEVENT_COMPONENT);
             vevent; vevent = icalcomponent_get_next_component(vcalendar, ICAL_VEVENT_COMPONENT)) {
            result.entries.append(entryFor(vevent, calendar, now, seen));
            if (progress)
                progress(int(result.entries.size()), total);
        }
    }
    return result;
}
