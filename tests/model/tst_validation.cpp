/*
 * Covers the validation layer: ValidationError messages, equality and field mapping, the title,
 * date and emoji validators on their own, EventValidationService running them together, and
 * TagValidationService for tag names. Data-driven slots pair inputs with an expected Findings
 * list, and because lists are compared whole, each row also fixes the order in which findings are
 * reported. Dates are built as Europe/Berlin wall-clock times through Calendar and checked against
 * a ManualClock, so "now" is fixed per test and can be moved. Tag rows compare names against Tag
 * values made by tagNamed, with defaultTags standing for the system tags.
 */
#include "datevalidator.h"
#include "emojivalidator.h"
#include "event.h"
#include "eventvalidationservice.h"
#include "manualclock.h"
#include "tagvalidationservice.h"
#include "titlevalidator.h"
#include "validationfield.h"

#include <QTest>

using Findings = QList<ValidationError>;
using Field = std::optional<ValidationField>;

// Lets QTest print a ValidationError by its message text when a comparison fails; QTest takes
// ownership of the returned string.
char *toString(const ValidationError &error)
{
    return QTest::toString(error.message());
}

namespace {

// Starts from Event::newEvent(date) and overwrites only title and emoji, so each test sets exactly
// the fields it checks.
Event eventWith(const QString &title, const QString &emoji, const QDateTime &date)
{
    Event event = Event::newEvent(date);
    event.title = title;
    event.emoji = emoji;
    return event;
}

// Fills the emoji and date with ordinary values so that only the title varies between rows.
Event titled(const QString &title)
{
    return eventWith(title, QStringLiteral("🎉"), QDateTime::currentDateTimeUtc());
}

// Converts a Berlin wall-clock time to an instant, at noon by default; for example berlin(2024, 3,
// 30) is 11:00 UTC, as date_data asserts, because Berlin is UTC+1 before summer time.
QDateTime berlin(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Calendar("Europe/Berlin").instant({ year, month, day, hour, minute, 0 });
}

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Every call gets a new UUID, so two tags with the same name still differ by id; both timestamps
// are fixed at the start of 2024.
Tag tagNamed(const QString &name, bool isSystemTag = false)
{
    const QDateTime created = utc(2024, 1, 1, 0, 0);
    return { QUuid::createUuid(), name, isSystemTag, created, created };
}

// One system tag per SystemTagKind under its stored name; the tagName rows expect "birthdays" in
// any case to clash with one of these.
QList<Tag> defaultTags()
{
    QList<Tag> tags;
    for (SystemTagKind kind : allSystemTagKinds)
        tags.append(tagNamed(storedName(kind), true));
    return tags;
}

} // namespace

class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void equalityComparesKindAndNumber();
    void fields_data();
    void fields();
    void title_data();
    void title();
    void emojiHeavyTitlesCountEachEmojiOnce_data();
    void emojiHeavyTitlesCountEachEmojiOnce();
    void date_data();
    void date();
    void emoji_data();
    void emoji();
    void serviceRunsTitleDateEmojiInOrder();
    void serviceFiltersByField_data();
    void serviceFiltersByField();
    void tagName_data();
    void tagName();
};

