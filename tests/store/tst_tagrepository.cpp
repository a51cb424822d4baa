/*
 * A QtTest suite that checks CoreDataTagRepository against an in-memory CoreDataStack, together
 * with a CoreDataEventRepository and a ManualClock. init builds a fresh store, clock and both
 * repositories for every test function, and both repositories work on the stack's single view
 * context. Tests change state through the tag repository, or write TagEntity rows straight into
 * the context, then read it back with fetchTags, storedNames, fetchTag and the event repository.
 * Store failures are injected with failOn and rawExecute, and expectError catches the error each
 * failure must raise. Functions ending in _data give the rows for the QFETCH-driven test of the
 * same name.
 */
#include "clock.h"
#include "coredataeventrepository.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "manualclock.h"
#include "storetestsupport.h"
#include "tagvalidationservice.h"

#include <QTest>

// The tag repository over a real store: names, duplicates, the system tags, links, re-tagging on
// deletion, and every error.
class TestTagRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createLowerCasesAndGivesANewId();
    void createRefusesWhatTheNameCheckRefuses_data();
    void createRefusesWhatTheNameCheckRefuses();
    void createKeepsWhatTheNameCheckAccepts_data();
    void createKeepsWhatTheNameCheckAccepts();
    void systemTagsAndLookupsStayAsTheyWere();
    void createRefusesADuplicateInAnyCase();
    void fetchTagsByName();
    void fetchTagByNameLowerCasesTheQuery();
    void setupCreatesMissingSystemTagsOnce();
    void setupKeepsAUserTagOfASystemName();
    void setupFailureKeepsTheSystemTagsBeforeIt();
    void setupWithAUserTagOfASystemNameInOtherLetters_data();
    void setupWithAUserTagOfASystemNameInOtherLetters();
    void setupGivesUntaggedEventsTheDefaultTag();
    void getDefaultTag();
    void deleteRetagsItsEvents();
    void deleteErrors();
    void deleteWithoutDefaultTagKeepsEverything();
    void deleteFailureAfterRetaggingIsTheStoresOwnError();
    void deleteFailureOfATagWithoutEventsIsADeleteFailure();
    void assignAndRemoveAreIdempotent();
    void assignOrRemoveMissingEventOrTag_data();
    void assignOrRemoveMissingEventOrTag();
    void linkFailuresAreSaveFailures();
    void hostileNamesAreFoundExactly_data();
    void hostileNamesAreFoundExactly();

private:
    Tag userTag(const QString &name) const
    {
        // Each call makes a fresh random id, so the repository's own id can be told apart from it.
        // lastModified is 1 ms after createdDate, so a test can tell the two dates apart when
        // checking that both are kept.
        return Tag { QUuid::createUuid(), name, false, testNow(), testNow().addMSecs(1) };
    }
    // Lists the tag names in the order fetchTags returns them, with "*" appended to system tags,
    // so one list comparison checks both name and system flag.
    QStringList storedNames();

    // Rebuilt by init for every test function, so no stored tag, event or injected failure carries
    // over between tests.
    std::unique_ptr<CoreDataStack> m_stack;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<CoreDataEventRepository> m_events;
    std::unique_ptr<CoreDataTagRepository> m_tags;
    // Used directly only to show that a name the repository accepts also passes the validation
    // service.
    TagValidationService m_validation;
};

void TestTagRepository::init()
{
    m_stack = std::make_unique<CoreDataStack>(QString::fromLatin1(PersistentContainer::inMemoryPath));
    // The clock runs three days after testNow, so dates the repository takes from the clock differ
    // from the testNow dates that userTag and the directly inserted entities carry.
    m_clock = std::make_unique<ManualClock>(testNow().addDays(3));
    // Both repositories get the same view context, so an event created here and a tag linked by
    // m_tags are read from one store.
    m_events = std::make_unique<CoreDataEventRepository>(m_stack->viewContext(), m_clock.get());
    m_tags = std::make_unique<CoreDataTagRepository>(m_stack->viewContext(), m_clock.get());
}

void TestTagRepository::cleanup()
{
    // The repositories are released before the stack whose view context they were built on. The
    // clock is replaced by the next init.
    m_tags.reset();
    m_events.reset();
    m_stack.reset();
}

