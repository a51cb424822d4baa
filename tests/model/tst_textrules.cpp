/*
 * Tests the free functions in textrules. trimmedText must trim Unicode white space from both ends.
 * characterCount must count grapheme clusters. containsEmoji must detect emoji, including scalars
 * that need a presentation selector. allScalars must apply a per-scalar predicate, and it is
 * tested with both the plain predicate and the title predicate. The rows use supplementary
 * characters, combining marks and lone surrogates.
 */
#include "textrules.h"

#include <QTest>

// Text rules on their own, where a fault in scalar or cluster handling shows most plainly.
class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void trimsUnicodeWhiteSpaceAtBothEnds_data();
    void trimsUnicodeWhiteSpaceAtBothEnds();
    void countsGraphemeClusters_data();
    void countsGraphemeClusters();
    void findsEmoji_data();
    void findsEmoji();
    void classifiesScalars_data();
    void classifiesScalars();
};

void TestTextRules::trimsUnicodeWhiteSpaceAtBothEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks, tabs and line breaks")
        << QStringLiteral(" \t\r\n Trip \n\r\t ") << QStringLiteral("Trip");
    QTest::newRow("inner white space kept") << QStringLiteral("  New  Year\n") << QStringLiteral("New  Year");
    // No-break space, ideographic space, line separator and next line all count as white space and
    // are trimmed.
    QTest::newRow("no-break, ideographic and line separator")
        << QStringLiteral("\u00A0\u3000Trip\u2028\u0085") << QStringLiteral("Trip");
    // A zero-width space is kept at the start.
    QTest::newRow("zero-width space is not white space")
        << QStringLiteral("\u200BTrip") << QStringLiteral("\u200BTrip");
    // Text made only of white space trims to empty.
    QTest::newRow("only white space") << QStringLiteral(" \n\u3000\t") << QString();
    // Surrogate pairs at the ends are kept whole, so trimming never cuts a supplementary character
    // in half.
    QTest::newRow("supplementary letters at the ends")
        << QStringLiteral(" 𠀀a𠀀 ") << QStringLiteral("𠀀a𠀀");
}

void TestTextRules::trimsUnicodeWhiteSpaceAtBothEnds()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimmedText(text), expected);
}

void TestTextRules::countsGraphemeClusters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("empty") << QString() << qsizetype(0);
    QTest::newRow("ascii") << QStringLiteral("Trip 1") << qsizetype(6);
    // Counts are in clusters, not UTF-16 units. A base letter with a combining accent is one
    // cluster, and a flag made of two regional indicators is one.
    QTest::newRow("decomposed é") << QStringLiteral("e\u0301") << qsizetype(1);
    QTest::newRow("supplementary letter") << QStringLiteral("𠀀𝒜") << qsizetype(2);
    QTest::newRow("flag") << QStringLiteral("🇩🇪") << qsizetype(1);
    // Four regional indicators pair up into exactly two flags.
    QTest::newRow("two flags") << QStringLiteral("🇩🇪🇫🇷") << qsizetype(2);
    QTest::newRow("keycap") << QStringLiteral("1\uFE0F\u20E3") << qsizetype(1);
    QTest::newRow("ZWJ family") << QStringLiteral("👨\u200D👩\u200D👧\u200D👦") << qsizetype(1);
    QTest::newRow("skin tone") << QStringLiteral("👍🏽") << qsizetype(1);
    // CR LF forms one cluster, so three characters are counted.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << qsizetype(3);
}

void TestTextRules::countsGraphemeClusters()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, expected);
    QCOMPARE(characterCount(text), expected);
}

