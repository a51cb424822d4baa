/*
 * Turns the text of a calendar file into import entries, one for each component other than a time
 * zone. readICalendar checks the size and opening of the file, feeds unfolded lines to libical's
 * parser, and bounds the number of roots, components and zone rules. It then walks each VCALENDAR
 * with a Reader built over that calendar. Reader::entryFor maps a VEVENT to an Event: its title,
 * our X- fields and the standard properties, the start instant, a series origin and the next date
 * of a repeating event. Other components become skipped entries that name their kind, and one set
 * of ids shared across all calendars marks a repeated event as skipped.
 */
#include "icalendarreader.h"

#include "icalendarformat.h"
#include "icalendarlines.h"
#include "icalendarorigin.h"
#include "icalendartags.h"
#include "icalendarzones.h"
#include "storedinstant.h"
#include "textrules.h"
#include "titlecleaner.h"
#include "titlevalidator.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QSet>

#include <QLocale>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Lets Component own a parsed root and free it through libical.
struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct ParserDeleter
{
    void operator()(icalparser *parser) const { icalparser_free(parser); }
};

// Ids of events from other calendars are derived from their UIDs in this namespace.
const QUuid uidNamespace(QStringLiteral("6d2f3b0e-5a41-4c8e-9f7d-2b1a0c9e8d41"));

QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Every X- property named `name`, in file order.
QStringList extensions(icalcomponent *vevent, const char *name)
{
    QStringList values;
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
        // X- names are compared without case, so a name written in any case still matches.
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            values.append(text(icalproperty_get_x(p)));
    }
    return values;
}

std::optional<QString> extension(icalcomponent *vevent, const char *name)
{
    const QStringList values = extensions(vevent, name);
    return values.isEmpty() ? std::nullopt : std::optional<QString>(values.constFirst());
}

// Parses ISO text with milliseconds. A value that isStorable rejects gives none, and an accepted
// value is converted to UTC.
std::optional<QDateTime> isoInstant(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    const QDateTime instant = QDateTime::fromString(*value, Qt::ISODateWithMs);
    if (!StoredInstant::isStorable(instant))
        return std::nullopt;
    return instant.toUTC();
}

// A date or date-time whose fields name a real day and time: libical takes "month 36" as it stands.
bool isRealTime(const icaltimetype &time)
{
    // For example, day 29 of month 2 in a non-leap year fails because days_in_month gives 28. A
    // second of 60 is allowed for a leap second.
    if (icaltime_is_null_time(time) || time.year < 1 || time.year > 9999 || time.month < 1 || time.month > 12
        || time.day < 1 || time.day > icaltime_days_in_month(time.month, time.year))
        return false;
    return time.is_date
        || (time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 && time.second >= 0
            && time.second <= 60);
}

// The value of a date or date-time property as written, without looking its TZID up: libical would
// take an unknown TZID as a path below its zone folder.
std::optional<icaltimetype> timeOf(icalproperty *property)
{
    if (!property)
        return std::nullopt;
    icalvalue *value = icalproperty_get_value(property);
    if (!value)
        return std::nullopt;
    const icalvalue_kind kind = icalvalue_isa(value);
    if (kind != ICAL_DATETIME_VALUE && kind != ICAL_DATE_VALUE)
        return std::nullopt;
    // The value holds UTC ("Z") or no zone at all; its TZID is looked up by ICalendarZones.
    icaltimetype time = icalvalue_get_datetime(value);
    // The zone pointer is cleared unless the time is UTC, so the fields stay as written wall time
    // and the reading chosen by the caller decides how they become an instant.
    if (!icaltime_is_utc(time))
        time.zone = nullptr;
    if (!isRealTime(time))
        return std::nullopt;
    // 60 seconds is a leap second; the minute after it is meant.
    if (time.second == 60)
        time.second = 59;
    return time;
}

QByteArray tzidOf(icalproperty *property)
{
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return tzid ? QByteArray(icalparameter_get_tzid(tzid)) : QByteArray();
}

// How the times of one event are turned into instants: all in the zone of its start.
struct TimeReading
{
    // A utc reading takes the fields as UTC, zone looks them up by tzid through ICalendarZones,
    // and floating and date read them in the user's calendar. floating is the default for a
    // date-time with neither Z nor TZID.
    enum class Kind { utc, zone, floating, date } kind = Kind::floating;
    QByteArray tzid;
};

