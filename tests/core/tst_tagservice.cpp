/*
 * Tests that TagService loads tags from a repository, publishes them through a list model and
 * signals, keeps the last list and records the error when a load fails, and reloads after creating
 * a tag. It also tests that TagFilterService counts tags across events and keeps a selection of
 * tags. RecordingTagRepository wraps MockTagRepository so tests can check which fetch and create
 * calls were made, in what order, and whether a preset failure stopped the reload. The helpers
 * make tags and events dated t0 and flatten results into name and count lists for comparison.
 * createWithTheStore uses an in-memory CoreDataTagRepository instead of the mock.
 */
#include "clock.h"
#include "coredatastack.h"
#include "coredatatagrepository.h"
#include "errors.h"
#include "manualclock.h"
#include "mocktagrepository.h"
#include "tagfilterservice.h"
#include "tagservice.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
// For cases whose outcome does not depend on the time.
const ManualClock anyClock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
} // namespace

namespace {
// The fixed instant every helper-made tag and event is dated with;
// createStoresThenReloadsAndGivesTheStoredTag also sets its clock here, so it can compare the
// stored dates with t0.
const QDateTime t0(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);

// The in-memory repository, writing down each call and failing the ones it is told to.
class RecordingTagRepository final : public TagRepositoryProtocol
{
public:
    // The clock goes to the wrapped mock; tests that do not check dates leave it null.
    explicit RecordingTagRepository(const Clock *clock = nullptr)
        : inner(clock)
    {
    }

    // Every call lands here once the failure checks pass, so the stored tags live in this mock.
    MockTagRepository inner;
    // Only fetchTags and createTag append to this list, so comparisons see just those two names,
    // in call order.
    QStringList calls;
    // While set, every fetchTags throws a copy of this error. The call is still recorded first, so
    // a failed fetch shows in calls.
    std::optional<CoreDataError> fetchFailure;
    // While set, createTag throws before reaching inner, so nothing is stored.
    std::optional<TagError> createFailure;

    QList<Tag> fetchTags() override
    {
        calls.append(QStringLiteral("fetchTags"));
        if (fetchFailure)
            throw *fetchFailure;
        return inner.fetchTags();
    }
    Tag createTag(const Tag &tag) override
    {
        calls.append(QStringLiteral("createTag"));
        if (createFailure)
            throw *createFailure;
        return inner.createTag(tag);
    }
    // The remaining calls forward without recording and cannot be made to fail.
    void deleteTag(const Tag &tag) override { inner.deleteTag(tag); }
    void assignTag(const Tag &tag, const Event &event) override { inner.assignTag(tag, event); }
    void removeTag(const Tag &tag, const Event &event) override { inner.removeTag(tag, event); }
    Tag getDefaultTag() override { return inner.getDefaultTag(); }
    void setupDefaultTags() override { inner.setupDefaultTags(); }
};

using Counts = QList<QPair<QString, int>>;

// Each call draws a new UUID, so two tags made with the same name are still distinct tags.
Tag makeTag(const char *name)
{
    return Tag { QUuid::createUuid(), QString::fromLatin1(name), false, t0, t0 };
}

// Duplicates in the list collapse, because the tags end up in a QSet.
Event eventWith(const QList<Tag> &tags)
{
    Event event = Event::newEvent(t0);
    event.tags = QSet<Tag>(tags.cbegin(), tags.cend());
    return event;
}

QStringList namesOf(const QList<Tag> &tags)
{
    QStringList names;
    for (const Tag &tag : tags)
        names.append(tag.name);
    return names;
}

// Keeps the list order, so comparisons also check the sorting.
Counts countsOf(const QList<TagWithCount> &items)
{
    QList<QPair<QString, int>> counts;
    for (const TagWithCount &item : items)
        counts.append({ item.tag.name, item.count });
    return counts;
}
} // namespace

class TestTagService : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void loadReplacesTheTags();
    void failedLoadKeepsTheTagsAndTheNextLoadClearsTheError();
    void createStoresThenReloadsAndGivesTheStoredTag();
    void createWithTheStore_data();
    void createWithTheStore();
    void failedCreateDoesNotReload();
    void deletingThroughTheRepositoryWaitsForTheNextLoad();

    void tagWithCountIsIdentifiedByItsTag();
    void availableTagsCountTheListedEvents_data();
    void availableTagsCountTheListedEvents();
    void countsChangeInPlaceWhenTheTagsStay();
    void toggleAddsAndRemovesByWholeValue();
    void selectionOutlivesTheOffer();
    void chipsToggleById();
};

