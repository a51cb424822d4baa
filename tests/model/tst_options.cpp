/*
 * Tests the model's option enums, TimeDisplayMode, Tag and Event. Enum raw values must parse back
 * only on an exact match. Unit labels are singular only for a count of one. TimeDisplayMode has
 * fixed short labels and summaries, and its JSON reader separates a fallback to dynamic from
 * outright failure; its writer puts "type" first. Tag display names depend only on the name. Event
 * equality and hashing cover every field, and Event::newEvent sets fixed defaults from the given
 * time.
 */
#include "event.h"
#include "options.h"
#include "tag.h"
#include "timedisplaymode.h"

#include <QTest>

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void rawValuesRoundTripExactlyAndCaseSensitively();
    void unitLabelsPickSingularOnlyForOne_data();
    void unitLabelsPickSingularOnlyForOne();
    void timeDisplayModeLabels_data();
    void timeDisplayModeLabels();
    void timeDisplayModeJson_data();
    void timeDisplayModeJson();
    void customModeEncodesTypeFirstAndRoundTrips();
    void tagDisplayNames_data();
    void tagDisplayNames();
    void equalityCoversEveryField();
    void newEventDefaults();
};

// For each case of the enum, the raw value must parse back to that case. A lower-cased copy with a
// trailing blank must fail to parse, so any parsing that trims or folds case would break the test.
template <typename Option> static void checkRoundTrip()
{
    for (Option option : allCases<Option>()) {
        QCOMPARE(fromRawValue<Option>(rawValue(option)), option);
        QVERIFY(!fromRawValue<Option>(rawValue(option).toLower() + QLatin1Char(' ')));
    }
}

void TestOptions::rawValuesRoundTripExactlyAndCaseSensitively()
{
    checkRoundTrip<EventColor>();
    checkRoundTrip<CountMode>();
    checkRoundTrip<ReminderOption>();
    checkRoundTrip<TimeUnit>();
    checkRoundTrip<EventCardStyle>();
    checkRoundTrip<Theme>();
    checkRoundTrip<EventSortOption>();

    // Spot checks pin a few raw values that hold spaces, digits and punctuation.
    QCOMPARE(rawValue(CountMode::countup), QStringLiteral("Count Up"));
    QCOMPARE(rawValue(ReminderOption::oneWeek), QStringLiteral("1 Week Before"));
    QCOMPARE(rawValue(EventSortOption::titleDescending), QStringLiteral("Title (Z-A)"));
    // Spellings that differ from the raw value, such as a member name or a capitalised colour, do
    // not parse. An empty string parses as no Theme.
    QVERIFY(!fromRawValue<CountMode>(u"countdown"));
    QVERIFY(!fromRawValue<EventCardStyle>(u"simple"));
    QVERIFY(!fromRawValue<EventColor>(u"Purple"));
    QVERIFY(!fromRawValue<Theme>(u""));
}

// The label is singular only when the count is exactly 1; zero and negative counts take the
// plural.
void TestOptions::unitLabelsPickSingularOnlyForOne_data()
{
    QTest::addColumn<TimeUnit>("unit");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one day") << TimeUnit::days << qint64(1) << "Day";
    QTest::newRow("zero days") << TimeUnit::days << qint64(0) << "Days";
    QTest::newRow("two days") << TimeUnit::days << qint64(2) << "Days";
    QTest::newRow("minus one day") << TimeUnit::days << qint64(-1) << "Days";
    QTest::newRow("one year") << TimeUnit::years << qint64(1) << "Year";
    QTest::newRow("one second") << TimeUnit::seconds << qint64(1) << "Second";
    QTest::newRow("many minutes") << TimeUnit::minutes << qint64(59) << "Minutes";
}

void TestOptions::unitLabelsPickSingularOnlyForOne()
{
    QFETCH(TimeUnit, unit);
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    QCOMPARE(label(unit, count), expected);
}