void TestTextRules::findsEmoji_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Digits, "#" and "*" carry the Emoji property on their own; alone they are text.
    QTest::newRow("digits, # and *") << QStringLiteral("0123456789 # *") << false;
    QTest::newRow("copyright alone") << QStringLiteral("©") << false;
    // U+231A alone is not counted as emoji, while U+23F0 and U+263A alone are.
    QTest::newRow("watch U+231A alone, at or below U+238C") << QStringLiteral("⌚") << false;
    QTest::newRow("alarm clock U+23F0 alone") << QStringLiteral("⏰") << true;
    QTest::newRow("smiley U+263A alone") << QStringLiteral("☺") << true;
    // Adding the U+FE0F presentation selector turns a text symbol into an emoji.
    QTest::newRow("copyright with presentation selector") << QStringLiteral("©\uFE0F") << true;
    // Keycap sequences count as emoji even though their base digit or "#" alone does not.
    QTest::newRow("keycap 1") << QStringLiteral("1\uFE0F\u20E3") << true;
    QTest::newRow("keycap #") << QStringLiteral("#\uFE0F\u20E3") << true;
    QTest::newRow("party popper after text") << QStringLiteral("Party 🎉") << true;
    QTest::newRow("flag") << QStringLiteral("🇩🇪") << true;
    QTest::newRow("ZWJ family") << QStringLiteral("👨\u200D👩\u200D👧\u200D👦") << true;
    QTest::newRow("skin tone") << QStringLiteral("👍🏽") << true;
    // Letters of other scripts, and a decomposed accent, are not emoji.
    QTest::newRow("letters of several scripts") << QStringLiteral("Привет 春节 e\u0301") << false;
}

void TestTextRules::findsEmoji()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(containsEmoji(text), expected);
}

void TestTextRules::classifiesScalars_data()
{
    QTest::addColumn<QString>("text");
    // Each row gives the expected result for both predicates over all scalars of the text.
    QTest::addColumn<bool>("letterDigitOrBlank");
    QTest::addColumn<bool>("title");
    QTest::newRow("latin letters and digits") << QStringLiteral("Trip 2024") << true << true;
    QTest::newRow("combining mark") << QStringLiteral("Cafe\u0301") << true << true;
    // Tab and no-break space count as blanks for both predicates.
    QTest::newRow("tab and no-break space") << QStringLiteral("a\tb\u00A0c") << true << true;
    // Line breaks fail both predicates.
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false << false;
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false << false;
    QTest::newRow("arabic-indic digits") << QStringLiteral("٢٠٢٤") << true << true;
    QTest::newRow("supplementary letter") << QStringLiteral("𠀀𝒜") << true << true;
    QTest::newRow("supplementary decimal digit") << QStringLiteral("𝟙") << true << true;
    // Roman numerals and fractions are numbers but not decimal digits, so they fail both.
    QTest::newRow("roman numeral is not a decimal digit") << QStringLiteral("Ⅻ") << false << false;
    QTest::newRow("vulgar fraction") << QStringLiteral("½") << false << false;
    // These punctuation marks pass only the title predicate. The typographic apostrophe, ampersand
    // and underscore pass neither.
    QTest::newRow("title punctuation") << QStringLiteral(".,!?-'") << false << true;
    QTest::newRow("typographic apostrophe") << QStringLiteral("Mom’s") << false << false;
    QTest::newRow("ampersand") << QStringLiteral("&") << false << false;
    QTest::newRow("underscore") << QStringLiteral("_") << false << false;
    // An unpaired surrogate is not treated as a letter, so it fails both predicates.
    QTest::newRow("unpaired high surrogate") << QString(QChar(0xD83C)) << false << false;
    QTest::newRow("unpaired low surrogate") << QString(QChar(0xDF89)) << false << false;
}

void TestTextRules::classifiesScalars()
{
    QFETCH(QString, text);
    QFETCH(bool, letterDigitOrBlank);
    QFETCH(bool, title);
    QCOMPARE(allScalars(text, isLetterDigitOrBlank), letterDigitOrBlank);
    QCOMPARE(allScalars(text, isAllowedInTitle), title);
}

QTEST_APPLESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