void TestTagService::startsEmpty()
{
    MockTagRepository repository;
    // tagRepository must hand back the very repository the service was built with, which the
    // address comparison checks.
    const TagService service(repository, anyClock);
    QVERIFY(service.tags().isEmpty());
    QVERIFY(!service.isLoading());
    QVERIFY(!service.hasError());
    QCOMPARE(&service.tagRepository(), &repository);
}

void TestTagService::loadReplacesTheTags()
{
    // The same clock drives the mock and the service.
    const ManualClock clock(t0);
    MockTagRepository repository(&clock);
    // Seeds the four tags whose order is checked below, so Work sits at row 1.
    repository.setupDefaultTags();
    TagService service(repository, clock);
    // With QtTest reporting, any breach of the model contract during this test's changes fails the
    // test.
    QAbstractItemModelTester tester(
        service.tagModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy tagsSpy(&service, &TagService::tagsChanged);
    QSignalSpy loadingSpy(&service, &TagService::isLoadingChanged);
    // Records isLoading at each emission, which shows it turns true and then false around a load.
    QList<bool> loadingStates;
    connect(
        &service, &TagService::isLoadingChanged, this, [&] { loadingStates.append(service.isLoading()); });

    service.loadTags();
    QCOMPARE(namesOf(service.tags()), QStringList({ "Personal", "Work", "Family", "Health" }));
    QCOMPARE(tagsSpy.count(), 1);
    QCOMPARE(loadingStates, QList<bool>({ true, false }));
    QCOMPARE(service.tagModel()->rowCount(), 4);
    QCOMPARE(service.tagModel()->index(1).data(TagListModel::NameRole).toString(), QStringLiteral("Work"));
    QCOMPARE(service.tagModel()->index(1).data(TagListModel::IdRole).toString(),
        uuidString(service.tags().at(1).id));

    // A reload that finds the same tags publishes nothing new.
    service.loadTags();
    // The second load still toggles loading twice (four emissions in all), but the equal list
    // sends no tagsChanged.
    QCOMPARE(tagsSpy.count(), 1);
    QCOMPARE(loadingSpy.count(), 4);
}

void TestTagService::failedLoadKeepsTheTagsAndTheNextLoadClearsTheError()
{
    RecordingTagRepository repository;
    repository.setupDefaultTags();
    TagService service(repository, anyClock);
    // A successful first load, so there is a list for the failed load to keep.
    service.loadTags();
    const QList<Tag> loaded = service.tags();

    repository.fetchFailure = CoreDataError::fetchFailed({ QStringLiteral("disk I/O error") });
    QSignalSpy errorSpy(&service, &TagService::errorChanged);
    service.loadTags();
    QCOMPARE(service.tags(), loaded);
    QVERIFY(service.hasError());
    QVERIFY(!service.isLoading());
    QCOMPARE(service.errorMessage(),
        CoreDataError::fetchFailed({ QStringLiteral("disk I/O error") }).localizedDescription());
    // error() gives an exception pointer; rethrowing it shows the stored error keeps its
    // CoreDataError kind.
    try {
        std::rethrow_exception(service.error());
    } catch (const CoreDataError &error) {
        QCOMPARE(error.kind(), CoreDataError::Kind::fetchFailed);
    }
    // Exactly one emission: setting the error.
    QCOMPARE(errorSpy.count(), 1);

    // The error is gone as soon as the next load starts, before it knows how it ends.
    repository.fetchFailure.reset();
    // Stays empty unless errorChanged fires, so comparing with true proves the clearing happened
    // while the load was running.
    std::optional<bool> loadingWhenCleared;
    connect(&service, &TagService::errorChanged, this, [&] { loadingWhenCleared = service.isLoading(); });
    service.loadTags();
    QCOMPARE(loadingWhenCleared, std::optional<bool>(true));
    QVERIFY(!service.hasError());
    QCOMPARE(service.errorMessage(), QString());
    // The second emission is the clearing.
    QCOMPARE(errorSpy.count(), 2);
}

void TestTagService::createStoresThenReloadsAndGivesTheStoredTag()
{
    const ManualClock clock(t0);
    RecordingTagRepository repository(&clock);
    TagService service(repository, clock);
    QSignalSpy tagsSpy(&service, &TagService::tagsChanged);

    // The surrounding spaces check that the service passes the name on untrimmed.
    const Tag stored = service.createTag(QStringLiteral("  Road trip "), false);
    // The service stores first and then reloads, with no other recorded call.
    QCOMPARE(repository.calls, QStringList({ "createTag", "fetchTags" }));
    // Passed on exactly as typed, dated now; checking the name is the repository's business.
    QCOMPARE(stored.name, QStringLiteral("  Road trip "));
    QVERIFY(!stored.isSystemTag);
    QCOMPARE(stored.createdDate, t0);
    QCOMPARE(stored.lastModified, t0);
    // The reload brings in the stored tag, and that single reload emits tagsChanged once.
    QCOMPARE(service.tags(), QList<Tag>({ stored }));
    QCOMPARE(tagsSpy.count(), 1);
}

void TestTagService::createWithTheStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expectedNames");
    // -1 marks a row expected to succeed; any other value is the TagError::Kind expected to be
    // thrown.
    QTest::addColumn<int>("error"); // -1: none, else TagError::Kind

    const int none = -1;
    // The store starts with its default tags plus family, and every expected list is sorted by
    // name; Work goes in as work.
    QTest::newRow("new name stored in lower case")
        << QStringLiteral("Work")
        << QStringList({ "anniversaries", "birthdays", "family", "uncategorized", "work" }) << none;
    QTest::newRow("sorts into place")
        << QStringLiteral("Cooking")
        << QStringList({ "anniversaries", "birthdays", "cooking", "family", "uncategorized" }) << none;
    // family was added before the load, so FAMILY clashes with it despite the case.
    QTest::newRow("existing name in another case")
        << QStringLiteral("FAMILY") << QStringList() << int(TagError::Kind::tagAlreadyExists);
    QTest::newRow("space") << QStringLiteral(
        "Road Trip") << QStringList({ "anniversaries", "birthdays", "family", "road trip", "uncategorized" })
                           << none;
    QTest::newRow("digit") << QStringLiteral("2027 Trips")
                           << QStringList(
                                  { "2027 trips", "anniversaries", "birthdays", "family", "uncategorized" })
                           << none;
    // The hyphen is rejected, while space and digit rows are accepted.
    QTest::newRow("punctuation") << QStringLiteral("work-2") << QStringList()
                                 << int(TagError::Kind::invalidTagName);
}