QStringList TestTagRepository::storedNames()
{
    QStringList names;
    // Example: a system tag "birthdays" becomes "birthdays*", and a user tag "work" stays "work".
    for (const Tag &tag : m_tags->fetchTags())
        names.append(tag.name + (tag.isSystemTag ? QStringLiteral("*") : QString()));
    return names;
}

// Runs the operation and returns the first exception of type Error. An exception of any other type
// propagates and fails the test.
template <typename Error> static Error expectError(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const Error &error) {
        return error;
    }
    // Reached only when the operation returned normally. qFatal ends the whole test process
    // instead of returning, which is why no value follows.
    qFatal("the expected error was not thrown");
}

void TestTagRepository::createLowerCasesAndGivesANewId()
{
    const Tag given = userTag(QStringLiteral("Work"));
    const Tag created = m_tags->createTag(given);
    // The id passed in is ignored, and the repository stores the tag under a new non-null id.
    QVERIFY(created.id != given.id);
    QVERIFY(!created.id.isNull());
    QCOMPARE(created.name, QStringLiteral("work"));
    QCOMPARE(created.isSystemTag, false);
    // The dates come from the given tag, not from the clock, which is three days later.
    QCOMPARE(created.createdDate, given.createdDate);
    QCOMPARE(created.lastModified, given.lastModified);
    QCOMPARE(m_tags->fetchTags(), QList<Tag> { created });
}

void TestTagRepository::createRefusesWhatTheNameCheckRefuses_data()
{
    // Each row's name is its raw text. The list covers the empty string, punctuation, blanks at
    // either end, a no-break space, a line break, a symbol and an SQL fragment.
    QTest::addColumn<QString>("name");
    // Callers hand over the trimmed name, so blanks at an end or a line break never reach the store.
    for (const char *name : { "", "a-b", "o'neil", "work\n", "\nwork", " work", "work ", "tag\u00a02 ", "%",
             "🎉", "'; DROP TABLE TagEntity; --" })
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestTagRepository::createRefusesWhatTheNameCheckRefuses()
{
    QFETCH(QString, name);
    const TagError error = expectError<TagError>([&] { m_tags->createTag(userTag(name)); });
    QCOMPARE(error.kind(), TagError::Kind::invalidTagName);
    // The error carries the name exactly as given, and nothing is stored.
    QCOMPARE(error.text(), name);
    QVERIFY(m_tags->fetchTags().isEmpty());
}

void TestTagRepository::createKeepsWhatTheNameCheckAccepts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("digit") << "Tag 2"
                           << "tag 2";
    QTest::newRow("year first") << "2027 Trips"
                                << "2027 trips";
    QTest::newRow("digits only") << "42"
                                 << "42";
    QTest::newRow("two words") << "Two Words"
                               << "two words";
    QTest::newRow("accent") << "Café"
                            << "café";
    QTest::newRow("umlaut") << "Ärger"
                            << "ärger";
    QTest::newRow("other script") << "Путешествия"
                                  << "путешествия";
    QTest::newRow("wide letters") << "ｗｏｒｋ"
                                  << "ｗｏｒｋ";
}

void TestTagRepository::createKeepsWhatTheNameCheckAccepts()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    // The empty second argument checks the name against no existing tags.
    QCOMPARE(m_validation.validate(name, {}), std::nullopt);
    const Tag created = m_tags->createTag(userTag(name));
    QCOMPARE(created.name, stored);
    QCOMPARE(m_tags->fetchTag(name), std::optional<Tag>(created));
    // Finding the tag through the upper-cased name, for accented, Cyrillic and full-width letters
    // too, shows that lookup folds case beyond ASCII.
    QCOMPARE(m_tags->fetchTag(name.toUpper()), std::optional<Tag>(created));
    // A duplicate in other letters is refused, and the first tag stays the only one.
    const TagError error = expectError<TagError>([&] { m_tags->createTag(userTag(name.toUpper())); });
    QCOMPARE(error.kind(), TagError::Kind::tagAlreadyExists);
    QCOMPARE(m_tags->fetchTags(), QList<Tag> { created });
}