class Reader
{
public:
    // m_zones is built from this one VCALENDAR, so readICalendar makes a Reader for each calendar.
    // m_calendar is held by reference and must outlive the Reader.
    Reader(icalcomponent *vcalendar, const Calendar &calendar, const QDateTime &now)
        : m_zones(vcalendar)
        , m_calendar(calendar)
        , m_now(now)
    {
    }

    ICalendarEntry entryFor(icalcomponent *vevent, QSet<QUuid> &seen);
    static ICalendarEntry skippedComponent(icalcomponent *component);

private:
    std::optional<QDateTime> instantOf(const icaltimetype &time, const TimeReading &reading, bool &zoneKnown);
    std::optional<QDateTime> standaloneInstant(icalcomponent *vevent, icalproperty_kind kind);
    // The title as the form accepts it; gives the emoji the title held, if any.
    static QString readTitle(icalcomponent *vevent, ICalendarEntry &entry);
    void readRecurrence(
        icalcomponent *vevent, const icaltimetype &start, const TimeReading &reading, ICalendarEntry &entry);
    void readFields(icalcomponent *vevent, ICalendarEntry &entry, const QString &emojiFromTitle);
    std::optional<CalendarOrigin> originOf(
        icalcomponent *vevent, const icaltimetype &start, const TimeReading &reading, const QString &uid);
    // A date of the series in the form the origin keeps: the day, or the instant in UTC.
    std::optional<QString> originValue(const icaltimetype &time, const TimeReading &reading);

    ICalendarZones m_zones;
    const Calendar &m_calendar;
    QDateTime m_now;
};

std::optional<QDateTime> Reader::instantOf(
    const icaltimetype &time, const TimeReading &reading, bool &zoneKnown)
{
    // zoneKnown turns false only when a zone reading finds nothing for its TZID. The time is then
    // read as floating local time instead.
    zoneKnown = true;
    switch (reading.kind) {
    case TimeReading::Kind::utc:
        return QDateTime(
            QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second), Qt::UTC);
    case TimeReading::Kind::date:
        // A date is read as midnight of that day in the user's calendar.
        return m_calendar.instant({ time.year, time.month, time.day, 0, 0, 0 });
    case TimeReading::Kind::zone:
        if (const auto instant = m_zones.instant(time, reading.tzid))
            return instant;
        zoneKnown = false;
        [[fallthrough]];
    case TimeReading::Kind::floating:
        return m_calendar.instant({ time.year, time.month, time.day, time.hour, time.minute, time.second });
    }
    return std::nullopt;
}

// CREATED and LAST-MODIFIED: UTC by the standard, a zone's time when a program writes one.
std::optional<QDateTime> Reader::standaloneInstant(icalcomponent *vevent, icalproperty_kind kind)
{
    icalproperty *property = icalcomponent_get_first_property(vevent, kind);
    const auto time = timeOf(property);
    if (!time)
        return std::nullopt;
    TimeReading reading;
    // With neither Z nor TZID, the reading stays floating, the default.
    if (icaltime_is_utc(*time))
        reading.kind = TimeReading::Kind::utc;
    else if (!tzidOf(property).isEmpty())
        reading = { TimeReading::Kind::zone, tzidOf(property) };
    // A fallback to local time is accepted silently for these timestamps, so the flag is not used.
    bool known = true;
    const auto instant = instantOf(*time, reading, known);
    if (!instant || !StoredInstant::isStorable(*instant))
        return std::nullopt;
    return instant;
}

// The reminder a VALARM stands for: at the start, a day or a week before (an earlier alarm takes
// the nearest of those before it).
std::optional<ReminderOption> reminderFromAlarm(icalcomponent *vevent)
{
    // Only the first VALARM is read. An event without one gives none, so the reminder entryFor set
    // is kept.
    icalcomponent *alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT);
    if (!alarm)
        return std::nullopt;
    icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger)
        return ReminderOption::whenFinished;
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    // A missing trigger and an absolute trigger time both count as whenFinished.
    if (!icaltime_is_null_time(value.time))
        return ReminderOption::whenFinished;
    const int seconds = icaldurationtype_as_int(value.duration);
    // For example, -P1D is -86400 seconds and gives oneDay. -PT12H is -43200, which is above that,
    // and gives whenFinished. -P7D or anything earlier gives oneWeek.
    if (seconds <= -7 * 24 * 3600)
        return ReminderOption::oneWeek;
    if (seconds <= -24 * 3600)
        return ReminderOption::oneDay;
    return ReminderOption::whenFinished;
}