// Against the real store: it lower-cases, rejects, orders by name and gives stored tags their own ids.
void TestTagService::createWithTheStore()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expectedNames);
    QFETCH(int, error);

    // An in-memory store, so each data row starts from nothing.
    CoreDataStack stack(PersistentContainer::inMemoryPath);
    CoreDataTagRepository repository(stack.viewContext());
    repository.setupDefaultTags();
    // makeTag gives a lower-case name, which the duplicate row needs to clash with.
    repository.createTag(makeTag("family"));
    TagService service(repository, anyClock);
    service.loadTags();
    const QList<Tag> before = service.tags();
    QSignalSpy tagsSpy(&service, &TagService::tagsChanged);

    // Failing rows must leave the list untouched and emit nothing, which shows no reload followed
    // the throw.
    if (error >= 0) {
        try {
            service.createTag(name, false);
            QFAIL("no error thrown");
        } catch (const TagError &thrown) {
            QCOMPARE(int(thrown.kind()), error);
        }
        QCOMPARE(service.tags(), before);
        QCOMPARE(tagsSpy.count(), 0);
        return;
    }

    const Tag stored = service.createTag(name, false);
    // The returned tag is the stored one, its name lower-cased by the store.
    QCOMPARE(stored.name, name.toLower());
    QCOMPARE(namesOf(service.tags()), expectedNames);
    // The tag handed back equals one of the tags the reload brought in.
    QVERIFY(service.tags().contains(stored));
    QCOMPARE(tagsSpy.count(), 1);
}

void TestTagService::failedCreateDoesNotReload()
{
    RecordingTagRepository repository;
    // Every create now throws before the mock sees it.
    repository.createFailure = TagError::tagAlreadyExists(QStringLiteral("work"));
    TagService service(repository, anyClock);
    QSignalSpy loadingSpy(&service, &TagService::isLoadingChanged);
    QVERIFY_THROWS_EXCEPTION(TagError, service.createTag(QStringLiteral("work"), false));
    // No fetchTags follows the failed create.
    QCOMPARE(repository.calls, QStringList({ "createTag" }));
    // No load was started, so isLoading never changed.
    QCOMPARE(loadingSpy.count(), 0);
}