void TestTagRepository::systemTagsAndLookupsStayAsTheyWere()
{
    m_tags->setupDefaultTags();
    const QList<Tag> systemTags = m_tags->fetchTags();
    const Tag trips = m_tags->createTag(userTag(QStringLiteral("2027 Trips")));
    const Tag work = m_tags->createTag(userTag(QStringLiteral("Work")));
    // Names sort as stored in lower case, so the digits of "2027 trips" come before every letter.
    QCOMPARE(storedNames(),
        (QStringList { "2027 trips", "anniversaries*", "birthdays*", "uncategorized*", "work" }));
    for (const Tag &tag : systemTags) {
        QCOMPARE(m_tags->fetchTag(tag.name), std::optional<Tag>(tag));
        QCOMPARE(m_tags->fetchTag(tag.name.toUpper()), std::optional<Tag>(tag));
    }
    QCOMPARE(m_tags->getDefaultTag().name, QStringLiteral("uncategorized"));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("Work")), std::optional<Tag>(work));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("2027 TRIPS")), std::optional<Tag>(trips));
    // A prefix of a stored name finds nothing.
    QCOMPARE(m_tags->fetchTag(QStringLiteral("2027")), std::nullopt);
    m_tags->setupDefaultTags();
    // A second set-up adds nothing: still three system tags and the two user tags.
    QCOMPARE(m_tags->fetchTags().size(), 5);
}

void TestTagRepository::createRefusesADuplicateInAnyCase()
{
    m_tags->createTag(userTag(QStringLiteral("Work")));
    for (const QString &name : { QStringLiteral("WORK"), QStringLiteral("work"), QStringLiteral("wOrK") }) {
        const TagError error = expectError<TagError>([&] { m_tags->createTag(userTag(name)); });
        QCOMPARE(error.kind(), TagError::Kind::tagAlreadyExists);
        // The error text is the name as the caller wrote it, not its lower-cased form.
        QCOMPARE(error.text(), name);
    }
    QCOMPARE(storedNames(), QStringList { "work" });
}

void TestTagRepository::fetchTagsByName()
{
    for (const char *name : { "zoo", "Apple", "mango" })
        m_tags->createTag(userTag(QString::fromLatin1(name)));
    // The tags were created out of order, and fetchTags returns them sorted by stored name, with
    // "Apple" stored as "apple".
    QCOMPARE(storedNames(), (QStringList { "apple", "mango", "zoo" }));
}

void TestTagRepository::fetchTagByNameLowerCasesTheQuery()
{
    const Tag travel = m_tags->createTag(userTag(QStringLiteral("Travel")));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("TRAVEL")), std::optional<Tag>(travel));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("travel")), std::optional<Tag>(travel));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("trave")), std::nullopt);
    // The query is lower-cased but not trimmed, so a trailing blank misses.
    QCOMPARE(m_tags->fetchTag(QStringLiteral("travel ")), std::nullopt);
}

void TestTagRepository::setupCreatesMissingSystemTagsOnce()
{
    m_tags->setupDefaultTags();
    QCOMPARE(storedNames(), (QStringList { "anniversaries*", "birthdays*", "uncategorized*" }));
    const QList<Tag> first = m_tags->fetchTags();
    for (const Tag &tag : first) {
        // Unlike createTag, set-up dates system tags from the clock.
        QCOMPARE(tag.createdDate, m_clock->now());
        QCOMPARE(tag.lastModified, m_clock->now());
    }
    // One minute later a second set-up leaves every tag, dates included, exactly as before, so
    // existing system tags are not rewritten.
    m_clock->advance(60000);
    m_tags->setupDefaultTags();
    QCOMPARE(m_tags->fetchTags(), first);
}

void TestTagRepository::setupKeepsAUserTagOfASystemName()
{
    const Tag birthdays = m_tags->createTag(userTag(QStringLiteral("Birthdays")));
    m_tags->setupDefaultTags();
    // A user tag that already has the lower-case system name blocks the system tag silently: no
    // error, and it stays a user tag.
    QCOMPARE(storedNames(), (QStringList { "anniversaries*", "birthdays", "uncategorized*" }));
    QCOMPARE(m_tags->fetchTag(QStringLiteral("birthdays")), std::optional<Tag>(birthdays));
}