// "dynamic", "custom Days Minutes", or the JSON form of earlier files.
std::optional<TimeDisplayMode> unitsFrom(const QString &value)
{
    const QString trimmed = value.trimmed();
    // The JSON written by earlier files is handed to TimeDisplayMode::fromJson.
    if (trimmed.startsWith(u'{'))
        return TimeDisplayMode::fromJson(trimmed.toUtf8());
    const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    if (words.constFirst() == QLatin1String("dynamic") && words.size() == 1)
        return TimeDisplayMode::dynamic();
    if (words.constFirst() != QLatin1String("custom"))
        return std::nullopt;
    // Every word after "custom" must be a raw TimeUnit value, and one unreadable word rejects the
    // whole value. "custom" alone gives custom with no units.
    TimeUnits units;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const auto unit = fromRawValue<TimeUnit>(words.at(i));
        if (!unit)
            return std::nullopt;
        units.insert(*unit);
    }
    return TimeDisplayMode::custom(units);
}

// Our tag lines, when CATEGORIES still says what we would have written from them (a system tag may
// stand there in another language); otherwise another program changed the categories, or a server
// cut our line short, and CATEGORIES wins.
QStringList candidateTagNames(icalcomponent *vevent)
{
    // Our per-tag lines are read first. The older single comma-separated line is read only when
    // there are none of them.
    QStringList ours = extensions(vevent, ICalendarFormat::tag);
    if (ours.isEmpty()) {
        if (const auto old = extension(vevent, ICalendarFormat::tags))
            ours = old->split(u',', Qt::SkipEmptyParts);
    }
    for (QString &name : ours)
        name = name.trimmed().toLower();
    ours.removeAll(QString());
    ours.removeDuplicates();

    QStringList categories;
    bool haveCategories = false;
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_CATEGORIES_PROPERTY)) {
        // libical gives each category of a list as a property of its own, unescaped.
        haveCategories = true;
        if (const QString category = text(icalproperty_get_categories(p)).trimmed(); !category.isEmpty())
            categories.append(category);
    }
    // With no CATEGORIES at all, our lines stand as they are.
    if (!haveCategories)
        return ours;
    if (ours.isEmpty())
        return categories;

    // Each category removes the one of ours that its stored name matches. Ours are kept only when
    // every leftover of ours is a system tag's stored name and the unmatched counts on both sides
    // agree. Example: ours {a, s} with s a system tag, categories {A, X}. A matches a and X counts
    // 1 unmatched. The leftover s is a system tag and 1 equals 1, so ours is returned.
    QStringList unmatchedOurs = ours;
    int unmatchedCategories = 0;
    for (const QString &category : std::as_const(categories)) {
        if (!unmatchedOurs.removeOne(ICalendarTags::storedNameFor(category)))
            ++unmatchedCategories;
    }
    const bool onlySystemTagsLeft
        = std::all_of(unmatchedOurs.cbegin(), unmatchedOurs.cend(), [](const QString &name) {
              return std::any_of(allSystemTagKinds.cbegin(), allSystemTagKinds.cend(),
                  [&](SystemTagKind kind) { return storedName(kind) == name; });
          });
    if (unmatchedCategories == unmatchedOurs.size() && onlySystemTagsLeft)
        return ours;
    return categories;
}

