/*
 * Checks ConfettiParticles, a list model of confetti bursts. With the random source pinned to one
 * fraction of every range, makeParticle gives known positions, scales and delays. Colours follow
 * the card style, a burst of 80 stays within the ranges with distinct ids, and clear empties the
 * model. QAbstractItemModelTester watches the model's signals while it changes.
 */
#include "confettiparticles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {
// Always the same point of every range: 0 is the low end, 1 the high end.
ConfettiParticles::RandomSource at(double fraction)
{
    // For example, at(0.5) turns the range 0.3 to 0.9 into 0.6, and at(1.0) gives the high end
    // itself.
    return [fraction](double low, double high) { return low + fraction * (high - low); };
}
} // namespace

class TestConfettiParticles : public QObject
{
    Q_OBJECT

private slots:
    void pinnedDrawsGiveTheRangeEnds_data();
    void pinnedDrawsGiveTheRangeEnds();
    void colourFollowsTheCardStyle_data();
    void colourFollowsTheCardStyle();
    void aBurstIsEightyDistinctParticlesWithinTheRanges();
    void clearingLeavesNothing();
};

void TestConfettiParticles::pinnedDrawsGiveTheRangeEnds_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QPointF>("finalPosition");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("delay");

    // Angle 0 and distance 0.3; angle 2π and distance 0.9 ends outside the area, at x = 1.4.
    QTest::newRow("low ends") << 0.0 << QPointF(0.8, 0.5) << 0.5 << 0.0;
    QTest::newRow("high ends") << 1.0 << QPointF(1.4, 0.5) << 1.5 << 0.5;
    // Angle π, distance 0.6.
    QTest::newRow("middles") << 0.5 << QPointF(-0.1, 0.5) << 1.0 << 0.25;
}

void TestConfettiParticles::pinnedDrawsGiveTheRangeEnds()
{
    QFETCH(double, fraction);
    QFETCH(QPointF, finalPosition);
    QFETCH(double, scale);
    QFETCH(double, delay);

    ConfettiParticles particles;
    particles.setRandomSource(at(fraction));
    const ConfettiParticle particle = particles.makeParticle();
    QCOMPARE(particle.initialPosition, QPointF(0.5, 0.5));
    QVERIFY(std::abs(particle.finalPosition.x() - finalPosition.x()) < 1e-9);
    QVERIFY(std::abs(particle.finalPosition.y() - finalPosition.y()) < 1e-9);
    QCOMPARE(particle.scale, scale);
    QCOMPARE(particle.delay, delay);
}

void TestConfettiParticles::colourFollowsTheCardStyle_data()
{
    QTest::addColumn<EventCardStyleQml::Value>("style");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("gradient: yellow") << EventCardStyleQml::Gradient << QColor(Qt::yellow);
    QTest::newRow("simple: the event colour") << EventCardStyleQml::Simple << QColor(Qt::magenta);
    QTest::newRow("modern: the event colour") << EventCardStyleQml::Modern << QColor(Qt::magenta);
}

void TestConfettiParticles::colourFollowsTheCardStyle()
{
    QFETCH(EventCardStyleQml::Value, style);
    QFETCH(QColor, expected);

    ConfettiParticles particles;
    // Both colours are set through the property system. Magenta and yellow only serve as markers
    // that tell which of the two colours a particle took.
    particles.setProperty("eventColor", QColor(Qt::magenta));
    particles.setProperty("gradientColor", QColor(Qt::yellow));
    particles.setProperty("cardStyle", QVariant::fromValue(style));
    particles.generate(3);
    for (const ConfettiParticle &particle : particles.particles())
        QCOMPARE(particle.color, expected);
    // The colour also reaches views through the model's ColorRole, not only through the particle
    // struct.
    QCOMPARE(particles.data(particles.index(0), ConfettiParticles::ColorRole).value<QColor>(), expected);
}

void TestConfettiParticles::aBurstIsEightyDistinctParticlesWithinTheRanges()
{
    ConfettiParticles particles;
    QAbstractItemModelTester tester(&particles);
    QSignalSpy countSpy(&particles, &ConfettiParticles::countChanged);
    particles.generate(80);

    QCOMPARE(particles.rowCount(), 80);
    // One generate call of 80 rows emits countChanged once, not once per particle.
    QCOMPARE(countSpy.size(), 1);
    QSet<QUuid> ids;
    for (const ConfettiParticle &particle : particles.particles()) {
        ids.insert(particle.id);
        const double distance
            = std::hypot(particle.finalPosition.x() - 0.5, particle.finalPosition.y() - 0.5);
        // The distance from the centre (0.5, 0.5) must lie between 0.3 and 0.9, with 1e-9 slack
        // for rounding. On failure the distance is printed.
        QVERIFY2(distance >= 0.3 - 1e-9 && distance <= 0.9 + 1e-9, qPrintable(QString::number(distance)));
        QVERIFY(particle.scale >= 0.5 && particle.scale <= 1.5);
        QVERIFY(particle.delay >= 0 && particle.delay <= 0.5);
    }
    QCOMPARE(ids.size(), 80);
    // A null QUuid would mean an id was never assigned, so it must not appear among the 80.
    QVERIFY(!ids.contains(QUuid()));
}

void TestConfettiParticles::clearingLeavesNothing()
{
    ConfettiParticles particles;
    QAbstractItemModelTester tester(&particles);
    particles.generate(80);
    particles.clear();
    QCOMPARE(particles.rowCount(), 0);
    QVERIFY(particles.particles().isEmpty());
}

QTEST_MAIN(TestConfettiParticles)
#include "tst_confettiparticles.moc"
