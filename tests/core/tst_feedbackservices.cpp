/*
 * Checks three services that react to the user: review bookkeeping, haptic feedback, and confetti
 * for events that have just begun. ReviewService keeps a request count and a first-event flag in
 * UserDefaults, and ReviewTriggerManager records requests through it and opens the store page
 * through an injected opener, so no browser runs. HapticService keeps an on/off choice that
 * UserPreferences mirrors, and its generators count feedback only while haptics are on.
 * ConfettiService decides from a ManualClock and a Calendar in a given time zone whether an event
 * is recent, and it remembers claimed events only for the life of the instance.
 */
#include "calendar.h"
#include "clock.h"
#include "confettiservice.h"
#include "hapticservice.h"
#include "manualclock.h"
#include "reviewservice.h"
#include "reviewtriggermanager.h"
#include "testfixtures.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {
using Feedback = FeedbackGenerator::Feedback;
} // namespace

class TestFeedbackServices : public QObject
{
    Q_OBJECT

private slots:
    void reviewBookkeeping_data();
    void reviewBookkeeping();
    void reviewPageOpensTheStoreWithTheReviewQuery();

    void hapticsChoiceIsReadAndWrittenBack_data();
    void hapticsChoiceIsReadAndWrittenBack();
    void hapticsOffGiveNoFeedback();
    void preferencesReachTheHapticsChoice();

    void confettiForRecentEvents_data();
    void confettiForRecentEvents();
    void confettiPlaysOncePerRun();
    void confettiIsClaimedOnce();

private:
    PreferenceFiles m_files;
    QString freshFile(const QByteArray &contents = {}) { return m_files.freshFile(contents); }
};

// Each row gives a preferences file, what the service should load from it, and the state after
// recording the first-event review.
void TestFeedbackServices::reviewBookkeeping_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("loadedCount");
    QTest::addColumn<bool>("loadedFlag");
    // After one recordFirstEventReview(); a second call must change nothing further.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("flag");

    // From a first launch one recording raises the count to 1 and sets the flag.
    QTest::newRow("first launch") << QByteArray() << 0 << false << 1 << true;
    QTest::newRow("one request before")
        << "{" + preferenceEntry("review_request_count", "integer", "1") + "}" << 1 << false << 2 << true;
    // With two requests already recorded nothing changes: recording happens only while the count
    // is below 2 and the flag is unset.
    QTest::newRow("two requests before")
        << "{" + preferenceEntry("review_request_count", "integer", "2") + "}" << 2 << false << 2 << false;
    QTest::newRow("more than two") << "{" + preferenceEntry("review_request_count", "integer", "7") + "}" << 7
                                   << false << 7 << false;
    // A set flag blocks recording even though the count is only 1.
    QTest::newRow("first-event review done") << "{" + preferenceEntry("review_request_count", "integer", "1")
            + "," + preferenceEntry("has_requested_review_first_event", "bool", "true")
            + "}" << 1 << true << 1 << true;
    // A count stored with the string type is not read, so it loads as 0 and the recording takes it
    // to 1.
    QTest::newRow("count stored as a string")
        << "{" + preferenceEntry("review_request_count", "string", "\"2\"") + "}" << 0 << false << 1 << true;
}

void TestFeedbackServices::reviewBookkeeping()
{
    QFETCH(QByteArray, file);
    QFETCH(int, loadedCount);
    QFETCH(bool, loadedFlag);
    QFETCH(int, count);
    QFETCH(bool, flag);

    const QString path = freshFile(file);
    UserDefaults defaults(path);
    ReviewService service(defaults);
    QCOMPARE(service.reviewRequestCount(), loadedCount);
    QCOMPARE(service.hasRequestedReviewForFirstEvent(), loadedFlag);
    // canRequestReview(false) is true only below two requests; with true as its argument it is
    // false in every row.
    QCOMPARE(service.canRequestReview(false), loadedCount < 2);
    QVERIFY(!service.canRequestReview(true));

    QSignalSpy countSpy(&service, &ReviewService::reviewRequestCountChanged);
    QSignalSpy flagSpy(&service, &ReviewService::hasRequestedReviewForFirstEventChanged);
    // The opener always reports success; recording runs twice to show that the second call changes
    // nothing once the flag is set.
    ReviewTriggerManager trigger(service, [](const QUrl &) { return true; });
    trigger.recordFirstEventReview();
    trigger.recordFirstEventReview();
    QCOMPARE(service.reviewRequestCount(), count);
    QCOMPARE(service.hasRequestedReviewForFirstEvent(), flag);
    // Each signal fires once when its value changed and not at all otherwise.
    QCOMPARE(countSpy.count(), count == loadedCount ? 0 : 1);
    QCOMPARE(flagSpy.count(), flag == loadedFlag ? 0 : 1);

    // What was recorded is on disk, with its type.
    UserDefaults reread(path);
    if (count != loadedCount) {
        // The count goes to disk as an integer (qlonglong), so in the last row the string entry is
        // replaced by an integer.
        QCOMPARE(reread.object(ReviewService::reviewCountKey), QVariant(qlonglong(count)));
        QCOMPARE(reread.object(ReviewService::firstEventReviewKey), QVariant(true));
    }
    // A service made from the reread file loads the recorded count.
    ReviewService nextLaunch(reread);
    QCOMPARE(nextLaunch.reviewRequestCount(), count == loadedCount ? loadedCount : count);
}