QStringList tagNamesOf(icalcomponent *vevent, QStringList &notes)
{
    // Only names the store keeps, and at most two tags on an event.
    QStringList names;
    // Each candidate is mapped to its stored form before the checks. A duplicate after mapping is
    // dropped without a note, while an unstorable name or a third name gets a note each.
    for (const QString &candidate : candidateTagNames(vevent)) {
        const QString name = ICalendarTags::storedNameFor(candidate);
        if (names.contains(name))
            continue;
        if (!isStorableTagName(name)) {
            notes.append(QCoreApplication::translate(
                "ICalendarImport", "Tag “%1” left out: tag names are letters, digits and spaces")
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
    // A UID of the form uuid followed by uidDomain gives back our own id, so events we wrote
    // return as the same event. Any other non-empty UID maps to a stable version-5 id.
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

bool hasExtensions(icalcomponent *vevent)
{
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
        // Any X- property with our prefix, compared without case, marks the event as one we wrote.
        if (qstrnicmp(icalproperty_get_x_name(p), "X-DAYSPARK-", 11) == 0)
            return true;
    }
    return false;
}

QString Reader::readTitle(icalcomponent *vevent, ICalendarEntry &entry)
{
    const TitleValidator rules;
    // What lies beyond the form's length in any script is cut anyway; a huge summary is not walked.
    const QString summary = trimmedText(text(icalcomponent_get_summary(vevent)).left(64 * rules.maxLength()));
    const QString fallback = QCoreApplication::translate("ICalendarImport", "Untitled event");
    const CleanedTitle cleaned = cleanTitle(summary, fallback, rules.minLength(), rules.maxLength());
    entry.event.title = cleaned.title;
    if (cleaned.charactersChanged)
        entry.notes.append(QCoreApplication::translate(
            "ICalendarImport", "Title changed: characters a title cannot hold were left out"));
    if (cleaned.shortened)
        entry.notes.append(QCoreApplication::translate("ICalendarImport", "Title shortened to %1 characters")
                               .arg(rules.maxLength()));
    // There is no note when the summary was empty, since the fallback title is then the only
    // choice.
    if (cleaned.replaced && !summary.isEmpty())
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "Title too short: named “%1”").arg(fallback));
    return cleaned.emoji;
}

void Reader::readFields(icalcomponent *vevent, ICalendarEntry &entry, const QString &emojiFromTitle)
{
    using namespace ICalendarFormat;
    Event &event = entry.event;
    // We never write an emoji into SUMMARY: one there was put by another program after us, and the
    // standard property wins over our own line, as for every field both of them carry.
    const auto value = extension(vevent, emoji);
    // The checks run in order. A valid emoji line together with a title emoji gives the title's
    // emoji. A valid line alone gives the line. A non-empty invalid line keeps the default emoji
    // and notes it. With no line, the title's emoji is taken with a note.
    if (!emojiFromTitle.isEmpty() && value && isSingleEmoji(value->trimmed())) {
        event.emoji = emojiFromTitle;
    } else if (value && isSingleEmoji(value->trimmed())) {
        event.emoji = value->trimmed();
    } else if (value && !value->trimmed().isEmpty()) {
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "“%1” is not an emoji: %2 used instead")
                .arg(*value, event.emoji));
    } else if (!emojiFromTitle.isEmpty()) {
        event.emoji = emojiFromTitle;
        entry.notes.append(QCoreApplication::translate("ICalendarImport", "Emoji taken from the title"));
    }

    std::optional<EventColor> fromExtension;
    if (const auto value = extension(vevent, color))
        fromExtension = fromRawValue<EventColor>(*value);
    std::optional<EventColor> fromStandard;
    if (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_COLOR_PROPERTY))
        fromStandard = fromRawValue<EventColor>(text(icalproperty_get_color(p)).trimmed().toLower());
    // COLOR is matched in lower case. The standard property wins, then our line, then purple.
    event.color = fromStandard.value_or(fromExtension.value_or(EventColor::purple));

    if (const auto value = extension(vevent, countMode))
        event.countMode = fromRawValue<CountMode>(*value).value_or(CountMode::countdown);
    if (const auto value = extension(vevent, units)) {
        if (const auto mode = unitsFrom(*value))
            event.timeDisplayMode = *mode;
        else
            entry.notes.append(QCoreApplication::translate(
                "ICalendarImport", "Time units could not be read: chosen automatically"));
    }
    // Our line wins only when it parses. Otherwise the first VALARM decides, and with neither the
    // reminder stays none, as entryFor set it.
    if (const auto value = extension(vevent, reminder); value && fromRawValue<ReminderOption>(*value))
        event.reminderOption = *fromRawValue<ReminderOption>(*value);
    else if (const auto fromAlarm = reminderFromAlarm(vevent))
        event.reminderOption = *fromAlarm;
    if (const auto value = extension(vevent, archived))
        event.isArchived = value->compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;

    // Our milliseconds only while the standard property still names the same second.
    const auto created = standaloneInstant(vevent, ICAL_CREATED_PROPERTY);
    const auto savedPrecisely = isoInstant(extension(vevent, saved));
    event.savedDate = savedPrecisely
            && (!created
                || StoredInstant::wholeSeconds(*created) == StoredInstant::wholeSeconds(*savedPrecisely))
        ? *savedPrecisely
        : created.value_or(m_now);
    // modifiedInFile stays empty when the file gives no usable time. Only lastModified falls back
    // to now.
    entry.modifiedInFile = standaloneInstant(vevent, ICAL_LASTMODIFIED_PROPERTY);
    const auto modifiedPrecisely = isoInstant(extension(vevent, modified));
    if (modifiedPrecisely
        && (!entry.modifiedInFile
            || StoredInstant::wholeSeconds(*entry.modifiedInFile)
                == StoredInstant::wholeSeconds(*modifiedPrecisely)))
        entry.modifiedInFile = modifiedPrecisely;
    event.lastModified = entry.modifiedInFile.value_or(m_now);
    entry.tagNames = tagNamesOf(vevent, entry.notes);
}

