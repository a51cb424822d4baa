#pragma once

#include "tag.h"

#include <QHash>

// A tag offered in the filter strip with how many of the listed events carry it. Identity is the tag's
// id alone, so two entries for the same tag compare equal whatever their counts.
struct TagWithCount
{
    Tag tag;
    int count = 0;

    friend bool operator==(const TagWithCount &a, const TagWithCount &b) { return a.tag.id == b.tag.id; }
};

inline size_t qHash(const TagWithCount &value, size_t seed = 0)
{
    return qHash(value.tag.id, seed);
}
