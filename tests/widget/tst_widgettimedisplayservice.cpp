/*
 * Tests the phrase and the completed and started flags WidgetTimeDisplayService gives a widget for
 * an event at a given moment. Data rows run every case once in UTC and once in Berlin, then add
 * daylight-saving rows where a calendar day and 24 fixed hours differ. A custom translator checks
 * that each phrase is looked up for translation and that translations may reorder the amount and
 * the unit.
 */
#include "testfixtures.h"
#include "widgettimedisplayservice.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Fixed lengths in milliseconds, used with addMSecs so the span is exact time rather than calendar
// days.
static constexpr qint64 day = 86'400'000;
static constexpr qint64 hour = 3'600'000;

// A translation that reorders the composed phrases and renames the fixed ones.
class ReorderingTranslator : public QTranslator
{
public:
    // Empty results mean no translation here, so Qt falls back to the source text for other
    // contexts and strings.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "WidgetTimeDisplayService") != 0)
            return {};
        const QByteArray source(sourceText);
        // Swaps the arguments, so the output shows whether the service fills %1 and %2 by number:
        // 3 and Days give "noch Days: 3".
        if (source == "%1 %2 left")
            return QStringLiteral("noch %2: %1");
        if (source == "since %1 %2")
            return QStringLiteral("%2 seit: %1");
        if (source == "Event Started!")
            return QStringLiteral("Gestartet!");
        if (source == "Completed")
            return QStringLiteral("Fertig");
        return {};
    }
    // Nothing is loaded from a file, so the translator reports content to count as non-empty once
    // installed.
    bool isEmpty() const override { return false; }
};

class TestWidgetTimeDisplayService : public QObject
{
    Q_OBJECT

private slots:
    void widgetTimeDisplay_data();
    void widgetTimeDisplay();
    void phrasesAreLocalisable();
};

void TestWidgetTimeDisplayService::widgetTimeDisplay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<CountMode>("countMode");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCompleted");
    QTest::addColumn<bool>("isStarted");

    const CountMode down = CountMode::countdown;
    const CountMode up = CountMode::countup;
    const QDateTime now = at("2026-05-10T08:00:00Z");
    // Rows expect only the leading unit (90 s gives "1 Minute left", 36 h "1 Day left"), less than
    // a second before the date already completed, the date through 3600 s after started and
    // anything later completed, count-up amounts taken as absolute even for a future date, under a
    // second either way "Just started", and 1234 years without digit grouping.
    for (const QByteArray &zone : { QByteArray("UTC"), QByteArray("Europe/Berlin") }) {
        // The row name carries the zone so the two passes stay distinct; the pointer lets each row
        // chain with <<.
        auto row = [&](const char *name) { return &QTest::newRow(zone + ": " + name); };
        *row("59 s ahead") << zone << down << now << now.addSecs(59) << "59 Seconds left" << false << false;
        *row("1 s ahead") << zone << down << now << now.addSecs(1) << "1 Second left" << false << false;
        *row("half a second ahead") << zone << down << now << now.addMSecs(500) << "Completed" << true
                                    << false;
        *row("exactly at the date") << zone << down << now << now << "Event Started!" << false << true;
        *row("3600 s after") << zone << down << now.addSecs(3600) << now << "Event Started!" << false << true;
        *row("3600.5 s after") << zone << down << now.addMSecs(3'600'500) << now << "Completed!" << true
                               << false;
        *row("3601 s after") << zone << down << now.addSecs(3601) << now << "Completed!" << true << false;
        *row("a year after") << zone << down << now.addYears(1) << now << "Completed!" << true << false;
        *row("90 s ahead") << zone << down << now << now.addSecs(90) << "1 Minute left" << false << false;
        *row("2 h ahead") << zone << down << now << now.addMSecs(2 * hour) << "2 Hours left" << false
                          << false;
        *row("36 h ahead") << zone << down << now << now.addMSecs(36 * hour) << "1 Day left" << false
                           << false;
        *row("3 days ahead") << zone << down << now << now.addMSecs(3 * day) << "3 Days left" << false
                             << false;
        *row("1 month 3 days ahead") << zone << down << now << at("2026-06-13T08:00:00Z") << "1 Month left"
                                     << false << false;
        *row("1 year 11 months ahead")
            << zone << down << now << at("2028-04-10T08:00:00Z") << "1 Year left" << false << false;
        *row("31 Jan to 28 Feb") << zone << down << at("2023-01-31T10:00:00Z") << at("2023-02-28T10:00:00Z")
                                 << "1 Month left" << false << false;
        *row("count-up 400 days ago")
            << zone << up << now << now.addDays(-400) << "since 1 Year" << false << false;
        *row("count-up 2 days in the future")
            << zone << up << now << now.addMSecs(2 * day) << "since 2 Days" << false << false;
        *row("count-up 1 s ago") << zone << up << now << now.addSecs(-1) << "since 1 Second" << false
                                 << false;
        *row("count-up exactly now") << zone << up << now << now << "Just started" << true << false;
        *row("count-up half a second ago")
            << zone << up << now << now.addMSecs(-500) << "Just started" << true << false;
        *row("count-up half a second ahead")
            << zone << up << now << now.addMSecs(500) << "Just started" << true << false;
        *row("no digit grouping") << zone << up << now << at("0792-05-10T08:00:00Z") << "since 1234 Years"
                                  << false << false;
    }
    // A calendar day over the clock-change nights is 23 or 25 hours long in Berlin.
    const QDateTime beforeSpring = at("2026-03-28T12:00:00+01:00");
    const QDateTime afterSpring = at("2026-03-29T12:00:00+02:00");
    // Midday to midday over the spring change is 23 real hours but one calendar day in Berlin,
    // while UTC sees only the 23 hours.
    QTest::newRow("Berlin: day over spring-forward") << QByteArray("Europe/Berlin") << down << beforeSpring
                                                     << afterSpring << "1 Day left" << false << false;
    QTest::newRow("UTC: same span") << QByteArray("UTC") << down << beforeSpring << afterSpring
                                    << "23 Hours left" << false << false;
    // From 22:30 to 22:45 UTC, 24 h 15 min in all, inside one Berlin calendar day, so Berlin says
    // 24 hours and UTC, crossing midnight, says one day.
    const QDateTime beforeFall = at("2026-10-25T00:30:00+02:00");
    const QDateTime afterFall = at("2026-10-25T23:45:00+01:00");
    QTest::newRow("Berlin: the 25-hour day") << QByteArray("Europe/Berlin") << down << beforeFall << afterFall
                                             << "24 Hours left" << false << false;
    QTest::newRow("UTC: same span, fall")
        << QByteArray("UTC") << down << beforeFall << afterFall << "1 Day left" << false << false;
    // The same wall-clock time before and after the clocks go back lies exactly 3600 s apart, the
    // last moment still shown as started.
    QTest::newRow("Berlin: started over the fall-back hour")
        << QByteArray("Europe/Berlin") << down << at("2026-10-25T02:45:00+01:00")
        << at("2026-10-25T02:45:00+02:00") << "Event Started!" << false << true;
}