// The next date of a repeating event from now (through libical's recurrence iterator, in the wall
// time of the event's zone, as the rule is meant), or its last one when the series has ended.
void Reader::readRecurrence(
    icalcomponent *vevent, const icaltimetype &start, const TimeReading &reading, ICalendarEntry &entry)
{
    // Only the first RRULE is read. RDATEs are walked starting from the first one.
    icalproperty *rruleProperty = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY);
    icalproperty *rdateProperty = icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY);
    if (!rruleProperty && !rdateProperty)
        return;

    // EXDATEs go through the same reading as the start, so they compare equal to the generated
    // instants they cancel.
    QSet<QDateTime> excluded;
    for (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_EXDATE_PROPERTY)) {
        bool known = true;
        if (const auto time = timeOf(p))
            if (const auto instant = instantOf(*time, reading, known))
                excluded.insert(*instant);
    }

    std::optional<QDateTime> next;
    std::optional<QDateTime> last;
    bool gaveUp = false;
    // consider keeps the earliest instant at or after now as next and the latest one before now as
    // last. Excluded and unstorable instants are passed over.
    auto consider = [&](const QDateTime &instant) {
        if (excluded.contains(instant) || !StoredInstant::isStorable(instant))
            return;
        if (instant >= m_now) {
            if (!next || instant < *next)
                next = instant;
        } else if (!last || instant > *last) {
            last = instant;
        }
    };
    bool known = true;
    // The start itself is the first occurrence of the series.
    if (const auto first = instantOf(start, reading, known))
        consider(*first);
    for (icalproperty *p = rdateProperty; p;
         p = icalcomponent_get_next_property(vevent, ICAL_RDATE_PROPERTY)) {
        if (const auto time = timeOf(p))
            if (const auto instant = instantOf(*time, reading, known))
                consider(*instant);
    }
    if (rruleProperty) {
        const icalrecurrencetype rule = icalproperty_get_rrule(rruleProperty);
        icaltimetype from = start;
        // The iterator runs in wall time without a zone. instantOf then applies the event's
        // reading to each occurrence.
        from.zone = nullptr;
        std::unique_ptr<icalrecur_iterator, decltype(&icalrecur_iterator_free)> iterator(
            icalrecur_iterator_new(rule, from), &icalrecur_iterator_free);
        if (iterator) {
            // Jump close to now where the rule allows (not with COUNT, which counts from the start).
            if (rule.count == 0) {
                // The iterator restarts on the user's calendar day two days before now, keeping
                // the start's time of day, instead of walking every occurrence since the start.
                const Calendar::Components today = m_calendar.components(m_now.addDays(-2));
                icaltimetype jump = from;
                jump.year = today.year;
                jump.month = today.month;
                jump.day = today.day;
                // The start only ever moves forward: a series that begins after that day keeps its
                // own start.
                if (icaltime_compare(jump, from) > 0)
                    icalrecur_iterator_set_start(iterator.get(), jump);
            }
            int steps = 0;
            for (icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
                 !icaltime_is_null_time(occurrence); occurrence = icalrecur_iterator_next(iterator.get())) {
                // maxRecurrenceSteps bounds the walk. When it is reached, gaveUp is set and the
                // loop stops without a next date.
                if (++steps > ICalendarFormat::maxRecurrenceSteps) {
                    gaveUp = true;
                    break;
                }
                const auto instant = instantOf(occurrence, reading, known);
                if (!instant)
                    continue;
                consider(*instant);
                // The walk stops at the first occurrence at or after now, or once occurrences pass
                // the latest instant the store can hold.
                if (*instant >= m_now || *instant > StoredInstant::latest())
                    break;
            }
        }
    }
    // If the walk gave up and found no next date, event.date stays at the start that entryFor set.
    if (next) {
        entry.event.date = *next;
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "Repeats: counts to its next date"));
    } else if (gaveUp) {
        entry.notes.append(QCoreApplication::translate(
            "ICalendarImport", "Repeats: its next date could not be found, the first date is added"));
    } else if (last) {
        entry.event.date = *last;
        entry.notes.append(QCoreApplication::translate(
            "ICalendarImport", "Repeats: the series has ended, its last date is added"));
    }
}

std::optional<QString> Reader::originValue(const icaltimetype &time, const TimeReading &reading)
{
    // An all-day date is kept as its day and never becomes an instant.
    if (time.is_date)
        return ICalendarOrigin::dayValue(time.year, time.month, time.day);
    bool known = true;
    const auto instant = instantOf(time, reading, known);
    if (!instant || !StoredInstant::isStorable(*instant))
        return std::nullopt;
    return ICalendarOrigin::instantValue(*instant);
}

