#include "tagflow.h"
#include "taglayout.h"

#include <QQuickItem>
#include <QtTest>

// Three chips whose widths and spacings add up to exactly 216 points.
namespace {
const QList<QSizeF> threeChips { { 60, 28 }, { 80, 30 }, { 60, 26 } };
constexpr qreal spacing = 8;
constexpr qreal justFits = 60 + 8 + 80 + 8 + 60;
} // namespace

class TestTagFlow : public QObject
{
    Q_OBJECT

private slots:
    void measureAndPlaceAgree_data();
    void measureAndPlaceAgree();
    void childWiderThanTheBoundsGetsItsOwnRow();
    void itemLaysOutItsChildren();
};

void TestTagFlow::measureAndPlaceAgree_data()
{
    QTest::addColumn<QList<QSizeF>>("children");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QSizeF>("measured");
    QTest::addColumn<QList<QPointF>>("positions");

    QTest::newRow("no children") << QList<QSizeF> {} << qreal(300) << QSizeF(0, 0) << QList<QPointF> {};
    QTest::newRow("just fits: one row, tallest chip") << threeChips << justFits << QSizeF(justFits, 30)
                                                      << QList<QPointF> { { 0, 0 }, { 68, 0 }, { 156, 0 } };
    QTest::newRow("one point less: last chip on a second row")
        << threeChips << justFits - 1 << QSizeF(148, 30 + 8 + 26)
        << QList<QPointF> { { 0, 0 }, { 68, 0 }, { 0, 38 } };
    QTest::newRow("two rows of two: heights plus one spacing")
        << QList<QSizeF> { { 50, 20 }, { 50, 24 }, { 70, 30 }, { 20, 10 } } << qreal(120)
        << QSizeF(108, 24 + 8 + 30) << QList<QPointF> { { 0, 0 }, { 58, 0 }, { 0, 32 }, { 78, 32 } };
    QTest::newRow("one chip per row") << QList<QSizeF> { { 50, 20 }, { 50, 20 }, { 50, 20 } } << qreal(100)
                                      << QSizeF(50, 76) << QList<QPointF> { { 0, 0 }, { 0, 28 }, { 0, 56 } };
}

void TestTagFlow::measureAndPlaceAgree()
{
    QFETCH(QList<QSizeF>, children);
    QFETCH(qreal, width);
    QFETCH(QSizeF, measured);
    QFETCH(QList<QPointF>, positions);

    QCOMPARE(TagFlow::measure(children, spacing, width), measured);
    const QList<QPointF> placed = TagFlow::place(children, spacing, QRectF(0, 0, width, measured.height()));
    QCOMPARE(placed, positions);

    // The placement uses the height it was measured at: the last row ends at the measured bottom.
    qreal bottom = 0;
    for (qsizetype i = 0; i < placed.size(); ++i)
        bottom = std::max(bottom, placed[i].y() + children[i].height());
    QCOMPARE(bottom, measured.height());

    // Placed inside bounds that do not start at the origin, everything moves with them.
    const QList<QPointF> shifted
        = TagFlow::place(children, spacing, QRectF(10, 20, width, measured.height()));
    for (qsizetype i = 0; i < placed.size(); ++i)
        QCOMPARE(shifted[i], placed[i] + QPointF(10, 20));
}

void TestTagFlow::childWiderThanTheBoundsGetsItsOwnRow()
{
    const QList<QSizeF> children { { 40, 20 }, { 300, 20 }, { 40, 20 } };
    QCOMPARE(TagFlow::measure(children, spacing, 100), QSizeF(300, 76));
    QCOMPARE(TagFlow::place(children, spacing, QRectF(0, 0, 100, 76)),
        (QList<QPointF> { { 0, 0 }, { 0, 28 }, { 0, 56 } }));
    // With no width proposed nothing wraps.
    QCOMPARE(TagFlow::measure(children, spacing), QSizeF(396, 20));
}

void TestTagFlow::itemLaysOutItsChildren()
{
    TagLayout layout;
    layout.setSpacing(spacing);
    for (const QSizeF &size : threeChips) {
        auto *chip = new QQuickItem(&layout);
        chip->setImplicitWidth(size.width());
        chip->setImplicitHeight(size.height());
    }
    // An invisible child and an empty one (a Repeater, say) take no place.
    (new QQuickItem(&layout))->setVisible(false);
    new QQuickItem(&layout);

    layout.setWidth(justFits - 1);
    layout.forceLayout();
    QCOMPARE(layout.implicitHeight(), 30 + 8 + 26);
    const QList<QQuickItem *> chips = layout.childItems();
    QCOMPARE(chips[2]->position(), QPointF(0, 38));
    QCOMPARE(chips[2]->size(), QSizeF(60, 26));

    // Wider again: the chip comes back to the first row.
    layout.setWidth(justFits);
    layout.forceLayout();
    QCOMPARE(layout.implicitHeight(), 30);
    QCOMPARE(chips[2]->position(), QPointF(156, 0));

    // A chip that grows wraps the row again.
    chips[0]->setImplicitWidth(61);
    layout.forceLayout();
    QCOMPARE(chips[2]->position(), QPointF(0, 38));
}

QTEST_MAIN(TestTagFlow)
#include "tst_tagflow.moc"