void TestValidation::messages_data()
{
    QTest::addColumn<Findings>("error");
    QTest::addColumn<QString>("expected");
    // A one-element list stands in for the value, which has no empty state of its own.
    const auto row = [](const char *name, ValidationError error, const char *expected) {
        QTest::newRow(name) << Findings { error } << QString::fromUtf8(expected);
    };
    row("titleTooShort", ValidationError::titleTooShort(2), "Title must be at least 2 characters long");
    row("titleTooLong", ValidationError::titleTooLong(50), "Title cannot exceed 50 characters");
    // The number is printed without grouping: 12345, not 12,345.
    row("titleTooLong without grouping", ValidationError::titleTooLong(12345),
        "Title cannot exceed 12345 characters");
    // Only a count of 1 takes the singular "year"; both 2 and 0 use "years".
    row("dateTooFarInFuture 1", ValidationError::dateTooFarInFuture(1),
        "Date cannot be more than 1 year in the future");
    row("dateTooFarInFuture 2", ValidationError::dateTooFarInFuture(2),
        "Date cannot be more than 2 years in the future");
    row("dateTooFarInFuture 0", ValidationError::dateTooFarInFuture(0),
        "Date cannot be more than 0 years in the future");
    // The tag minimum of 1 is written with the singular "character", unlike the title messages.
    row("tagTooShort", ValidationError::tagTooShort(1), "Tag name must be at least 1 character");
    row("tagTooLong", ValidationError::tagTooLong(20), "Tag name cannot exceed 20 characters");
    row("emptyTitle", ValidationError::emptyTitle(), "Event title cannot be empty");
    row("titleContainsEmoji", ValidationError::titleContainsEmoji(), "Title cannot contain emojis");
    row("titleContainsSpecialCharacters", ValidationError::titleContainsSpecialCharacters(),
        "Title cannot contain special characters");
    row("invalidDate", ValidationError::invalidDate(), "Please select a valid date");
    row("emptyEmoji", ValidationError::emptyEmoji(), "Please select an emoji for your event");
    row("emptyTag", ValidationError::emptyTag(), "Tag name cannot be empty");
    row("tagContainsSpecialCharacters", ValidationError::tagContainsSpecialCharacters(),
        "Tag name can only contain letters, numbers, and spaces");
    row("duplicateTag", ValidationError::duplicateTag(), "A tag with this name already exists");
}

void TestValidation::messages()
{
    QFETCH(Findings, error);
    QFETCH(QString, expected);
    // Each row holds a one-element list, so first() is the error under test.
    QCOMPARE(error.first().message(), expected);
}

void TestValidation::equalityComparesKindAndNumber()
{
    // Equality needs both the same kind and the same number: titleTooShort(2) differs from
    // titleTooShort(3) and from tagTooShort(2).
    QCOMPARE(ValidationError::titleTooShort(2), ValidationError::titleTooShort(2));
    QVERIFY(ValidationError::titleTooShort(2) != ValidationError::titleTooShort(3));
    QVERIFY(ValidationError::titleTooShort(2) != ValidationError::tagTooShort(2));
    QCOMPARE(ValidationError::duplicateTag(), ValidationError::duplicateTag());
    QVERIFY(ValidationError::emptyTitle() != ValidationError::emptyTag());
}

// Title, date and emoji findings map to their event field; every tag finding maps to no field, so
// validationField returns std::nullopt for it.
void TestValidation::fields_data()
{
    QTest::addColumn<Findings>("error");
    QTest::addColumn<Field>("expected");
    const auto row = [](const char *name, ValidationError error, Field field) {
        QTest::newRow(name) << Findings { error } << field;
    };
    row("titleTooShort", ValidationError::titleTooShort(2), ValidationField::title);
    row("titleTooLong", ValidationError::titleTooLong(50), ValidationField::title);
    row("emptyTitle", ValidationError::emptyTitle(), ValidationField::title);
    row("titleContainsEmoji", ValidationError::titleContainsEmoji(), ValidationField::title);
    row("titleContainsSpecialCharacters", ValidationError::titleContainsSpecialCharacters(),
        ValidationField::title);
    row("dateTooFarInFuture", ValidationError::dateTooFarInFuture(1), ValidationField::date);
    row("invalidDate", ValidationError::invalidDate(), ValidationField::date);
    row("emptyEmoji", ValidationError::emptyEmoji(), ValidationField::emoji);
    row("tagTooShort", ValidationError::tagTooShort(1), std::nullopt);
    row("tagTooLong", ValidationError::tagTooLong(20), std::nullopt);
    row("emptyTag", ValidationError::emptyTag(), std::nullopt);
    row("tagContainsSpecialCharacters", ValidationError::tagContainsSpecialCharacters(), std::nullopt);
    row("duplicateTag", ValidationError::duplicateTag(), std::nullopt);
}

void TestValidation::fields()
{
    QFETCH(Findings, error);
    QFETCH(Field, expected);
    QCOMPARE(validationField(error.first()), expected);
}

