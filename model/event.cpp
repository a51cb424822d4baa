/*
 * Creates fresh events and converts ids to and from the 36-character upper-case text form. It also
 * hashes events over every field that the defaulted equality compares.
 */
#include "event.h"

Event Event::newEvent(const QDateTime &now)
{
    Event event;
    event.id = QUuid::createUuid();
    // date, savedDate and lastModified all start at the same instant.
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

std::optional<QUuid> uuidFromString(QStringView text)
{
    // The length is checked first: 32 hex digits plus 4 hyphens. A braced form (38 characters)
    // fails here.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        // E.g. "123e4567-e89b-12d3-a456-426614174000" passes, while a hyphen at position 7 or a
        // 'g' anywhere gives nothing.
        if (hyphen ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

size_t qHash(const Event &event, size_t seed)
{
    // Tags form a set, so their hashes are combined without regard to order.
    const size_t tagsHash = qHashRangeCommutative(event.tags.cbegin(), event.tags.cend(), 0);
    // Enums go in as ints. Every field compared by operator== is included, so equal events hash
    // alike.
    return qHashMulti(seed, event.id, event.title, event.emoji, event.date, int(event.color),
        int(event.countMode), event.timeDisplayMode, int(event.reminderOption), event.isArchived,
        event.savedDate, event.lastModified, tagsHash);
}
