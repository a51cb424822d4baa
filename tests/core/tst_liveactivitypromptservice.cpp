/*
 * Drives LiveActivityPromptService against a live-activity fixture with a manual clock, a
 * temporary defaults file and an event list owned by the test, which the service reads through a
 * callback. Each test sets m_events and then calls checkForEventsNeedingPrompts, processQueue or a
 * cleanup entry point. It then inspects what the service shows, what loadQueue returns and which
 * event ids shownPrompts holds. The queue is stored as a JSON blob in the defaults, so some tests
 * write or damage that blob directly and read it back. init builds a fresh fixture, defaults and
 * service for every test function, and cleanup tears them down.
 */
#include "console.h"
#include "eventfixtures.h"
#include "liveactivityfixture.h"
#include "liveactivitymanager.h"
#include "liveactivitypromptservice.h"
#include "manualclock.h"
#include "userdefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Fixed start instant: the fixture's clock starts here, so every event date below is written as
// seconds or days from it.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

Event makeEvent(const QString &title, const QDateTime &date)
{
    // All test events share the rocket emoji and the orange colour, which
    // queueItemRecordsTheEventWhenQueued checks field by field.
    return sampleEvent(start, title, QStringLiteral("🚀"), date, EventColor::orange);
}

// Reduces a queue to its event ids in stored order, so a comparison checks both which items are
// queued and their order.
QStringList queuedIds(const QList<PromptQueueItem> &queue)
{
    QStringList ids;
    for (const PromptQueueItem &item : queue)
        ids.append(item.eventId);
    return ids;
}
} // namespace

class TestLiveActivityPromptService : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveActivityFixture> m_live;
    // Backed by a JSON file in the fixture's temporary directory and rebuilt in init, so no queue
    // or shown-prompt state carries from one test into the next.
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<LiveActivityPromptService> m_service;
    // The events the service sees: the lambda in makeService returns this list on each call, so
    // tests can assign it after the service exists.
    QList<Event> m_events;

    // The zone sets the Calendar the service uses for day boundaries;
    // cleanupDropsWhatsDayHasPassed rebuilds the service with another zone after moving the clock.
    void makeService(const QByteArray &zone = "UTC")
    {
        m_service = std::make_unique<LiveActivityPromptService>(
            *m_defaults, *m_live->manager, m_live->clock, Calendar(zone), [this] { return m_events; });
    }

    // Starts a countdown directly on the manager and records a failure if no activity exists for
    // the event afterwards.
    void startActivity(const Event &event)
    {
        m_live->manager->startLiveActivity(event);
        QVERIFY(m_live->manager->activity(event.id));
    }

