#include "icalendarwriter.h"

#include "icalendarformat.h"
#include "icalendarlines.h"
#include "icalendarorigin.h"
#include "icalendartags.h"
#include "storedinstant.h"

#include <libical/ical.h>

#include <QStringList>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype utcTime(const QDateTime &instant)
{
    return icaltime_from_timet_with_zone(
        time_t(StoredInstant::wholeSeconds(instant)), 0, icaltimezone_get_utc_timezone());
}

QByteArray isoWithMilliseconds(const QDateTime &instant)
{
    return instant.toUTC().toString(Qt::ISODateWithMs).toUtf8();
}

void addText(icalcomponent *event, const char *name, const QByteArray &value)
{
    icalproperty *property = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(event, property);
}

// The zone libical knows under the calendar's zone id; none for UTC or a zone it lacks.
icaltimezone *exportZone(const Calendar &calendar)
{
    const QByteArray id = calendar.timeZoneId();
    if (id.isEmpty() || id == "UTC" || id == "Etc/UTC" || id == "GMT")
        return nullptr;
    return icaltimezone_get_builtin_timezone(id.constData());
}

// The zone's rules over the years the events span, under the plain zone id (libical's own ids carry
// a prefix other calendars would not recognise).
Component timezoneComponent(icaltimezone *zone, const QByteArray &zoneId, const QList<Event> &events)
{
    Component vtimezone(icalcomponent_new_clone(icaltimezone_get_component(zone)));
    const auto [earliest, latest] = std::minmax_element(
        events.cbegin(), events.cend(), [](const Event &a, const Event &b) { return a.date < b.date; });
    icaltimetype start = utcTime(earliest->date.addYears(-1));
    icaltimetype end = utcTime(latest->date.addYears(1));
    icaltimezone_truncate_vtimezone(vtimezone.get(), start, end, 0);
    // Events all before the zone's first rule leave no rule to keep: a VTIMEZONE without one is
    // invalid (servers refuse it), and the events go out in UTC.
    if (icalcomponent_count_components(vtimezone.get(), ICAL_XSTANDARD_COMPONENT) == 0
        && icalcomponent_count_components(vtimezone.get(), ICAL_XDAYLIGHT_COMPONENT) == 0)
        return nullptr;
    icalproperty *tzid = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
    if (tzid)
        icalproperty_set_tzid(tzid, zoneId.constData());
    return vtimezone;
}

struct ZoneDeleter
{
    void operator()(icaltimezone *zone) const { icaltimezone_free(zone, 1); }
};
using Zone = std::unique_ptr<icaltimezone, ZoneDeleter>;

// The zone as a reader of the file sees it: built from the VTIMEZONE we write, not from libical's
// own copy, so that a start is only written in local time when the file's rules give it back.
Zone zoneAsWritten(icalcomponent *vtimezone)
{
    Zone zone(icaltimezone_new());
    if (!icaltimezone_set_component(zone.get(), icalcomponent_new_clone(vtimezone)))
        return nullptr;
    return zone;
}

icaltimetype localTime(const Calendar::Components &local)
{
    icaltimetype time = icaltime_null_time();
    time.year = local.year;
    time.month = local.month;
    time.day = local.day;
    time.hour = local.hour;
    time.minute = local.minute;
    time.second = local.second;
    return time;
}

// "custom Days Minutes" or "dynamic": words only, nothing a server could split.
QByteArray unitsText(const TimeDisplayMode &mode)
{
    if (!mode.isCustom())
        return "dynamic";
    QByteArray text = "custom";
    for (TimeUnit unit : mode.selectedUnits())
        text += ' ' + rawValue(unit).toUtf8();
    return text;
}

// Grows with every edit and stays 0 for an event never changed, as other calendars expect of it.
int sequenceOf(const Event &event)
{
    const qint64 minutes = event.savedDate.secsTo(event.lastModified) / 60;
    return int(std::clamp<qint64>(minutes, 0, std::numeric_limits<int>::max()));
}

icalcomponent *alarmFor(ReminderOption option, const QString &title)
{
    icaltriggertype trigger = icaltriggertype_from_int(0);
    switch (option) {
    case ReminderOption::none:
        return nullptr;
    case ReminderOption::whenFinished:
        break;
    case ReminderOption::oneDay:
        trigger.duration = icaldurationtype_from_int(-24 * 3600);
        break;
    case ReminderOption::oneWeek:
        trigger.duration = icaldurationtype_from_int(-7 * 24 * 3600);
        break;
    }
    icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(title.toUtf8().constData()));
    return alarm;
}

// The start (and, for a series, its rule and dates) as the calendar the event came from wrote them;
// false when the origin gives no start of its own.
bool addOriginalStart(icalcomponent *vevent, const CalendarOrigin &origin)
{
    const auto start = ICalendarOrigin::timeOf(origin.start, origin.allDay);
    if (!start)
        return false;
    icaltimetype end = *start;
    if (origin.allDay)
        icaltime_adjust(&end, 1, 0, 0, 0); // DTEND of a day is exclusive: the next day
    else
        icaltime_adjust(&end, 0, 1, 0, 0);
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(*start));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(end));
    if (!origin.rrule.isEmpty())
        icalcomponent_add_property(vevent,
            icalproperty_new_rrule(icalrecurrencetype_from_string(origin.rrule.toUtf8().constData())));
    for (const QString &value : origin.exdates) {
        if (const auto time = ICalendarOrigin::timeOf(value, origin.allDay))
            icalcomponent_add_property(vevent, icalproperty_new_exdate(*time));
    }
    for (const QString &value : origin.rdates) {
        if (const auto time = ICalendarOrigin::timeOf(value, origin.allDay)) {
            icaldatetimeperiodtype date {};
            date.time = *time;
            date.period = icalperiodtype_null_period();
            icalcomponent_add_property(vevent, icalproperty_new_rdate(date));
        }
    }
    return true;
}