// The rows fix the title rules: the text is trimmed, length is counted in user-perceived
// characters within 2 to 50, and findings come in the order length, emoji, special character, with
// emptyTitle on its own when nothing remains.
void TestValidation::title_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Findings>("expected");
    const auto tooShort = ValidationError::titleTooShort(2);
    const auto tooLong = ValidationError::titleTooLong(50);
    const auto emoji = ValidationError::titleContainsEmoji();
    const auto special = ValidationError::titleContainsSpecialCharacters();
    const QString letters59(59, QLatin1Char('a'));

    QTest::newRow("empty") << QString() << Findings { ValidationError::emptyTitle() };
    // Tab, line breaks and the ideographic space U+3000 all trim away, so the title counts as
    // empty and no length finding is added.
    QTest::newRow("white space and line breaks only")
        << QStringLiteral(" \n\t\u3000 ") << Findings { ValidationError::emptyTitle() };
    // Trailing blanks are trimmed first, leaving one character, which is below the minimum of 2.
    QTest::newRow("one letter plus spaces") << QStringLiteral("A    ") << Findings { tooShort };
    QTest::newRow("two letters") << QStringLiteral("Ab") << Findings {};
    QTest::newRow("50 letters") << QString(50, QLatin1Char('a')) << Findings {};
    QTest::newRow("51 letters") << QString(51, QLatin1Char('a')) << Findings { tooLong };
    // The leading blanks and trailing line break are trimmed before counting, so exactly 50
    // letters pass.
    QTest::newRow("50 letters inside white space")
        << QStringLiteral("  %1\n").arg(QString(50, QLatin1Char('a'))) << Findings {};
    // '!' is allowed punctuation, so 60 characters give only the length finding.
    QTest::newRow("59 letters and !") << letters59 + QLatin1Char('!') << Findings { tooLong };
    // '#' is not allowed, so both findings appear, the length finding first.
    QTest::newRow("59 letters and #") << letters59 + QLatin1Char('#') << Findings { tooLong, special };
    // An emoji gives both the emoji and the special-character finding.
    QTest::newRow("party popper") << QStringLiteral("Party 🎉") << Findings { emoji, special };
    QTest::newRow("one letter and an emoji is two characters")
        << QStringLiteral("A🎉") << Findings { emoji, special };
    // One emoji counts as one character, so it is too short as well.
    QTest::newRow("lone emoji is one character")
        << QStringLiteral("🎉") << Findings { tooShort, emoji, special };
    // 50 letters plus one emoji make 51 characters, one over the limit.
    QTest::newRow("all four findings")
        << QString(50, QLatin1Char('a')) + QStringLiteral("🎉") << Findings { tooLong, emoji, special };
    // Keycap scalars are a digit, a variation selector (Mn) and an enclosing mark (Me): all allowed.
    QTest::newRow("keycap is emoji but no special character")
        << QStringLiteral("Day 1\uFE0F\u20E3") << Findings { emoji };
    // '#' and '*' alone are not emoji, only disallowed characters.
    QTest::newRow("# is special, not emoji") << QStringLiteral("Road trip #1") << Findings { special };
    QTest::newRow("* is special, not emoji") << QStringLiteral("Five * three") << Findings { special };
    QTest::newRow("digits are not emoji") << QStringLiteral("Launch 2025 09") << Findings {};
    QTest::newRow("allowed punctuation") << QStringLiteral("Mom's b-day, really?! Yes.") << Findings {};
    QTest::newRow("ampersand") << QStringLiteral("Rock & roll") << Findings { special };
    // The typographic apostrophe U+2019 is rejected while the ASCII apostrophe above is accepted.
    QTest::newRow("typographic apostrophe") << QStringLiteral("Mom’s day") << Findings { special };
    QTest::newRow("cyrillic with digits") << QStringLiteral("Новый год 2025") << Findings {};
    // Digits from other scripts count as digits, not as special characters.
    QTest::newRow("arabic with arabic-indic digits") << QStringLiteral("عيد ميلاد ٢٠٢٥") << Findings {};
    QTest::newRow("devanagari with devanagari digits") << QStringLiteral("दिवाली २०२५") << Findings {};
    QTest::newRow("cjk with fullwidth digits") << QStringLiteral("春节２０２５") << Findings {};
    // Letters outside the Basic Multilingual Plane are surrogate pairs and still count as letters.
    QTest::newRow("supplementary-plane letters") << QStringLiteral("𠀀𠀁") << Findings {};
    QTest::newRow("decomposed é") << QStringLiteral("Cafe\u0301 night") << Findings {};
    // Letter and combining accent form one character, so the title is too short.
    QTest::newRow("decomposed é alone is one character")
        << QStringLiteral("e\u0301") << Findings { tooShort };
    // A tab or no-break space inside the title is allowed, while a line break or the line
    // separator U+2028 inside it is not.
    QTest::newRow("tab inside") << QStringLiteral("Tab\tinside") << Findings {};
    QTest::newRow("no-break space inside") << QStringLiteral("New\u00A0Year") << Findings {};
    QTest::newRow("line break inside") << QStringLiteral("Line\nbreak") << Findings { special };
    QTest::newRow("line separator inside") << QStringLiteral("Line\u2028break") << Findings { special };
    // A trailing CR LF is trimmed away before the characters are checked.
    QTest::newRow("line break at the end is trimmed") << QStringLiteral("Trip\r\n") << Findings {};
}