private slots:
    // Every test starts from a fresh fixture at start, an empty event list and a UTC service.
    void init()
    {
        m_live = std::make_unique<LiveActivityFixture>(start);
        // The defaults file lives in the fixture's temporary directory, so an invalid directory
        // stops the test here.
        QVERIFY(m_live->dir.isValid());
        m_defaults = std::make_unique<UserDefaults>(m_live->dir.filePath(QStringLiteral("standard.json")));
        m_events.clear();
        makeService();
        // Lets anything queued on the event loop during setup run before the test body starts.
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        // Torn down in reverse order of construction, so the service goes before the defaults and
        // the fixture it was built on.
        m_service.reset();
        m_defaults.reset();
        m_live.reset();
    }

    // The rows map the window: an event is offered only when it starts more than 0 and at most 600
    // seconds after now, and is not archived, already offered or already counting down. For
    // example, 600 s qualifies, while 601 s and 0 s do not.
    void qualifyingEvents_data()
    {
        QTest::addColumn<qint64>("secondsAhead");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("offered");
        QTest::newRow("600 s ahead") << qint64(600) << QString() << true;
        QTest::newRow("1 s ahead") << qint64(1) << QString() << true;
        QTest::newRow("601 s ahead") << qint64(601) << QString() << false;
        QTest::newRow("now") << qint64(0) << QString() << false;
        QTest::newRow("past") << qint64(-60) << QString() << false;
        QTest::newRow("archived") << qint64(300) << QStringLiteral("archived") << false;
        QTest::newRow("already offered") << qint64(300) << QStringLiteral("offered") << false;
        QTest::newRow("countdown running") << qint64(300) << QStringLiteral("running") << false;
    }

    void qualifyingEvents()
    {
        QFETCH(qint64, secondsAhead);
        QFETCH(QString, condition);
        QFETCH(bool, offered);
        Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(secondsAhead));
        // Each condition value applies one disqualifier; an empty string applies none.
        event.isArchived = condition == QLatin1String("archived");
        if (condition == QLatin1String("offered"))
            m_service->markPromptShown(event.idString());
        if (condition == QLatin1String("running"))
            startActivity(event);
        m_events = { event };

        // The spy proves the showing flag changes exactly once for an offer and not at all
        // otherwise.
        QSignalSpy showing(m_service.get(), &LiveActivityPromptService::showingLiveActivityPromptChanged);
        m_service->checkForEventsNeedingPrompts();
        QCOMPARE(m_service->showingLiveActivityPrompt(), offered);
        QCOMPARE(showing.size(), offered ? 1 : 0);
        QCOMPARE(m_service->eventForPrompt().has_value(), offered);
        if (offered) {
            QCOMPARE(*m_service->eventForPrompt(), event);
            // The QML-facing property returns an EventValue whose id, title and colour must match
            // the offered event.
            const auto shown = m_service->property("eventForPrompt").value<EventValue>();
            QVERIFY(shown.isValid());
            QCOMPARE(shown.eventId(), event.idString());
            QCOMPARE(shown.title(), event.title);
            QCOMPARE(shown.color(), toQml(event.color));
        }
        // Only offered events are queued; rejected ones leave the stored queue empty.
        QCOMPARE(
            queuedIds(m_service->loadQueue()), offered ? QStringList { event.idString() } : QStringList());
    }

    // The queued item copies the event's display fields, stores the colour by name, stamps addedAt
    // with the clock's time (here start) and gets its own non-null UUID.
    void queueItemRecordsTheEventWhenQueued()
    {
        const Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(300));
        m_events = { event };
        m_service->checkForEventsNeedingPrompts();
        const QList<PromptQueueItem> queue = m_service->loadQueue();
        QCOMPARE(queue.size(), 1);
        const PromptQueueItem &item = queue.constFirst();
        QVERIFY(!item.id.isNull());
        QCOMPARE(item.eventId, event.idString());
        QCOMPARE(item.eventTitle, QStringLiteral("Launch"));
        QCOMPARE(item.eventEmoji, QStringLiteral("🚀"));
        QCOMPARE(item.eventDate, event.date);
        QCOMPARE(item.eventColor, QStringLiteral("orange"));
        QCOMPARE(item.addedAt, start);
    }

    // Offers come in event-date order, whatever the list order; declining one offers the next.
    void declineOffersTheNextByDate()
    {
        // Listed later-first, so the queue's order proves sorting by date rather than by
        // insertion: 200 s comes before 500 s.
        const Event later = makeEvent(QStringLiteral("Later"), start.addSecs(500));
        const Event sooner = makeEvent(QStringLiteral("Sooner"), start.addSecs(200));
        m_events = { later, sooner };
        m_service->checkForEventsNeedingPrompts();
        QCOMPARE(queuedIds(m_service->loadQueue()), (QStringList { sooner.idString(), later.idString() }));
        QCOMPARE(m_service->eventForPrompt()->id, sooner.id);

        // Declining records the id in shownPrompts and hides the sheet at once; the next item
        // appears only after the event loop runs, hence QTRY_VERIFY.
        m_service->dismissPrompt();
        QVERIFY(!m_service->showingLiveActivityPrompt());
        QVERIFY(!m_service->eventForPrompt());
        QCOMPARE(m_service->shownPrompts(), QSet<QString> { sooner.idString() });
        QTRY_VERIFY(m_service->showingLiveActivityPrompt());
        QCOMPARE(m_service->eventForPrompt()->id, later.id);

        m_service->dismissPrompt();
        // Lets any deferred processing run; it finds the queue empty and shows nothing.
        QCoreApplication::processEvents();
        QVERIFY(!m_service->showingLiveActivityPrompt());
        QVERIFY(m_service->loadQueue().isEmpty());
        QCOMPARE(m_service->shownPrompts(), (QSet<QString> { sooner.idString(), later.idString() }));

        // Declined events are not offered again.
        m_service->checkForEventsNeedingPrompts();
        QVERIFY(!m_service->showingLiveActivityPrompt());

        // Without an offer on screen, declining does nothing.
        m_service->dismissPrompt();
        QCOMPARE(m_service->shownPrompts().size(), 2);
    }

    // Accepting starts the activity, removes the item from the queue, records the id as shown and
    // clears the sheet.
    void acceptStartsTheCountdown()
    {
        const Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(300));
        m_events = { event };
        m_service->checkForEventsNeedingPrompts();
        m_service->acceptPrompt();
        QVERIFY(m_live->manager->activity(event.id));
        QVERIFY(m_service->loadQueue().isEmpty());
        QCOMPARE(m_service->shownPrompts(), QSet<QString> { event.idString() });
        QVERIFY(!m_service->showingLiveActivityPrompt());
        QVERIFY(!m_service->eventForPrompt());
    }

    void failedAcceptLeavesTheOfferUp()
    {
        // Activities are disabled before the manager restarts, and the service is rebuilt on the
        // restarted manager, so its start attempt fails with permissionsDisabled.
        m_live->activities.setActivitiesEnabled(false);
        m_live->restartManager();
        makeService();
        const Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(300));
        m_events = { event };
        m_service->checkForEventsNeedingPrompts();
        ConsoleCapture console;
        // The failure is only logged: the offer stays on screen, still queued and not yet counted
        // as shown, so the user can try again.
        m_service->startLiveActivityFromPrompt(event);
        QVERIFY(console.lines().contains(QStringLiteral("❌ Failed to start Live Activity from prompt: ")
            + LiveActivityError::permissionsDisabled().localizedDescription()));
        QVERIFY(m_service->showingLiveActivityPrompt());
        QCOMPARE(m_service->eventForPrompt()->id, event.id);
        QCOMPARE(queuedIds(m_service->loadQueue()), QStringList { event.idString() });
        QVERIFY(m_service->shownPrompts().isEmpty());
    }

    // Swiping the sheet away only hides it: the item stays queued and is offered again.
    void swipedAwayOfferComesBack()
    {
        const Event event = makeEvent(QStringLiteral("Launch"), start.addSecs(300));
        m_events = { event };
        m_service->checkForEventsNeedingPrompts();
        // Clearing the flag directly is the swipe path; unlike dismissPrompt, it records no id.
        m_service->setShowingLiveActivityPrompt(false);
        QCOMPARE(queuedIds(m_service->loadQueue()), QStringList { event.idString() });
        QVERIFY(m_service->shownPrompts().isEmpty());
        // processQueue offers the item that is still at the front again.
        m_service->processQueue();
        QVERIFY(m_service->showingLiveActivityPrompt());
    }

    // Every stale item in front goes in one processing, so the valid offer behind them shows now and
    // not only at the next search; the order of what is left is kept.
    void processingDropsEveryStaleItemInFront()
    {
        // Queue order: passed, gone, running, a lower-cased copy of next, next, last. Gone is
        // absent from m_events, running gets an activity, and passed starts at 50 s while the
        // clock moves 60 s ahead, so the first four items are all stale.
        const Event gone = makeEvent(QStringLiteral("Gone"), start.addSecs(100));
        const Event running = makeEvent(QStringLiteral("Running"), start.addSecs(200));
        const Event passed = makeEvent(QStringLiteral("Passed"), start.addSecs(50));
        const Event next = makeEvent(QStringLiteral("Next"), start.addSecs(400));
        const Event last = makeEvent(QStringLiteral("Last"), start.addSecs(500));
        m_events = { running, passed, next, last };
        // An item naming an event in another letter case is not that event's.
        PromptQueueItem lowerCase = PromptQueueItem::forEvent(next, start);
        lowerCase.eventId = lowerCase.eventId.toLower();
        m_service->saveQueue({ PromptQueueItem::forEvent(passed, start),
            PromptQueueItem::forEvent(gone, start), PromptQueueItem::forEvent(running, start), lowerCase,
            PromptQueueItem::forEvent(next, start), PromptQueueItem::forEvent(last, start) });
        startActivity(running);
        m_live->clock.advance(60'000); // "Passed" is over

        // One processQueue call drops all four stale items and shows next, leaving next and last
        // queued in their original order.
        m_service->processQueue();
        QVERIFY(m_service->showingLiveActivityPrompt());
        QCOMPARE(m_service->eventForPrompt()->id, next.id);
        QCOMPARE(queuedIds(m_service->loadQueue()), (QStringList { next.idString(), last.idString() }));
        // The event that gained a countdown counts as offered; the others are simply gone.
        QCOMPARE(m_service->shownPrompts(), QSet<QString> { running.idString() });
    }

    // Same dropping rules with nothing valid behind the stale items: the queue ends empty and no
    // offer appears, yet the running event is still recorded as shown.
    void processingStaleItemsAloneEmptiesTheQueue()
    {
        const Event gone = makeEvent(QStringLiteral("Gone"), start.addSecs(100));
        const Event running = makeEvent(QStringLiteral("Running"), start.addSecs(200));
        m_events = { running };
        m_service->saveQueue(
            { PromptQueueItem::forEvent(gone, start), PromptQueueItem::forEvent(running, start) });
        startActivity(running);

        m_service->processQueue();
        QVERIFY(!m_service->showingLiveActivityPrompt());
        QVERIFY(!m_service->eventForPrompt());
        QVERIFY(m_service->loadQueue().isEmpty());
        QCOMPARE(m_service->shownPrompts(), QSet<QString> { running.idString() });
    }

    // The clock reads 00:30 UTC on the 5th, so in UTC the day began 30 minutes earlier: -20 min is
    // 00:10 on the 5th (kept) and -40 min is 23:50 on the 4th (dropped). Berlin is one hour ahead
    // in March, so -100 min is 23:50 local on the 4th (dropped); tomorrow is kept in both zones.
    void cleanupDropsWhatsDayHasPassed_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("eventDate");
        QTest::addColumn<bool>("kept");
        const QDateTime now(QDate(2026, 3, 5), QTime(0, 30), Qt::UTC);
        QTest::newRow("earlier today") << QByteArray("UTC") << now << now.addSecs(-20 * 60) << true;
        QTest::newRow("yesterday") << QByteArray("UTC") << now << now.addSecs(-40 * 60) << false;
        QTest::newRow("tomorrow") << QByteArray("UTC") << now << now.addDays(1) << true;
        // 23:10 UTC on the 4th is already the 5th in Berlin.
        QTest::newRow("Berlin, earlier today")
            << QByteArray("Europe/Berlin") << now << now.addSecs(-80 * 60) << true;
        QTest::newRow("Berlin, yesterday")
            << QByteArray("Europe/Berlin") << now << now.addSecs(-100 * 60) << false;
    }

    void cleanupDropsWhatsDayHasPassed()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, eventDate);
        QFETCH(bool, kept);
        m_live->clock.setNow(now);
        makeService(zone);
        const Event event = makeEvent(QStringLiteral("Event"), eventDate);
        // Unloaded names an event missing from m_events, and the third entry is not a UUID; both
        // shown entries are removed whether or not the event's day has passed.
        const Event unloaded = makeEvent(QStringLiteral("Not loaded"), now.addDays(1));
        m_events = { event };
        m_service->saveQueue({ PromptQueueItem::forEvent(event, now) });
        m_service->markPromptShown(event.idString());
        m_service->markPromptShown(unloaded.idString());
        m_service->markPromptShown(QStringLiteral("not an id"));

        ConsoleCapture console;
        m_service->cleanupExpiredPrompts();
        QCOMPARE(m_service->loadQueue().size(), kept ? 1 : 0);
        QCOMPARE(m_service->shownPrompts(), kept ? QSet<QString> { event.idString() } : QSet<QString>());
        // Traced counts: when the event is kept, 0 queue items and 2 shown ids go (unloaded and
        // the non-id). When it is dropped, 1 queue item and 3 shown ids go, the third being the
        // event's own.
        QCOMPARE(console.lines(),
            QStringList { QStringLiteral("🧹 Cleaned up %1 expired prompts and %2 shown prompts")
                              .arg(kept ? 0 : 1)
                              .arg(kept ? 2 : 3) });
    }

    void dailyCleanupRunsOncePerDay()
    {
        // The event falls a day before start, so its queue item is stale for every cleanup below.
        const Event yesterday = makeEvent(QStringLiteral("Yesterday"), start.addDays(-1));
        const PromptQueueItem stale = PromptQueueItem::forEvent(yesterday, start);
        m_events = { yesterday };

        // No date stored: the first activation cleans up.
        m_service->saveQueue({ stale });
        m_service->performDailyCleanupIfNeeded();
        QVERIFY(m_service->loadQueue().isEmpty());
        QCOMPARE(m_defaults->dateValue(LiveActivityPromptService::lastCleanupKey), start);

        // Later the same day: no clean-up.
        m_live->clock.advance(6 * 3600 * 1000);
        // The re-queued stale item survives because the stored cleanup date, start, falls on the
        // same calendar day as 16:00.
        m_service->saveQueue({ stale });
        m_service->performDailyCleanupIfNeeded();
        QCOMPARE(m_service->loadQueue().size(), 1);

        // The next day, at the activation, from the event loop.
        m_live->clock.setNow(start.addDays(1).addSecs(-9 * 3600)); // 01:00 the next day
        // Activation defers the cleanup: right after the call the item is still queued, and it
        // goes only once the event loop runs; the stored date then becomes the clock's 01:00 on
        // the 6th.
        m_service->handleAppDidBecomeActive();
        QCOMPARE(m_service->loadQueue().size(), 1);
        QTRY_VERIFY(m_service->loadQueue().isEmpty());
        QCOMPARE(m_defaults->dateValue(LiveActivityPromptService::lastCleanupKey), m_live->clock.now());

        // A stored value that is no date counts as the distant past.
        m_defaults->setString(LiveActivityPromptService::lastCleanupKey, QStringLiteral("yesterday"));
        m_service->saveQueue({ stale });
        // An unparsable stored date triggers cleanup on the next call, just as a missing date
        // does.
        m_service->performDailyCleanupIfNeeded();
        QVERIFY(m_service->loadQueue().isEmpty());
    }

    // Dates are stored as seconds since 2001-01-01 00:00 UTC, so 00:01:40 on that day gives 100
    // and addedAt keeps its 250 ms as .25. The item id is written in upper case, although it was
    // parsed from lower-case text.
    void blobHasTheExactKeysAndDateForm()
    {
        const QUuid itemId = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        const PromptQueueItem item { itemId, QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7"),
            QStringLiteral("Launch"), QStringLiteral("🚀"),
            QDateTime(QDate(2001, 1, 1), QTime(0, 1, 40), Qt::UTC), QStringLiteral("indigo"),
            QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 250), Qt::UTC) };
        m_service->saveQueue({ item });

        // This dereference relies on saveQueue having stored data under promptQueueKey.
        const QByteArray blob = *m_defaults->dataValue(LiveActivityPromptService::promptQueueKey);
        const QJsonArray array = QJsonDocument::fromJson(blob).array();
        QCOMPARE(array.size(), 1);
        const QJsonObject object = array.first().toObject();
        QStringList keys = object.keys();
        keys.sort();
        QCOMPARE(keys,
            (QStringList {
                "addedAt", "eventColor", "eventDate", "eventEmoji", "eventId", "eventTitle", "id" }));
        QCOMPARE(object.value("id").toString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        QCOMPARE(object.value("eventDate").toDouble(), 100.0);
        QCOMPARE(object.value("addedAt").toDouble(), 794397600.25);
        // Round trip: loading the blob gives back an item equal to the one saved.
        QCOMPARE(m_service->loadQueue(), QList<PromptQueueItem> { item });

        // A blob written elsewhere, with the keys in another order, reads the same.
        const QByteArray foreign = R"([{"addedAt":794397600.25,"eventColor":"indigo","eventDate":100,)"
                                   R"("eventEmoji":"🚀","eventId":"7C9E6679-7425-40DE-944B-E07FC1F90AE7",)"
                                   R"("eventTitle":"Launch","id":"0F8FAD5B-D9CB-469F-A165-70867728950E"}])";
        m_defaults->setData(LiveActivityPromptService::promptQueueKey, foreign);
        QCOMPARE(m_service->loadQueue(), QList<PromptQueueItem> { item });
    }

    // Each row is damaged in one way. The good text alone is a bare object, so the other rows wrap
    // it in brackets to make an array and then break one field. The last row shows that one bad
    // element discards the whole queue rather than keeping the good one.
    void damagedBlobReadsAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("blob");
        const QByteArray good = R"({"addedAt":1,"eventColor":"red","eventDate":2,"eventEmoji":"x",)"
                                R"("eventId":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","eventTitle":"t",)"
                                R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E"})";
        QTest::newRow("not JSON") << QByteArray("[{");
        QTest::newRow("an object") << good;
        QTest::newRow("missing key")
            << QByteArray(good).replace(R"("eventColor":"red",)", "").prepend('[').append(']');
        QTest::newRow("date as text")
            << QByteArray(good).replace(R"("eventDate":2)", R"("eventDate":"2")").prepend('[').append(']');
        QTest::newRow("id not a UUID") << QByteArray(good).replace("0F8FAD5B-", "").prepend('[').append(']');
        QTest::newRow("date out of range")
            << QByteArray(good).replace(R"("eventDate":2)", R"("eventDate":1e300)").prepend('[').append(']');
        QTest::newRow("one bad of two") << QByteArray("[" + good + ",{}]");
    }

    void damagedBlobReadsAsEmpty()
    {
        QFETCH(QByteArray, blob);
        m_defaults->setData(LiveActivityPromptService::promptQueueKey, blob);
        QVERIFY(m_service->loadQueue().isEmpty());
        // The damaged blob stays until the next save.
        QCOMPARE(m_defaults->dataValue(LiveActivityPromptService::promptQueueKey), blob);
        m_events = { makeEvent(QStringLiteral("Launch"), start.addSecs(300)) };
        // Queuing a new offer overwrites the damaged blob, after which the queue reads back
        // normally.
        m_service->checkForEventsNeedingPrompts();
        QCOMPARE(m_service->loadQueue().size(), 1);
    }
};

// Builds a QCoreApplication, so the tests run with an event loop but no GUI.
QTEST_GUILESS_MAIN(TestLiveActivityPromptService)
#include "tst_liveactivitypromptservice.moc"