void TestTagRepository::setupFailureKeepsTheSystemTagsBeforeIt()
{
    // Only the insert of "anniversaries" fails, and every other TagEntity insert goes through.
    failOn(*m_stack, "INSERT", "TagEntity", "no room", "NEW.name = 'anniversaries'");
    const CoreDataError error = expectError<CoreDataError>([&] { m_tags->setupDefaultTags(); });
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed to save data: no room"));
    // The two system tags saved apart from the failing one stay stored.
    QCOMPARE(storedNames(), (QStringList { "birthdays*", "uncategorized*" }));
    // The failed insert is not left pending in the context, where a later save would try it again.
    QVERIFY(!m_stack->viewContext().hasChanges());
    stopFailing(*m_stack, "INSERT", "TagEntity");
    // Once the failure is lifted, set-up adds only the missing tag.
    m_tags->setupDefaultTags();
    QCOMPARE(storedNames(), (QStringList { "anniversaries*", "birthdays*", "uncategorized*" }));
}

void TestTagRepository::setupWithAUserTagOfASystemNameInOtherLetters_data()
{
    QTest::addColumn<QString>("userTag"); // as another program or version stored it
    QTest::addColumn<QString>("error"); // the name the duplicate error carries; empty: no error
    QTest::addColumn<QStringList>("names"); // stored afterwards, system tags starred
    // After a clash on "Birthdays" only "uncategorized" exists, and "anniversaries" is not
    // created.
    QTest::newRow("Birthdays") << "Birthdays"
                               << "birthdays" << QStringList { "Birthdays", "uncategorized*" };
    // After a clash on "ANNIVERSARIES" both "birthdays" and "uncategorized" exist.
    QTest::newRow("ANNIVERSARIES") << "ANNIVERSARIES"
                                   << "anniversaries"
                                   << QStringList { "ANNIVERSARIES", "birthdays*", "uncategorized*" };
    // A clash with "Uncategorized" raises no error, and the system tag is stored next to the
    // user's tag.
    QTest::newRow("Uncategorized") << "Uncategorized" << QString()
                                   << QStringList { "Uncategorized", "anniversaries*", "birthdays*",
                                          "uncategorized*" };
}

void TestTagRepository::setupWithAUserTagOfASystemNameInOtherLetters()
{
    // The set-up stops at the clash, as it always has, but never before "uncategorized" exists: without
    // it no event could be tagged again.
    QFETCH(QString, userTag);
    QFETCH(QString, error);
    QFETCH(QStringList, names);
    // Inserted through the context, so the name keeps its capitals, which createTag would have
    // lower-cased.
    TagEntity stored { 0, QUuid::createUuid(), userTag, false, testNow(), testNow(), {} };
    m_stack->viewContext().insert(stored);
    m_stack->viewContext().save();
    const Event untagged = m_events->createEvent(makeEvent(QStringLiteral("Untagged"), testNow()));

    // A second run must give the same error and the same stored names, so repeating set-up neither
    // adds tags nor gets past the clash.
    for (int run = 0; run < 2; ++run) {
        if (error.isEmpty()) {
            m_tags->setupDefaultTags();
        } else {
            const TagError clash = expectError<TagError>([&] { m_tags->setupDefaultTags(); });
            QCOMPARE(clash.kind(), TagError::Kind::tagAlreadyExists);
            QCOMPARE(clash.text(), error);
        }
        QStringList actual = storedNames();
        // QStringList::sort is case-sensitive, so capitalised names sort first, and sorting makes
        // the result independent of fetch order.
        actual.sort();
        QCOMPARE(actual, names);
    }
    const Tag uncategorized = m_tags->getDefaultTag();
    QVERIFY(uncategorized.isSystemTag);
    // The event created without tags gets the default tag even in the rows where set-up threw.
    QCOMPARE(m_events->fetchEvent(untagged.id).tags, QSet<Tag> { uncategorized });
    QVERIFY(m_tags->fetchTags().contains(stored.toTag())); // the user's tag is left as it was
}

