/*
 * Checks how the event sort service restores, stores and applies the user's sort option. Each case
 * builds a service over a UserDefaults file made fresh by PreferenceFiles and over a ManualClock,
 * so the test fixes both the stored JSON and the current time. The option is read once at
 * construction and written back as its display string on every set. sortEvents then orders a list
 * of events by that option, and date sorts split the list into two groups around the clock's time.
 * Data-driven cases pair a *_data method that adds rows with the method of the same name that
 * fetches them.
 */
#include "clock.h"
#include "eventfixtures.h"
#include "eventsortservice.h"
#include "manualclock.h"
#include "testfixtures.h"
#include "userdefaults.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// For cases whose outcome does not depend on the time.
const ManualClock anyClock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
} // namespace

namespace {
// Every event below is dated relative to this instant, and the date-sort cases set their clock to
// it, so an offset in seconds reads directly as distance from now.
const QDateTime t0(QDate(2026, 3, 5), QTime(9, 30, 15, 250), Qt::UTC);

// Starts from a new event made at t0 and overrides only title, date and count mode; secondsFromNow
// may be negative for a past date, and the mode defaults to counting down.
Event makeEvent(const QString &title, qint64 secondsFromNow, CountMode mode = CountMode::countdown)
{
    Event event = Event::newEvent(t0);
    event.title = title;
    event.date = t0.addSecs(secondsFromNow);
    event.countMode = mode;
    return event;
}
} // namespace

class TestEventSortService : public QObject
{
    Q_OBJECT

private slots:
    void restoresTheStoredOption_data();
    void restoresTheStoredOption();
    void everySetWritesTheOption();
    void qmlSetsOptionsByTheirValues();
    void dateSortsInTwoGroups_data();
    void dateSortsInTwoGroups();
    void dateSortReadsTheClockOnce();
    void titleSortsByCodePoints_data();
    void titleSortsByCodePoints();
    void equalKeysKeepTheirOrder_data();
    void equalKeysKeepTheirOrder();

private:
    PreferenceFiles m_files;
    QString freshFile(const QByteArray &contents = {}) { return m_files.freshFile(contents); }
};

void TestEventSortService::restoresTheStoredOption_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<EventSortOption>("expected");

    // Builds a preferences file holding the key under a type tag and a raw JSON value, e.g.
    // stored("string", "\"Latest First\"") gives {"selectedSortOption": {"type": "string",
    // "value": "Latest First"}}.
    const auto stored = [](const char *type, const char *value) {
        return QByteArray("{\"selectedSortOption\": {\"type\": \"") + type + "\", \"value\": " + value + "}}";
    };
    QTest::newRow("nothing stored") << QByteArray() << EventSortOption::dateAscending;
    QTest::newRow("Latest First") << stored("string", "\"Latest First\"") << EventSortOption::dateDescending;
    QTest::newRow("Title (Z-A)") << stored("string", "\"Title (Z-A)\"") << EventSortOption::titleDescending;
    // Only an exact match of a display string restores that option; a different letter case, an
    // extra blank, the enum case's own name or a value of integer type all fall back to
    // dateAscending.
    QTest::newRow("other letter case")
        << stored("string", "\"title (z-a)\"") << EventSortOption::dateAscending;
    QTest::newRow("trailing blank") << stored("string", "\"Title (A-Z) \"") << EventSortOption::dateAscending;
    QTest::newRow("case name") << stored("string", "\"titleAscending\"") << EventSortOption::dateAscending;
    QTest::newRow("an integer") << stored("integer", "2") << EventSortOption::dateAscending;
}

void TestEventSortService::restoresTheStoredOption()
{
    QFETCH(QByteArray, file);
    QFETCH(EventSortOption, expected);

    const QString path = freshFile(file);
    // Kept so the file can be compared byte for byte after the service has loaded it.
    const QByteArray before = file;
    UserDefaults defaults(path);
    const EventSortService service(defaults, anyClock);
    QCOMPARE(service.currentSortOption(), expected);

    // Restoring writes nothing, a damaged value included.
    QFile written(path);
    // A null array means freshFile got no contents, and the case expects the file still not to
    // exist after loading.
    if (before.isNull()) {
        QVERIFY(!written.exists());
    } else {
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), before);
    }
}

void TestEventSortService::everySetWritesTheOption()
{
    const QString path = freshFile();
    UserDefaults defaults(path);
    EventSortService service(defaults, anyClock);
    QSignalSpy spy(&service, &EventSortService::currentSortOptionChanged);

    service.setSortOption(EventSortOption::titleDescending);
    QCOMPARE(spy.count(), 1);
    // Reading through a new UserDefaults on the same path checks what reached the file, not what
    // the first instance holds in memory.
    QCOMPARE(UserDefaults(path).stringValue(EventSortService::sortOptionKey), QStringLiteral("Title (Z-A)"));
    UserDefaults nextLaunch(path);
    QCOMPARE(EventSortService(nextLaunch, anyClock).currentSortOption(), EventSortOption::titleDescending);

    // Also the same option again is written: it repairs a value damaged in the meantime.
    defaults.setString(EventSortService::sortOptionKey, QStringLiteral("garbage"));
    service.setSortOption(EventSortOption::titleDescending);
    // The count stays at one: setting the option already chosen writes the string again but emits
    // no change signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(UserDefaults(path).stringValue(EventSortService::sortOptionKey), QStringLiteral("Title (Z-A)"));
}

