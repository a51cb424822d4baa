/*
 * Tests mergeEvents, which takes an optional base version plus local and remote MergeVersions. It
 * returns the merged event, the values that lost as MergeLoss entries, and flags saying whether
 * the result differs from each side. Every version starts from baseVersion, and changed applies a
 * Change and stamps the time a given number of minutes after baseTime, so the minute columns
 * decide which side is later. The field rows cover merging field by field, the tag rows cover tags
 * merged as sets, and a last test covers merging two versions with no common base.
 */
#include "eventmerge.h"

#include <QTest>

#include <functional>

// The three-way merge of an event changed on this device and on the server.
class TestEventMerge : public QObject
{
    Q_OBJECT

private slots:
    void fieldsMerge_data();
    void fieldsMerge();
    void tagsMergeAsSets_data();
    void tagsMergeAsSets();
    void withoutBaseTheLaterWinsWhole();
};

namespace {
// The fixed reference time; every version's modified time is an offset from it.
const QDateTime baseTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Sets no color; the rows expect purple wherever neither side sets one, so that is the color this
// base ends up with.
MergeVersion baseVersion()
{
    MergeVersion version;
    version.event.id = QUuid(QStringLiteral("0b7e3a52-6c1d-4f0e-9a8b-7c6d5e4f3a2b"));
    version.event.title = QStringLiteral("Trip");
    version.event.emoji = QStringLiteral("🚆");
    version.event.date = QDateTime(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC);
    version.event.savedDate = baseTime.addDays(-10);
    version.event.lastModified = baseTime;
    version.tagNames = { QStringLiteral("travel") };
    version.modified = baseTime;
    return version;
}

using Change = std::function<void(MergeVersion &)>;

Change setTitle(const char *title)
{
    return [=](MergeVersion &v) { v.event.title = QString::fromUtf8(title); };
}
Change setColor(EventColor color)
{
    return [=](MergeVersion &v) { v.event.color = color; };
}
Change noChange()
{
    return [](MergeVersion &) {};
}

// Both modified and event.lastModified get the same stamp; for example, 9 minutes gives 12:09 UTC
// on the base date.
MergeVersion changed(const Change &change, int minutesLater)
{
    MergeVersion version = baseVersion();
    change(version);
    version.modified = baseTime.addSecs(60 * minutesLater);
    version.event.lastModified = version.modified;
    return version;
}
} // namespace

