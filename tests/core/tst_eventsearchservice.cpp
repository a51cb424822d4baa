/*
 * Tests EventSearchService's debounced search text and its filtering of events by selected tags
 * and title. DrivenSearch gives the service a ManualSingleShotTimer, so time passes only when the
 * test advances it; a timer that runs out queues a copy step, which runs at the next
 * processEvents(). updateSearchText() sets the visible text at once and starts the timer with the
 * current interval. When the step runs, the text at that moment becomes debouncedSearchText.
 * filterEvents() matches that text against titles without regard to letter case, following the
 * service's locale, and keeps only events passing the TagFilterService selection.
 */
#include "eventfixtures.h"
#include "eventsearchservice.h"
#include "manualsingleshottimer.h"
#include "tagfilterservice.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// A fixed time stamps every tag and event these tests build.
const QDateTime t0(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

Tag makeTag(const char *name)
{
    // A fresh UUID per tag keeps tags with different names distinct.
    return Tag { QUuid::createUuid(), QString::fromLatin1(name), false, t0, t0 };
}

Event makeEvent(const QString &title, const QList<Tag> &tags = {})
{
    Event event = Event::newEvent(t0);
    event.title = title;
    // The tags become a set, so a tag listed twice is held once.
    event.tags = QSet<Tag>(tags.cbegin(), tags.cend());
    return event;
}

// A search service whose debounce the test runs out itself, without waiting.
struct DrivenSearch
{
    // Declared before service so it exists when service's initialiser takes ownership of it; the
    // test keeps this pointer to drive the timer.
    ManualSingleShotTimer *timer = new ManualSingleShotTimer; // owned by the service
    EventSearchService service { std::unique_ptr<SingleShotTimer>(timer) };

    // Lets `milliseconds` pass, then runs the step a timer that ran out has queued.
    void advance(int milliseconds)
    {
        timer->advance(milliseconds);
        QCoreApplication::processEvents();
    }
    // Types `text` and lets the list follow.
    void searchFor(const QString &text)
    {
        service.updateSearchText(text);
        // Advancing by the whole interval lets the timer run out, and the step queued by it runs
        // in the same call.
        advance(service.debounceInterval());
        QCOMPARE(service.debouncedSearchText(), text);
    }
};
} // namespace

class TestEventSearchService : public QObject
{
    Q_OBJECT

private slots:
    void startsHidden();
    void typingDebouncesToOneUpdate();
    void theStepTakesTheTextAsItRuns();
    void deactivateForgetsTheSearch();
    void clearKeepsTheFieldOpen();
    void theIntervalIsTakenAtTheNextChange();
    void filterCombinesTagsAndTitle_data();
    void filterCombinesTagsAndTitle();
    void letterCaseFollowsTheLocale_data();
    void letterCaseFollowsTheLocale();
};