void TestValidation::title()
{
    QFETCH(QString, title);
    QFETCH(Findings, expected);
    QCOMPARE(TitleValidator().validate(titled(title)), expected);
}

// Each emoji form is several code points but one character; the keycap is the only one without a
// special-character finding.
void TestValidation::emojiHeavyTitlesCountEachEmojiOnce_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<bool>("special");
    QTest::newRow("flag") << QStringLiteral("🇩🇪") << true;
    QTest::newRow("keycap") << QStringLiteral("1\uFE0F\u20E3") << false;
    QTest::newRow("ZWJ family") << QStringLiteral("👨\u200D👩\u200D👧\u200D👦") << true;
    QTest::newRow("skin tone") << QStringLiteral("👍🏽") << true;
}

// For each form, "A" plus the emoji is 2 characters and passes length, 50 copies sit at the limit,
// 51 copies add titleTooLong in front, and a lone emoji adds titleTooShort in front.
void TestValidation::emojiHeavyTitlesCountEachEmojiOnce()
{
    QFETCH(QString, emoji);
    QFETCH(bool, special);
    Findings rest { ValidationError::titleContainsEmoji() };
    if (special)
        rest.append(ValidationError::titleContainsSpecialCharacters());
    const TitleValidator validator;

    QCOMPARE(validator.validate(titled(QLatin1Char('A') + emoji)), rest);
    QCOMPARE(validator.validate(titled(emoji.repeated(50))), rest);
    QCOMPARE(validator.validate(titled(emoji.repeated(51))),
        Findings { ValidationError::titleTooLong(50) } + rest);
    QCOMPARE(validator.validate(titled(emoji)), Findings { ValidationError::titleTooShort(2) } + rest);
}