void TestEventMerge::fieldsMerge_data()
{
    QTest::addColumn<Change>("local");
    QTest::addColumn<int>("localMinutes");
    QTest::addColumn<Change>("remote");
    QTest::addColumn<int>("remoteMinutes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<EventColor>("color");
    QTest::addColumn<QList<MergeLoss>>("lost");
    // These flags compare the merged event with each input. The "same change on both sides" row
    // shows they ignore lastModified: the result takes remote's later time but still differs from
    // neither side.
    QTest::addColumn<bool>("differsFromRemote");
    QTest::addColumn<bool>("differsFromLocal");

    QTest::newRow("different fields both survive")
        << setTitle("Trip to Kraków") << 5 << setColor(EventColor::green) << 10
        << QStringLiteral("Trip to Kraków") << EventColor::green << QList<MergeLoss> {} << true << true;
    QTest::newRow("only local changed")
        << setTitle("Local") << 5 << noChange() << 1 << QStringLiteral("Local") << EventColor::purple
        << QList<MergeLoss> {} << true << false;
    QTest::newRow("only remote changed")
        << noChange() << 1 << setTitle("Remote") << 5 << QStringLiteral("Remote") << EventColor::purple
        << QList<MergeLoss> {} << false << true;
    QTest::newRow("same change on both sides")
        << setTitle("Same") << 5 << setTitle("Same") << 9 << QStringLiteral("Same") << EventColor::purple
        << QList<MergeLoss> {} << false << false;
    // When both sides change the same field, the later side wins, and the loss records the value
    // that lost and which side it came from.
    QTest::newRow("same field, local later")
        << setTitle("Local") << 9 << setTitle("Remote") << 5 << QStringLiteral("Local") << EventColor::purple
        << QList<MergeLoss> { { EventField::title, QStringLiteral("Remote"), MergeSide::remote } } << true
        << false;
    QTest::newRow("same field, remote later")
        << setTitle("Local") << 5 << setTitle("Remote") << 9 << QStringLiteral("Remote") << EventColor::purple
        << QList<MergeLoss> { { EventField::title, QStringLiteral("Local"), MergeSide::local } } << false
        << true;
    // Every device decides a tie alike: the server's value.
    QTest::newRow("same field, same moment")
        << setTitle("Local") << 5 << setTitle("Remote") << 5 << QStringLiteral("Remote") << EventColor::purple
        << QList<MergeLoss> { { EventField::title, QStringLiteral("Local"), MergeSide::local } } << false
        << true;
    // The title conflict goes to the later local side, while local's color and remote's archiving
    // change each survive unopposed.
    QTest::newRow("one field each way, one shared")
        << Change([](MergeVersion &v) {
               v.event.title = QStringLiteral("Local");
               v.event.color = EventColor::red;
           })
        << 9 << Change([](MergeVersion &v) {
               v.event.title = QStringLiteral("Remote");
               v.event.isArchived = true;
           })
        << 5 << QStringLiteral("Local") << EventColor::red
        << QList<MergeLoss> { { EventField::title, QStringLiteral("Remote"), MergeSide::remote } } << true
        << true;
}

void TestEventMerge::fieldsMerge()
{
    QFETCH(Change, local);
    QFETCH(int, localMinutes);
    QFETCH(Change, remote);
    QFETCH(int, remoteMinutes);
    QFETCH(QString, title);
    QFETCH(EventColor, color);
    QFETCH(QList<MergeLoss>, lost);
    QFETCH(bool, differsFromRemote);
    QFETCH(bool, differsFromLocal);

    const MergeVersion l = changed(local, localMinutes);
    const MergeVersion r = changed(remote, remoteMinutes);
    const MergeResult result = mergeEvents(baseVersion(), l, r);
    QCOMPARE(result.event.title, title);
    QCOMPARE(result.event.color, color);
    // In these rows at most one side sets isArchived, so the expected value is simply whichever
    // side set it.
    QCOMPARE(result.event.isArchived, l.event.isArchived || r.event.isArchived);
    // Fields that neither side touches come through from the base unchanged.
    QCOMPARE(result.event.id, baseVersion().event.id);
    QCOMPARE(result.event.date, baseVersion().event.date);
    QCOMPARE(result.event.savedDate, baseVersion().event.savedDate);
    // The merged event takes the later of the two modification times, not the time of the merge.
    QCOMPARE(result.event.lastModified, std::max(l.modified, r.modified));
    QCOMPARE(result.tagNames, QStringList { QStringLiteral("travel") });
    QCOMPARE(result.lost, lost);
    QCOMPARE(result.differsFromRemote, differsFromRemote);
    QCOMPARE(result.differsFromLocal, differsFromLocal);
}

void TestEventMerge::tagsMergeAsSets_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("local");
    QTest::addColumn<QStringList>("remote");
    QTest::addColumn<bool>("localLater");
    QTest::addColumn<QStringList>("merged");
    QTest::addColumn<QList<MergeLoss>>("lost");
    const QString work = QStringLiteral("work");
    const QString family = QStringLiteral("family");
    const QString travel = QStringLiteral("travel");
    const QString none = QStringLiteral("uncategorized");
    // Turns a tag list into the text that a tag loss entry carries.
    const auto tags = [](const QStringList &names) { return EventFields::tagsText(names); };

    // The merged lists in every row are in alphabetical order. Here the uncategorized placeholder
    // is dropped as soon as real tags are added on either side.
    QTest::newRow("added on each side")
        << QStringList { none } << QStringList { work } << QStringList { family } << true
        << QStringList { family, work } << QList<MergeLoss> {};
    QTest::newRow("removed on one side, added on the other")
        << QStringList { travel, work } << QStringList { travel } << QStringList { travel, work, family }
        << true << QStringList { family, travel } << QList<MergeLoss> {};
    QTest::newRow("removed on both sides")
        << QStringList { travel, work } << QStringList { travel } << QStringList { travel } << false
        << QStringList { travel } << QList<MergeLoss> {};
    // Local replaced its only tag with the placeholder while remote kept it unchanged, so the
    // removal wins.
    QTest::newRow("all removed") << QStringList { travel } << QStringList { none } << QStringList { travel }
                                 << false << QStringList { none } << QList<MergeLoss> {};
    // Three would remain: the shared one first, then the later side's.
    QTest::newRow("three remain, local later")
        << QStringList { travel } << QStringList { travel, work } << QStringList { travel, family } << true
        << QStringList { travel, work }
        << QList<MergeLoss> { { EventField::tags, tags({ travel, family }), MergeSide::remote } };
    // As in the row above, three tags would remain, so the later side's whole set wins and the
    // other side's set is recorded as one loss.
    QTest::newRow("three remain, remote later")
        << QStringList { travel } << QStringList { travel, work } << QStringList { travel, family } << false
        << QStringList { family, travel }
        << QList<MergeLoss> { { EventField::tags, tags({ travel, work }), MergeSide::local } };
    // Starting from no tags, four would remain; the later local pair is kept and the remote pair
    // becomes a single loss.
    QTest::newRow("each side adds two")
        << QStringList {} << QStringList { work, travel } << QStringList { family, QStringLiteral("sport") }
        << true << QStringList { travel, work }
        << QList<MergeLoss> { { EventField::tags, tags({ family, QStringLiteral("sport") }),
               MergeSide::remote } };
}

