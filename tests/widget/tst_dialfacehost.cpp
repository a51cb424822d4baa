/*
 * Runs DialfaceHost in process over a WidgetStoreFixture store, with a manual clock and a UTC time
 * zone source, and checks the widgets it shows and the timelines behind them. HostFixture builds
 * the environment the host reads: the store's shared folder, a settings file, the clock and the
 * zone. Tests call start, then move the clock and fire the ticker's one-second handling by hand.
 * Only changes that arrive through the shared folder are waited for with QTRY checks. The tests
 * cover first start, entry switching, reload requests from the app, zone changes, kept
 * configuration, damaged settings and live countdowns.
 */
#include "activityservice.h"
#include "countdownattributes.h"
#include "dialfacehost.h"
#include "manualclock.h"
#include "timezonesource.h"
#include "userdefaults.h"
#include "widgetcenter.h"
#include "widgetentryview.h"
#include "widgetstorefixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {
// The manual clock starts at this instant, and events are placed relative to it.
const QDateTime start(QDate(2026, 3, 5), QTime(20, 0), Qt::UTC);

// Dialface's host over a store, shared folder and settings of the test's own, on a set clock.
struct HostFixture
{
    // An empty settings path gives a file in the fixture's own settingsDir. Passing a path lets
    // two fixtures in turn share one file, which is how configurationAndPlaceAreKept restarts the
    // host.
    explicit HostFixture(WidgetStoreFixture &store, const QString &settings = QString())
        : clock(start)
        , zone(std::make_shared<TimeZoneSource>("UTC"))
    {
        DialfaceEnvironment environment;
        environment.containerPath = store.folder();
        environment.settingsPath
            = settings.isEmpty() ? settingsDir.filePath(QStringLiteral("dialface.json")) : settings;
        environment.clock = &clock;
        environment.zone = zone;
        host = std::make_unique<DialfaceHost>(environment);
    }

    // Only valid after start has created at least one widget.
    WidgetEntryView &firstEntry() const { return *host->widgets().constFirst()->entry(); }
    // Runs the ticker's one-second handling directly instead of waiting for a timer; tests move
    // the clock first.
    void tickSecond() { host->ticker().handleTimer(WallClockTicker::Period::second); }

    // Declared before host, so it exists when the constructor body names the settings file, and it
    // is removed only after host is destroyed.
    QTemporaryDir settingsDir;
    // host holds a pointer to this clock; member order destroys host first, so the clock outlives
    // it.
    ManualClock clock;
    std::shared_ptr<TimeZoneSource> zone;
    std::unique_ptr<DialfaceHost> host;
};
} // namespace

class TestDialfaceHost : public QObject
{
    Q_OBJECT

private slots:
    void firstStartShowsOneWidget();
    void entriesSwitchAtTheirDates();
    void appChangeRebuildsAtOnce();
    void zoneChangeRebuilds();
    void configurationAndPlaceAreKept();
    void damagedSettingsStartAgain();
    void liveCountdownsFollowTheRecord();
};

void TestDialfaceHost::firstStartShowsOneWidget()
{
    WidgetStoreFixture store;
    store.add(QStringLiteral("B"), start.addSecs(7200));
    HostFixture fixture(store);
    fixture.host->start();
    QCOMPARE(fixture.host->widgets().size(), 1);
    QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("2 Hours left"));
    QCOMPARE(fixture.firstEntry().event().title(), QStringLiteral("B"));
    QCOMPARE(fixture.firstEntry().dateLabel(), QStringLiteral("Today"));
}

void TestDialfaceHost::entriesSwitchAtTheirDates()
{
    WidgetStoreFixture store;
    store.add(QStringLiteral("B"), start.addSecs(7200));
    HostFixture fixture(store);
    fixture.host->start();
    WidgetController *widget = fixture.host->widgets().constFirst();
    QCOMPARE(widget->timeline().entries.size(), 4);
    QCOMPARE(widget->timeline().reloadDate, start.addSecs(900));

    // Just before the second entry nothing changes; at its date it is shown.
    fixture.clock.advance(899'000);
    fixture.tickSecond();
    QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("2 Hours left"));
    // 899 s plus 1 s brings the clock exactly to the date of the second entry, at +900 s.
    fixture.clock.advance(1000);
    fixture.tickSecond();
    // 1 h 45 min left: the second entry, built at 20:15. The reload date has come as well, so the
    // timeline is built again from now.
    QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("1 Hour left"));
    QCOMPARE(widget->timeline().entries.constFirst().date, start.addSecs(900));
    QCOMPARE(widget->timeline().reloadDate, start.addSecs(1800));

    // Past the event: started, then the next timeline is an hour away.
    fixture.clock.setNow(start.addSecs(7200 + 30));
    fixture.tickSecond();
    QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("Event Started!"));
    QCOMPARE(widget->timeline().reloadDate, start.addSecs(7200 + 30 + 3600));
}