// The limit is now plus maxYears on the calendar's wall clock, compared as an instant and
// inclusive at its end; there is no lower bound.
void TestValidation::date_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("maxYears");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<Findings>("expected");
    const Findings tooFar { ValidationError::dateTooFarInFuture(1) };
    const QByteArray zone = "Europe/Berlin";
    // Noon on the day before summer time begins: a year later the clocks are an hour ahead, so the
    // limit is 10:00 UTC, not 11:00.
    const QDateTime now = berlin(2024, 3, 30);
    QCOMPARE(now, utc(2024, 3, 30, 11, 0));

    QTest::newRow("11 months ahead") << zone << now << 1 << berlin(2025, 2, 28) << Findings {};
    QTest::newRow("13 months ahead") << zone << now << 1 << berlin(2025, 4, 30) << tooFar;
    // A date exactly at the limit is still accepted.
    QTest::newRow("exactly one year") << zone << now << 1 << berlin(2025, 3, 30) << Findings {};
    QTest::newRow("a millisecond past one year")
        << zone << now << 1 << berlin(2025, 3, 30).addMSecs(1) << tooFar;
    // 10:30 UTC on 30 March 2025 is 12:30 in Berlin under summer time, past the noon limit.
    QTest::newRow("wall-clock year across summer time")
        << zone << now << 1 << utc(2025, 3, 30, 10, 30) << tooFar;
    // In UTC the limit is 11:00 UTC on 30 March 2025, so 10:30 UTC passes.
    QTest::newRow("the same instant in UTC")
        << QByteArray("UTC") << now << 1 << utc(2025, 3, 30, 10, 30) << Findings {};
    QTest::newRow("now") << zone << now << 1 << now << Findings {};
    QTest::newRow("past") << zone << now << 1 << berlin(2001, 1, 1) << Findings {};
    // The year 1 is still accepted, since past dates are never limited.
    QTest::newRow("far past") << zone << now << 1 << berlin(1, 1, 1) << Findings {};
    // From noon on 1 March 2023 the limit is noon on 1 March 2024, so 18:00 on 29 February 2024 is
    // inside it.
    QTest::newRow("leap year between: 366 days ahead")
        << zone << berlin(2023, 3, 1) << 1 << berlin(2024, 2, 29, 18) << Findings {};
    // A year after 29 February 2024 there is no 29th, so the limit is noon on 28 February 2025 and
    // 1 March at midnight is past it.
    QTest::newRow("from a leap day the limit is 28 February")
        << zone << berlin(2024, 2, 29) << 1 << berlin(2025, 3, 1, 0) << tooFar;
    // Noon on 28 February 2025 equals the limit and passes.
    QTest::newRow("from a leap day, 28 February passes")
        << zone << berlin(2024, 2, 29) << 1 << berlin(2025, 2, 28) << Findings {};
    QTest::newRow("two years allowed, 13 months ahead")
        << zone << now << 2 << berlin(2025, 4, 30) << Findings {};
    // With two years the limit is noon on 30 March 2026; the finding carries the configured 2.
    QTest::newRow("two years allowed, 25 months ahead")
        << zone << now << 2 << berlin(2026, 4, 30) << Findings { ValidationError::dateTooFarInFuture(2) };
}

void TestValidation::date()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(int, maxYears);
    QFETCH(QDateTime, date);
    QFETCH(Findings, expected);
    // The validator reads the current time from this clock, so "now" in each row is exact.
    const ManualClock clock(now);
    const DateValidator validator(clock, Calendar(zone), maxYears);
    QCOMPARE(validator.validate(eventWith(QStringLiteral("Trip"), QStringLiteral("🎉"), date)), expected);
}

void TestValidation::emoji_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::addColumn<Findings>("expected");
    QTest::newRow("empty") << QString() << Findings { ValidationError::emptyEmoji() };
    QTest::newRow("spaces only") << QStringLiteral("   ") << Findings { ValidationError::emptyEmoji() };
    QTest::newRow("line breaks and tabs")
        << QStringLiteral("\n\t\r\n") << Findings { ValidationError::emptyEmoji() };
    QTest::newRow("emoji") << QStringLiteral("🎉") << Findings {};
    QTest::newRow("emoji with blanks") << QStringLiteral(" 🎉 ") << Findings {};
    // Only blankness is checked; the emoji text itself is not inspected.
    QTest::newRow("letters are not checked") << QStringLiteral("abc") << Findings {};
}

void TestValidation::emoji()
{
    QFETCH(QString, emoji);
    QFETCH(Findings, expected);
    QCOMPARE(
        EmojiValidator().validate(eventWith(QStringLiteral("Trip"), emoji, QDateTime::currentDateTimeUtc())),
        expected);
}

