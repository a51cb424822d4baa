#pragma once

#include "dialfaceentry.h"
#include "selecteventintent.h"
#include "widgettimedisplayservice.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <array>
#include <functional>
#include <optional>

// Builds what a widget shows: a placeholder, a snapshot, and a timeline of four entries with the
// moment to build the next one. Takes now from the caller and reads the events afresh for every
// request.
class DialfaceTimelineProvider
{
public:
    using Fetch = std::function<QList<Event>()>;
    using Offsets = std::array<qint64, 3>;

    // The two reads the provider needs, so that a store can answer them without reading every event.
    struct Reads
    {
        // The event with this id, unless it is archived or not stored.
        std::function<std::optional<Event>(const QUuid &id)> event;
        // Events not archived, in date order, of which the first whose phrase at `date` is not
        // completed is the automatic choice; at most `limit` of them. Fewer than `limit` means there
        // are no more; the events left out before the first given one are all over at `date`.
        std::function<QList<Event>(const QDateTime &date, int limit)> candidates;
    };

    // Reads every event not archived, in date order, through `fetch` (small stores, previews, tests).
    DialfaceTimelineProvider(Fetch fetch, Calendar calendar);
    DialfaceTimelineProvider(Reads reads, Calendar calendar);

    DialfaceEntry placeholder(const QDateTime &now) const;
    DialfaceEntry snapshot(const SelectEventIntent &configuration, const QDateTime &now) const;
    DialfaceTimeline timeline(const SelectEventIntent &configuration, const QDateTime &now) const;

    // The entry at `date`: the configured event when it is among the fetched ones, else the first one
    // whose widget phrase at `date` is not completed, else the error entry.
    DialfaceEntry makeEntry(const SelectEventIntent &configuration, const QDateTime &date) const;
    DialfaceEntry makeEntry(
        const SelectEventIntent &configuration, const QDateTime &date, const QList<Event> &events) const;

    // Seconds after now of the three further entries, and of the next timeline, for a first entry.
    Offsets entryOffsets(const DialfaceEntry &first, const QDateTime &now) const;
    qint64 reloadInterval(const DialfaceEntry &first, const QDateTime &now) const;

    const WidgetTimeDisplayService &timeDisplayService() const { return m_timeDisplay; }

private:
    // Seconds from now to a count-down event, from a count-up event to now.
    static double distance(const Event &event, const QDateTime &now);
    std::optional<Event> configuredEvent(const SelectEventIntent &configuration) const;
    DialfaceEntry entryFor(const SelectEventIntent &configuration, const QDateTime &date,
        const std::optional<Event> &configured) const;
    const Event *automaticChoice(const QList<Event> &events, const QDateTime &date) const;
    DialfaceEntry entryWith(
        const SelectEventIntent &configuration, const QDateTime &date, const Event *event) const;

    // Set when built over a full list: one read then serves the four entries of a timeline.
    Fetch m_fetch;
    Reads m_reads;
    WidgetTimeDisplayService m_timeDisplay;
};