void TestTagRepository::setupGivesUntaggedEventsTheDefaultTag()
{
    // Events that an interrupted save left without any tag get the default tag at the next start.
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    // Created with no tags.
    const Event lost = m_events->createEvent(makeEvent(QStringLiteral("Lost"), testNow()));
    const Event tagged = m_events->createEvent(makeEvent(QStringLiteral("Tagged"), testNow().addSecs(1)));
    m_tags->assignTag(work, tagged);
    m_tags->setupDefaultTags();
    const Tag uncategorized = m_tags->getDefaultTag();
    QCOMPARE(m_events->fetchEvent(lost.id).tags, QSet<Tag> { uncategorized });
    QCOMPARE(m_events->fetchEvent(tagged.id).tags, QSet<Tag> { work });
    // The store-level link check must report 0 after set-up adds the links.
    QCOMPARE(linkedTagsOutOfStep(*m_stack), 0);
}

void TestTagRepository::getDefaultTag()
{
    // Before set-up the default tag is missing, and the error text is the capitalised name, not
    // the stored lower-case one.
    const TagError missing = expectError<TagError>([&] { m_tags->getDefaultTag(); });
    QCOMPARE(missing.kind(), TagError::Kind::tagNotFound);
    QCOMPARE(missing.text(), QStringLiteral("Uncategorized"));

    m_tags->setupDefaultTags();
    const Tag tag = m_tags->getDefaultTag();
    QCOMPARE(tag.name, QStringLiteral("uncategorized"));
    QVERIFY(tag.isSystemTag);

    // With the tables gone the lookup fails as a fetch, not as a missing tag.
    rawExecute(*m_stack, "DROP TABLE EventTagLink; DROP TABLE TagEntity");
    const CoreDataError failed = expectError<CoreDataError>([&] { m_tags->getDefaultTag(); });
    QCOMPARE(failed.kind(), CoreDataError::Kind::fetchFailed);
}

void TestTagRepository::deleteRetagsItsEvents()
{
    m_tags->setupDefaultTags();
    const Tag uncategorized = m_tags->getDefaultTag();
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    const Tag home = m_tags->createTag(userTag(QStringLiteral("home")));
    const Event a = m_events->createEvent(makeEvent(QStringLiteral("A"), testNow()));
    const Event b = m_events->createEvent(makeEvent(QStringLiteral("B"), testNow().addSecs(1)));
    const Event c = m_events->createEvent(makeEvent(QStringLiteral("C"), testNow().addSecs(2)));
    m_tags->assignTag(work, a);
    m_tags->assignTag(work, b);
    m_tags->assignTag(home, b);
    m_tags->assignTag(home, c);

    m_tags->deleteTag(work);

    QCOMPARE(m_events->fetchEvent(a.id).tags, QSet<Tag> { uncategorized });
    // Every event of the deleted tag gets "uncategorized", even one that keeps another tag. Events
    // without the deleted tag, like c, are untouched.
    QCOMPARE(m_events->fetchEvent(b.id).tags, (QSet<Tag> { uncategorized, home })); // even with another tag
    QCOMPARE(m_events->fetchEvent(c.id).tags, QSet<Tag> { home });
    QCOMPARE(linkedTagsOutOfStep(*m_stack), 0);
    QCOMPARE(storedNames(), (QStringList { "anniversaries*", "birthdays*", "home", "uncategorized*" }));
}

void TestTagRepository::deleteErrors()
{
    m_tags->setupDefaultTags();
    const Tag birthdays = *m_tags->fetchTag(QStringLiteral("birthdays"));
    // Any system tag is refused, whatever its events.
    const TagError system = expectError<TagError>([&] { m_tags->deleteTag(birthdays); });
    QCOMPARE(system.kind(), TagError::Kind::systemTagDeletionNotAllowed);

    const Tag ghost = userTag(QStringLiteral("ghost"));
    const TagError missing = expectError<TagError>([&] { m_tags->deleteTag(ghost); });
    QCOMPARE(missing.kind(), TagError::Kind::tagNotFound);
    // A tag never stored is reported by its id, written upper-case and without braces.
    QCOMPARE(missing.text(), ghost.id.toString(QUuid::WithoutBraces).toUpper());
    QCOMPARE(m_tags->fetchTags().size(), 3);

    rawExecute(*m_stack, "DROP TABLE EventTagLink; DROP TABLE TagEntity");
    const CoreDataError failed = expectError<CoreDataError>([&] { m_tags->deleteTag(ghost); });
    // A failing lookup inside deleteTag is reported as deleteFailed, with the store's message
    // after the prefix.
    QCOMPARE(failed.kind(), CoreDataError::Kind::deleteFailed);
    QCOMPARE(
        failed.localizedDescription(), QStringLiteral("Failed to delete data: no such table: TagEntity"));
}

