/*
 * mergeEvents picks the later side by modification time and starts from that side's event. It
 * settles each field by comparing the base, local and remote values in their text form, and merges
 * tags separately in mergeTags, which appends its losses to the same list. Last, it compares the
 * merged text of every field with each side to set the upload and store flags.
 */
#include "eventmerge.h"

#include <QSet>

#include <algorithm>

namespace {
const QString noTag = QStringLiteral("uncategorized");

QSet<QString> tagSet(const QStringList &names)
{
    // Names are lower-cased, so Work and work are one tag and merged names come out lower-case.
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

QStringList sorted(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

QString valueOf(const MergeVersion &version, EventField field)
{
    return EventFields::valueText(version.event, version.tagNames, field);
}

// The merged tag set and what fell out of it.
QStringList mergeTags(const MergeVersion &base, const MergeVersion &local, const MergeVersion &remote,
    MergeSide later, QList<MergeLoss> &lost)
{
    const QSet<QString> b = tagSet(base.tagNames);
    const QSet<QString> l = tagSet(local.tagNames);
    const QSet<QString> r = tagSet(remote.tagNames);
    QSet<QString> both = l & r;
    QSet<QString> addedLocally = l - b - both;
    QSet<QString> addedRemotely = r - b - both;
    // The count covers all groups before any trimming: uncategorized with birthday leaves
    // birthday, while uncategorized alone stays.
    if (both.size() + addedLocally.size() + addedRemotely.size() > 1) {
        both.remove(noTag);
        addedLocally.remove(noTag);
        addedRemotely.remove(noTag);
    }

    const bool remoteFirst = later == MergeSide::remote;
    const QList<std::pair<QStringList, std::optional<MergeSide>>> groups {
        { sorted(both), std::nullopt },
        { sorted(remoteFirst ? addedRemotely : addedLocally),
            remoteFirst ? MergeSide::remote : MergeSide::local },
        { sorted(remoteFirst ? addedLocally : addedRemotely),
            remoteFirst ? MergeSide::local : MergeSide::remote },
    };
    QStringList kept;
    bool losing[2] = { false, false }; // by MergeSide
    for (const auto &[names, side] : groups) {
        for (const QString &name : names) {
            // Only the first two names are kept. A shared name that does not fit records no loss;
            // a name from a side's additions marks that side. For example, with a shared and the
            // later remote side adding b and c, a and b are kept, and remote's whole tag text is
            // reported lost.
            if (kept.size() < 2)
                kept.append(name);
            else if (side)
                losing[int(*side)] = true;
        }
    }
    for (MergeSide side : { MergeSide::local, MergeSide::remote }) {
        if (losing[int(side)])
            lost.append({ EventField::tags,
                EventFields::tagsText(side == MergeSide::local ? local.tagNames : remote.tagNames), side });
    }
    kept.sort();
    return kept;
}
} // namespace

MergeResult mergeEvents(
    const std::optional<MergeVersion> &base, const MergeVersion &local, const MergeVersion &remote)
{
    // The comparison is strict, so equal times make remote the later side.
    const MergeSide later = local.modified > remote.modified ? MergeSide::local : MergeSide::remote;
    const MergeVersion &winner = later == MergeSide::local ? local : remote;
    const MergeVersion &loser = later == MergeSide::local ? remote : local;
    const MergeSide losingSide = later == MergeSide::local ? MergeSide::remote : MergeSide::local;

    MergeResult result;
    result.event = winner.event;
    result.event.tags.clear();
    // The earliest saved date and the latest change survive, whichever side wins.
    result.event.savedDate = std::min(local.event.savedDate, remote.event.savedDate);
    result.event.lastModified = std::max(local.modified, remote.modified);

    if (!base) {
        result.tagNames = sorted(tagSet(winner.tagNames));
        for (EventField field : EventFields::all) {
            const QString value = valueOf(loser, field);
            if (value != valueOf(winner, field))
                result.lost.append({ field, value, losingSide });
        }
    } else {
        for (EventField field : EventFields::all) {
            if (field == EventField::tags)
                continue;
            const QString b = valueOf(*base, field);
            const QString l = valueOf(local, field);
            const QString r = valueOf(remote, field);
            const MergeVersion *source = &winner;
            // If the sides are equal or remote is unchanged, local's value is taken; if only
            // remote changed, remote's is taken. If both changed differently, the winner's value
            // stays: base A, local B, remote C with local later keeps B and loses C from remote.
            if (l == r || r == b)
                source = &local;
            else if (l == b)
                source = &remote;
            else
                result.lost.append({ field, valueOf(loser, field), losingSide });
            EventFields::setValue(result.event, field, valueOf(*source, field));
        }
        result.tagNames = mergeTags(*base, local, remote, later, result.lost);
    }

    for (EventField field : EventFields::all) {
        const QString merged = EventFields::valueText(result.event, result.tagNames, field);
        if (merged != valueOf(remote, field))
            result.differsFromRemote = true;
        if (merged != valueOf(local, field))
            result.differsFromLocal = true;
    }
    return result;
}
