#include "lookimageprovider.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <cmath>

// The pictures that stand in for live effects: a shadow nine-patch must stretch without seams and
// fall off as the blur it replaces; a gradient must keep its corners clear.
class TestLookImageProvider : public QObject
{
    Q_OBJECT

private slots:
    void shadowStretchesAndFallsOff_data();
    void shadowStretchesAndFallsOff();
    void gradientHasClearCornersAndRunsDiagonally();
    void discIsRingedAndRound();
    void unknownOrOversizedRequestsGiveAnEmptyPicture_data();
    void unknownOrOversizedRequestsGiveAnEmptyPicture();
};

void TestLookImageProvider::shadowStretchesAndFallsOff_data()
{
    QTest::addColumn<qreal>("cornerRadius");
    QTest::addColumn<qreal>("blurRadius");
    QTest::newRow("gradient card") << qreal(24) << qreal(20);
    QTest::newRow("modern card") << qreal(20) << qreal(12);
    QTest::newRow("date leaf") << qreal(12) << qreal(4);
    QTest::newRow("blur beyond the corner") << qreal(4) << qreal(10);
    QTest::newRow("sharp and unblurred") << qreal(0) << qreal(0);
}

void TestLookImageProvider::shadowStretchesAndFallsOff()
{
    QFETCH(qreal, cornerRadius);
    QFETCH(qreal, blurRadius);
    const QColor color(255, 0, 0, 102);
    const QImage image = LookImageProvider::shadow(cornerRadius, blurRadius, color);
    const int border = LookImageProvider::shadowBorder(cornerRadius, blurRadius);

    // Exactly the borders and a middle to stretch.
    QCOMPARE(image.width(), 2 * border + 2);
    QCOMPARE(image.height(), image.width());
    // The middle rows and columns are the same all along: stretching them leaves no seam.
    for (int i = 0; i < image.width(); ++i) {
        QCOMPARE(image.pixel(border, i), image.pixel(border + 1, i));
        QCOMPARE(image.pixel(i, border), image.pixel(i, border + 1));
    }
    // Under the shape the shadow is the colour; beyond a blurred corner nothing.
    QCOMPARE(qAlpha(image.pixel(border, border)), color.alpha());
    QCOMPARE(image.pixelColor(border, border).red(), 255);
    if (blurRadius > 0)
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // At the shape's straight edge about half the shadow is left when it is blurred.
    const int edge = int(std::ceil(blurRadius));
    const int atEdge = qAlpha(image.pixel(border, edge));
    if (blurRadius > 0)
        QVERIFY2(atEdge > color.alpha() * 3 / 10 && atEdge < color.alpha() * 8 / 10,
            qPrintable(QString::number(atEdge)));
    else
        QCOMPARE(atEdge, color.alpha());
}

void TestLookImageProvider::gradientHasClearCornersAndRunsDiagonally()
{
    const QColor start(200, 0, 0), middle(100, 0, 0), end(0, 0, 0);
    const QImage image = LookImageProvider::roundedGradient(QSize(300, 200), 24, 24, start, middle, end);
    QCOMPARE(image.size(), QSize(300, 200));
    for (const QPoint corner : { QPoint(0, 0), QPoint(299, 0), QPoint(0, 199), QPoint(299, 199) })
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Smooth edges: the arc's pixels are partly covered.
    bool partial = false;
    for (int x = 0; x < 24 && !partial; ++x)
        partial = qAlpha(image.pixel(x, 2)) > 0 && qAlpha(image.pixel(x, 2)) < 255;
    QVERIFY(partial);
    QCOMPARE(qAlpha(image.pixel(150, 100)), 255);
    QVERIFY(qAbs(QColor(image.pixel(150, 100)).red() - middle.red()) <= 3);
    QVERIFY(QColor(image.pixel(30, 30)).red() > QColor(image.pixel(270, 170)).red());

    // A band on top of more content: square bottom corners.
    const QImage band = LookImageProvider::roundedGradient(QSize(300, 200), 24, 0, start, middle, end);
    QCOMPARE(qAlpha(band.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(band.pixel(0, 199)), 255);
}

void TestLookImageProvider::discIsRingedAndRound()
{
    const QImage image = LookImageProvider::disc(60, 2, Qt::white, QColor(184, 76, 36), Qt::white, 200);
    QCOMPARE(image.size(), QSize(60, 60));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(QColor(image.pixel(30, 1)), QColor(Qt::white));
    // The centre is the centre colour; the gradient reaches white only far beyond the disc.
    QVERIFY(qAbs(QColor(image.pixel(30, 30)).red() - 184) <= 3);
    QVERIFY(QColor(image.pixel(30, 5)).green() > QColor(image.pixel(30, 30)).green());
}

void TestLookImageProvider::unknownOrOversizedRequestsGiveAnEmptyPicture_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("unknown kind") << "sparkle/1/2";
    QTest::newRow("missing parts") << "shadow/4";
    QTest::newRow("no size") << "gradient/0x0/4/4/ffffffff/ffffffff/ffffffff";
    QTest::newRow("oversized") << "gradient/100000x100000/4/4/ffffffff/ffffffff/ffffffff";
    QTest::newRow("size not a number") << "gradient/axb/4/4/ffffffff/ffffffff/ffffffff";
}

void TestLookImageProvider::unknownOrOversizedRequestsGiveAnEmptyPicture()
{
    QFETCH(QString, id);
    LookImageProvider provider;
    QSize size;
    const QImage image = provider.requestImage(id, &size, {});
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(size, QSize(1, 1));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

QTEST_MAIN(TestLookImageProvider)
#include "tst_lookimageprovider.moc"
