/*
 * Both functions walk the children in order with the same wrap test, so measure() counts exactly
 * the rows that place() makes.
 */
#include "tagflow.h"

#include <algorithm>

namespace TagFlow {

QSizeF measure(const QList<QSizeF> &childSizes, qreal spacing, qreal proposedWidth)
{
    qreal rowWidth = 0;
    qreal rowHeight = 0;
    bool rowHasChild = false;
    int finishedRows = 0;
    qreal widestRow = 0;
    qreal summedHeight = 0;

    for (const QSizeF &size : childSizes) {
        // A row's first child never wraps, so a child wider than the width still gets a row.
        // Example: widths 40 and 50, spacing 10, width 100: 40 + 10 + 50 is 100, not over, so one
        // row 100 wide.
        if (rowHasChild && rowWidth + spacing + size.width() > proposedWidth) {
            widestRow = std::max(widestRow, rowWidth);
            summedHeight += rowHeight;
            ++finishedRows;
            rowWidth = 0;
            rowHeight = 0;
            rowHasChild = false;
        }
        rowWidth += (rowHasChild ? spacing : 0) + size.width();
        rowHeight = std::max(rowHeight, size.height());
        rowHasChild = true;
    }
    // No children gives zero by zero, with no spacing added.
    if (!rowHasChild)
        return { 0, 0 };

    widestRow = std::max(widestRow, rowWidth);
    summedHeight += rowHeight;
    // Spacing between every two consecutive rows: one fewer than the rows.
    return { widestRow, summedHeight + spacing * finishedRows };
}

QList<QPointF> place(const QList<QSizeF> &childSizes, qreal spacing, const QRectF &bounds)
{
    QList<QPointF> positions;
    positions.reserve(childSizes.size());
    qreal x = bounds.left();
    qreal y = bounds.top();
    qreal rowHeight = 0;
    bool rowHasChild = false;

    for (const QSizeF &size : childSizes) {
        // x already carries the spacing after the previous child, so with bounds starting at 0
        // this is measure's rowWidth + spacing + width test.
        if (rowHasChild && x + size.width() > bounds.right()) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        positions.append({ x, y });
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
        rowHasChild = true;
    }
    return positions;
}

} // namespace TagFlow
