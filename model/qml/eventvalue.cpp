#include "eventvalue.h"

#include <algorithm>

QStringList EventValue::tagNamesOf(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.displayName());
    // Sorting gives a stable order, since QSet iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}