std::optional<CalendarOrigin> Reader::originOf(
    icalcomponent *vevent, const icaltimetype &start, const TimeReading &reading, const QString &uid)
{
    CalendarOrigin origin;
    origin.uid = uid;
    origin.allDay = start.is_date;
    if (icalproperty *p = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        // The rule is written back from libical's parsed form rather than copied as written. The
        // API takes a non-const pointer, and the _r buffer is freed here.
        if (char *ruleText = icalrecurrencetype_as_string_r(const_cast<icalrecurrencetype *>(&rule))) {
            origin.rrule = QString::fromUtf8(ruleText);
            icalmemory_free_buffer(ruleText);
        }
    }
    // The dates of the series in the start's own form; one of another form is none the series can
    // be written with again.
    const auto collect = [&](icalproperty_kind kind, QStringList &dates) {
        for (icalproperty *p = icalcomponent_get_first_property(vevent, kind); p;
             p = icalcomponent_get_next_property(vevent, kind)) {
            const auto time = timeOf(p);
            if (!time || bool(time->is_date) != origin.allDay)
                continue;
            TimeReading own = reading;
            // A UTC date-time among zone-based dates is read as UTC. Every other date uses the
            // start's reading.
            if (!time->is_date && icaltime_is_utc(*time))
                own.kind = TimeReading::Kind::utc;
            if (const auto value = originValue(*time, own))
                dates.append(*value);
        }
    };
    collect(ICAL_EXDATE_PROPERTY, origin.exdates);
    collect(ICAL_RDATE_PROPERTY, origin.rdates);
    // The start is kept only for an all-day or repeating event, which are the cases where
    // invalidField requires one.
    if (origin.allDay || origin.repeats()) {
        if (const auto value = originValue(start, reading))
            origin.start = *value;
    }

    const bool ourUid = uid.endsWith(ICalendarFormat::uidDomain)
        && uuidFromString(QStringView(uid).chopped(ICalendarFormat::uidDomain.size()));
    // An event with our own UID that is neither all-day nor repeating needs no origin, since our
    // own fields describe it fully.
    if (ourUid && !origin.allDay && !origin.repeats())
        return std::nullopt;
    if (ourUid)
        origin.uid.clear(); // our own UID is written from the id
    // What no calendar's file holds (a rule or UID past the bounds) leaves a plain event of ours,
    // never half a series.
    if (ICalendarOrigin::invalidField(origin))
        return std::nullopt;
    return origin;
}

ICalendarEntry Reader::entryFor(icalcomponent *vevent, QSet<QUuid> &seen)
{
    ICalendarEntry entry;
    Event &event = entry.event;
    // Defaults come first, a reminder of none and the import emoji, and readFields overrides them
    // when the file gives values.
    event = Event::newEvent(m_now);
    event.reminderOption = ReminderOption::none;
    event.emoji = QString::fromUtf16(defaultImportEmoji);
    event.id = idFor(text(icalcomponent_get_uid(vevent)), vevent);
    entry.ours = hasExtensions(vevent);
    // readTitle runs first so that the emoji it finds in the title can go to readFields.
    readFields(vevent, entry, readTitle(vevent, entry));

    icalproperty *dtstart = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    const auto start = timeOf(dtstart);
    TimeReading reading;
    std::optional<QDateTime> instant;
    bool zoneKnown = true;
    if (start) {
        if (start->is_date)
            reading.kind = TimeReading::Kind::date;
        else if (icaltime_is_utc(*start))
            reading.kind = TimeReading::Kind::utc;
        else if (!tzidOf(dtstart).isEmpty())
            reading = { TimeReading::Kind::zone, tzidOf(dtstart) };
        instant = instantOf(*start, reading, zoneKnown);
    }

    // The first matching reason wins. For example, an override with no DTSTART is reported as an
    // override.
    if (icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY))
        entry.skipReason
            = QCoreApplication::translate("ICalendarImport", "A change to one date of a repeating event");
    else if (!dtstart)
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "No start date");
    else if (!start || !instant)
        entry.skipReason
            = QCoreApplication::translate("ICalendarImport", "The start date is not a real date");
    else if (!StoredInstant::isStorable(*instant))
        entry.skipReason
            = QCoreApplication::translate("ICalendarImport", "The start date lies outside the years %1 to %2")
                  .arg(StoredInstant::earliest().date().year())
                  .arg(StoredInstant::latest().date().year());
    else if (seen.contains(event.id))
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "Appears twice in the file");
    // The id is recorded even for a skipped entry, so a later entry with the same id is marked as
    // appearing twice.
    seen.insert(event.id);
    if (entry.isSkipped())
        return entry;

    event.date = *instant;
    entry.origin = originOf(vevent, *start, reading, text(icalcomponent_get_uid(vevent)));
    if (!zoneKnown)
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "Unknown time zone “%1”: read as your local time")
                .arg(QString::fromUtf8(reading.tzid)));
    if (start->is_date)
        entry.notes.append(QCoreApplication::translate("ICalendarImport", "All-day: starts at midnight"));
    const bool repeats = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(vevent, ICAL_RDATE_PROPERTY);
    // A repeating event takes its date from readRecurrence. A single event takes our milliseconds
    // only while its start still names the same second.
    if (repeats) {
        readRecurrence(vevent, *start, reading, entry);
    } else if (const auto precise = isoInstant(extension(vevent, ICalendarFormat::date));
               precise && StoredInstant::wholeSeconds(*precise) == StoredInstant::wholeSeconds(*instant)) {
        // Our own file keeps the milliseconds; a start edited elsewhere wins over them.
        event.date = *precise;
    }
    // The note is left out when adding a year leaves now unchanged.
    const QDateTime yearAhead = m_calendar.adding(m_now, Calendar::Unit::year, 1);
    if (event.date > yearAhead && yearAhead != m_now)
        entry.notes.append(
            QCoreApplication::translate("ICalendarImport", "More than a year ahead: kept as it is"));
    return entry;
}