void TestOptions::timeDisplayModeLabels_data()
{
    QTest::addColumn<TimeDisplayMode>("mode");
    QTest::addColumn<QString>("shortLabel");
    QTest::addColumn<QString>("summary");
    QTest::newRow("dynamic") << TimeDisplayMode::dynamic() << "Dynamic"
                             << "Automatically adapts based on time remaining";
    // An empty custom mode still reads "Custom (0 units)". Its summary ends after "Custom: " with
    // nothing following.
    QTest::newRow("empty custom") << TimeDisplayMode::custom({}) << "Custom (0 units)"
                                  << "Custom: ";
    // The count in the short label is not made singular: one unit gives "1 units".
    QTest::newRow("one unit") << TimeDisplayMode::custom({ TimeUnit::hours }) << "Custom (1 units)"
                              << "Custom: Hours";
    // The summary lists units in a fixed order, years before days before seconds, whatever order
    // they were passed in.
    QTest::newRow("summary in fixed order")
        << TimeDisplayMode::custom({ TimeUnit::seconds, TimeUnit::years, TimeUnit::days })
        << "Custom (3 units)"
        << "Custom: Years, Days, Seconds";
}

void TestOptions::timeDisplayModeLabels()
{
    QFETCH(TimeDisplayMode, mode);
    QFETCH(QString, shortLabel);
    QFETCH(QString, summary);
    QCOMPARE(mode.shortLabel(), shortLabel);
    QCOMPARE(mode.summary(), summary);
}

void TestOptions::timeDisplayModeJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<TimeDisplayMode>>("expected");
    // An empty optional marks the rows where fromJson must fail.
    const std::optional<TimeDisplayMode> failure;
    QTest::newRow("dynamic") << QByteArray(R"({"type":"dynamic"})")
                             << std::optional(TimeDisplayMode::dynamic());
    // Duplicates collapse and the given order does not matter: Hours, Days, Hours equals the
    // custom mode of Days and Hours.
    QTest::newRow("custom, any order, duplicates collapse")
        << QByteArray(R"({"type":"custom","selectedUnits":["Hours","Days","Hours"]})")
        << std::optional(TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours }));
    QTest::newRow("custom, empty") << QByteArray(R"({"type":"custom","selectedUnits":[]})")
                                   << std::optional(TimeDisplayMode::custom({}));
    // Any type text other than "custom" falls back to dynamic, and the unit list is then ignored
    // even when it is invalid.
    QTest::newRow("unknown type reads as dynamic")
        << QByteArray(R"({"type":"weekly","selectedUnits":["Nope"]})")
        << std::optional(TimeDisplayMode::dynamic());
    QTest::newRow("type in the wrong case is unknown")
        << QByteArray(R"({"type":"Custom","selectedUnits":["Days"]})")
        << std::optional(TimeDisplayMode::dynamic());
    // A missing or non-text type, or a custom mode with a missing or unreadable unit, gives no
    // mode at all rather than the dynamic fallback.
    QTest::newRow("no type") << QByteArray(R"({"selectedUnits":["Days"]})") << failure;
    QTest::newRow("type not text") << QByteArray(R"({"type":1})") << failure;
    QTest::newRow("custom without units") << QByteArray(R"({"type":"custom"})") << failure;
    QTest::newRow("custom, unit in the wrong case")
        << QByteArray(R"({"type":"custom","selectedUnits":["days"]})") << failure;
    QTest::newRow("custom, unit not text")
        << QByteArray(R"({"type":"custom","selectedUnits":[3]})") << failure;
    // Bytes that are not JSON, a top-level array and empty input all fail.
    QTest::newRow("not JSON") << QByteArray("\xff\xfe garbage") << failure;
    QTest::newRow("an array") << QByteArray(R"(["dynamic"])") << failure;
    QTest::newRow("empty") << QByteArray() << failure;
}

void TestOptions::timeDisplayModeJson()
{
    QFETCH(QByteArray, json);
    QFETCH(std::optional<TimeDisplayMode>, expected);
    QCOMPARE(TimeDisplayMode::fromJson(json), expected);
}

void TestOptions::customModeEncodesTypeFirstAndRoundTrips()
{
    // The output is compact and exact, with no spaces.
    QCOMPARE(TimeDisplayMode::dynamic().toJson(), QByteArray(R"({"type":"dynamic"})"));
    QCOMPARE(TimeDisplayMode::custom({}).toJson(), QByteArray(R"({"type":"custom","selectedUnits":[]})"));
    for (const TimeDisplayMode &mode : { TimeDisplayMode::custom(TimeUnits::all()),
             TimeDisplayMode::custom({ TimeUnit::minutes, TimeUnit::months }) }) {
        const QByteArray json = mode.toJson();
        // The type key comes first even when units follow, and every mode reads back equal to
        // itself.
        QVERIFY(json.startsWith(R"({"type":"custom",)"));
        QCOMPARE(TimeDisplayMode::fromJson(json), std::optional(mode));
    }
}

