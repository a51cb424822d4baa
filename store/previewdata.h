#pragma once

#include "event.h"
#include "tag.h"

#include <QDateTime>
#include <QList>

class Calendar;

// The sample events and tags that previews show. Each call makes new ones, with fresh ids.
struct PreviewData
{
    // "Marlo's Birthday" (in 10 days), "Vacation" (in 30 days, counting up), "Meeting" (in 5 days),
    // in that order; days are calendar days from `now`.
    static QList<Event> sampleEvents(const QDateTime &now, const Calendar &calendar);
    // "Personal", "Work", "Family", "Health".
    static QList<Tag> sampleTags(const QDateTime &now);
};
