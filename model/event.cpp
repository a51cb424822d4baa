#include "event.h"

Event Event::newEvent(const QDateTime &now)
{
    Event event;
    event.id = QUuid::createUuid();
    event.date = now;
    event.savedDate = now;
    event.lastModified = now;
    return event;
}

QString Event::idString() const
{
    return uuidString(id);
}

QString uuidString(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

size_t qHash(const Event &event, size_t seed)
{
    // Tags form a set, so their hashes are combined without regard to order.
    const size_t tagsHash = qHashRangeCommutative(event.tags.cbegin(), event.tags.cend(), 0);
    return qHashMulti(seed, event.id, event.title, event.emoji, event.date, int(event.color), int(event.countMode),
                      event.timeDisplayMode, int(event.reminderOption), event.isArchived, event.savedDate,
                      event.lastModified, tagsHash);
}
