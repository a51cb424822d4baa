#include "eventfixtures.h"
#include "eventsearchservice.h"
#include "tagfilterservice.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
const QDateTime t0(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

Tag makeTag(const char *name)
{
    return Tag { QUuid::createUuid(), QString::fromLatin1(name), false, t0, t0 };
}

Event makeEvent(const QString &title, const QList<Tag> &tags = {})
{
    Event event = Event::newEvent(t0);
    event.title = title;
    event.tags = QSet<Tag>(tags.cbegin(), tags.cend());
    return event;
}

// Lets the debounced text follow at once.
void searchFor(EventSearchService &service, const QString &text)
{
    service.setDebounceInterval(0);
    service.updateSearchText(text);
    QTRY_COMPARE(service.debouncedSearchText(), text);
}
} // namespace

class TestEventSearchService : public QObject
{
    Q_OBJECT

private slots:
    void startsHidden();
    void typingDebouncesToOneUpdate();
    void deactivateForgetsTheSearch();
    void clearKeepsTheFieldOpen();
    void aDeletedServiceIgnoresItsTimer();
    void filterCombinesTagsAndTitle_data();
    void filterCombinesTagsAndTitle();
    void letterCaseFollowsTheLocale_data();
    void letterCaseFollowsTheLocale();
};

void TestEventSearchService::startsHidden()
{
    const EventSearchService service;
    QVERIFY(!service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    QCOMPARE(service.debounceInterval(), 300);
    QVERIFY(!service.searchTimer().isActive());
}

// Three changes a third of the wait apart give one update, a whole wait after the last. The pauses
// between the changes do not run the event loop, so a busy machine cannot fire the timer early in
// them; it can only make the update come later.
void TestEventSearchService::typingDebouncesToOneUpdate()
{
    EventSearchService service;
    const int wait = 120;
    service.setDebounceInterval(wait);
    QSignalSpy typedSpy(&service, &EventSearchService::searchTextChanged);
    QSignalSpy debouncedSpy(&service, &EventSearchService::debouncedSearchTextChanged);

    service.updateSearchText(QStringLiteral("m"));
    QThread::msleep(wait / 3);
    service.updateSearchText(QStringLiteral("me"));
    QThread::msleep(wait / 3);
    QElapsedTimer sinceLast;
    service.updateSearchText(QStringLiteral("mee"));
    sinceLast.start();
    QCOMPARE(typedSpy.count(), 3);
    QCOMPARE(service.searchText(), QStringLiteral("mee"));
    QCOMPARE(service.debouncedSearchText(), QString());

    QVERIFY(debouncedSpy.wait(5000));
    QVERIFY2(sinceLast.elapsed() >= wait - 1, qPrintable(QString::number(sinceLast.elapsed())));
    QCOMPARE(service.debouncedSearchText(), QStringLiteral("mee"));
    QTest::qWait(wait / 2);
    QCOMPARE(debouncedSpy.count(), 1);
}

void TestEventSearchService::deactivateForgetsTheSearch()
{
    EventSearchService service;
    QSignalSpy activeSpy(&service, &EventSearchService::isSearchActiveChanged);
    service.activateSearch();
    QVERIFY(service.isSearchActive());
    QCOMPARE(activeSpy.count(), 1);
    searchFor(service, QStringLiteral("meet"));

    service.setDebounceInterval(20);
    service.updateSearchText(QStringLiteral("meeting"));
    service.deactivateSearch();
    QVERIFY(!service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    // The pending wait still runs out and copies the empty text.
    QVERIFY(service.searchTimer().isActive());
    QSignalSpy debouncedSpy(&service, &EventSearchService::debouncedSearchTextChanged);
    QTRY_VERIFY(!service.searchTimer().isActive());
    QTest::qWait(10);
    QCOMPARE(service.debouncedSearchText(), QString());
    QCOMPARE(debouncedSpy.count(), 0);
}

void TestEventSearchService::clearKeepsTheFieldOpen()
{
    EventSearchService service;
    service.activateSearch();
    searchFor(service, QStringLiteral("meet"));
    service.setDebounceInterval(20);
    service.updateSearchText(QStringLiteral("meeting"));
    service.clearSearch();
    QVERIFY(service.isSearchActive());
    QCOMPARE(service.searchText(), QString());
    QCOMPARE(service.debouncedSearchText(), QString());
    QVERIFY(service.searchTimer().isActive());
}

void TestEventSearchService::aDeletedServiceIgnoresItsTimer()
{
    auto *service = new EventSearchService;
    service->setDebounceInterval(0);
    service->updateSearchText(QStringLiteral("gone"));
    delete service;
    QTest::qWait(10);
}

void TestEventSearchService::filterCombinesTagsAndTitle_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    const QStringList all { "Team Meeting", "Vacation", "Mom's birthday", "Dentist", "Product launch" };
    QTest::newRow("nothing to filter by") << QStringList() << QString() << all;
    QTest::newRow("one tag") << QStringList({ "work" }) << QString()
                             << QStringList({ "Team Meeting", "Product launch" });
    QTest::newRow("either of two tags")
        << QStringList({ "work", "family" }) << QString()
        << QStringList({ "Team Meeting", "Vacation", "Mom's birthday", "Product launch" });
    QTest::newRow("a selected tag no event carries")
        << QStringList({ "unused" }) << QString() << QStringList();
    QTest::newRow("search ignores case")
        << QStringList() << QStringLiteral("meet") << QStringList({ "Team Meeting" });
    QTest::newRow("search in upper case")
        << QStringList() << QStringLiteral("LAUNCH") << QStringList({ "Product launch" });
    QTest::newRow("a single space") << QStringList() << QStringLiteral(" ")
                                    << QStringList({ "Team Meeting", "Mom's birthday", "Product launch" });
    QTest::newRow("not trimmed") << QStringList() << QStringLiteral("vacation ") << QStringList();
    QTest::newRow("tag and search") << QStringList({ "work", "family" }) << QStringLiteral("a")
                                    << QStringList({ "Team Meeting", "Vacation", "Mom's birthday",
                                           "Product launch" });
    QTest::newRow("tag and narrower search")
        << QStringList({ "family" }) << QStringLiteral("day") << QStringList({ "Mom's birthday" });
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
    EventSearchService service;
    service.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!search.isEmpty())
        searchFor(service, search);
    QCOMPARE(titlesOf(service.filterEvents(events, filter)), expected);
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
    QTest::newRow("marks count") << english << QStringLiteral("Café") << QStringLiteral("cafe") << false;
    QTest::newRow("marks match marks") << english << QStringLiteral("CAFÉ") << QStringLiteral("café") << true;
    QTest::newRow("composed and decomposed")
        << english << QStringLiteral("Cafe\u0301 opening") << QStringLiteral("CAFÉ") << true;
    QTest::newRow("Greek") << english << QStringLiteral("ΟΔΥΣΣΕΥΣ") << QStringLiteral("οδυσσευς") << true;
    // Lower-casing the search would give σ; folding both sides makes the final ς match too.
    QTest::newRow("final sigma") << english << QStringLiteral("οδυσσευς") << QStringLiteral("ΕΥΣ") << true;
    QTest::newRow("sharp s") << english << QStringLiteral("Straße fest") << QStringLiteral("STRASSE") << true;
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

    EventSearchService service;
    service.setLocale(locale);
    QCOMPARE(service.titleMatches(title, search), matches);

    searchFor(service, search);
    const TagFilterService noTags;
    QCOMPARE(service.filterEvents({ makeEvent(title) }, noTags).size(), matches ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestEventSearchService)
#include "tst_eventsearchservice.moc"
