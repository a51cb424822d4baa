#pragma once

#include "dialfaceentry.h"
#include "selecteventintent.h"
#include "widgettimedisplayservice.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <functional>

// Builds what a widget shows: a placeholder, a snapshot, and a timeline of four entries with the
// moment to build the next one. Takes now from the caller and reads the events through `fetch` afresh
// for every request (once per timeline).
class DialfaceTimelineProvider
{
public:
    using Fetch = std::function<QList<Event>()>;
    using Offsets = std::array<qint64, 3>;

    DialfaceTimelineProvider(Fetch fetch, Calendar calendar);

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

    Fetch m_fetch;
    WidgetTimeDisplayService m_timeDisplay;
};
