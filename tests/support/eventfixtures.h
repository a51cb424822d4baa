#pragma once

#include "event.h"

#include <QList>
#include <QStringList>

// An event as a test describes it, created at `now`: the given title, emoji, date and colour; every
// other field as a new event has it.
inline Event sampleEvent(const QDateTime &now, const QString &title, const QString &emoji,
    const QDateTime &date, EventColor color = EventColor::purple)
{
    Event event = Event::newEvent(now);
    event.title = title;
    event.emoji = emoji;
    event.date = date;
    event.color = color;
    return event;
}

// The titles of `events`, in their order.
inline QStringList titlesOf(const QList<Event> &events)
{
    QStringList titles;
    for (const Event &event : events)
        titles.append(event.title);
    return titles;
}