void TestEventMerge::tagsMergeAsSets()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, local);
    QFETCH(QStringList, remote);
    QFETCH(bool, localLater);
    QFETCH(QStringList, merged);
    QFETCH(QList<MergeLoss>, lost);
    MergeVersion b = baseVersion();
    b.tagNames = base;
    // localLater only decides which side gets 9 minutes and which gets 5.
    const MergeVersion l = changed([&](MergeVersion &v) { v.tagNames = local; }, localLater ? 9 : 5);
    const MergeVersion r = changed([&](MergeVersion &v) { v.tagNames = remote; }, localLater ? 5 : 9);
    const MergeResult result = mergeEvents(b, l, r);
    QCOMPARE(result.tagNames, merged);
    QCOMPARE(result.lost, lost);
    QCOMPARE(result.event.title, QStringLiteral("Trip"));
}

void TestEventMerge::withoutBaseTheLaterWinsWhole()
{
    // Both devices created the same event (the same id) before either synced.
    MergeVersion local = changed(setTitle("Local"), 9);
    local.tagNames = { QStringLiteral("work") };
    local.event.savedDate = baseTime.addDays(-1);
    MergeVersion remote = changed(setColor(EventColor::orange), 5);

    MergeResult result = mergeEvents(std::nullopt, local, remote);
    QCOMPARE(result.event.title, QStringLiteral("Local"));
    QCOMPARE(result.event.color, EventColor::purple);
    QCOMPARE(result.tagNames, QStringList { QStringLiteral("work") });
    QCOMPARE(result.event.savedDate, baseVersion().event.savedDate); // the earlier of the two
    // Each field where remote differs from local is recorded as a remote loss: title, color and
    // tags.
    QCOMPARE(result.lost,
        (QList<MergeLoss> { { EventField::title, QStringLiteral("Trip"), MergeSide::remote },
            { EventField::color, QStringLiteral("orange"), MergeSide::remote },
            { EventField::tags, EventFields::tagsText({ QStringLiteral("travel") }), MergeSide::remote } }));
    QVERIFY(result.differsFromRemote);
    QVERIFY(!result.differsFromLocal);

    // Now remote, at 5 minutes, is later than the unchanged local at 1; only color differs, so the
    // single loss is local's purple.
    result = mergeEvents(std::nullopt, changed(noChange(), 1), remote);
    QCOMPARE(result.event.color, EventColor::orange);
    QCOMPARE(result.lost,
        (QList<MergeLoss> { { EventField::color, QStringLiteral("purple"), MergeSide::local } }));
    QVERIFY(!result.differsFromRemote);
}

QTEST_GUILESS_MAIN(TestEventMerge)
#include "tst_eventmerge.moc"
