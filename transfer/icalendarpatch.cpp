/*
 * Merges a freshly written event into the server's last copy of it. Both texts are parsed with
 * libical and the master VEVENT is found in each. Every property our writer owns is removed from
 * the server's event and replaced by clones of ours. Alarms are swapped only when the reminder
 * changed, and the zone our start names is copied in when the server's copy lacks it. The freshly
 * written text is returned as it stands when the base is blank, or when either text yields no
 * master event.
 */
#include "icalendarpatch.h"

#include "icalendarlines.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"

#include <libical/ical.h>

#include <QByteArrayList>
#include <QHash>

#include <algorithm>
#include <memory>

namespace {
// Lets Component own a parsed tree and free it through libical when the pointer goes out of scope.
struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The standard properties the writer gives an event (its UID aside, which the server's copy keeps).
constexpr icalproperty_kind ownKinds[] = { ICAL_DTSTAMP_PROPERTY, ICAL_CREATED_PROPERTY,
    ICAL_LASTMODIFIED_PROPERTY, ICAL_SUMMARY_PROPERTY, ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,
    ICAL_DURATION_PROPERTY, ICAL_TRANSP_PROPERTY, ICAL_SEQUENCE_PROPERTY, ICAL_COLOR_PROPERTY,
    ICAL_CATEGORIES_PROPERTY, ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY };

// A property counts as ours if it is an X- property whose name starts with our 11-character prefix
// (compared without case), or if its kind is listed in ownKinds. Anything else on the server's
// event is left in place.
bool isOurs(icalproperty *property)
{
    const icalproperty_kind kind = icalproperty_isa(property);
    if (kind == ICAL_X_PROPERTY)
        return qstrnicmp(icalproperty_get_x_name(property), "X-DAYSPARK-", 11) == 0;
    return std::find(std::begin(ownKinds), std::end(ownKinds), kind) != std::end(ownKinds);
}

Component parsed(const QByteArray &text)
{
    // Returns null when the text does not parse or its root is some other component. Callers then
    // fall back to the whole written text.
    Component calendar(icalparser_parse_string(text.constData()));
    if (calendar && icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return nullptr;
    return calendar;
}

// The event itself, not one of its overridden occurrences.
icalcomponent *masterEvent(icalcomponent *calendar)
{
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // Overrides of single occurrences carry RECURRENCE-ID. The first VEVENT without one is
        // taken as the master.
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
    }
    return nullptr;
}

QByteArray tzidOf(icalproperty *property)
{
    icalparameter *tzid
        = property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    return tzid ? QByteArray(icalparameter_get_tzid(tzid)) : QByteArray();
}

QByteArray zoneIdOf(icalcomponent *vtimezone)
{
    icalproperty *tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY);
    return tzid ? QByteArray(icalproperty_get_tzid(tzid)) : QByteArray();
}

bool hasZone(icalcomponent *calendar, const QByteArray &id)
{
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        if (zoneIdOf(c) == id)
            return true;
    }
    return false;
}

// Each item is detached from its parent before it is freed. Callers gather the pointers first, so
// no component is changed while it is being walked.
void removeAll(icalcomponent *parent, const QList<icalproperty *> &properties)
{
    for (icalproperty *property : properties) {
        icalcomponent_remove_property(parent, property);
        icalproperty_free(property);
    }
}

void removeAll(icalcomponent *parent, const QList<icalcomponent *> &components)
{
    for (icalcomponent *component : components) {
        icalcomponent_remove_component(parent, component);
        icalcomponent_free(component);
    }
}

// The reminder the server's copy stands for, as the reader sees it.
std::optional<ReminderOption> reminderOf(
    const QByteArray &text, const Calendar &calendar, const QDateTime &now)
{
    // Reads the base with the same reader used on import, so the result is in the same terms as
    // event.reminderOption.
    const ICalendarReadResult read = readICalendar(text, calendar, now);
    if (!read.error.isEmpty() || read.entries.isEmpty())
        return std::nullopt;
    return read.entries.constFirst().event.reminderOption;
}
} // namespace

