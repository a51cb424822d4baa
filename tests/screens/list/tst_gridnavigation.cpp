/*
 * Table tests for GridNavigation: step(current, count, columns, key) returns the card index that
 * an arrow, Home or End key moves to, and handles(key) tells which keys it takes. The cases cover
 * crossing row ends, a short last row, a one-column list, no current card (-1), a current index
 * past a shrunk list, zero cards (result -1) and zero columns, which count as one. Keys outside
 * the set leave the index unchanged, even -1.
 */
#include "gridnavigation.h"

#include <QtTest>

// Seven cards three to a row:
//   0 1 2
//   3 4 5
//   6
class TestGridNavigation : public QObject
{
    Q_OBJECT

private slots:
    void keysMoveTheCurrentCard_data();
    void keysMoveTheCurrentCard();
    void otherKeysAreLeftAlone();
};

void TestGridNavigation::keysMoveTheCurrentCard_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("right") << 0 << 7 << 3 << int(Qt::Key_Right) << 1;
    // Card 2 ends the first row, so Right moves on to 3 instead of stopping.
    QTest::newRow("right off a row's end goes on to the next row") << 2 << 7 << 3 << int(Qt::Key_Right) << 3;
    QTest::newRow("right at the last card stays") << 6 << 7 << 3 << int(Qt::Key_Right) << 6;
    QTest::newRow("left back over a row's start") << 3 << 7 << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("left at the first card stays") << 0 << 7 << 3 << int(Qt::Key_Left) << 0;
    QTest::newRow("down a row") << 1 << 7 << 3 << int(Qt::Key_Down) << 4;
    QTest::newRow("down into a short last row") << 3 << 7 << 3 << int(Qt::Key_Down) << 6;
    // 5 + 3 = 8 is past the seven cards, so Down clamps to the last card, 6.
    QTest::newRow("down above a gap lands on the last card") << 5 << 7 << 3 << int(Qt::Key_Down) << 6;
    QTest::newRow("down on the last row stays") << 6 << 7 << 3 << int(Qt::Key_Down) << 6;
    QTest::newRow("up a row") << 4 << 7 << 3 << int(Qt::Key_Up) << 1;
    // 6 - 3 = 3, the card above in the same column.
    QTest::newRow("up from the short last row") << 6 << 7 << 3 << int(Qt::Key_Up) << 3;
    QTest::newRow("up on the first row stays") << 2 << 7 << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("home") << 5 << 7 << 3 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 1 << 7 << 3 << int(Qt::Key_End) << 6;
    // With two columns, Down adds two: 1 becomes 3.
    QTest::newRow("two columns, down") << 1 << 4 << 2 << int(Qt::Key_Down) << 3;

    // The list is the grid of one column: up and down by a card, no left and right.
    QTest::newRow("list down") << 2 << 5 << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("list up") << 2 << 5 << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("list down at the end") << 4 << 5 << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("list right does nothing") << 2 << 5 << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("list end") << 0 << 5 << 1 << int(Qt::Key_End) << 4;

    // With no current card, Down and Right start at 0 and Up starts at the last card.
    QTest::newRow("no current, down starts at the first") << -1 << 7 << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("no current, right starts at the first") << -1 << 7 << 3 << int(Qt::Key_Right) << 0;
    QTest::newRow("no current, up starts at the last") << -1 << 7 << 3 << int(Qt::Key_Up) << 6;
    QTest::newRow("no current, end") << -1 << 7 << 3 << int(Qt::Key_End) << 6;
    // 9 is not below count 7, so the index is treated as having no current card.
    QTest::newRow("a current past a shrunk list starts again") << 9 << 7 << 3 << int(Qt::Key_Home) << 0;
    // With no cards there is nothing to land on, so the result is -1.
    QTest::newRow("no cards") << 0 << 0 << 3 << int(Qt::Key_Down) << -1;
    // Zero columns are taken as one, so Down from 1 moves by a single card to 2.
    QTest::newRow("no columns counts as one") << 1 << 3 << 0 << int(Qt::Key_Down) << 2;
}

void TestGridNavigation::keysMoveTheCurrentCard()
{
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, key);
    QFETCH(int, expected);
    // Every key in the table must be one that handles() accepts.
    QVERIFY(GridNavigation::handles(key));
    QCOMPARE(GridNavigation::step(current, count, columns, key), expected);
}

void TestGridNavigation::otherKeysAreLeftAlone()
{
    for (const int key : { int(Qt::Key_PageDown), int(Qt::Key_Return), int(Qt::Key_Tab), int(Qt::Key_A) }) {
        QVERIFY(!GridNavigation::handles(key));
        // Unhandled keys return current unchanged, both a real index and -1.
        QCOMPARE(GridNavigation::step(4, 7, 3, key), 4);
        QCOMPARE(GridNavigation::step(-1, 7, 3, key), -1);
    }
}

QTEST_GUILESS_MAIN(TestGridNavigation)
#include "tst_gridnavigation.moc"