ICalendarEntry Reader::skippedComponent(icalcomponent *component)
{
    ICalendarEntry entry;
    // The simplified summary titles the skipped entry; without one, the component's kind name is
    // used.
    const QString summary = text(icalcomponent_get_summary(component)).simplified();
    const QString kind = text(icalcomponent_kind_to_string(icalcomponent_isa(component)));
    entry.event.title = summary.isEmpty() ? kind : summary;
    switch (icalcomponent_isa(component)) {
    case ICAL_VTODO_COMPONENT:
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "A task, not an event");
        break;
    case ICAL_VJOURNAL_COMPONENT:
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "A journal entry, not an event");
        break;
    case ICAL_VFREEBUSY_COMPONENT:
        entry.skipReason
            = QCoreApplication::translate("ICalendarImport", "Free and busy times, not an event");
        break;
    default:
        entry.skipReason = QCoreApplication::translate("ICalendarImport", "A “%1” part, not an event")
                               .arg(kind.isEmpty() ? QStringLiteral("?") : kind);
        break;
    }
    return entry;
}

bool looksLikeCalendar(const QByteArray &text)
{
    // Only the first 64 bytes are checked, and case is ignored. A leading marker is stripped first
    // so that it does not hide the BEGIN line.
    QByteArray start = text.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3);
    return start.toUpper().startsWith("BEGIN:VCALENDAR");
}

// Zone definitions cost work for every rule and year they span: a file with more of them, or with
// rules that repeat more often than yearly, is not a calendar anyone keeps.
QString checkZoneRules(icalcomponent *vcalendar)
{
    for (icalcomponent *vtimezone = icalcomponent_get_first_component(vcalendar, ICAL_VTIMEZONE_COMPONENT);
         vtimezone; vtimezone = icalcomponent_get_next_component(vcalendar, ICAL_VTIMEZONE_COMPONENT)) {
        int observances = 0;
        for (icalcomponent *part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); part;
             part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
            // Each observance counts once, plus once for every RDATE and every RRULE. For example,
            // STANDARD and DAYLIGHT with one RRULE each give 4.
            observances += 1 + icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY);
            for (icalproperty *p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                ++observances;
                // A single rule that is not yearly rejects the whole file.
                if (icalproperty_get_rrule(p).freq != ICAL_YEARLY_RECURRENCE)
                    return QCoreApplication::translate("ICalendarImport",
                        "The calendar file defines a time zone that changes more often than once a "
                        "year; it is damaged and was not imported.");
            }
        }
        if (observances > ICalendarFormat::maxObservances)
            return QCoreApplication::translate("ICalendarImport",
                "The calendar file defines a time zone with more than %1 rules; it is damaged and was "
                "not imported.")
                .arg(ICalendarFormat::maxObservances);
    }
    return {};
}

