/*
 * Builds new sample events and tags for previews, each with its own id. Event dates come from
 * `now` shifted by whole calendar days through `Calendar`.
 */
#include "previewdata.h"

#include "calendar.h"

QList<Event> PreviewData::sampleEvents(const QDateTime &now, const Calendar &calendar)
{
    // Each sample starts from `Event::newEvent(now)`. `days` moves the event date forward and
    // `savedDaysAgo` moves the saved date back. For example, "Marlo's Birthday" gets the date now
    // + 10 days and the saved date now − 5 days.
    const auto sample = [&](const char *title, const char *emoji, int days, EventColor color, CountMode mode,
                            int savedDaysAgo) {
        Event event = Event::newEvent(now);
        event.title = QString::fromUtf8(title);
        event.emoji = QString::fromUtf8(emoji);
        event.date = calendar.adding(now, Calendar::Unit::day, days);
        event.color = color;
        event.countMode = mode;
        event.savedDate = calendar.adding(now, Calendar::Unit::day, -savedDaysAgo);
        return event;
    };
    return {
        sample("Marlo's Birthday", "🎂", 10, EventColor::purple, CountMode::countdown, 5),
        sample("Vacation", "🏖️", 30, EventColor::green, CountMode::countup, 0),
        sample("Meeting", "📅", 5, EventColor::orange, CountMode::countdown, 0),
    };
}

QList<Tag> PreviewData::sampleTags(const QDateTime &now)
{
    QList<Tag> tags;
    // Every tag gets a fresh UUID and has both of its dates set to `now`.
    for (const char *name : { "Personal", "Work", "Family", "Health" })
        tags.append(Tag { QUuid::createUuid(), QString::fromLatin1(name), true, now, now });
    return tags;
}
