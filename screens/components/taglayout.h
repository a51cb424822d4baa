#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Wraps its children into rows, each at its ideal (implicit) size, `spacing` apart both within a row
// and between rows. With a width set (anchors, a layout) the rows wrap at it and the implicit height
// follows; without one, every child stays on one row. Invisible and empty children (a Repeater, say)
// take no place.
class TagLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit TagLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    // Lays out now rather than at the next polish; for tests and callers that read positions at once.
    Q_INVOKABLE void forceLayout();

signals:
    void spacingChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);
    void unwatch(QQuickItem *child);
    QList<QQuickItem *> laidOutChildren() const;

    qreal m_spacing = 8;
    bool m_layingOut = false;
};
