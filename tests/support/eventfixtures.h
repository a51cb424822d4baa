#pragma once

#include "event.h"

#include <QList>
#include <QStringList>

// The titles of `events`, in their order.
inline QStringList titlesOf(const QList<Event> &events)
{
    QStringList titles;
    for (const Event &event : events)
        titles.append(event.title);
    return titles;
}
