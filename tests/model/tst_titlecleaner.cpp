/*
 * Checks that cleanTitle turns a title from elsewhere into a CleanedTitle holding the cleaned
 * title, the first emoji pulled out of it, a changed() flag and a shortened flag. Each data row
 * pairs an input with the expected title, the expected emoji (empty when there is none) and
 * whether anything changed. The cleaned title is then put on a default Event and run through
 * TitleValidator, so every expected output must also pass the form's own rules. A second slot
 * checks that the length cut counts user-perceived characters, not UTF-16 units.
 */
#include "titlecleaner.h"
#include "titlevalidator.h"

#include <QTest>

// Titles from other programs become ones the edit form takes unchanged, keeping as much as it can.
class TestTitleCleaner : public QObject
{
    Q_OBJECT

private slots:
    void cleansToWhatTheFormTakes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<bool>("changed");
        QTest::newRow("already fine") << QStringLiteral("Mum's birthday, finally!")
                                      << QStringLiteral("Mum's birthday, finally!") << QString() << false;
        QTest::newRow("brackets and colon")
            << QStringLiteral("Review (Q3): plan") << QStringLiteral("Review Q3 plan") << QString() << true;
        QTest::newRow("slash") << QStringLiteral("A/B test") << QStringLiteral("A B test") << QString()
                               << true;
        QTest::newRow("typographic apostrophe")
            << QStringLiteral("Kids’ party") << QStringLiteral("Kids' party") << QString() << true;
        QTest::newRow("dash") << QStringLiteral("Berlin – Paris") << QStringLiteral("Berlin - Paris")
                              << QString() << true;
        QTest::newRow("ellipsis") << QStringLiteral("Soon…") << QStringLiteral("Soon...") << QString()
                                  << true;
        // Only the first emoji is expected in the emoji column: of 🎉 and 🎂 the result keeps 🎉, and
        // the title loses both along with the blanks around them.
        QTest::newRow("emoji moves out")
            << QStringLiteral("🎉 Party 🎂") << QStringLiteral("Party") << QStringLiteral("🎉") << true;
        // A flag is two regional-indicator code points; the test expects them to move out together
        // as one emoji.
        QTest::newRow("flag emoji") << QStringLiteral("Trip 🇩🇪") << QStringLiteral("Trip")
                                    << QStringLiteral("🇩🇪") << true;
        QTest::newRow("line break") << QStringLiteral("Two\nlines") << QStringLiteral("Two lines")
                                    << QString() << true;
        QTest::newRow("other scripts stay")
            << QStringLiteral("Дача в июле") << QStringLiteral("Дача в июле") << QString() << false;
        // Once the brackets and colon go, nothing is left, so the result falls back to the
        // placeholder passed as the second argument.
        QTest::newRow("only symbols")
            << QStringLiteral("(:)") << QStringLiteral("Untitled") << QString() << true;
        // A single letter is below the validator's minimum of two characters, so the placeholder
        // replaces it as well.
        QTest::newRow("one letter") << QStringLiteral("X") << QStringLiteral("Untitled") << QString() << true;
    }
    void cleansToWhatTheFormTakes()
    {
        QFETCH(QString, title);
        QFETCH(QString, cleaned);
        QFETCH(QString, emoji);
        QFETCH(bool, changed);
        // The second argument is the fallback title, used when nothing acceptable remains.
        const CleanedTitle result = cleanTitle(title, QStringLiteral("Untitled"));
        QCOMPARE(result.title, cleaned);
        QCOMPARE(result.emoji, emoji);
        QCOMPARE(result.changed(), changed);
        // The round trip through TitleValidator requires an empty findings list, so any expected
        // title here must already satisfy the form.
        Event event;
        event.title = result.title;
        QCOMPARE(TitleValidator().validate(event), QList<ValidationError>());
    }

    // Cut at 50 user-perceived characters, after the emoji moved out; the blank left at the cut goes.
    void cutsByCharactersToTheFormsLength()
    {
        // After the flag moves out the text is 49 a's followed by " and more words", 64
        // characters; the cut at 50 leaves 49 a's and a blank, and the blank is dropped.
        const CleanedTitle result
            = cleanTitle(QString(49, u'a') + QStringLiteral("🇩🇪 and more words"), QStringLiteral("Untitled"));
        QCOMPARE(result.title, QString(49, u'a'));
        QCOMPARE(result.emoji, QStringLiteral("🇩🇪"));
        QVERIFY(result.shortened);
        // Fifty letters with combining accents are fifty characters, not a hundred.
        const CleanedTitle accented = cleanTitle(QStringLiteral("e\u0301").repeated(50), QStringLiteral("x"));
        QVERIFY(!accented.shortened);
        // Nothing is removed, so all 100 UTF-16 units remain.
        QCOMPARE(accented.title.size(), 100);
    }
};

QTEST_GUILESS_MAIN(TestTitleCleaner)
#include "tst_titlecleaner.moc"