void TestTagRepository::deleteWithoutDefaultTagKeepsEverything()
{
    // Without the "uncategorized" tag the deletion stops with that error before changing anything.
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("A"), testNow()));
    m_tags->assignTag(work, event);
    const TagError error = expectError<TagError>([&] { m_tags->deleteTag(work); });
    // The missing default tag is the error, even though the tag to delete exists.
    QCOMPARE(error.kind(), TagError::Kind::tagNotFound);
    QCOMPARE(error.text(), QStringLiteral("Uncategorized"));
    // The event keeps its link to work, so nothing was changed before the error.
    QCOMPARE(m_events->fetchEvent(event.id).tags, QSet<Tag> { work });
}

void TestTagRepository::deleteFailureAfterRetaggingIsTheStoresOwnError()
{
    m_tags->setupDefaultTags();
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("A"), testNow()));
    m_tags->assignTag(work, event);
    failOn(*m_stack, "DELETE", "TagEntity", "locked by policy");
    // Compared with the next test, the tag here has an event, so deletion retags that event first.
    try {
        m_tags->deleteTag(work);
        QFAIL("no error");
    } catch (const CoreDataError &) {
        QFAIL("wrapped");
    } catch (const AppError &error) {
        QCOMPARE(error.localizedDescription(), QStringLiteral("locked by policy"));
    }
    // The retagging is undone: the event still has only work, and no change is left pending.
    QCOMPARE(m_events->fetchEvent(event.id).tags, QSet<Tag> { work });
    QVERIFY(!m_stack->viewContext().hasChanges());
}

void TestTagRepository::deleteFailureOfATagWithoutEventsIsADeleteFailure()
{
    m_tags->setupDefaultTags();
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    failOn(*m_stack, "DELETE", "TagEntity", "locked by policy");
    // With no event to retag, the same store failure is wrapped as deleteFailed with the "Failed
    // to delete data: " prefix.
    const CoreDataError error = expectError<CoreDataError>([&] { m_tags->deleteTag(work); });
    QCOMPARE(error.kind(), CoreDataError::Kind::deleteFailed);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed to delete data: locked by policy"));
    QVERIFY(m_tags->fetchTags().contains(work));
    QVERIFY(!m_stack->viewContext().hasChanges());
}

void TestTagRepository::assignAndRemoveAreIdempotent()
{
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("A"), testNow()));
    // Removing a link that does not exist raises no error.
    m_tags->removeTag(work, event); // not there: nothing changes
    QVERIFY(m_events->fetchEvent(event.id).tags.isEmpty());
    m_tags->assignTag(work, event);
    // A second assign of the same pair raises no error, and the event still shows the single tag.
    m_tags->assignTag(work, event);
    QCOMPARE(m_events->fetchEvent(event.id).tags, QSet<Tag> { work });
    m_tags->removeTag(work, event);
    QVERIFY(m_events->fetchEvent(event.id).tags.isEmpty());
}

void TestTagRepository::assignOrRemoveMissingEventOrTag_data()
{
    QTest::addColumn<bool>("assign");
    QTest::addColumn<bool>("eventStored");
    QTest::addColumn<bool>("tagStored");
    for (bool assign : { true, false }) {
        const char *verb = assign ? "assign" : "remove";
        // Three rows per verb, six in all: tag missing, event missing, or both.
        QTest::addRow("%s: tag missing", verb) << assign << true << false;
        QTest::addRow("%s: event missing", verb) << assign << false << true;
        QTest::addRow("%s: both missing", verb) << assign << false << false;
    }
}

