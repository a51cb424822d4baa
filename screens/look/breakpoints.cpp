/*
 * Maps a width to a size class, a card column count and a dialog size, using only the class's
 * constants.
 */
#include "breakpoints.h"

#include <algorithm>
#include <cmath>

Breakpoints::Breakpoints(QObject *parent)
    : QObject(parent)
{
}

Breakpoints::SizeClass Breakpoints::sizeClass(qreal width)
{
    if (width >= wideFrom)
        return Wide;
    if (width >= mediumFrom)
        return Medium;
    return Compact;
}

int Breakpoints::columns(qreal width)
{
    if (sizeClass(width) != Wide)
        return 1;
    // At 1300 wide, floor(1300 / 390) gives 3 columns; at 1000 it gives 2.
    const int fitting = int(std::floor(width / cardWidth));
    return std::clamp(fitting, 2, maximumColumns);
}

qreal Breakpoints::dialogExtent(qreal available, qreal preferred)
{
    // Clamped at 0, so a window narrower than both margins gives no negative size.
    return std::max<qreal>(0, std::min(available - 2 * dialogMargin, preferred));
}