void TestWidgetTimeDisplayService::widgetTimeDisplay()
{
    QFETCH(QByteArray, zone);
    QFETCH(CountMode, countMode);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, date);
    QFETCH(QString, text);
    QFETCH(bool, isCompleted);
    QFETCH(bool, isStarted);

    Event event = Event::newEvent(date);
    event.countMode = countMode;
    // The widget phrase ignores the event's own choice of units.
    event.timeDisplayMode = TimeDisplayMode::custom({ TimeUnit::seconds });

    // The calendar, and with it day boundaries, follows the row's zone.
    const WidgetTimeDisplayService service { Calendar(zone) };
    const WidgetTimeDisplay display = service.widgetTimeDisplay(event, now);
    QCOMPARE(display.displayText, text);
    QCOMPARE(display.isCompleted, isCompleted);
    QCOMPARE(display.isStarted, isStarted);
}

void TestWidgetTimeDisplayService::phrasesAreLocalisable()
{
    ReorderingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const WidgetTimeDisplayService service { Calendar("UTC") };
    const QDateTime now = at("2026-05-10T08:00:00Z");
    // A count-down event three days ahead in UTC.
    Event event = Event::newEvent(now.addDays(3));

    QCOMPARE(service.widgetTimeDisplay(event, now).displayText, QStringLiteral("noch Days: 3"));
    QCOMPARE(service.widgetTimeDisplay(event, event.date).displayText, QStringLiteral("Gestartet!"));
    // One millisecond before the date is already the completed phrase.
    QCOMPARE(service.widgetTimeDisplay(event, event.date.addMSecs(-1)).displayText, QStringLiteral("Fertig"));
    event.countMode = CountMode::countup;
    QCOMPARE(service.widgetTimeDisplay(event, now).displayText, QStringLiteral("Days seit: 3"));
    QCoreApplication::removeTranslator(&translator);
    // With the translator removed the English source phrase returns.
    QCOMPARE(service.widgetTimeDisplay(event, now).displayText, QStringLiteral("since 3 Days"));
}

// The service needs no GUI, so only a QCoreApplication is made.
QTEST_GUILESS_MAIN(TestWidgetTimeDisplayService)
#include "tst_widgettimedisplayservice.moc"
