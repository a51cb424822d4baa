#include "icalendarwriter.h"

#include "icalendarformat.h"

#include <libical/ical.h>

#include <QStringList>

#include <algorithm>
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
        time_t(instant.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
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
    icalproperty *tzid = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY);
    if (tzid)
        icalproperty_set_tzid(tzid, zoneId.constData());
    return vtimezone;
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

icalcomponent *eventComponent(const Event &event, const Calendar &calendar, icaltimezone *zone,
    const QByteArray &zoneId, const QDateTime &now)
{
    using namespace ICalendarFormat;
    icalcomponent *vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const QByteArray uid = uuidString(event.id).toUtf8() + QByteArray(uidDomain.data(), uidDomain.size());
    icalcomponent_add_property(vevent, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(utcTime(now)));
    icalcomponent_add_property(vevent, icalproperty_new_created(utcTime(event.savedDate)));
    icalcomponent_add_property(vevent, icalproperty_new_lastmodified(utcTime(event.lastModified)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.title.toUtf8().constData()));

    if (zone) {
        const Calendar::Components local = calendar.components(event.date);
        icaltimetype start = icaltime_null_time();
        start.year = local.year;
        start.month = local.month;
        start.day = local.day;
        start.hour = local.hour;
        start.minute = local.minute;
        start.second = local.second;
        icalproperty *dtstart = icalproperty_new_dtstart(start);
        icalproperty_add_parameter(dtstart, icalparameter_new_tzid(zoneId.constData()));
        icalcomponent_add_property(vevent, dtstart);
    } else {
        icalcomponent_add_property(vevent, icalproperty_new_dtstart(utcTime(event.date)));
    }

    QStringList tagNames;
    QStringList categories;
    for (const Tag &tag : event.tags) {
        tagNames.append(tag.name);
        categories.append(tag.displayName());
    }
    tagNames.sort();
    categories.sort();
    if (!categories.isEmpty())
        icalcomponent_add_property(
            vevent, icalproperty_new_categories(categories.join(u',').toUtf8().constData()));

    addText(vevent, emoji, event.emoji.toUtf8());
    addText(vevent, color, rawValue(event.color).toUtf8());
    addText(vevent, countMode, rawValue(event.countMode).toUtf8());
    addText(vevent, units, event.timeDisplayMode.toJson());
    addText(vevent, reminder, rawValue(event.reminderOption).toUtf8());
    addText(vevent, archived, event.isArchived ? "TRUE" : "FALSE");
    addText(vevent, tags, tagNames.join(u',').toUtf8());
    addText(vevent, date, isoWithMilliseconds(event.date));
    addText(vevent, saved, isoWithMilliseconds(event.savedDate));
    addText(vevent, modified, isoWithMilliseconds(event.lastModified));

    if (icalcomponent *alarm = alarmFor(event.reminderOption, event.title))
        icalcomponent_add_component(vevent, alarm);
    return vevent;
}
} // namespace

QByteArray writeICalendar(const QList<Event> &events, const Calendar &calendar, const QDateTime &now)
{
    Component vcalendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(vcalendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        vcalendar.get(), icalproperty_new_prodid(QByteArray(ICalendarFormat::productId.data()).constData()));

    icaltimezone *zone = events.isEmpty() ? nullptr : exportZone(calendar);
    const QByteArray zoneId = calendar.timeZoneId();
    if (zone)
        icalcomponent_add_component(vcalendar.get(), timezoneComponent(zone, zoneId, events).release());
    for (const Event &event : events)
        icalcomponent_add_component(vcalendar.get(), eventComponent(event, calendar, zone, zoneId, now));

    char *text = icalcomponent_as_ical_string_r(vcalendar.get());
    QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}
