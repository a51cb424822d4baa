#pragma once

#include "event.h"
#include "selecteventintent.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One entry of a widget's timeline: what the widget shows from `date` on.
struct DialfaceEntry
{
    QDateTime date;
    std::optional<Event> event; // none when no event could be shown
    QString displayText; // already in the user's language
    bool isError = false;
    SelectEventIntent configuration;

    friend bool operator==(const DialfaceEntry &, const DialfaceEntry &) = default;
};

// Entries by date, and when the host is to ask for a new timeline.
struct DialfaceTimeline
{
    QList<DialfaceEntry> entries;
    QDateTime reloadDate;

    // The entry in force at `now`: the last one whose date has come (the first before any has).
    const DialfaceEntry *entryAt(const QDateTime &now) const;
    // The first entry date after `now`, or the reload date when none is left.
    QDateTime nextChange(const QDateTime &now) const;
};
