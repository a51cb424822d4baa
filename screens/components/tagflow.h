#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <limits>

// How chips wrap into rows: each child at its ideal size, left to right, a new row when the next one
// would cross the width. Measuring and placing apply the same rule, so the height a layout asks for is
// the height its rows take.
namespace TagFlow {

// No width proposed: everything stays on one row.
inline constexpr qreal unboundedWidth = std::numeric_limits<qreal>::infinity();

// The widest row and the rows' heights with `spacing` between consecutive rows; 0 by 0 for no
// children.
QSizeF measure(const QList<QSizeF> &childSizes, qreal spacing, qreal proposedWidth = unboundedWidth);

// The top-left corner of each child inside `bounds`. Children are top-aligned in their row; a child
// wider than the bounds gets a row of its own and overflows to the right.
QList<QPointF> place(const QList<QSizeF> &childSizes, qreal spacing, const QRectF &bounds);

} // namespace TagFlow
