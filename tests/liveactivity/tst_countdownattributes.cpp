/*
 * Checks the JSON form of the countdown payload. The attributes carry only an event ID. The
 * content state carries end date, title, emoji, colour name, a completion flag and an optional
 * completion time. Encoding is checked for its exact key set, and decoding through data-driven
 * rows that list which documents must be accepted or refused. fromJson returns an empty optional
 * instead of a partial value when a required field is missing or has the wrong type. A last test
 * checks that equality and hash react to each single field yet ignore the zone the end date is
 * expressed in.
 */
#include "countdownattributes.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// A fixed ID whose upper-case text the encoding test expects back verbatim.
const QUuid eventId = QUuid::fromString(QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));

// The end date has 250 ms in it, so a round trip that dropped milliseconds would be caught. The
// state is not completed and has no completion time.
CountdownAttributes::ContentState countingDown()
{
    return { QDateTime(QDate(2026, 3, 5), QTime(10, 30, 45, 250), Qt::UTC), QStringLiteral("Birthday"),
        QStringLiteral("🎂"), QStringLiteral("orange"), false, std::nullopt };
}
} // namespace

// The live countdown payload is a file format shared by the app and the widget host.
class TestCountdownAttributes : public QObject
{
    Q_OBJECT

private slots:
    void encodesExactlyTheFieldNames()
    {
        const QJsonObject attributes = CountdownAttributes { eventId }.toJson();
        // QJsonObject::keys() returns keys sorted, so both expected lists are in alphabetical
        // order.
        QCOMPARE(attributes.keys(), QStringList { "eventID" });
        QCOMPARE(
            attributes.value("eventID").toString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));

        CountdownAttributes::ContentState state = countingDown();
        QJsonObject content = state.toJson();
        // With no completion time set, the key is left out entirely rather than written as null.
        QCOMPARE(content.keys(), (QStringList { "colorName", "emoji", "endDate", "isCompleted", "title" }));
        // The flag is encoded as a JSON boolean, which decoding also requires (a number 0 is
        // refused below).
        QCOMPARE(content.value("isCompleted"), QJsonValue(false));