QByteArray patchICalendar(const QByteArray &base, const Event &event, const Calendar &calendar,
    const QDateTime &now, const std::optional<CalendarOrigin> &origin)
{
    // The origin, if any, is handed to writeICalendar keyed by the event's id.
    QHash<QUuid, CalendarOrigin> origins;
    if (origin)
        origins.insert(event.id, *origin);
    const QByteArray whole = writeICalendar({ event }, calendar, now, origins);
    // A base of only whitespace means there is no server copy, so the whole written event is
    // uploaded.
    if (base.trimmed().isEmpty())
        return whole;
    Component target = parsed(base);
    icalcomponent *vevent = target ? masterEvent(target.get()) : nullptr;
    Component fresh = parsed(whole);
    icalcomponent *ours = fresh ? masterEvent(fresh.get()) : nullptr;
    if (!vevent || !ours)
        return whole;

    // A sequence never goes back: another program may have counted further than our edit times do.
    int sequence = 0;
    // SEQUENCE is read before the removal below, which frees it along with the other owned
    // properties.
    if (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_SEQUENCE_PROPERTY))
        sequence = icalproperty_get_sequence(p);

    // Properties are collected first and removed afterwards, so the component's property list is
    // not changed during the walk.
    QList<icalproperty *> replaced;
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_ANY_PROPERTY)) {
        if (isOurs(p))
            replaced.append(p);
    }
    removeAll(vevent, replaced);
    QByteArrayList categories;
    for (icalproperty *p = icalcomponent_get_first_property(ours, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(ours, ICAL_ANY_PROPERTY)) {
        // The server's UID property stays and ours is never copied, so the event keeps the
        // identity the server knows.
        if (icalproperty_isa(p) == ICAL_UID_PROPERTY)
            continue;
        // The parser gives each category a property of its own: they go back as the one list the
        // writer made.
        if (icalproperty_isa(p) == ICAL_CATEGORIES_PROPERTY) {
            // For example, two parsed properties holding "a" and "b" become one CATEGORIES
            // property "a,b" after the loop.
            categories.append(icalproperty_get_categories(p));
            continue;
        }
        icalproperty *copy = icalproperty_new_clone(p);
        // The larger of the two values wins. For example, a server at 7 and ours at 3 gives 7,
        // while ours at 9 gives 9.
        if (icalproperty_isa(p) == ICAL_SEQUENCE_PROPERTY)
            icalproperty_set_sequence(copy, std::max(sequence, icalproperty_get_sequence(p)));
        icalcomponent_add_property(vevent, copy);
    }
    if (!categories.isEmpty())
        icalcomponent_add_property(vevent, icalproperty_new_categories(categories.join(',').constData()));

    // An unreadable base gives no reminder, which never equals the event's reminder, so its alarms
    // are replaced as well.
    if (reminderOf(base, calendar, now) != event.reminderOption) {
        QList<icalcomponent *> alarms;
        for (icalcomponent *c = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT); c;
             c = icalcomponent_get_next_component(vevent, ICAL_VALARM_COMPONENT))
            alarms.append(c);
        removeAll(vevent, alarms);
        for (icalcomponent *c = icalcomponent_get_first_component(ours, ICAL_VALARM_COMPONENT); c;
             c = icalcomponent_get_next_component(ours, ICAL_VALARM_COMPONENT))
            icalcomponent_add_component(vevent, icalcomponent_new_clone(c));
    }

    // The zone our start names, unless the server's copy has one of that name already.
    const QByteArray zone = tzidOf(icalcomponent_get_first_property(ours, ICAL_DTSTART_PROPERTY));
    // Only a zone named by our DTSTART's TZID is copied, and only when no VTIMEZONE of that id
    // exists in the base.
    if (!zone.isEmpty() && !hasZone(target.get(), zone)) {
        for (icalcomponent *c = icalcomponent_get_first_component(fresh.get(), ICAL_VTIMEZONE_COMPONENT); c;
             c = icalcomponent_get_next_component(fresh.get(), ICAL_VTIMEZONE_COMPONENT)) {
            if (zoneIdOf(c) == zone) {
                // Zones go before the events that use them, as every program writes them.
                icalcomponent *copy = icalcomponent_new_clone(c);
                icalcomponent_add_component(target.get(), copy);
                // Removing the event and adding it again puts it after the zone that was just
                // appended.
                icalcomponent_remove_component(target.get(), vevent);
                icalcomponent_add_component(target.get(), vevent);
            }
        }
    }

    // The _r form returns a buffer the caller owns. It is copied into a QByteArray and then freed
    // here.
    char *text = icalcomponent_as_ical_string_r(target.get());
    QByteArray result(text);
    icalmemory_free_buffer(text);
    // libical's writer escapes commas and semicolons only in TEXT properties. This pass escapes
    // them in the X- values as well before upload.
    return ICalendarLines::escapeExtensionValues(result);
}