icalcomponent *eventComponent(const Event &event, const CalendarOrigin *origin, const Calendar &calendar,
    icaltimezone *zone, const QByteArray &zoneId, const QDateTime &now)
{
    using namespace ICalendarFormat;
    icalcomponent *vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const QByteArray uid = origin && !origin->uid.isEmpty()
        ? origin->uid.toUtf8()
        : uuidString(event.id).toUtf8() + QByteArray(uidDomain.data(), uidDomain.size());
    icalcomponent_add_property(vevent, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(utcTime(now)));
    icalcomponent_add_property(vevent, icalproperty_new_created(utcTime(event.savedDate)));
    icalcomponent_add_property(vevent, icalproperty_new_lastmodified(utcTime(event.lastModified)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.title.toUtf8().constData()));

    if (!origin || !(origin->allDay || origin->repeats()) || !addOriginalStart(vevent, *origin)) {
        // The start in the user's zone when the file's zone rules give the same instant back;
        // otherwise (before the zone's first rule, or where its rules were cut short) in UTC, which
        // every reader takes alike.
        const qint64 seconds = StoredInstant::wholeSeconds(event.date);
        icaltimetype start = utcTime(event.date);
        if (zone) {
            icaltimetype local = localTime(calendar.components(event.date));
            if (icaltime_as_timet_with_zone(local, zone) == time_t(seconds)) {
                local.zone = zone;
                start = local;
            }
        }
        icaltimetype end = icaltime_add(start, icaldurationtype_from_int(3600));
        icalproperty *dtstart = icalproperty_new_dtstart(start);
        icalproperty *dtend = icalproperty_new_dtend(end);
        if (start.zone && !icaltime_is_utc(start)) {
            icalproperty_add_parameter(dtstart, icalparameter_new_tzid(zoneId.constData()));
            icalproperty_add_parameter(dtend, icalparameter_new_tzid(zoneId.constData()));
        }
        icalcomponent_add_property(vevent, dtstart);
        icalcomponent_add_property(vevent, dtend);
    }
    // A countdown is no appointment: it keeps the user's time free.
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_property(vevent, icalproperty_new_sequence(sequenceOf(event)));
    icalcomponent_add_property(vevent, icalproperty_new_color(rawValue(event.color).toUtf8().constData()));

    QStringList tagNames;
    QStringList categories;
    for (const Tag &tag : event.tags) {
        tagNames.append(tag.name);
        categories.append(ICalendarTags::categoryName(tag));
    }
    tagNames.sort();
    categories.sort();
    if (!categories.isEmpty())
        icalcomponent_add_property(
            vevent, icalproperty_new_categories(categories.join(u',').toUtf8().constData()));

    addText(vevent, emoji, event.emoji.toUtf8());
    addText(vevent, color, rawValue(event.color).toUtf8());
    addText(vevent, countMode, rawValue(event.countMode).toUtf8());
    addText(vevent, units, unitsText(event.timeDisplayMode));
    addText(vevent, reminder, rawValue(event.reminderOption).toUtf8());
    addText(vevent, archived, event.isArchived ? "TRUE" : "FALSE");
    for (const QString &name : std::as_const(tagNames))
        addText(vevent, tag, name.toUtf8());
    addText(vevent, date, isoWithMilliseconds(event.date));
    addText(vevent, saved, isoWithMilliseconds(event.savedDate));
    addText(vevent, modified, isoWithMilliseconds(event.lastModified));

    if (icalcomponent *alarm = alarmFor(event.reminderOption, event.title))
        icalcomponent_add_component(vevent, alarm);
    return vevent;
}
} // namespace

QByteArray writeICalendar(const QList<Event> &events, const Calendar &calendar, const QDateTime &now,
    const QHash<QUuid, CalendarOrigin> &origins)
{
    Component vcalendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(vcalendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        vcalendar.get(), icalproperty_new_prodid(QByteArray(ICalendarFormat::productId.data()).constData()));

    icaltimezone *builtin = events.isEmpty() ? nullptr : exportZone(calendar);
    const QByteArray zoneId = calendar.timeZoneId();
    Zone written;
    if (builtin) {
        Component vtimezone = timezoneComponent(builtin, zoneId, events);
        written = vtimezone ? zoneAsWritten(vtimezone.get()) : nullptr;
        if (written)
            icalcomponent_add_component(vcalendar.get(), vtimezone.release());
    }
    for (const Event &event : events) {
        const auto origin = origins.constFind(event.id);
        icalcomponent_add_component(vcalendar.get(),
            eventComponent(
                event, origin == origins.cend() ? nullptr : &*origin, calendar, written.get(), zoneId, now));
    }

    char *text = icalcomponent_as_ical_string_r(vcalendar.get());
    QByteArray result(text);
    icalmemory_free_buffer(text);
    return ICalendarLines::escapeExtensionValues(result);
}