int countComponents(icalcomponent *component, int limit)
{
    // Counts this component and its descendants. Each child gets the budget that is still left, so
    // the walk stops soon after the count passes the limit.
    int count = 1;
    for (icalcomponent *c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
         c && count <= limit; c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        count += countComponents(c, limit - count);
    return count;
}

QString megabytes(qsizetype bytes)
{
    // Whole megabytes, rounded down.
    return QString::number(bytes / (1024 * 1024));
}
} // namespace

ICalendarReadResult readICalendar(const QByteArray &text, const Calendar &calendar, const QDateTime &now,
    const std::function<void(int done, int total)> &progress)
{
    using namespace ICalendarFormat;
    ICalendarReadResult result;
    // The size is checked before any parsing, so an oversized file costs no parser work.
    if (text.size() > maxFileBytes) {
        result.error = QCoreApplication::translate(
            "ICalendarImport", "This calendar file is larger than %1 MB; it was not imported.")
                           .arg(megabytes(maxFileBytes));
        return result;
    }
    if (!looksLikeCalendar(text)) {
        result.error = QCoreApplication::translate("ICalendarImport", "This is not a calendar file.");
        return result;
    }

    // One pass over the lines; libical parses each.
    std::unique_ptr<icalparser, ParserDeleter> parser(icalparser_new());
    std::vector<Component> roots;
    // Each finished top-level component becomes an owned root. Returning false on the 17th root
    // stops the pass.
    const bool linesFit = ICalendarLines::forEachLine(text, maxLineBytes, [&](QByteArray &line) {
        if (icalcomponent *done = icalparser_add_line(parser.get(), line.data()))
            roots.emplace_back(done);
        return roots.size() <= 16;
    });
    if (!linesFit) {
        // A false result from forEachLine means either too many roots or an overlong line, and the
        // root count tells which.
        result.error = roots.size() > 16
            ? QCoreApplication::translate("ICalendarImport", "The calendar file is incomplete or damaged.")
            : QCoreApplication::translate("ICalendarImport",
                "A line of the calendar file is longer than %1 MB; it is damaged and was not imported.")
                  .arg(megabytes(maxLineBytes));
        return result;
    }
    // An unfinished component stays the parser's, which frees it.
    if (icalparser_clean(parser.get()) || roots.empty()) {
        result.error
            = QCoreApplication::translate("ICalendarImport", "The calendar file is incomplete or damaged.");
        return result;
    }

    QList<icalcomponent *> calendars;
    int components = 0;
    for (const Component &root : roots) {
        if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
            calendars.append(root.get());
        // Every root is counted, not only VCALENDARs. A limit of maxComponents + 1 lets each walk
        // stop once the bound is known to be passed.
        components += countComponents(root.get(), maxComponents + 1);
    }
    if (calendars.isEmpty()) {
        result.error
            = QCoreApplication::translate("ICalendarImport", "The calendar file is incomplete or damaged.");
        return result;
    }
    if (components > maxComponents) {
        result.error = QCoreApplication::translate(
            "ICalendarImport", "The calendar file holds more than %1 entries; it was not imported.")
                           .arg(QLocale().toString(maxComponents));
        return result;
    }
    for (icalcomponent *vcalendar : std::as_const(calendars)) {
        // Zone rules are checked for every calendar before any event is read, so a file that fails
        // gives no entries at all.
        if (const QString error = checkZoneRules(vcalendar); !error.isEmpty()) {
            result.error = error;
            return result;
        }
    }

    int total = 0;
    // The total leaves out time zones, matching the entries that the loop below appends, so
    // progress reaches total.
    for (icalcomponent *vcalendar : std::as_const(calendars))
        total += icalcomponent_count_components(vcalendar, ICAL_ANY_COMPONENT)
            - icalcomponent_count_components(vcalendar, ICAL_VTIMEZONE_COMPONENT);
    result.entries.reserve(total);
    // One set serves all calendars, so the same id in two VCALENDARs is caught as well.
    QSet<QUuid> seen;
    for (icalcomponent *vcalendar : std::as_const(calendars)) {
        // A new Reader for each calendar means TZIDs are looked up only among that calendar's
        // zones.
        Reader reader(vcalendar, calendar, now);
        for (icalcomponent *c = icalcomponent_get_first_component(vcalendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(vcalendar, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VTIMEZONE_COMPONENT)
                continue;
            result.entries.append(
                kind == ICAL_VEVENT_COMPONENT ? reader.entryFor(c, seen) : Reader::skippedComponent(c));
            if (progress)
                progress(int(result.entries.size()), total);
        }
    }
    // The roots are freed on return. Entries keep only Qt values copied out of them.
    return result;
}