void TestDialfaceHost::appChangeRebuildsAtOnce()
{
    WidgetStoreFixture store;
    store.add(QStringLiteral("B"), start.addSecs(7200));
    HostFixture fixture(store);
    fixture.host->start();
    QCOMPARE(fixture.firstEntry().event().title(), QStringLiteral("B"));

    // The app saves an earlier event and asks for the timelines to be reloaded, twice (the token
    // file is replaced each time, which ends a watch on the file itself).
    store.add(QStringLiteral("Sooner"), start.addSecs(600));
    QVERIFY(WidgetCenter(store.folder()).reloadAllTimelines());
    // The reload reaches the host through the shared folder rather than through a call, so the
    // check polls for up to one second.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.firstEntry().event().title(), QStringLiteral("Sooner"), 1000);
    store.add(QStringLiteral("Soonest"), start.addSecs(300));
    QVERIFY(WidgetCenter(store.folder()).reloadAllTimelines());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.firstEntry().event().title(), QStringLiteral("Soonest"), 1000);
    // Soonest is 300 s from the clock, which has not moved, hence 5 Minutes.
    QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("5 Minutes left"));
}

void TestDialfaceHost::zoneChangeRebuilds()
{
    WidgetStoreFixture store;
    // 05:00 UTC the next day: tomorrow in UTC, but today where it is already 10:00 on the 6th.
    store.add(QStringLiteral("Breakfast"), QDateTime(QDate(2026, 3, 6), QTime(5, 0), Qt::UTC));
    HostFixture fixture(store);
    fixture.host->start();
    QCOMPARE(fixture.firstEntry().dateLabel(), QStringLiteral("Tomorrow"));
    const QDateTime builtAt = fixture.host->widgets().constFirst()->timeline().entries.constFirst().date;

    // The clock moves 5 s with no tick before the zone changes. The rebuilt first entry, 5000 ms
    // later than before, therefore shows that the zone change itself caused the rebuild.
    fixture.clock.advance(5000);
    fixture.host->timeZone().setTimeZoneId("Pacific/Kiritimati");
    QCOMPARE(fixture.firstEntry().dateLabel(), QStringLiteral("Today"));
    QCOMPARE(
        fixture.host->widgets().constFirst()->timeline().entries.constFirst().date, builtAt.addMSecs(5000));
}

void TestDialfaceHost::configurationAndPlaceAreKept()
{
    WidgetStoreFixture store;
    store.add(QStringLiteral("B"), start.addSecs(7200));
    const Event c = store.add(QStringLiteral("C"), start.addDays(5));
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("dialface.json"));
    {
        // This fixture lives only in its block, so the second host opens the same settings file
        // after the first host is destroyed and sees only what was written out.
        HostFixture fixture(store, settings);
        fixture.host->start();
        const QVariantList offered = fixture.host->suggestedEntities();
        // One suggestion for each of the two stored events; the second is C, with its emoji and
        // title joined in text.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("⭐ C"));
        // The menu draws the emoji in colour beside the whole title.
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("emoji")).toString(), QStringLiteral("⭐"));
        QCOMPARE(offered.at(1).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("C"));
        WidgetController *widget = fixture.host->widgets().constFirst();
        QSignalSpy chosen(widget, &WidgetController::configurationChanged);
        QCOMPARE(widget->chosenEventId(), QString());
        // Choosing C emits configurationChanged once and updates both the summary and the entry
        // straight away.
        fixture.host->chooseEvent(widget, c.idString());
        QCOMPARE(widget->summary(), QStringLiteral("Show ⭐ C"));
        QCOMPARE(widget->chosenEventId(), c.idString());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(fixture.firstEntry().displayText(), QStringLiteral("5 Days left"));
        widget->rememberPosition(40, 60);
        // Two widgets are added and the second of the three is removed, leaving the configured
        // widget and one without an event.
        fixture.host->addWidget();
        fixture.host->addWidget();
        fixture.host->removeWidget(fixture.host->widgets().at(1));
        QCOMPARE(fixture.host->widgets().size(), 2);
    }
    HostFixture again(store, settings);
    again.host->start();
    QCOMPARE(again.host->widgets().size(), 2);
    // After the restart, the first widget has its remembered position and chosen event, and the
    // second widget has no event.
    const HostedWidget &kept = again.host->widgets().constFirst()->widget();
    QCOMPARE(kept.position, QPoint(40, 60));
    QCOMPARE(kept.configuration.event->id, c.idString());
    QCOMPARE(again.firstEntry().event().title(), QStringLiteral("C"));
    QVERIFY(!again.host->widgets().at(1)->widget().configuration.event);
}

