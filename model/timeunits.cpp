/*
 * Copies the set into a list in iteration order, largest first.
 */
#include "timeunits.h"

QList<TimeUnit> TimeUnits::toList() const
{
    QList<TimeUnit> units;
    units.reserve(size());
    for (TimeUnit unit : *this)
        units.append(unit);
    return units;
}
