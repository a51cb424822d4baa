#pragma once

#include "event.h"
#include "eventfield.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

// One side's version of an event in a merge: its fields (`event.tags` is not read), its tags by
// stored name, and when that side last changed it.
struct MergeVersion
{
    Event event;
    QStringList tagNames;
    QDateTime modified;
};

enum class MergeSide { local, remote };

// A value that lost the merge, with the side that had it.
struct MergeLoss
{
    EventField field;
    QString value; // in the text form of EventFields::valueText
    MergeSide side;

    friend bool operator==(const MergeLoss &, const MergeLoss &) = default;
};

struct MergeResult
{
    // The merged fields; `event.tags` is left empty, the tags are `tagNames` (sorted).
    Event event;
    QStringList tagNames;
    QList<MergeLoss> lost;
    // The merge kept something the server's copy does not have: upload it.
    bool differsFromRemote = false;
    // The merge took something from the server: store it.
    bool differsFromLocal = false;
};

// The three-way merge of an event changed on this device (`local`) and on the server (`remote`) since
// the copy both last agreed on (`base`):
// - a field changed on one side only takes that side's value, so different fields changed on two
//   devices both survive;
// - a field changed on both sides to different values takes the later change (by `modified`; on a
//   tie the server's, so that every device decides alike) and reports the other as lost;
// - tags merge as sets: what either side added is added, what either side removed is removed. At
//   most two remain: first those both sides hold, then the later side's, then the other's, each by
//   name; a tag left out is lost with the whole set of the side that had it. "uncategorized" stands
//   for no tag and goes when another tag remains.
// Without a base (both sides created the same event), the later version wins whole and each field
// where the other differs is lost.
MergeResult mergeEvents(
    const std::optional<MergeVersion> &base, const MergeVersion &local, const MergeVersion &remote);
