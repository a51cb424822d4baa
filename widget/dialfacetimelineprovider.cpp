/*
 * Turns events into widget entries. Each entry shows the configured event when it can be found by
 * id, otherwise the first event in the given order whose phrase at the entry's date is not
 * completed, otherwise an error entry. Over a fetch, a timeline takes one event list for all four
 * entries. Over reads, the configured event is looked up once and candidates are asked for in
 * growing batches. How far the first entry's event is sets the spacing of the three later entries
 * and the reload date.
 */
#include "dialfacetimelineprovider.h"

#include <QCoreApplication>

// Relies on entries being in date order. With entries at 9:00, 9:15 and 9:30 and now at 9:20, the
// loop ends on 9:15. Before 9:00 the first entry is kept, and an empty list gives nullptr.
const DialfaceEntry *DialfaceTimeline::entryAt(const QDateTime &now) const
{
    const DialfaceEntry *current = entries.isEmpty() ? nullptr : &entries.constFirst();
    for (const DialfaceEntry &entry : entries) {
        if (entry.date <= now)
            current = &entry;
    }
    return current;
}

// Strictly after now: an entry dated exactly now is already in force, so it is not a change.
QDateTime DialfaceTimeline::nextChange(const QDateTime &now) const
{
    for (const DialfaceEntry &entry : entries) {
        if (entry.date > now)
            return entry.date;
    }
    return reloadDate;
}

DialfaceTimelineProvider::DialfaceTimelineProvider(Fetch fetch, Calendar calendar)
    : m_fetch(fetch)
    , m_timeDisplay(std::move(calendar))
{
    // Each lookup goes through a full fetch and a linear search by id.
    m_reads.event = [fetch](const QUuid &id) -> std::optional<Event> {
        for (const Event &event : fetch()) {
            if (event.id == id)
                return event;
        }
        return std::nullopt;
    };
    // Every event: the choice passes over those that are over by itself.
    m_reads.candidates = [fetch](const QDateTime &, int) { return fetch(); };
}

DialfaceTimelineProvider::DialfaceTimelineProvider(Reads reads, Calendar calendar)
    : m_reads(std::move(reads))
    , m_timeDisplay(std::move(calendar))
{
}

// Reads no store: the event is built here, five days from now, and its text is a fixed phrase
// rather than one computed by the time display.
DialfaceEntry DialfaceTimelineProvider::placeholder(const QDateTime &now) const
{
    Event sample;
    sample.id = QUuid::createUuid();
    sample.title = QCoreApplication::translate("DialfaceTimelineProvider", "Sample Event");
    sample.emoji = QStringLiteral("🎉");
    sample.date = m_timeDisplay.calendar().adding(now, Calendar::Unit::day, 5);
    sample.color = EventColor::purple;
    sample.countMode = CountMode::countdown;
    sample.timeDisplayMode = TimeDisplayMode::dynamic();
    sample.reminderOption = ReminderOption::whenFinished;
    sample.isArchived = false;
    sample.savedDate = now;
    sample.lastModified = now;
    return { now, sample, QCoreApplication::translate("DialfaceTimelineProvider", "5 days left"), false, {} };
}

DialfaceEntry DialfaceTimelineProvider::snapshot(
    const SelectEventIntent &configuration, const QDateTime &now) const
{
    return makeEntry(configuration, now);
}

DialfaceEntry DialfaceTimelineProvider::makeEntry(
    const SelectEventIntent &configuration, const QDateTime &date) const
{
    return entryFor(configuration, date, configuredEvent(configuration));
}

DialfaceEntry DialfaceTimelineProvider::makeEntry(
    const SelectEventIntent &configuration, const QDateTime &date, const QList<Event> &events) const
{
    // An id that does not parse, or that is not among events, falls back to the automatic choice.
    if (configuration.event) {
        if (const std::optional<QUuid> id = uuidFromString(configuration.event->id)) {
            for (const Event &event : events) {
                if (event.id == *id)
                    return entryWith(configuration, date, &event);
            }
        }
    }
    return entryWith(configuration, date, automaticChoice(events, date));
}

std::optional<Event> DialfaceTimelineProvider::configuredEvent(const SelectEventIntent &configuration) const
{
    if (!configuration.event)
        return std::nullopt;
    const std::optional<QUuid> id = uuidFromString(configuration.event->id);
    return id ? m_reads.event(*id) : std::nullopt;
}

DialfaceEntry DialfaceTimelineProvider::entryFor(const SelectEventIntent &configuration,
    const QDateTime &date, const std::optional<Event> &configured) const
{
    if (configured)
        return entryWith(configuration, date, &*configured);
    // The first few candidates nearly always hold the choice; more are read only when all of them are
    // over (events less than a second ahead), so the read stops early in the store.
    for (int limit = 8;; limit *= 8) {
        const QList<Event> events = m_reads.candidates(date, limit);
        if (const Event *chosen = automaticChoice(events, date))
            return entryWith(configuration, date, chosen);
        if (events.size() < limit)
            return entryWith(configuration, date, nullptr);
    }
}