void TestDialfaceHost::damagedSettingsStartAgain()
{
    WidgetStoreFixture store;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("dialface.json"));
    // Three bad records are tried: text that is not JSON, a widgets entry of type data, and a
    // widgets entry of type string.
    for (const QByteArray &damage :
        { QByteArray("{not json"), QByteArray(R"({"widgets": {"type": "data", "value": "bm90IGpzb24="}})"),
            QByteArray(R"({"widgets": {"type": "string", "value": "x"}})") }) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        HostFixture fixture(store, settings);
        fixture.host->start();
        // Nothing legible is left of the record: a first start, with one widget showing the store.
        QCOMPARE(fixture.host->widgets().size(), 1);
        // No event was added to the store, so the single widget's entry is an error.
        QVERIFY(fixture.firstEntry().isError());
    }
}

void TestDialfaceHost::liveCountdownsFollowTheRecord()
{
    WidgetStoreFixture store;
    HostFixture fixture(store);
    fixture.host->start();
    LiveCountdownBoard *board = fixture.host->liveCountdowns();
    QVERIFY(board->countdowns().isEmpty());

    // The app's side of the record, in the same shared folder.
    ActivityService app(store.folder(), fixture.clock);
    // Content for an event 300 s ahead, not completed and with no completion time.
    CountdownAttributes::ContentState content { start.addSecs(300), QStringLiteral("Launch"),
        QStringLiteral("🚀"), QStringLiteral("red"), false, std::nullopt };
    // request takes attributes with a fresh UUID and returns the id that update and end take
    // later.
    const QString id = app.request(CountdownAttributes { QUuid::createUuid() }.toJson(), content.toJson());
    QTRY_COMPARE_WITH_TIMEOUT(board->countdowns().size(), 1, 1000);
    LiveCountdown *countdown = board->countdowns().constFirst();
    // 300 s left shows as 5:00, and the ring starts full.
    QCOMPARE(countdown->timerText(), QStringLiteral("5:00"));
    QCOMPARE(countdown->ringFraction(), 1.0);

    // It counts on its own with the ticker's seconds.
    fixture.clock.advance(61'000);
    fixture.tickSecond();
    // After 61 s, 239 s remain: 3:59, with the ring at 239/300 of full.
    QCOMPARE(countdown->timerText(), QStringLiteral("3:59"));
    QCOMPARE(countdown->accessibilityLabel(),
        QStringLiteral("Launch: 3 minutes and 59 seconds until event starts"));
    QVERIFY(qAbs(countdown->ringFraction() - 239.0 / 300.0) < 1e-9);
    QVERIFY(!countdown->hasStarted());

    // Past the event's time before the app marks it completed: started, never a negative count.
    fixture.clock.advance(256'000);
    // 61 s plus 256 s is 317 s, which is 17 s past the event's time.
    fixture.tickSecond();
    QVERIFY(countdown->hasStarted());
    QVERIFY(!countdown->isCompleted());
    QCOMPARE(countdown->timerText(), QStringLiteral("0:00"));
    QCOMPARE(countdown->accessibilityLabel(), QStringLiteral("Event Launch has started and is in progress"));

    // A new content replaces the drawn one; the end removes it.
    content.isCompleted = true;
    content.completionTime = fixture.clock.now();
    // The test requires an empty result from update, and from end below.
    QVERIFY(app.update(id, content.toJson()).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(countdown->isCompleted(), 1000);
    // Marking the event completed leaves the spoken label as it was once the event had started.
    QCOMPARE(countdown->accessibilityLabel(), QStringLiteral("Event Launch has started and is in progress"));
    QVERIFY(app.end(id, content.toJson(), ActivityService::DismissalPolicy::immediate).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(board->countdowns().isEmpty(), 1000);
}

// QTEST_MAIN sets up a GUI application object for the host, which the guiless main of the CLI test
// does not.
QTEST_MAIN(TestDialfaceHost)
#include "tst_dialfacehost.moc"