void TestEventSearchService::startsHidden()
{
    // Defaults: hidden, both texts empty, a 300 ms interval and an idle timer.
    const EventSearchService service;
    QVERIFY(!service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    QCOMPARE(service.debounceInterval(), 300);
    QVERIFY(!service.searchTimer().isActive());
}

// Three changes a third of the wait apart give one update, a whole wait after the last.
void TestEventSearchService::typingDebouncesToOneUpdate()
{
    DrivenSearch search;
    EventSearchService &service = search.service;
    QSignalSpy typedSpy(&service, &EventSearchService::searchTextChanged);
    QSignalSpy debouncedSpy(&service, &EventSearchService::debouncedSearchTextChanged);

    service.updateSearchText(QStringLiteral("m"));
    search.advance(100);
    service.updateSearchText(QStringLiteral("me"));
    search.advance(100);
    service.updateSearchText(QStringLiteral("mee"));
    QCOMPARE(typedSpy.count(), 3);
    // Each change restarted the timer, so there were three starts, each with the 300 ms interval.
    QCOMPARE(search.timer->starts(), 3);
    QCOMPARE(search.timer->interval(), 300);
    QCOMPARE(service.searchText(), QStringLiteral("mee"));

    // 0.3 s after the first change is only 0.1 s after the last: nothing yet.
    search.advance(100);
    QCOMPARE(service.debouncedSearchText(), QString());
    // 100 + 199 = 299 ms after the last change, one short of the interval, so still nothing.
    search.advance(199);
    QCOMPARE(service.debouncedSearchText(), QString());
    QCOMPARE(debouncedSpy.count(), 0);

    // The 300th ms lets the timer run out, and the step copies "mee" once.
    search.advance(1);
    QCOMPARE(service.debouncedSearchText(), QStringLiteral("mee"));
    QCOMPARE(debouncedSpy.count(), 1);
    QVERIFY(!service.searchTimer().isActive());
    // Nothing is pending any more, so a long further wait brings no second update.
    search.advance(1000);
    QCOMPARE(debouncedSpy.count(), 1);
}

// The text is copied when the queued step runs, not when the timer fired.
void TestEventSearchService::theStepTakesTheTextAsItRuns()
{
    DrivenSearch search;
    search.service.updateSearchText(QStringLiteral("tri"));
    // The timer runs out here and queues the step, but the step has not run yet.
    search.timer->advance(300);
    // The text changes between the timer running out and the step running.
    search.service.updateSearchText(QStringLiteral("trip"));
    // Only now does the step run, and it copies "trip", not "tri".
    QCoreApplication::processEvents();
    QCOMPARE(search.service.debouncedSearchText(), QStringLiteral("trip"));
}

void TestEventSearchService::deactivateForgetsTheSearch()
{
    DrivenSearch search;
    EventSearchService &service = search.service;
    QSignalSpy activeSpy(&service, &EventSearchService::isSearchActiveChanged);
    service.activateSearch();
    QVERIFY(service.isSearchActive());
    QCOMPARE(activeSpy.count(), 1);
    search.searchFor(QStringLiteral("meet"));

    service.updateSearchText(QStringLiteral("meeting"));
    // Deactivating empties both texts at once, while the wait started by "meeting" is left
    // running.
    service.deactivateSearch();
    QVERIFY(!service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    // The pending wait still runs out and copies the empty text.
    QVERIFY(service.searchTimer().isActive());
    QSignalSpy debouncedSpy(&service, &EventSearchService::debouncedSearchTextChanged);
    search.advance(300);
    QVERIFY(!service.searchTimer().isActive());
    QCOMPARE(service.debouncedSearchText(), QString());
    // The debounced text was already empty, so copying the empty text announces no change.
    QCOMPARE(debouncedSpy.count(), 0);
}

void TestEventSearchService::clearKeepsTheFieldOpen()
{
    DrivenSearch search;
    EventSearchService &service = search.service;
    service.activateSearch();
    search.searchFor(QStringLiteral("meet"));
    service.updateSearchText(QStringLiteral("meeting"));
    // Clearing empties both texts like deactivating does, but keeps the search field active.
    service.clearSearch();
    QVERIFY(service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    // The pending wait is left alone; when it runs out it copies the now empty text.
    QVERIFY(service.searchTimer().isActive());
    search.advance(300);
    QCOMPARE(service.debouncedSearchText(), QString());
}

// A new interval holds from the next change of the text on.
void TestEventSearchService::theIntervalIsTakenAtTheNextChange()
{
    DrivenSearch search;
    QSignalSpy intervalSpy(&search.service, &EventSearchService::debounceIntervalChanged);
    // A negative interval is clamped to 0.
    search.service.setDebounceInterval(-5);
    QCOMPARE(search.service.debounceInterval(), 0);
    search.service.setDebounceInterval(120);
    // Two emissions: 300 to 0, then 0 to 120.
    QCOMPARE(intervalSpy.count(), 2);
    search.service.updateSearchText(QStringLiteral("x"));
    // The timer started by the next change uses the new 120 ms interval.
    QCOMPARE(search.timer->interval(), 120);
}

void TestEventSearchService::filterCombinesTagsAndTitle_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // Expected lists keep the order the events are given in.
    const QStringList all { "Team Meeting", "Vacation", "Mom's birthday", "Dentist", "Product launch" };
    QTest::newRow("nothing to filter by") << QStringList() << QString() << all;
    QTest::newRow("one tag") << QStringList({ "work" }) << QString()
                             << QStringList({ "Team Meeting", "Product launch" });
    QTest::newRow("either of two tags")
        << QStringList({ "work", "family" }) << QString()
        << QStringList({ "Team Meeting", "Vacation", "Mom's birthday", "Product launch" });
    // A selected tag no event carries leaves no event at all, rather than the selection being
    // ignored.
    QTest::newRow("a selected tag no event carries")
        << QStringList({ "unused" }) << QString() << QStringList();
    QTest::newRow("search ignores case")
        << QStringList() << QStringLiteral("meet") << QStringList({ "Team Meeting" });
    QTest::newRow("search in upper case")
        << QStringList() << QStringLiteral("LAUNCH") << QStringList({ "Product launch" });
    // A single space matches every title that contains a space; Vacation and Dentist have none.
    QTest::newRow("a single space") << QStringList() << QStringLiteral(" ")
                                    << QStringList({ "Team Meeting", "Mom's birthday", "Product launch" });
    // The search keeps its trailing space, and "Vacation" has none after it, so nothing matches.
    QTest::newRow("not trimmed") << QStringList() << QStringLiteral("vacation ") << QStringList();
    // Every tagged title contains an "a"; Dentist, which has no tag, is dropped by the tag filter.
    QTest::newRow("tag and search") << QStringList({ "work", "family" }) << QStringLiteral("a")
                                    << QStringList({ "Team Meeting", "Vacation", "Mom's birthday",
                                           "Product launch" });
    QTest::newRow("tag and narrower search")
        << QStringList({ "family" }) << QStringLiteral("day") << QStringList({ "Mom's birthday" });
    // Only titles are searched, so a tag's name finds nothing.
    QTest::newRow("only the title is searched") << QStringList() << QStringLiteral("work") << QStringList();
}

void TestEventSearchService::filterCombinesTagsAndTitle()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    const Tag work = makeTag("work");
    const Tag family = makeTag("family");
    const Tag unused = makeTag("unused");
    const QHash<QString, Tag> tags { { "work", work }, { "family", family }, { "unused", unused } };
    const QList<Event> events {
        makeEvent(QStringLiteral("Team Meeting"), { work }),
        makeEvent(QStringLiteral("Vacation"), { family }),
        makeEvent(QStringLiteral("Mom's birthday"), { family }),
        makeEvent(QStringLiteral("Dentist")),
        makeEvent(QStringLiteral("Product launch"), { work, family }),
    };

    TagFilterService filter;
    filter.updateAvailableTags(events);
    for (const QString &name : selected)
        filter.toggleTag(tags.value(name));
    DrivenSearch driven;
    driven.service.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // With no search text the debounce is skipped, so the debounced text stays empty and only the
    // tags filter.
    if (!search.isEmpty())
        driven.searchFor(search);
    QCOMPARE(titlesOf(driven.service.filterEvents(events, filter)), expected);
}

void TestEventSearchService::letterCaseFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("matches");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QTest::newRow("en: I and i") << english << QStringLiteral("ISTANBUL TRIP") << QStringLiteral("istanbul")
                                 << true;
    QTest::newRow("tr: I is the capital of ı, not of i")
        << turkish << QStringLiteral("ISTANBUL TRIP") << QStringLiteral("istanbul") << false;
    QTest::newRow("tr: ı finds I") << turkish << QStringLiteral("IRMAK") << QStringLiteral("ırmak") << true;
    QTest::newRow("tr: İ finds i") << turkish << QStringLiteral("istanbul") << QStringLiteral("İST") << true;
    QTest::newRow("tr: plain ASCII") << turkish << QStringLiteral("Meeting") << QStringLiteral("MEET")
                                     << true;
    // Accents are not stripped: é and e differ.
    QTest::newRow("marks count") << english << QStringLiteral("Café") << QStringLiteral("cafe") << false;
    QTest::newRow("marks match marks") << english << QStringLiteral("CAFÉ") << QStringLiteral("café") << true;
    // É written as one code point matches e followed by a combining acute accent, so forms are
    // compared after normalising.
    QTest::newRow("composed and decomposed")
        << english << QStringLiteral("Cafe\u0301 opening") << QStringLiteral("CAFÉ") << true;
    QTest::newRow("Greek") << english << QStringLiteral("ΟΔΥΣΣΕΥΣ") << QStringLiteral("οδυσσευς") << true;
    // Lower-casing the search would give σ; folding both sides makes the final ς match too.
    QTest::newRow("final sigma") << english << QStringLiteral("οδυσσευς") << QStringLiteral("ΕΥΣ") << true;
    // ß folds to ss, so "Straße" matches "STRASSE".
    QTest::newRow("sharp s") << english << QStringLiteral("Straße fest") << QStringLiteral("STRASSE") << true;
    // The Kelvin sign folds to the plain letter k, so it finds the k in "Kiosk".
    QTest::newRow("Kelvin sign finds k")
        << english << QStringLiteral("Kiosk") << QStringLiteral("\u212A") << true;
    QTest::newRow("emoji") << english << QStringLiteral("🎉 Party") << QStringLiteral("🎉") << true;
}

void TestEventSearchService::letterCaseFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    QFETCH(QString, search);
    QFETCH(bool, matches);

    DrivenSearch driven;
    driven.service.setLocale(locale);
    // titleMatches() is checked directly first.
    QCOMPARE(driven.service.titleMatches(title, search), matches);

    // The same pair then goes through the full path, debounce and filterEvents(), which must give
    // the same answer.
    driven.searchFor(search);
    const TagFilterService noTags;
    QCOMPARE(driven.service.filterEvents({ makeEvent(title) }, noTags).size(), matches ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestEventSearchService)
#include "tst_eventsearchservice.moc"