void TestFeedbackServices::reviewPageOpensTheStoreWithTheReviewQuery()
{
    UserDefaults defaults(freshFile());
    ReviewService service(defaults);
    QList<QUrl> opened;
    // Captures each URL instead of opening it, so the test sees exactly what would be opened.
    ReviewTriggerManager trigger(service, [&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    trigger.openReviewPage();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isValid());
    QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
    QCOMPARE(
        QUrlQuery(opened.first()).queryItemValue(QStringLiteral("action")), QStringLiteral("write-review"));
    // Opening the page is not a recorded review request.
    QCOMPARE(service.reviewRequestCount(), 0);
}

void TestFeedbackServices::hapticsChoiceIsReadAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("enabled");

    // Only a bool entry counts: absent, integer 0 and string "false" all load as on.
    QTest::newRow("absent") << QByteArray() << true;
    QTest::newRow("off") << "{" + preferenceEntry("hapticsEnabled", "bool", "false") + "}" << false;
    QTest::newRow("on") << "{" + preferenceEntry("hapticsEnabled", "bool", "true") + "}" << true;
    QTest::newRow("integer 0") << "{" + preferenceEntry("hapticsEnabled", "integer", "0") + "}" << true;
    QTest::newRow("string false") << "{" + preferenceEntry("hapticsEnabled", "string", "\"false\"") + "}"
                                  << true;
}

void TestFeedbackServices::hapticsChoiceIsReadAndWrittenBack()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, enabled);

    const QString path = freshFile(file);
    UserDefaults defaults(path);
    const HapticService service(defaults);
    QCOMPARE(service.isEnabled(), enabled);
    // Loading writes the choice back as a bool, so a missing or mistyped entry becomes true in the
    // file.
    QCOMPARE(UserDefaults(path).object(HapticService::hapticsEnabledKey), QVariant(enabled));
}

void TestFeedbackServices::hapticsOffGiveNoFeedback()
{
    const QString path = freshFile();
    UserDefaults defaults(path);
    HapticService service(defaults);
    QSignalSpy spy(&service, &HapticService::isEnabledChanged);

    // One of each kind, as the screens give them.
    const auto giveEveryFeedback = [&service] {
        service.lightImpact();
        service.mediumImpact();
        service.heavyImpact();
        service.notifySuccess();
        service.notifyWarning();
        service.notifyError();
    };
    giveEveryFeedback();
    QCOMPARE(service.lightImpactGenerator().lastFeedback(), Feedback::impactLight);
    QCOMPARE(service.mediumImpactGenerator().lastFeedback(), Feedback::impactMedium);
    QCOMPARE(service.heavyImpactGenerator().lastFeedback(), Feedback::impactHeavy);
    // Success, warning and error share the notification generator, which therefore counts three
    // and keeps the last feedback, an error.
    QCOMPARE(service.notificationGenerator().lastFeedback(), Feedback::notificationError);
    QCOMPARE(service.notificationGenerator().feedbackCount(), 3);

    service.setEnabled(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(UserDefaults(path).object(HapticService::hapticsEnabledKey), QVariant(false));
    giveEveryFeedback();
    // The counts are those from the first round: while haptics are off, none of the six calls
    // reaches a generator.
    QCOMPARE(service.lightImpactGenerator().feedbackCount(), 1);
    QCOMPARE(service.mediumImpactGenerator().feedbackCount(), 1);
    QCOMPARE(service.heavyImpactGenerator().feedbackCount(), 1);
    QCOMPARE(service.notificationGenerator().feedbackCount(), 3);

    UserDefaults nextLaunch(path);
    QVERIFY(!HapticService(nextLaunch).isEnabled());
}

void TestFeedbackServices::preferencesReachTheHapticsChoice()
{
    const QString path = freshFile();
    UserDefaults defaults(path);
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    QSignalSpy spy(&preferences, &UserPreferences::hapticsEnabledChanged);
    QVERIFY(preferences.hapticsEnabled());

    // The QML property write goes through to the haptic service and its file.
    QVERIFY(preferences.setProperty("hapticsEnabled", false));
    QVERIFY(!haptics.isEnabled());
    QCOMPARE(UserDefaults(path).object(HapticService::hapticsEnabledKey), QVariant(false));
    haptics.setEnabled(true);
    QVERIFY(preferences.hapticsEnabled());
    // Two signals, one per change; the second comes from the change made on the haptic service
    // itself.
    QCOMPARE(spy.count(), 2);
}

void TestFeedbackServices::confettiForRecentEvents_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("msecsAgo");
    QTest::addColumn<bool>("expected");

    const QByteArray berlin("Europe/Berlin");
    // 10:00 in Berlin.
    const QDateTime morning(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
    const qint64 hour = 3600 * 1000;
    // The rows show an event is due from its start up to 24 h later, exactly 24 h included; any
    // time ahead, even 1 ms, is not.
    QTest::newRow("23 h ago, previous day") << berlin << morning << 23 * hour << true;
    QTest::newRow("25 h ago") << berlin << morning << 25 * hour << false;
    QTest::newRow("a minute ahead") << berlin << morning << -60 * 1000LL << false;
    QTest::newRow("a millisecond ahead") << berlin << morning << -1LL << false;
    QTest::newRow("right now") << berlin << morning << 0LL << true;
    QTest::newRow("earlier today") << berlin << morning << 9 * hour << true;
    QTest::newRow("exactly a day") << berlin << morning << 24 * hour << true;
    QTest::newRow("a day and a millisecond") << berlin << morning << 24 * hour + 1 << false;
    // The day the clocks go back has 25 hours: 00:00:30 to 23:59:59 is more than a day, still the
    // same day.
    const QDateTime lateOnLongDay(QDate(2026, 10, 25), QTime(22, 59, 59), Qt::UTC);
    // 24 h 59 min 29 s is 89969 s; now is 22:59:59 UTC, 23:59:59 in Berlin after the clocks go
    // back, and the event lies at 22:00:30 UTC the previous UTC day, 00:00:30 in Berlin on the
    // same local day.
    const qint64 sinceJustAfterMidnight = (24 * 3600 + 59 * 60 + 29) * 1000LL;
    QTest::newRow("same day, 25-hour day") << berlin << lateOnLongDay << sinceJustAfterMidnight << true;
    // In UTC the event and now fall on different days and are more than 24 h apart, so no
    // confetti.
    QTest::newRow("same instants in UTC: two days")
        << QByteArray("UTC") << lateOnLongDay << sinceJustAfterMidnight << false;
}

void TestFeedbackServices::confettiForRecentEvents()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(qint64, msecsAgo);
    QFETCH(bool, expected);

    const ManualClock clock(now);
    const ConfettiService service(clock, Calendar(zone));
    Event event = Event::newEvent(now);
    // A negative msecsAgo puts the event's date ahead of now.
    event.date = now.addMSecs(-msecsAgo);
    QCOMPARE(service.shouldShowConfetti(event), expected);
}

