#include "tagpicking.h"

#include "event.h"

#include <QCoreApplication>

#include <QUuid>
#include <algorithm>

namespace TagPicking {

bool isUncategorized(const Tag &tag)
{
    return tag.name.toLower() == storedName(SystemTagKind::uncategorized);
}

QList<Tag> shownTags(const QList<Tag> &tags)
{
    QList<Tag> shown;
    for (const Tag &tag : tags) {
        if (shown.size() == maxShownSystemTags)
            break;
        if (tag.isSystemTag && !isUncategorized(tag))
            shown.append(tag);
    }
    // A custom tag can carry the name too (one stored before the system tags were set up); it is as
    // much the event's "no tag" as the system one, so it is not offered either.
    for (const Tag &tag : tags) {
        if (!tag.isSystemTag && !isUncategorized(tag))
            shown.append(tag);
    }
    return shown;
}

QList<Tag> listedTags(const QList<Tag> &tags)
{
    QList<Tag> listed;
    for (const Tag &tag : tags) {
        if (!isUncategorized(tag))
            listed.append(tag);
    }
    return listed;
}

bool containsId(const QStringList &selection, const QString &tagId)
{
    // The caller's ids may be written in either letter case, with or without braces.
    const QUuid id(tagId);
    return std::any_of(
        selection.cbegin(), selection.cend(), [&](const QString &selected) { return QUuid(selected) == id; });
}

QStringList withoutUncategorized(const QStringList &selection, const QList<Tag> &tags)
{
    QStringList kept;
    for (const QString &selected : selection) {
        const QUuid id(selected);
        const bool uncategorized = std::any_of(
            tags.cbegin(), tags.cend(), [&](const Tag &tag) { return tag.id == id && isUncategorized(tag); });
        if (!uncategorized)
            kept.append(selected);
    }
    return kept;
}

ToggleOutcome toggle(const QStringList &selection, const Tag &tag, int maxTags, const QList<Tag> &tags)
{
    const QString tagId = uuidString(tag.id);
    if (containsId(selection, tagId)) {
        QStringList kept;
        for (const QString &selected : selection) {
            if (QUuid(selected) != tag.id)
                kept.append(selected);
        }
        return { kept, {} };
    }
    if (selection.size() >= maxTags)
        return { selection, limitMessage(maxTags) };
    QStringList added = withoutUncategorized(selection, tags);
    added.append(tagId);
    return { added, {} };
}

QString limitMessage(int maxTags)
{
    return QCoreApplication::translate("TagPicking", "Maximum %1 tags allowed").arg(maxTags);
}

} // namespace TagPicking