// The service's validators are title, date and emoji, in that order, with defaults of 2 to 50
// characters and one year; validate joins their findings in the same order.
void TestValidation::serviceRunsTitleDateEmojiInOrder()
{
    const ManualClock clock(berlin(2024, 3, 30));
    const EventValidationService service(clock, Calendar("Europe/Berlin"));

    QCOMPARE(service.validators().size(), 3);
    const auto *title = dynamic_cast<const TitleValidator *>(service.validators().at(0).get());
    const auto *date = dynamic_cast<const DateValidator *>(service.validators().at(1).get());
    QVERIFY(title);
    QVERIFY(date);
    QVERIFY(dynamic_cast<const EmojiValidator *>(service.validators().at(2).get()));
    QCOMPARE(title->minLength(), 2);
    QCOMPARE(title->maxLength(), 50);
    QCOMPARE(date->maxYearsInFuture(), 1);

    // The title gives the emoji and special findings, 1 January 2026 is past the limit of noon on
    // 30 March 2025, and the empty emoji adds emptyEmoji last.
    QCOMPARE(service.validate(eventWith(QStringLiteral("Party 🎉"), QString(), berlin(2026, 1, 1))),
        (Findings { ValidationError::titleContainsEmoji(), ValidationError::titleContainsSpecialCharacters(),
            ValidationError::dateTooFarInFuture(1), ValidationError::emptyEmoji() }));
    QCOMPARE(service.validate(eventWith(QStringLiteral("Trip"), QStringLiteral("🎉"), berlin(2024, 12, 24))),
        Findings {});
    // The date validator reads the clock at each call, not when the service was built.
    ManualClock movingClock(berlin(2023, 1, 1));
    const EventValidationService later(movingClock, Calendar("Europe/Berlin"));
    const Event trip = eventWith(QStringLiteral("Trip"), QStringLiteral("🎉"), berlin(2024, 12, 24));
    // With now at 1 January 2023 the limit is 1 January 2024, so 24 December 2024 is too far.
    QCOMPARE(later.validate(trip), Findings { ValidationError::dateTooFarInFuture(1) });
    movingClock.setNow(berlin(2024, 1, 1));
    // Moving the clock to 1 January 2024 moves the limit to 1 January 2025, and the same event
    // passes.
    QCOMPARE(later.validate(trip), Findings {});
}

// validate(field, event) returns only that field's findings, keeping their order.
void TestValidation::serviceFiltersByField_data()
{
    QTest::addColumn<ValidationField>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Findings>("expected");
    QTest::newRow("date of an empty-titled, far event")
        << ValidationField::date << QString() << Findings { ValidationError::dateTooFarInFuture(1) };
    // An empty title reports only emptyTitle, without a length finding.
    QTest::newRow("title of an empty-titled, far event")
        << ValidationField::title << QString() << Findings { ValidationError::emptyTitle() };
    QTest::newRow("several title findings keep their order")
        << ValidationField::title << QStringLiteral("🎉")
        << Findings { ValidationError::titleTooShort(2), ValidationError::titleContainsEmoji(),
               ValidationError::titleContainsSpecialCharacters() };
    QTest::newRow("emoji") << ValidationField::emoji << QString()
                           << Findings { ValidationError::emptyEmoji() };
}

void TestValidation::serviceFiltersByField()
{
    QFETCH(ValidationField, field);
    QFETCH(QString, title);
    QFETCH(Findings, expected);
    const ManualClock clock(berlin(2024, 3, 30));
    const EventValidationService service(clock, Calendar("Europe/Berlin"));
    // The blank emoji and the 2030 date make every field fail, so each row shows that only the
    // chosen field's findings come back.
    QCOMPARE(service.validate(field, eventWith(title, QStringLiteral(" "), berlin(2030, 1, 1))), expected);
}