void TestTagRepository::assignOrRemoveMissingEventOrTag()
{
    QFETCH(bool, assign);
    QFETCH(bool, eventStored);
    QFETCH(bool, tagStored);
    // The unstored tag still has an id from userTag, so only its absence from the store is tested.
    const Tag tag
        = tagStored ? m_tags->createTag(userTag(QStringLiteral("work"))) : userTag(QStringLiteral("work"));
    const Event event = makeEvent(QStringLiteral("A"), testNow());
    if (eventStored)
        m_events->createEvent(event);
    const CoreDataError error = expectError<CoreDataError>([&] {
        if (assign)
            m_tags->assignTag(tag, event);
        else
            m_tags->removeTag(tag, event);
    });
    QCOMPARE(error.kind(), CoreDataError::Kind::entityNotFound);
    // The message is the same whichever of the two is missing.
    QCOMPARE(error.localizedDescription(), QStringLiteral("Event or Tag not found"));
}

void TestTagRepository::linkFailuresAreSaveFailures()
{
    const Tag work = m_tags->createTag(userTag(QStringLiteral("work")));
    const Event event = m_events->createEvent(makeEvent(QStringLiteral("A"), testNow()));
    failOn(*m_stack, "INSERT", "EventTagLink", "full");
    const CoreDataError error = expectError<CoreDataError>([&] { m_tags->assignTag(work, event); });
    // A failed link insert is reported as a save failure, with the store's message after the
    // prefix.
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed to save data: full"));

    // The failure is injected inside the lambda, so failOn runs only when expectError calls the
    // operation.
    const CoreDataError create = expectError<CoreDataError>([&] {
        failOn(*m_stack, "INSERT", "TagEntity", "full");
        m_tags->createTag(userTag(QStringLiteral("home")));
    });
    QCOMPARE(create.localizedDescription(), QStringLiteral("Failed to save data: full"));

    rawExecute(*m_stack, "DROP TABLE EventTagLink");
    const CoreDataError request = expectError<CoreDataError>([&] { m_tags->removeTag(work, event); });
    // Removing a link from a dropped table counts as a save failure, not a fetch failure.
    QCOMPARE(request.kind(), CoreDataError::Kind::saveFailed);
    const CoreDataError fetch = expectError<CoreDataError>([&] {
        rawExecute(*m_stack, "DROP TABLE TagEntity");
        m_tags->fetchTags();
    });
    // A fetch from a dropped TagEntity table is the only case in this test reported as
    // fetchFailed.
    QCOMPARE(fetch.kind(), CoreDataError::Kind::fetchFailed);
}

void TestTagRepository::hostileNamesAreFoundExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
    QTest::newRow("like wildcards") << QStringLiteral("50%_off");
    // Rows cover quote characters, the LIKE wildcards % and _, an SQL fragment, control
    // characters, and a long emoji sequence repeated 30 times.
    QTest::newRow("injection") << QStringLiteral("'; drop table tagentity; --");
    QTest::newRow("control characters") << QString::fromUtf16(u"a\tb\u0001c\u001f");
    QTest::newRow("emoji sequence")
        << QString::fromUtf8("👨‍👩‍👧‍👦🏳️‍🌈").repeated(30);
}

void TestTagRepository::hostileNamesAreFoundExactly()
{
    // The repository only creates ASCII-letter names, but a store written otherwise must still be
    // searched exactly: stored through the context, found by name.
    QFETCH(QString, name);
    // A second row, so a lookup that returns some other row instead of the exact match fails the
    // comparison.
    TagEntity decoy { 0, QUuid::createUuid(), QStringLiteral("50"), false, testNow(), testNow(), {} };
    TagEntity entity { 0, QUuid::createUuid(), name, false, testNow(), testNow(), {} };
    m_stack->viewContext().insert(decoy);
    m_stack->viewContext().insert(entity);
    m_stack->viewContext().save();
    // The lookup must return exactly the entity written through the context. The count of 2 shows
    // both rows were stored.
    QCOMPARE(m_tags->fetchTag(name), std::optional<Tag>(entity.toTag()));
    QCOMPARE(m_tags->fetchTags().size(), 2);
}

QTEST_GUILESS_MAIN(TestTagRepository)
#include "tst_tagrepository.moc"