void TestFeedbackServices::confettiPlaysOncePerRun()
{
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
    const ManualClock clock(now);
    ConfettiService service(clock, Calendar(QByteArrayLiteral("Europe/Berlin")));
    QSignalSpy spy(&service, &ConfettiService::confettiShownEventsChanged);
    Event event = Event::newEvent(now);
    // 23 h before now, which the rows above show to be due.
    event.date = now.addSecs(-23 * 3600);
    Event other = event;
    // Same date under a new id, to show that the shown set is keyed by id.
    other.id = QUuid::createUuid();

    QVERIFY(service.shouldShowConfetti(event));
    service.insertConfettiShownEvent(event.idString());
    QVERIFY(!service.shouldShowConfetti(event));
    QVERIFY(service.shouldShowConfetti(other));
    QCOMPARE(service.confettiShownEvents(), QSet<QUuid>({ event.id }));
    QCOMPARE(service.confettiShownEventIds(), QStringList({ event.idString() }));
    // Inserting the same id again, as a QUuid instead of its string, adds nothing and emits no
    // second change.
    service.insertConfettiShownEvent(event.id);
    QCOMPARE(spy.count(), 1);

    // A new run starts with an empty set.
    const ConfettiService restarted(clock, Calendar(QByteArrayLiteral("Europe/Berlin")));
    // A new instance starts with no shown events, so the first event is due again.
    QVERIFY(restarted.shouldShowConfetti(event));
}

// The first screen to claim an event's confetti plays it; every later claim, and a claim for an event
// that is not due or not there, is refused.
void TestFeedbackServices::confettiIsClaimedOnce()
{
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
    const ManualClock clock(now);
    ConfettiService service(clock, Calendar(QByteArrayLiteral("Europe/Berlin")));
    QSignalSpy spy(&service, &ConfettiService::confettiShownEventsChanged);
    Event started = Event::newEvent(now);
    started.date = now.addSecs(-60);
    Event ahead = started;
    ahead.id = QUuid::createUuid();
    ahead.date = now.addSecs(60);

    // An EventValue without an event and an event a minute ahead are both refused without touching
    // the set.
    QVERIFY(!service.claimConfetti(EventValue()));
    QVERIFY(!service.claimConfetti(EventValue(ahead)));
    QCOMPARE(spy.count(), 0);
    // The started event began a minute ago, so the first claim succeeds, adds its id and emits
    // once.
    QVERIFY(service.claimConfetti(EventValue(started)));
    QCOMPARE(service.confettiShownEvents(), QSet<QUuid>({ started.id }));
    QVERIFY(!service.claimConfetti(EventValue(started)));
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestFeedbackServices)
#include "tst_feedbackservices.moc"