// At most one finding comes back, checked in the order empty, length of 1 to 20 characters after
// trimming, allowed characters (letters, digits of any script, spaces and tabs), then a
// case-insensitive clash with an existing name.
void TestValidation::tagName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Tag>>("existing");
    QTest::addColumn<Findings>("expected"); // empty, or the one finding
    const QList<Tag> work { tagNamed(QStringLiteral("Work")) };

    QTest::newRow("empty") << QString() << work << Findings { ValidationError::emptyTag() };
    QTest::newRow("white space only")
        << QStringLiteral(" \n\t ") << work << Findings { ValidationError::emptyTag() };
    QTest::newRow("one letter") << QStringLiteral("a") << work << Findings {};
    QTest::newRow("20 letters") << QString(20, QLatin1Char('a')) << work << Findings {};
    QTest::newRow("21 letters") << QString(21, QLatin1Char('a')) << work
                                << Findings { ValidationError::tagTooLong(20) };
    QTest::newRow("20 letters inside white space")
        << QStringLiteral("  %1\n").arg(QString(20, QLatin1Char('a'))) << work << Findings {};
    // Twenty skin-tone emoji are 20 characters and within length, but not letters or digits.
    QTest::newRow("20 emoji clusters") << QStringLiteral("👍🏽").repeated(20) << work
                                       << Findings { ValidationError::tagContainsSpecialCharacters() };
    // 21 characters with '!' report only the length, since length is checked before characters.
    QTest::newRow("too long wins over special") << QString(20, QLatin1Char('a')) + QLatin1Char('!') << work
                                                << Findings { ValidationError::tagTooLong(20) };
    QTest::newRow("letters, a space and a digit") << QStringLiteral("Trip 2") << work << Findings {};
    QTest::newRow("tab inside") << QStringLiteral("Trip\t2") << work << Findings {};
    QTest::newRow("line break inside")
        << QStringLiteral("Trip\n2") << work << Findings { ValidationError::tagContainsSpecialCharacters() };
    // A hyphen and '!' are allowed in titles but rejected in tag names.
    QTest::newRow("hyphen") << QStringLiteral("Road-trip") << work
                            << Findings { ValidationError::tagContainsSpecialCharacters() };
    QTest::newRow("title punctuation is not allowed")
        << QStringLiteral("Work!") << work << Findings { ValidationError::tagContainsSpecialCharacters() };
    QTest::newRow("emoji") << QStringLiteral("🎉") << work
                           << Findings { ValidationError::tagContainsSpecialCharacters() };
    QTest::newRow("other scripts and digits") << QStringLiteral("Ελλάδα ٢٠٢٥ 日本") << work << Findings {};
    QTest::newRow("decomposed é") << QStringLiteral("Cafe\u0301") << work << Findings {};
    // Names clash regardless of case, and the name is trimmed before comparing.
    QTest::newRow("differs only in case")
        << QStringLiteral("wORK") << work << Findings { ValidationError::duplicateTag() };
    QTest::newRow("duplicate after trimming")
        << QStringLiteral("  work\n") << work << Findings { ValidationError::duplicateTag() };
    // Case folding also covers non-ASCII letters such as É and é.
    QTest::newRow("non-ASCII case") << QStringLiteral("école")
                                    << QList<Tag> { tagNamed(QStringLiteral("ÉCOLE")) }
                                    << Findings { ValidationError::duplicateTag() };
    // The character check runs before the duplicate check, so only the special-character finding
    // is reported.
    QTest::newRow("special wins over duplicate")
        << QStringLiteral("Work!") << QList<Tag> { tagNamed(QStringLiteral("work!")) }
        << Findings { ValidationError::tagContainsSpecialCharacters() };
    QTest::newRow("birthdays once default tags exist")
        << QStringLiteral("birthdays") << defaultTags() << Findings { ValidationError::duplicateTag() };
    QTest::newRow("Birthdays once default tags exist")
        << QStringLiteral("Birthdays") << defaultTags() << Findings { ValidationError::duplicateTag() };
    // With no existing tags nothing can clash.
    QTest::newRow("birthdays without tags") << QStringLiteral("birthdays") << QList<Tag> {} << Findings {};
}

void TestValidation::tagName()
{
    QFETCH(QString, name);
    QFETCH(QList<Tag>, existing);
    QFETCH(Findings, expected);
    const std::optional<ValidationError> finding = TagValidationService().validate(name, existing);
    // Wraps the optional result into a list so rows can hold either zero or one finding.
    QCOMPARE(finding ? Findings { *finding } : Findings {}, expected);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestValidation)
#include "tst_validation.moc"