const Event *DialfaceTimelineProvider::automaticChoice(
    const QList<Event> &events, const QDateTime &date) const
{
    for (const Event &event : events) {
        // A count-down event that began more than an hour ago is over: no phrase needed to know it,
        // which keeps a long history of past events cheap to pass over.
        if (event.countMode == CountMode::countdown && event.date.msecsTo(date) > 3'600'000)
            continue;
        if (!m_timeDisplay.widgetTimeDisplay(event, date).isCompleted)
            return &event;
    }
    return nullptr;
}

DialfaceEntry DialfaceTimelineProvider::entryWith(
    const SelectEventIntent &configuration, const QDateTime &date, const Event *event) const
{
    // No event: an error entry that still carries the configuration.
    if (!event) {
        return { date, std::nullopt, QCoreApplication::translate("DialfaceTimelineProvider", "No Event Data"),
            true, configuration };
    }
    return { date, *event, m_timeDisplay.widgetTimeDisplay(*event, date).displayText, false, configuration };
}

DialfaceTimeline DialfaceTimelineProvider::timeline(
    const SelectEventIntent &configuration, const QDateTime &now) const
{
    DialfaceTimeline timeline;
    if (m_fetch) {
        // One read serves the four entries: they then describe one state of the store (a change in
        // between is followed by the app's reload request anyway), and a timeline costs one fetch.
        const QList<Event> events = m_fetch();
        const DialfaceEntry first = makeEntry(configuration, now, events);
        timeline.entries.append(first);
        for (const qint64 offset : entryOffsets(first, now))
            timeline.entries.append(makeEntry(configuration, now.addSecs(offset), events));
        // The reload counts from now, not from the last entry. With the first event two days
        // ahead, the entries fall at +1 h, +6 h and +1 day, and the reload at +1 h.
        timeline.reloadDate = now.addSecs(reloadInterval(first, now));
        return timeline;
    }
    // The configured event is read once for the four entries; the automatic choice reads only the few
    // events around each entry's date, and the store stops there.
    const std::optional<Event> configured = configuredEvent(configuration);
    const DialfaceEntry first = entryFor(configuration, now, configured);
    timeline.entries.append(first);
    for (const qint64 offset : entryOffsets(first, now))
        timeline.entries.append(entryFor(configuration, now.addSecs(offset), configured));
    timeline.reloadDate = now.addSecs(reloadInterval(first, now));
    return timeline;
}

double DialfaceTimelineProvider::distance(const Event &event, const QDateTime &now)
{
    // Positive while a count-down is ahead or a count-up has begun. A count-down that has passed
    // without its phrase completing goes negative and so gets the shortest spacing.
    const double seconds = double(now.msecsTo(event.date)) / 1000.0;
    return event.countMode == CountMode::countdown ? seconds : -seconds;
}

DialfaceTimelineProvider::Offsets DialfaceTimelineProvider::entryOffsets(
    const DialfaceEntry &first, const QDateTime &now) const
{
    // Without an event, the entries are a quarter hour apart.
    if (!first.event)
        return { 900, 1800, 3600 };
    if (first.isError || m_timeDisplay.widgetTimeDisplay(*first.event, now).isCompleted)
        return { 3600, 7200, 14400 };
    // The thresholds are 30 days, a day, an hour and a minute: an event ten minutes ahead gives
    // entries at +1, +5 and +15 minutes.
    const double d = distance(*first.event, now);
    if (d > 2'592'000)
        return { 86400, 604800, 2592000 };
    if (d > 86'400)
        return { 3600, 21600, 86400 };
    if (d > 3600)
        return { 900, 1800, 3600 };
    if (d > 60)
        return { 60, 300, 900 };
    return { 30, 60, 120 };
}

qint64 DialfaceTimelineProvider::reloadInterval(const DialfaceEntry &first, const QDateTime &now) const
{
    if (!first.event)
        return 900;
    const WidgetTimeDisplay display = m_timeDisplay.widgetTimeDisplay(*first.event, now);
    // A started phrase also reloads hourly. So a first entry that has started but not completed
    // gets distance-based entries, yet an hourly reload.
    if (first.isError || display.isCompleted || display.isStarted)
        return 3600;
    const double d = distance(*first.event, now);
    if (d > 2'592'000)
        return 86400;
    if (d > 86'400)
        return 3600;
    if (d > 3600)
        return 900;
    if (d > 60)
        return 60;
    return 30;
}