// QML sets the option as its enum value and labels each with the model's name; the stored string
// is written as before.
void TestEventSortService::qmlSetsOptionsByTheirValues()
{
    const QString path = freshFile();
    UserDefaults defaults(path);
    EventSortService service(defaults, anyClock);
    // The sortOptions property lists the QML enum values in the same order as the labels compared
    // below.
    const auto options = service.property("sortOptions").value<QList<EventSortOptionQml::Value>>();
    QStringList labels;
    for (const EventSortOptionQml::Value option : options)
        labels.append(OptionNames::sortOption(option));
    QCOMPARE(labels, QStringList({ "Upcoming First", "Latest First", "Title (A-Z)", "Title (Z-A)" }));
    // The plain int is accepted for the enum property, and the write takes the same path as
    // setSortOption, storing the display string.
    QVERIFY(service.setProperty("currentSortOption", int(EventSortOptionQml::DateDescending)));
    QCOMPARE(service.currentSortOption(), EventSortOption::dateDescending);
    QCOMPARE(UserDefaults(path).stringValue(EventSortService::sortOptionKey), QStringLiteral("Latest First"));
    // -1 and 4 lie just outside the four enum values; setting either leaves the option at
    // DateDescending.
    for (const int outside : { -1, 4 }) {
        service.setProperty("currentSortOption", outside);
        QCOMPARE(service.property("currentSortOption").toInt(), int(EventSortOptionQml::DateDescending));
    }
}

void TestEventSortService::dateSortsInTwoGroups_data()
{
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<EventSortOption>("option");
    QTest::addColumn<QStringList>("expected");

    const qint64 hour = 3600;
    const qint64 day = 86400;
    // Offsets from t0: A two hours ahead, B 30 minutes ahead, C a day past, D ten days past and
    // counting up, E five days ahead.
    const QList<Event> example {
        makeEvent("A", 2 * hour),
        makeEvent("B", 30 * 60),
        makeEvent("C", -day),
        makeEvent("D", -10 * day, CountMode::countup),
        makeEvent("E", 5 * day),
    };
    // The first group holds past events, events at most an hour ahead and count-ups (D, C, B),
    // ordered by the option; the second holds the rest (E, A), and the expected lists put the
    // later date first there.
    QTest::newRow("upcoming first") << example << EventSortOption::dateAscending
                                    << QStringList({ "D", "C", "B", "E", "A" });
    // Latest first reverses only the first group to B, C, D; the second group stays E then A.
    QTest::newRow("latest first") << example << EventSortOption::dateDescending
                                  << QStringList({ "B", "C", "D", "E", "A" });

    // The hour ahead is inclusive to the millisecond.
    const QList<Event> boundary {
        makeEvent("later", 3601),
        makeEvent("in an hour", 3600),
        makeEvent("a moment past the hour", 3600),
        makeEvent("now", 0),
    };
    QList<Event> atBoundary = boundary;
    // Moves the third event to 3600001 ms after t0, one millisecond beyond the hour, which puts it
    // in the second group while the event at exactly 3600 s stays in the first.
    atBoundary[2].date = t0.addMSecs(3600 * 1000 + 1);
    // In the second group "later" at 3601 s precedes "a moment past the hour" at 3600.001 s, again
    // latest first in both directions.
    QTest::newRow("3600 s in the first group, 3601 s in the second")
        << atBoundary << EventSortOption::dateAscending
        << QStringList({ "now", "in an hour", "later", "a moment past the hour" });
    QTest::newRow("boundary, latest first")
        << atBoundary << EventSortOption::dateDescending
        << QStringList({ "in an hour", "now", "later", "a moment past the hour" });

    // Counting up puts an event in the first group wherever its date lies.
    const QList<Event> countups {
        makeEvent("countdown far", 30 * day),
        makeEvent("countup far ahead", 20 * day, CountMode::countup),
        makeEvent("countup past", -day, CountMode::countup),
    };
    QTest::newRow("count-ups in the first group")
        << countups << EventSortOption::dateAscending
        << QStringList({ "countup past", "countup far ahead", "countdown far" });
    // An empty list sorts to an empty list.
    QTest::newRow("empty") << QList<Event>() << EventSortOption::dateAscending << QStringList();
}

