/*
 * Lays out visible children as wrapping chips. A change to a child's ideal size or visibility, to
 * the children, the spacing or the width schedules a polish. updatePolish then measures with
 * TagFlow, publishes the result as the implicit size, and sets each child's position and ideal
 * size.
 */
#include "taglayout.h"

#include "tagflow.h"

namespace {
QSizeF idealSize(const QQuickItem *item)
{
    return { item->implicitWidth(), item->implicitHeight() };
}
} // namespace

TagLayout::TagLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void TagLayout::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

void TagLayout::forceLayout()
{
    // Lays out at once instead of waiting for the next polish.
    updatePolish();
}

void TagLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Lays out once the properties set in QML are in place.
    polish();
}

void TagLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        unwatch(value.item);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void TagLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width is read when laying out: it decides where rows wrap.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void TagLayout::watch(QQuickItem *child)
{
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void TagLayout::unwatch(QQuickItem *child)
{
    // Drops every connection from the child to this item.
    disconnect(child, nullptr, this, nullptr);
}

QList<QQuickItem *> TagLayout::laidOutChildren() const
{
    QList<QQuickItem *> children;
    for (QQuickItem *child : childItems()) {
        if (!child->isVisible())
            continue;
        const QSizeF size = idealSize(child);
        // A child with no ideal size takes no slot, so it adds no spacing either.
        if (size.width() <= 0 && size.height() <= 0)
            continue;
        children.append(child);
    }
    return children;
}

void TagLayout::updatePolish()
{
    // Setting our own implicit size may set our width (when none was given), which asks again.
    if (m_layingOut)
        return;
    m_layingOut = true;

    const QList<QQuickItem *> children = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(children.size());
    for (const QQuickItem *child : children)
        sizes.append(idealSize(child));

    // With no width set, everything goes on one row.
    const qreal proposedWidth = widthValid() ? width() : TagFlow::unboundedWidth;
    const QSizeF measured = TagFlow::measure(sizes, m_spacing, proposedWidth);
    setImplicitSize(measured.width(), measured.height());

    // With no width set, the rows are placed within the measured width.
    const qreal boundsWidth = widthValid() ? width() : measured.width();
    const QList<QPointF> positions
        = TagFlow::place(sizes, m_spacing, QRectF(0, 0, boundsWidth, measured.height()));
    // positions and sizes follow the order of children, so index i names the same child in all
    // three.
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(positions[i]);
        children[i]->setSize(sizes[i]);
    }
    m_layingOut = false;
}