void TestTagService::deletingThroughTheRepositoryWaitsForTheNextLoad()
{
    MockTagRepository repository;
    repository.setupDefaultTags();
    TagService service(repository, anyClock);
    service.loadTags();
    QAbstractItemModelTester tester(
        service.tagModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Row 1 is Work, in the mock's seeding order.
    const Tag work = service.tags().at(1);

    // Deleting through the repository bypasses the service, so its cached list keeps all four tags
    // until the next load.
    service.tagRepository().deleteTag(work);
    QCOMPARE(service.tags().size(), 4);
    service.loadTags();
    QCOMPARE(namesOf(service.tags()), QStringList({ "Personal", "Family", "Health" }));
    QCOMPARE(service.tagModel()->rowCount(), 3);
}

void TestTagService::tagWithCountIsIdentifiedByItsTag()
{
    const Tag work = makeTag("work");
    Tag renamed = work;
    renamed.name = QStringLiteral("job");
    // Equality and hash ignore the count and the tag's name.
    QCOMPARE((TagWithCount { work, 1 }), (TagWithCount { renamed, 7 }));
    QCOMPARE(qHash(TagWithCount { work, 1 }), qHash(TagWithCount { renamed, 7 }));
    // Two tags made separately have different ids, so their TagWithCount values differ.
    QVERIFY(!(TagWithCount { work, 1 } == TagWithCount { makeTag("work"), 1 }));
}

void TestTagService::availableTagsCountTheListedEvents_data()
{
    // Each inner list names the tags that one event carries.
    QTest::addColumn<QList<QList<QString>>>("eventTags");
    QTest::addColumn<Counts>("expected");

    // Results are ordered by count, highest first, and untagged events add nothing.
    QTest::newRow("work twice, family once, one untagged") << QList<QList<QString>>(
        { { "work", "family" }, { "work" }, {} }) << Counts({ { "work", 2 }, { "family", 1 } });
    QTest::newRow("no events") << QList<QList<QString>>() << Counts();
    QTest::newRow("only untagged") << QList<QList<QString>>({ {}, {} }) << Counts();
    // Equal counts are ordered by name: family, travel, work after health's 2.
    QTest::newRow("equal counts by name")
        << QList<QList<QString>>({ { "travel" }, { "family", "work" }, { "health" }, { "health" } })
        << Counts({ { "health", 2 }, { "family", 1 }, { "travel", 1 }, { "work", 1 } });
}

void TestTagService::availableTagsCountTheListedEvents()
{
    QFETCH(QList<QList<QString>>, eventTags);
    QFETCH(Counts, expected);

    // Reuses one Tag per name, so every event that names it carries the same id and the counts add
    // up; a new makeTag per mention would give distinct tags counted once each.
    QHash<QString, Tag> tags;
    QList<Event> events;
    for (const QList<QString> &names : eventTags) {
        QList<Tag> carried;
        for (const QString &name : names) {
            if (!tags.contains(name))
                tags.insert(name, makeTag(qPrintable(name)));
            carried.append(tags.value(name));
        }
        events.append(eventWith(carried));
    }

    MockTagRepository repository;
    TagService tagService(repository, anyClock);
    // Built with the service pointer, which tagService() hands back.
    TagFilterService filter(&tagService);
    QAbstractItemModelTester tester(
        filter.availableTagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(filter.tagService(), &tagService);
    filter.updateAvailableTags(events);
    QCOMPARE(countsOf(filter.availableTags()), expected);
    QCOMPARE(filter.availableTagsModel()->rowCount(), expected.size());
    if (!expected.isEmpty()) {
        const QModelIndex first = filter.availableTagsModel()->index(0);
        QCOMPARE(first.data(TagWithCountListModel::CountRole).toInt(), expected.first().second);
        QCOMPARE(first.data(TagWithCountListModel::NameRole).toString(), expected.first().first);
        // Nothing has been toggled, so the first row is unselected.
        QCOMPARE(first.data(TagWithCountListModel::IsSelectedRole).toBool(), false);
    }
}

void TestTagService::countsChangeInPlaceWhenTheTagsStay()
{
    const Tag work = makeTag("work");
    const Tag family = makeTag("family");
    // No tag service is needed to count tags across events.
    TagFilterService filter;
    QAbstractItemModelTester tester(
        filter.availableTagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy availableSpy(&filter, &TagFilterService::availableTagsChanged);
    // The reset and dataChanged spies tell a rebuilt model apart from counts updated in place.
    QSignalSpy resetSpy(filter.availableTagsModel(), &QAbstractItemModel::modelReset);
    QSignalSpy dataSpy(filter.availableTagsModel(), &QAbstractItemModel::dataChanged);

    // First offer: work 2, family 1. The model resets once and availableTagsChanged fires once.
    filter.updateAvailableTags({ eventWith({ work }), eventWith({ work, family }) });
    QCOMPARE(availableSpy.count(), 1);
    QCOMPARE(resetSpy.count(), 1);

    // The same tags with the same counts: no signal at all.
    filter.updateAvailableTags({ eventWith({ work }), eventWith({ work }), eventWith({ family }) });
    QCOMPARE(countsOf(filter.availableTags()), (Counts({ { "work", 2 }, { "family", 1 } })));
    QCOMPARE(availableSpy.count(), 1);

    // The same tags, but work now counts 3. availableTagsChanged fires and one dataChanged updates
    // in place, with no reset.
    filter.updateAvailableTags({ eventWith({ work }), eventWith({ work }), eventWith({ work, family }) });
    QCOMPARE(countsOf(filter.availableTags()), (Counts({ { "work", 3 }, { "family", 1 } })));
    QCOMPARE(availableSpy.count(), 2);
    QCOMPARE(resetSpy.count(), 1);
    QCOMPARE(dataSpy.count(), 1);

    // The set of tags changed, so the model resets again.
    filter.updateAvailableTags({ eventWith({ family }) });
    QCOMPARE(countsOf(filter.availableTags()), (Counts({ { "family", 1 } })));
    QCOMPARE(resetSpy.count(), 2);
}

void TestTagService::toggleAddsAndRemovesByWholeValue()
{
    const Tag work = makeTag("work");
    const Tag family = makeTag("family");
    // The same id with a later lastModified, so it is a different Tag value.
    Tag workEdited = work;
    workEdited.lastModified = t0.addSecs(60);

    TagFilterService filter;
    filter.updateAvailableTags({ eventWith({ work, family }) });
    QAbstractItemModelTester tester(
        filter.availableTagsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy selectedSpy(&filter, &TagFilterService::selectedTagsChanged);

    filter.toggleTag(work);
    filter.toggleTag(family);
    QCOMPARE(filter.selectedTags(), QSet<Tag>({ work, family }));
    // The count 0 does not matter, because TagWithCount equality ignores counts.
    const int workRow = filter.availableTags().indexOf(TagWithCount { work, 0 });
    QVERIFY(filter.availableTagsModel()->index(workRow).data(TagWithCountListModel::IsSelectedRole).toBool());

    // Another value of the same tag is another member.
    filter.toggleTag(workEdited);
    // The QSet of selected tags compares whole values, so the edited copy is a third member.
    QCOMPARE(filter.selectedTags().size(), 3);
    filter.toggleTag(workEdited);
    filter.toggleTag(family);
    QCOMPARE(filter.selectedTags(), QSet<Tag>({ work }));
    filter.toggleTag(work);
    QVERIFY(filter.selectedTags().isEmpty());
    QVERIFY(
        !filter.availableTagsModel()->index(workRow).data(TagWithCountListModel::IsSelectedRole).toBool());
    // Each of the six toggles emitted once.
    QCOMPARE(selectedSpy.count(), 6);
}

void TestTagService::selectionOutlivesTheOffer()
{
    const Tag work = makeTag("work");
    const Tag family = makeTag("family");
    TagFilterService filter;
    filter.updateAvailableTags({ eventWith({ work }), eventWith({ family }) });
    filter.toggleTag(work);
    // work is no longer offered, but it stays selected.
    filter.updateAvailableTags({ eventWith({ family }) });
    QCOMPARE(countsOf(filter.availableTags()), (Counts({ { "family", 1 } })));
    QCOMPARE(filter.selectedTags(), QSet<Tag>({ work }));
    // Selected ids are the tags' uuidString forms.
    QCOMPARE(filter.selectedTagIds(), QStringList({ uuidString(work.id) }));
}

void TestTagService::chipsToggleById()
{
    const Tag work = makeTag("work");
    TagFilterService filter;
    filter.updateAvailableTags({ eventWith({ work }) });
    filter.toggleTagWithId(uuidString(work.id));
    QCOMPARE(filter.selectedTags(), QSet<Tag>({ work }));
    // No longer offered, still selected: the chip's id still finds it.
    filter.updateAvailableTags({});
    // The id still finds work among the selected tags after it left the offer, so this toggle
    // removes it.
    filter.toggleTagWithId(uuidString(work.id));
    QVERIFY(filter.selectedTags().isEmpty());
    // An id matching no tag changes nothing.
    filter.toggleTagWithId(uuidString(QUuid::createUuid()));
    QVERIFY(filter.selectedTags().isEmpty());
}

QTEST_GUILESS_MAIN(TestTagService)
#include "tst_tagservice.moc"