void TestEventSortService::dateSortsInTwoGroups()
{
    QFETCH(QList<Event>, events);
    QFETCH(EventSortOption, option);
    QFETCH(QStringList, expected);

    ManualClock clock(t0);
    UserDefaults defaults(freshFile());
    EventSortService service(defaults, clock);
    service.setSortOption(option);
    // Both overloads must agree: this one takes the time from the service's clock, set to t0, and
    // the next one takes it as an argument.
    QCOMPARE(titlesOf(service.sortEvents(events)), expected);
    QCOMPARE(titlesOf(service.sortEvents(events, t0)), expected);
}

void TestEventSortService::dateSortReadsTheClockOnce()
{
    ManualClock clock(t0);
    UserDefaults defaults(freshFile());
    const EventSortService service(defaults, clock);
    const QList<Event> events { makeEvent("soon", 3000), makeEvent("past", -60) };
    QCOMPARE(titlesOf(service.sortEvents(events)), QStringList({ "past", "soon" }));
    // Two hours earlier "soon" is more than an hour ahead and moves to the second group.
    clock.advance(-2 * 3600 * 1000);
    QCOMPARE(titlesOf(service.sortEvents(events)), QStringList({ "soon", "past" }));
}

void TestEventSortService::titleSortsByCodePoints_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("ascending");

    // Titles compare by code point, so "B" (U+0042) precedes "a" (U+0061).
    QTest::newRow("capitals before small letters")
        << QStringList({ "b", "B", "a" }) << QStringList({ "B", "a", "b" });
    QTest::newRow("Z before a") << QStringList({ "apple", "Zebra" }) << QStringList({ "Zebra", "apple" });
    QTest::newRow("prefix first") << QStringList({ "Trip home", "Trip" })
                                  << QStringList({ "Trip", "Trip home" });
    // UTF-16 would put the emoji (a surrogate pair) before the full-width letter U+FF5A.
    QTest::newRow("astral after U+FF5A")
        << QStringList({ QStringLiteral("\U0001F389 Party"), QStringLiteral("\uFF5A") })
        << QStringList({ QStringLiteral("\uFF5A"), QStringLiteral("\U0001F389 Party") });
    // Decomposed é sorts as the composed U+00E9, after f; the title itself is left as it was.
    QTest::newRow("composed form") << QStringList(
        { QStringLiteral("e\u0301t\u00E9"), QStringLiteral("fall") })
                                   << QStringList(
                                          { QStringLiteral("fall"), QStringLiteral("e\u0301t\u00E9") });
    // The empty title precedes any other, as a prefix precedes a longer title.
    QTest::newRow("empty title first") << QStringList({ "a", "" }) << QStringList({ "", "a" });
}

void TestEventSortService::titleSortsByCodePoints()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, ascending);

    QList<Event> events;
    for (const QString &title : titles)
        events.append(makeEvent(title, 0));
    UserDefaults defaults(freshFile());
    EventSortService service(defaults, anyClock);
    service.setSortOption(EventSortOption::titleAscending);
    QCOMPARE(titlesOf(service.sortEvents(events)), ascending);
    service.setSortOption(EventSortOption::titleDescending);
    QStringList descending = ascending;
    // Titles in each row are distinct, so the descending order is exactly the reverse of the
    // ascending one.
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(titlesOf(service.sortEvents(events)), descending);
}

void TestEventSortService::equalKeysKeepTheirOrder_data()
{
    QTest::addColumn<EventSortOption>("option");
    // One row per sort option, named by the option's raw string.
    for (const EventSortOption option : allCases<EventSortOption>())
        QTest::newRow(qPrintable(rawValue(option))) << option;
}

// Events with the same sort key keep the order they were given in, in both directions.
void TestEventSortService::equalKeysKeepTheirOrder()
{
    QFETCH(EventSortOption, option);

    QList<Event> events;
    for (int i = 0; i < 40; ++i) {
        // Two titles and two dates (one in each date group), interleaved.
        Event event
            = makeEvent(i % 2 ? QStringLiteral("Same") : QStringLiteral("Other"), i % 3 ? 86400 : -60);
        // The emoji field carries the input index so the check below can see whether equal-key
        // events kept their input order.
        event.emoji = QString::number(i);
        events.append(event);
    }
    UserDefaults defaults(freshFile());
    const ManualClock clock(t0);
    EventSortService service(defaults, clock);
    service.setSortOption(option);
    const bool byTitle
        = option == EventSortOption::titleAscending || option == EventSortOption::titleDescending;
    const QList<Event> sorted = service.sortEvents(events);
    QCOMPARE(sorted.size(), events.size());
    // Equal keys end up next to each other after sorting, so checking neighbours is enough: each
    // pair sharing a key must carry increasing indices.
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const bool sameKey
            = byTitle ? sorted[i].title == sorted[i - 1].title : sorted[i].date == sorted[i - 1].date;
        if (sameKey)
            QVERIFY2(sorted[i].emoji.toInt() > sorted[i - 1].emoji.toInt(), qPrintable(sorted[i].emoji));
    }
}

QTEST_GUILESS_MAIN(TestEventSortService)
#include "tst_eventsortservice.moc"
