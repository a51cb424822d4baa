/*
 * Checks the pure layout functions of Breakpoints without a GUI: a width maps to a size class and
 * a column count, and a dialog's extent is fitted into the available space. Each test is
 * data-driven, with one row per boundary case.
 */
#include "breakpoints.h"

#include <QtTest>

class TestBreakpoints : public QObject
{
    Q_OBJECT

private slots:
    void widthsMapToLayouts_data();
    void widthsMapToLayouts();
    void dialogsKeepTheirMarginsAndNeverOverflow_data();
    void dialogsKeepTheirMarginsAndNeverOverflow();
};

void TestBreakpoints::widthsMapToLayouts_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<Breakpoints::SizeClass>("sizeClass");
    QTest::addColumn<int>("columns");

    QTest::newRow("smallest phone") << 360.0 << Breakpoints::Compact << 1;
    QTest::newRow("phone") << 390.0 << Breakpoints::Compact << 1;
    // A fractional width just under 600 is still compact, so the medium class starts at 600
    // itself.
    QTest::newRow("just under medium") << 599.5 << Breakpoints::Compact << 1;
    QTest::newRow("medium") << 600.0 << Breakpoints::Medium << 1;
    QTest::newRow("just under wide") << 899.0 << Breakpoints::Medium << 1;
    // Two cards at their designed width need 780 points: at 900 they fit with room to spare.
    QTest::newRow("wide") << 900.0 << Breakpoints::Wide << 2;
    QTest::newRow("laptop") << 1169.0 << Breakpoints::Wide << 2;
    // If two cards need 780 points, three need 1170: at 1169 only two fit, and at 1170 the third
    // one does.
    QTest::newRow("three fit") << 1170.0 << Breakpoints::Wide << 3;
    QTest::newRow("desktop") << 1440.0 << Breakpoints::Wide << 3;
    QTest::newRow("never more than three") << 3840.0 << Breakpoints::Wide << 3;
}

void TestBreakpoints::widthsMapToLayouts()
{
    QFETCH(qreal, width);
    QFETCH(Breakpoints::SizeClass, sizeClass);
    QFETCH(int, columns);
    QCOMPARE(Breakpoints::sizeClass(width), sizeClass);
    QCOMPARE(Breakpoints::columns(width), columns);
    // Whatever the count, the cards fit at their width.
    if (columns > 1)
        QVERIFY(columns * Breakpoints::cardWidth <= width);
}

void TestBreakpoints::dialogsKeepTheirMarginsAndNeverOverflow_data()
{
    QTest::addColumn<qreal>("available");
    QTest::addColumn<qreal>("preferred");
    QTest::addColumn<qreal>("extent");

    // Taken together, these rows give the extent as the preferred size, capped at the available
    // space minus 48. At 30 that would be negative, so it stops at zero.
    QTest::newRow("room to spare") << 1440.0 << 640.0 << 640.0;
    QTest::newRow("margins win") << 660.0 << 640.0 << 612.0;
    QTest::newRow("no room") << 30.0 << 640.0 << 0.0;
}

void TestBreakpoints::dialogsKeepTheirMarginsAndNeverOverflow()
{
    QFETCH(qreal, available);
    QFETCH(qreal, preferred);
    QFETCH(qreal, extent);
    QCOMPARE(Breakpoints::dialogExtent(available, preferred), extent);
}

QTEST_GUILESS_MAIN(TestBreakpoints)
#include "tst_breakpoints.moc"