void TestOptions::tagDisplayNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // A stored system name, matched regardless of case, maps to its fixed spelling.
    QTest::newRow("system stored name") << "uncategorized"
                                        << "Uncategorized";
    QTest::newRow("system name in capitals") << "BIRTHDAYS"
                                             << "Birthdays";
    QTest::newRow("system name mixed case") << "AnNiVeRsArIeS"
                                            << "Anniversaries";
    // A trailing blank prevents the match; the blank is kept and only the first letter is raised.
    QTest::newRow("trailing blank is no match") << "birthdays "
                                                << "Birthdays ";
    // Words are title-cased: the first letter goes up and the rest go down, so capitals keep only
    // their initials.
    QTest::newRow("capitals keep only initials") << "SUMMER TRIP"
                                                 << "Summer Trip";
    // A run of two blanks between words is preserved.
    QTest::newRow("words capitalised") << "family  reunion"
                                       << "Family  Reunion";
    QTest::newRow("other scripts") << "été ÉCOLE"
                                   << "Été École";
    // When a word starts with a digit, the following letters stay lower case.
    QTest::newRow("digit first") << "2nd place"
                                 << "2nd Place";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOptions::tagDisplayNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The name is checked with isSystemTag both false and true and must give the same text, so the
    // result depends on the name alone.
    Tag tag;
    tag.name = name;
    QCOMPARE(tag.displayName(), expected);
    tag.isSystemTag = true;
    QCOMPARE(tag.displayName(), expected);
}

void TestOptions::equalityCoversEveryField()
{
    // The millisecond part is kept so that a 1 ms change is enough to tell values apart.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    Tag tag { QUuid::createUuid(), QStringLiteral("work"), false, now, now };
    Event event = Event::newEvent(now);
    event.title = QStringLiteral("Trip");
    event.tags = { tag };

    Event touched = event;
    // A 1 ms change in lastModified alone makes the events unequal.
    touched.lastModified = now.addMSecs(1);
    QVERIFY(event != touched);

    Tag retouchedTag = tag;
    retouchedTag.lastModified = now.addSecs(1);
    Event withRetouchedTag = event;
    withRetouchedTag.tags = { retouchedTag };
    // A change inside a tag also changes the event that holds it.
    QVERIFY(event != withRetouchedTag);

    // Two values of the same tag id that differ in one field are two members of a set.
    QCOMPARE((QSet<Tag> { tag, retouchedTag }).size(), 2);

    Event copy = event;
    QCOMPARE(copy, event);
    // Equal events must also hash equally.
    QCOMPARE(qHash(copy), qHash(event));

    Event otherMode = event;
    // An empty custom mode is a different value from the dynamic default.
    otherMode.timeDisplayMode = TimeDisplayMode::custom({});
    QVERIFY(otherMode != event);
}

void TestOptions::newEventDefaults()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'500, Qt::UTC);
    const Event event = Event::newEvent(now);
    QVERIFY(!event.id.isNull());
    // The id text is 36 characters in upper case, which is the form without braces.
    QCOMPARE(event.idString().size(), 36);
    QCOMPARE(event.idString(), event.idString().toUpper());
    QVERIFY(event.title.isEmpty() && event.emoji.isEmpty());
    QCOMPARE(event.date, now);
    QCOMPARE(event.savedDate, now);
    QCOMPARE(event.lastModified, now);
    // Every option default is fixed here, and all three dates equal the time passed in.
    QCOMPARE(event.color, EventColor::purple);
    QCOMPARE(event.countMode, CountMode::countdown);
    QCOMPARE(event.timeDisplayMode, TimeDisplayMode::dynamic());
    QCOMPARE(event.reminderOption, ReminderOption::whenFinished);
    QVERIFY(!event.isArchived);
    QVERIFY(event.tags.isEmpty());
}

QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