        state.isCompleted = true;
        state.completionTime = QDateTime(QDate(2026, 3, 5), QTime(10, 31), Qt::UTC);
        content = state.toJson();
        QVERIFY(content.contains("completionTime"));
        // Full round trip with both completion fields set; the optional result compares equal to
        // the original state.
        QCOMPARE(CountdownAttributes::ContentState::fromJson(content), state);
    }

    void roundTripKeepsMilliseconds()
    {
        const auto state = countingDown();
        const auto read = CountdownAttributes::ContentState::fromJson(state.toJson());
        QVERIFY(read);
        // Compared as milliseconds since epoch first, so a lost fraction shows up as a plain
        // number mismatch.
        QCOMPARE(read->endDate.toMSecsSinceEpoch(), state.endDate.toMSecsSinceEpoch());
        QCOMPARE(*read, state);
        QVERIFY(!read->completionTime);
        // The attributes round trip the same way through their own fromJson.
        QCOMPARE(CountdownAttributes::fromJson(CountdownAttributes { eventId }.toJson())->eventID, eventId);
    }

    void decodingContent_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("hasCompletionTime");

        // Shared required fields without braces or isCompleted; each row wraps them and adds its
        // own completion part. The ".000Z" fraction shows that fractional seconds parse.
        const QByteArray base
            = R"("endDate":"2026-03-05T10:30:45.000Z","title":"T","emoji":"🎂","colorName":"red")";
        QTest::newRow("all required") << "{" + base + R"(,"isCompleted":false})" << true << false;
        QTest::newRow("completion time")
            << "{" + base + R"(,"isCompleted":true,"completionTime":"2026-03-05T10:31:00Z"})" << true << true;
        // A null completion time is read as absent, not refused.
        QTest::newRow("null completion time")
            << "{" + base + R"(,"isCompleted":true,"completionTime":null})" << true << false;
        // Extra keys are ignored rather than refused.
        QTest::newRow("unknown keys are ignored")
            << "{" + base + R"(,"isCompleted":false,"extra":1})" << true << false;
        // isCompleted is required, and a number in its place is refused as well.
        QTest::newRow("missing isCompleted") << "{" + base + "}" << false << false;
        QTest::newRow("isCompleted as number") << "{" + base + R"(,"isCompleted":0})" << false << false;
        // Each required string field must be present and be a string.
        QTest::newRow("missing title") << QByteArray(
            R"({"endDate":"2026-03-05T10:30:45Z","emoji":"e","colorName":"red","isCompleted":false})")
                                       << false << false;
        QTest::newRow("title as number") << QByteArray(
            R"({"endDate":"2026-03-05T10:30:45Z","title":1,"emoji":"e","colorName":"red","isCompleted":false})")
                                         << false << false;
        // The end date must parse as a date string; a numeric value is refused as well.
        QTest::newRow("end date not a date") << QByteArray(
            R"({"endDate":"soon","title":"T","emoji":"e","colorName":"red","isCompleted":false})")
                                             << false << false;
        QTest::newRow("end date as number") << QByteArray(
            R"({"endDate":1772706645,"title":"T","emoji":"e","colorName":"red","isCompleted":false})")
                                            << false << false;
        // A completion time that is present but does not parse refuses the whole state rather than
        // being dropped.
        QTest::newRow("completion time not a date")
            << "{" + base + R"(,"isCompleted":true,"completionTime":"x"})" << false << false;
    }

    void decodingContent()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(bool, hasCompletionTime);
        const auto state
            = CountdownAttributes::ContentState::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(state.has_value(), readable);
        // The completion time is only checked on states that were read.
        if (state)
            QCOMPARE(state->completionTime.has_value(), hasCompletionTime);
    }

    void decodingAttributes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        // Upper- and lower-case hex both decode to the same ID, so case is ignored.
        QTest::newRow("upper case") << QByteArray(R"({"eventID":"0F8FAD5B-D9CB-469F-A165-70867728950E"})")
                                    << true;
        QTest::newRow("lower case") << QByteArray(R"({"eventID":"0f8fad5b-d9cb-469f-a165-70867728950e"})")
                                    << true;
        // A braced form, a short string, a non-hex digit, a number and a missing key are each
        // refused.
        QTest::newRow("braces") << QByteArray(R"({"eventID":"{0F8FAD5B-D9CB-469F-A165-70867728950E}"})")
                                << false;
        QTest::newRow("too short") << QByteArray(R"({"eventID":"0F8FAD5B-D9CB-469F-A165-70867728950"})")
                                   << false;
        QTest::newRow("not hex") << QByteArray(R"({"eventID":"0F8FAD5B-D9CB-469F-A165-70867728950G"})")
                                 << false;
        QTest::newRow("number") << QByteArray(R"({"eventID":5})") << false;
        QTest::newRow("missing") << QByteArray(R"({})") << false;
    }

    void decodingAttributes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        const auto attributes = CountdownAttributes::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(attributes.has_value(), readable);
        if (attributes)
            QCOMPARE(attributes->eventID, eventId);
    }

    void equalityAndHashCoverEveryField()
    {
        const auto base = countingDown();
        QList<CountdownAttributes::ContentState> changed;
        // Six copies, one per field, each with exactly one field changed below.
        for (int i = 0; i < 6; ++i)
            changed.append(base);
        changed[0].endDate = base.endDate.addMSecs(1);
        changed[1].title += QLatin1Char('!');
        changed[2].emoji = QStringLiteral("🎉");
        changed[3].colorName = QStringLiteral("red");
        changed[4].isCompleted = true;
        // The completion time is set while isCompleted stays false, and this still counts as a
        // different state.
        changed[5].completionTime = base.endDate;
        for (const auto &other : std::as_const(changed)) {
            QVERIFY(other != base);
            // Each single change must alter both equality and the hash, so no field is left out of
            // either.
            QVERIFY(qHash(other) != qHash(base));
        }
        // The same instant in another zone is the same state.
        auto sameInstant = base;
        // Same instant at a +1 h offset: equality and hash must compare instants, not the stored
        // offset.
        sameInstant.endDate = base.endDate.toOffsetFromUtc(3600);
        QCOMPARE(sameInstant, base);
        QCOMPARE(qHash(sameInstant), qHash(base));
    }
};

QTEST_GUILESS_MAIN(TestCountdownAttributes)
#include "tst_countdownattributes.moc"
