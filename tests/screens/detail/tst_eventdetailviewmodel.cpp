/*
 * Tests the event detail screen's view model against a full app running on a test clock. Each test
 * builds a DetailScreen and creates an event through the event service, so the view model finds it
 * by id. The test then moves the clock, calls the services or the view model's actions, and checks
 * the status, texts, ticker listening, haptic counts, close requests and error state. DetailScreen
 * sets every service on the view model before any event is opened. moveTo delivers a tick only
 * while the screen listens, as a visible screen would receive it. Conflict tests record lost
 * values in the same store through a sync repository.
 */
#include "apptestfixture.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "eventdetailviewmodel.h"
#include "eventfield.h"
#include "eventfixtures.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "screenservices.h"
#include "sqlitedatabase.h"
#include "syncstaterepository.h"
#include "tagrepositoryprotocol.h"
#include "timesource.h"
#include "userpreferences.h"
#include "wallclockticker.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using Status = EventDetailViewModel::Status;
using Period = WallClockTicker::Period;

// A detail screen over a fresh app on a clock the test moves, in UTC, dates written as in the US.
class DetailScreen
{
public:
    // Order matters here. The store is loaded and the default tags exist before the screen
    // services are made, and every service is set before a test calls setEventId. So the first
    // lookup already has a clock, locale, notifications and preferences.
    explicit DetailScreen(const QDateTime &now = TestApp::defaultStart)
        : app({}, now)
    {
        app.services.countdownApp().loadStore();
        // The "uncategorized" tag that events without tags are stored with.
        app.services.dependencyContainer().setupDefaultTags();
        screens = std::make_unique<ScreenServices>(app.services);
        // The US English locale fixes the long and short month names and the 12-hour time format
        // that the texts test compares against.
        screens->timeSource().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        viewModel.setEventService(&eventService());
        viewModel.setNotificationService(app.services.countdownApp().notificationService());
        viewModel.setTimeSource(&screens->timeSource());
        viewModel.setHapticService(&app.services.hapticService());
        viewModel.setUserPreferences(app.services.countdownApp().userPreferences());
    }

    EventService &eventService() { return app.services.dependencyContainer().eventService(); }
    NotificationService &notificationService() { return *app.services.countdownApp().notificationService(); }
    WallClockTicker &ticker() { return app.services.ticker(); }
    HapticService &haptics() { return app.services.hapticService(); }
    QDateTime now() const { return app.clock.now(); }

    // Creates the event through the event service, as the add screen does, and shows it.
    Event open(const QString &title, qint64 secondsFromNow, CountMode mode = CountMode::countdown,
        ReminderOption reminder = ReminderOption::none)
    {
        // Both the created date and the event's date come from the test clock, so secondsFromNow
        // is the exact distance the status and period tests reason about; 0 puts the event at the
        // current instant.
        Event event = sampleEvent(now(), title, QStringLiteral("🧳"), now().addSecs(secondsFromNow));
        event.countMode = mode;
        event.reminderOption = reminder;
        // The id comes from what createEvent returns, and that returned event is the one the tests
        // later update, archive or delete.
        const Event stored = eventService().createEvent(event, notificationService());
        viewModel.setEventId(stored.idString());
        return stored;
    }

    // Moves the clock and lets the ticker's period the screen listens to run out.
    void moveTo(const QDateTime &instant)
    {
        // The clock is set before the tick so that the view model reads the new time when the tick
        // arrives. Once it stops listening, only a clock jump reaches it, as statusFollowsTheClock
        // shows.
        app.clock.setNow(instant);
        if (viewModel.isListening())
            ticker().handleTimer(viewModel.period());
    }

    // The app is declared before screens and viewModel, so it is built first and destroyed last,
    // outliving the services the view model points into.
    TestApp app;
    std::unique_ptr<ScreenServices> screens;
    EventDetailViewModel viewModel;
};
} // namespace

class TestEventDetailViewModel : public QObject
{
    Q_OBJECT

private slots:
    // Started lasts from the event's time through one full hour after it. Both 0 and -3600 seconds
    // are Started, and -3601 is the first Complete second; one second ahead is still Active.
    void statusAtTime_data()
    {
        QTest::addColumn<qint64>("secondsFromNow");
        QTest::addColumn<CountMode>("mode");
        QTest::addColumn<QString>("status");
        QTest::newRow("a day ahead") << qint64(86'400) << CountMode::countdown << "Active";
        QTest::newRow("a second ahead") << qint64(1) << CountMode::countdown << "Active";
        QTest::newRow("at its time") << qint64(0) << CountMode::countdown << "Started";
        QTest::newRow("30 minutes past") << qint64(-1800) << CountMode::countdown << "Started";
        QTest::newRow("exactly an hour past") << qint64(-3600) << CountMode::countdown << "Started";
        QTest::newRow("an hour and a second past") << qint64(-3601) << CountMode::countdown << "Complete";
        QTest::newRow("two hours past") << qint64(-7200) << CountMode::countdown << "Complete";
        // The status reads the date alone, whatever the count mode.
        QTest::newRow("count up, 30 minutes past") << qint64(-1800) << CountMode::countup << "Started";
        // -365 * 86'400 is -31,536,000, which fits in int before the cast to qint64.
        QTest::newRow("count up, a year past") << qint64(-365 * 86'400) << CountMode::countup << "Complete";
    }
    void statusAtTime()
    {
        QFETCH(qint64, secondsFromNow);
        QFETCH(CountMode, mode);
        QFETCH(QString, status);
        DetailScreen screen;
        screen.open(QStringLiteral("Flight"), secondsFromNow, mode);
        QVERIFY(screen.viewModel.isFound());
        QCOMPARE(screen.viewModel.statusText(), status);
    }

    // The expected period shrinks as the next visible change nears. Two days ahead the following
    // midnight comes first, so a day tick is enough, while exactly a day ahead needs the hour.
    // With 60 seconds or less left it is seconds. A started event changes next when it completes
    // an hour after its time, so -3570 leaves 30 seconds and asks for seconds.
    void periodReachesTheNextChangeInTime_data()
    {
        QTest::addColumn<qint64>("secondsFromNow");
        QTest::addColumn<int>("period"); // -1: nothing will change any more
        QTest::newRow("two days ahead: midnight comes first") << qint64(2 * 86'400) << int(Period::day);
        QTest::newRow("exactly a day ahead") << qint64(86'400) << int(Period::hour);
        QTest::newRow("two hours ahead") << qint64(7200) << int(Period::hour);
        QTest::newRow("two minutes ahead") << qint64(120) << int(Period::minute);
        QTest::newRow("exactly a minute ahead") << qint64(60) << int(Period::second);
        QTest::newRow("30 seconds ahead") << qint64(30) << int(Period::second);
        QTest::newRow("started: an hour to complete") << qint64(0) << int(Period::minute);
        QTest::newRow("started: 30 seconds to complete") << qint64(-3570) << int(Period::second);
        QTest::newRow("complete") << qint64(-3601) << -1;
    }
    void periodReachesTheNextChangeInTime()
    {
        QFETCH(qint64, secondsFromNow);
        QFETCH(int, period);
        const QDateTime now = TestApp::defaultStart;
        const auto found = EventDetailViewModel::periodToNextChange(now.addSecs(secondsFromNow), now);
        // An empty optional, meaning a complete event, maps to -1 so that it compares with the
        // table's "nothing will change" row.
        QCOMPARE(found ? int(*found) : -1, period);
    }

    // The status moves on its own as the clock passes the date and the hour after it, and back when
    // the clock is set back.
    void statusFollowsTheClock()
    {
        DetailScreen screen;
        // The event is 90 seconds ahead, more than a minute, so the screen starts on the minute
        // period.
        const QDateTime date = screen.open(QStringLiteral("Launch"), 90).date;
        QSignalSpy statusChanges(&screen.viewModel, &EventDetailViewModel::statusChanged);
        QCOMPARE(screen.viewModel.status(), Status::Active);
        QVERIFY(screen.viewModel.isListening());
        QCOMPARE(screen.viewModel.period(), Period::minute);

        // Thirty seconds before the time the period tightens to seconds, but the status does not
        // change yet.
        screen.moveTo(date.addSecs(-30));
        QCOMPARE(screen.viewModel.status(), Status::Active);
        QCOMPARE(screen.viewModel.period(), Period::second);

        // At the exact time the status flips to Started once. The period relaxes to minutes
        // because completion is an hour away.
        screen.moveTo(date);
        QCOMPARE(screen.viewModel.status(), Status::Started);
        QCOMPARE(screen.viewModel.statusText(), QStringLiteral("Started"));
        QCOMPARE(statusChanges.count(), 1);
        QCOMPARE(screen.viewModel.period(), Period::minute);

        // The first move puts the clock a minute before completion so the screen switches to
        // seconds; the second lands on the last Started second. The 3601st second is the first
        // Complete one and gives the second and last status change.
        screen.moveTo(date.addSecs(3540));
        screen.moveTo(date.addSecs(3600));
        QCOMPARE(screen.viewModel.status(), Status::Started);
        screen.moveTo(date.addSecs(3601));
        QCOMPARE(screen.viewModel.status(), Status::Complete);
        QCOMPARE(screen.viewModel.statusText(), QStringLiteral("Complete"));
        QCOMPARE(statusChanges.count(), 2);
        // Nothing changes any more: no ticks are listened to...
        QVERIFY(!screen.viewModel.isListening());

        // ...but a clock set back still reaches the screen.
        screen.app.clock.setNow(date.addSecs(-600));
        // handleClockJump reaches a screen that no longer listens for ticks. Here it brings the
        // event back to Active ten minutes ahead, and listening resumes.
        screen.ticker().handleClockJump();
        QCOMPARE(screen.viewModel.status(), Status::Active);
        QVERIFY(screen.viewModel.isListening());
    }

    void hiddenScreenListensToNothing()
    {
        DetailScreen screen;
        screen.open(QStringLiteral("Launch"), 90);
        // Hiding unregisters the screen from the ticker. Showing it again registers one minute
        // listener, since the event is still 90 seconds away.
        screen.viewModel.setActive(false);
        QVERIFY(!screen.viewModel.isListening());
        QCOMPARE(screen.ticker().listenerCount(Period::minute), 0);
        screen.viewModel.setActive(true);
        QCOMPARE(screen.ticker().listenerCount(Period::minute), 1);
    }

    // Each row pairs a reminder and count mode with the label and symbol name the screen shows.
    // Every reminder other than none lists "When Finished" first, then any advance notice.
    void texts_data()
    {
        QTest::addColumn<ReminderOption>("reminder");
        QTest::addColumn<CountMode>("mode");
        QTest::addColumn<QString>("reminderText");
        QTest::addColumn<QString>("reminderSymbol");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<QString>("modeSymbol");
        QTest::newRow("none") << ReminderOption::none << CountMode::countdown << "None"
                              << "bell.slash"
                              << "Countdown"
                              << "timer";
        QTest::newRow("one day") << ReminderOption::oneDay << CountMode::countdown
                                 << "When Finished, 1 Day Before"
                                 << "bell"
                                 << "Countdown"
                                 << "timer";
        QTest::newRow("one week") << ReminderOption::oneWeek << CountMode::countup
                                  << "When Finished, 1 Week Before"
                                  << "bell"
                                  << "Count Up"
                                  << "clock.arrow.circlepath";
        QTest::newRow("when finished")
            << ReminderOption::whenFinished << CountMode::countup << "When Finished"
            << "bell"
            << "Count Up"
            << "clock.arrow.circlepath";
    }
    void texts()
    {
        QFETCH(ReminderOption, reminder);
        QFETCH(CountMode, mode);
        DetailScreen screen;
        // 14:30 on the day the app's clock stands on.
        screen.open(QStringLiteral("Dentist"), 4 * 3600 + 1800, mode, reminder);
        QTEST(screen.viewModel.reminderText(), "reminderText");
        QTEST(screen.viewModel.reminderSymbol(), "reminderSymbol");
        QTEST(screen.viewModel.countModeText(), "modeText");
        QTEST(screen.viewModel.countModeSymbol(), "modeSymbol");
        // dateText uses the full month name, while createdText uses the abbreviated one.
        QCOMPARE(screen.viewModel.dateText(), QStringLiteral("March 5, 2026"));
        // Locale data may put a narrow no-break space (U+202F) before AM/PM. Replacing it with a
        // plain space keeps the comparison independent of that.
        QCOMPARE(screen.viewModel.timeText().replace(QChar(0x202F), u' '), QStringLiteral("2:30 PM"));
        QCOMPARE(screen.viewModel.createdText(), QStringLiteral("Mar 5, 2026"));
    }

    void tagsAreListedOnlyWhenThereAreAny()
    {
        DetailScreen screen;
        Event event = sampleEvent(
            screen.now(), QStringLiteral("Offsite"), QStringLiteral("🏔️"), screen.now().addDays(3));
        // The tag is created directly in the tag repository with a lower-case name, and tagNames
        // shows it capitalised.
        Tag work;
        work.id = QUuid::createUuid();
        work.name = QStringLiteral("work");
        work.createdDate = screen.now();
        work.lastModified = screen.now();
        event.tags = { screen.app.services.dependencyContainer().tagRepository().createTag(work) };
        const Event tagged = screen.eventService().createEvent(event, screen.notificationService());
        screen.viewModel.setEventId(tagged.idString());
        QCOMPARE(screen.viewModel.tagNames(), QStringList { QStringLiteral("Work") });

        // An event stored without any tag, as the store may hold one, has no tag row.
        const Event bare = screen.app.services.dependencyContainer().eventRepository().createEventWithTags(
            sampleEvent(
                screen.now(), QStringLiteral("Bare"), QStringLiteral("🪨"), screen.now().addDays(1)),
            {});
        screen.eventService().loadEvents(true);
        screen.viewModel.setEventId(bare.idString());
        QVERIFY(screen.viewModel.isFound());
        QVERIFY(screen.viewModel.tagNames().isEmpty());
    }

    // Edits made in the edit sheet show at once: nothing is kept of the event but its id.
    void editsShowAtOnce()
    {
        // The view model keeps only the id, so an update through the service is enough. The new
        // title and a date 30 minutes past, which is Started, show without touching the view
        // model.
        DetailScreen screen;
        Event event = screen.open(QStringLiteral("Trip"), 86'400);
        QSignalSpy changes(&screen.viewModel, &EventDetailViewModel::eventChanged);
        event.title = QStringLiteral("Trip to Lisbon");
        event.date = screen.now().addSecs(-1800);
        screen.eventService().updateEvent(event, screen.notificationService());
        // Only at least one eventChanged is required; the exact count is not pinned.
        QVERIFY(changes.count() >= 1);
        QCOMPARE(screen.viewModel.event().title(), QStringLiteral("Trip to Lisbon"));
        QCOMPARE(screen.viewModel.status(), Status::Started);
    }

    void eventDeletedElsewhereIsNotFound()
    {
        DetailScreen screen;
        const Event event = screen.open(QStringLiteral("Trip"), 86'400);
        QVERIFY(screen.viewModel.isFound());
        QSignalSpy closes(&screen.viewModel, &EventDetailViewModel::closeRequested);
        // Deleting through the service rather than the screen leaves the screen showing not found.
        // It neither starts closing nor emits closeRequested, and it stops listening to ticks;
        // only close() sends it back.
        screen.eventService().deleteEvent(event, screen.notificationService());
        QVERIFY(!screen.viewModel.isFound());
        QVERIFY(!screen.viewModel.isClosing());
        QVERIFY(!screen.viewModel.isListening());
        QCOMPARE(closes.count(), 0);
        // "Go Back" closes.
        screen.viewModel.close();
        QCOMPARE(closes.count(), 1);
    }

    void archivedEventOffersUnarchive_data()
    {
        QTest::addColumn<bool>("archived");
        QTest::newRow("active event") << false;
        QTest::newRow("archived event") << true;
    }
    void archivedEventOffersUnarchive()
    {
        QFETCH(bool, archived);
        DetailScreen screen;
        Event event = screen.open(QStringLiteral("Trip"), 86'400);
        if (archived) {
            // Archiving through the service first makes the same open screen show an archived
            // event, so the action reads Unarchive.
            screen.eventService().archiveEvent(event, screen.notificationService());
            QVERIFY(screen.viewModel.isArchived());
        }
        QCOMPARE(screen.viewModel.archiveActionText(),
            archived ? QStringLiteral("Unarchive") : QStringLiteral("Archive"));

        QSignalSpy closes(&screen.viewModel, &EventDetailViewModel::closeRequested);
        // Feedback counts are read just before the toggle, so only the toggle's own feedback is
        // counted.
        const int successes = screen.haptics().notificationGenerator().feedbackCount();
        const int mediums = screen.haptics().mediumImpactGenerator().feedbackCount();
        // toggleArchived flips the stored flag either way and closes the screen in both cases.
        // Archiving adds one notification feedback; unarchiving adds one medium impact and no
        // notification.
        screen.viewModel.toggleArchived();
        QCOMPARE(closes.count(), 1);
        QVERIFY(screen.viewModel.isClosing());
        QCOMPARE(screen.app.services.dependencyContainer().eventRepository().fetchEvent(event.id).isArchived,
            !archived);
        // Archiving gives the success feedback, unarchiving a medium impact.
        QCOMPARE(screen.haptics().notificationGenerator().feedbackCount(), successes + (archived ? 0 : 1));
        QCOMPARE(screen.haptics().mediumImpactGenerator().feedbackCount(), mediums + (archived ? 1 : 0));
        QVERIFY(!screen.viewModel.errorPresented());
    }

    void deleteAsksFirst()
    {
        DetailScreen screen;
        const Event event = screen.open(QStringLiteral("Trip"), 86'400);
        QSignalSpy closes(&screen.viewModel, &EventDetailViewModel::closeRequested);

        // requestDelete only raises the confirmation, whose message names the title. cancelDelete
        // drops it and leaves the event and the screen in place.
        screen.viewModel.requestDelete();
        QVERIFY(screen.viewModel.showingDeleteConfirmation());
        QCOMPARE(screen.viewModel.deleteConfirmationMessage(),
            QStringLiteral("Are you sure you want to delete Trip? This action cannot be undone."));
        screen.viewModel.cancelDelete();
        QVERIFY(!screen.viewModel.showingDeleteConfirmation());
        QVERIFY(screen.viewModel.isFound());
        QCOMPARE(closes.count(), 0);

        screen.viewModel.requestDelete();
        // Confirming removes the event from the service's list and from the repository, whose
        // fetchEvent then throws EventError, and emits closeRequested once.
        screen.viewModel.confirmDelete();
        QVERIFY(!screen.viewModel.showingDeleteConfirmation());
        QCOMPARE(closes.count(), 1);
        QVERIFY(screen.eventService().events().isEmpty());
        QVERIFY_THROWS_EXCEPTION(
            EventError, screen.app.services.dependencyContainer().eventRepository().fetchEvent(event.id));
        // It closes on the event it showed rather than on "Event not found".
        QVERIFY(screen.viewModel.isClosing());
        QCOMPARE(screen.viewModel.event().title(), QStringLiteral("Trip"));
    }

    // The store lost the event behind the service's back: every action fails with the service's
    // message, gives the error feedback and leaves the screen open.
    void failedActionsStayOpenWithTheServicesMessage_data()
    {
        // Action 0 archives; action 1 asks for a delete and confirms it.
        QTest::addColumn<int>("action");
        QTest::newRow("archive") << 0;
        QTest::newRow("delete") << 1;
    }
    void failedActionsStayOpenWithTheServicesMessage()
    {
        QFETCH(int, action);
        DetailScreen screen;
        const Event event = screen.open(QStringLiteral("Trip"), 86'400);
        // Removing the event through the repository leaves the service's list still holding it.
        // The screen still shows the event, and each action reaches the store and fails there.
        screen.app.services.dependencyContainer().eventRepository().deleteEvent(event);
        QSignalSpy closes(&screen.viewModel, &EventDetailViewModel::closeRequested);
        const int feedback = screen.haptics().notificationGenerator().feedbackCount();

        if (action == 0) {
            screen.viewModel.archive();
        } else {
            screen.viewModel.requestDelete();
            screen.viewModel.confirmDelete();
        }
        QCOMPARE(closes.count(), 0);
        QVERIFY(!screen.viewModel.isClosing());
        QVERIFY(screen.viewModel.errorPresented());
        // The message is the eventNotFound description for this event's id, and exactly one error
        // notification feedback is given.
        QCOMPARE(screen.viewModel.errorMessage(), EventError::eventNotFound(event.id).localizedDescription());
        QCOMPARE(screen.haptics().notificationGenerator().feedbackCount(), feedback + 1);
        QCOMPARE(screen.haptics().notificationGenerator().lastFeedback(),
            FeedbackGenerator::Feedback::notificationError);
    }

    void sheetsAndCloseGiveALightImpact()
    {
        DetailScreen screen;
        screen.open(QStringLiteral("Trip"), 86'400);
        // Share, edit and close each give one light impact, three in all.
        const int lights = screen.haptics().lightImpactGenerator().feedbackCount();
        screen.viewModel.share();
        QVERIFY(screen.viewModel.showingShareSheet());
        screen.viewModel.edit();
        QVERIFY(screen.viewModel.showingEditSheet());
        QSignalSpy closes(&screen.viewModel, &EventDetailViewModel::closeRequested);
        screen.viewModel.close();
        QCOMPARE(closes.count(), 1);
        QCOMPARE(screen.haptics().lightImpactGenerator().feedbackCount(), lights + 3);

        // With haptics disabled, a further close adds no light impact.
        screen.haptics().setEnabled(false);
        screen.viewModel.close();
        QCOMPARE(screen.haptics().lightImpactGenerator().feedbackCount(), lights + 3);
    }

    // A value that lost a merge with another device is offered back while it is kept, and brought back
    // through the store at once; one that no longer fits becomes an error, and the offer goes.
    void conflictsAreOfferedAndRestored_data()
    {
        // daysAgo sets how long the losing value has been kept. text is the offer line, and
        // restores says whether bringing it back succeeds.
        QTest::addColumn<EventField>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("text"); // empty: not offered
        QTest::addColumn<bool>("restores");

        QTest::newRow("title") << EventField::title << "Mum's birthday" << 1 << "Title: Mum's birthday"
                               << true;
        QTest::newRow("color") << EventField::color << "green" << 2 << "Color: green" << true;
        QTest::newRow("reminder") << EventField::reminderOption << "1 Week Before" << 0
                                  << "Reminder: 1 Week Before" << true;
        // The tags value is stored as a JSON array of lower-case names and offered as capitalised
        // names joined with "and".
        QTest::newRow("tags, shown by their names") << EventField::tags << R"(["birthdays","family trips"])"
                                                    << 3 << "Tags: Birthdays and Family Trips" << true;
        // 29 days is still offered and 31 is not, so the keeping limit lies between them.
        QTest::newRow("almost too old") << EventField::title << "Old name" << 29 << "Title: Old name" << true;
        QTest::newRow("kept too long") << EventField::title << "Older name" << 31 << "" << false;
        // "chartreuse" is offered but cannot be restored. The attempt raises the error and leaves
        // the stored event as it was.
        QTest::newRow("no longer fits")
            << EventField::color << "chartreuse" << 1 << "Color: chartreuse" << false;
    }
    void conflictsAreOfferedAndRestored()
    {
        QFETCH(EventField, field);
        QFETCH(QString, value);
        QFETCH(int, daysAgo);
        QFETCH(QString, text);
        QFETCH(bool, restores);
        DetailScreen screen;
        screen.viewModel.setEventConflicts(&screen.screens->eventConflicts());
        const Event event = screen.open(QStringLiteral("Mum"), 20 * 86'400);
        // The conflict source is set before the event opens, and with nothing recorded yet the
        // list starts empty.
        QVERIFY(screen.viewModel.conflictTexts().isEmpty());

        // A sync keeps the value that lost, and the list reloads.
        SyncStateRepository sync(screen.app.services.coreDataStack().viewContext(), &screen.app.clock);
        // The recording time is one minute later than daysAgo whole days back, so the 29 row, for
        // example, is a minute short of 29 days old.
        sync.recordConflicts(event.id, { { field, value } }, screen.now().addDays(-daysAgo).addSecs(60));
        QSignalSpy conflictsChanged(&screen.viewModel, &EventDetailViewModel::conflictsChanged);
        // The reload is what makes the view model re-read conflicts. conflictsChanged fires once
        // when an offer appears and not at all when none does.
        screen.eventService().loadEvents(true);
        QCOMPARE(conflictsChanged.count(), text.isEmpty() ? 0 : 1);
        QCOMPARE(screen.viewModel.conflictTexts(), text.isEmpty() ? QStringList() : QStringList { text });
        if (text.isEmpty())
            return;

        // Advancing the clock by 1000 before restoring separates the restore's own lastModified
        // stamp from the creation time.
        screen.app.clock.advance(1000);
        screen.viewModel.restoreConflict(0);
        const Event stored = screen.app.services.dependencyContainer().eventRepository().fetchEvent(event.id);
        const Event shown = screen.viewModel.event().event();
        // Whether or not the restore succeeds, the screen shows exactly what the store holds.
        QCOMPARE(shown, stored);
        QCOMPARE(screen.viewModel.errorPresented(), !restores);
        if (restores) {
            QStringList storedNames;
            for (const Tag &tag : stored.tags)
                storedNames.append(tag.name);
            // The stored value is turned back into text, using the stored tag names, so it can be
            // compared with the recorded value. A success also clears the offer.
            QCOMPARE(EventFields::valueText(stored, storedNames, field), value);
            QCOMPARE(stored.lastModified, screen.now());
            QVERIFY(screen.viewModel.conflictTexts().isEmpty());
        } else {
            QCOMPARE(
                screen.viewModel.errorMessage(), QStringLiteral("This value can no longer be brought back."));
            // A failed restore leaves the stored event equal to the one first created.
            QCOMPARE(stored, event);
        }
    }

    void conflictThatCannotBeSavedStaysOffered()
    {
        DetailScreen screen;
        screen.viewModel.setEventConflicts(&screen.screens->eventConflicts());
        const Event event = screen.open(QStringLiteral("Mum"), 20 * 86'400);
        SyncStateRepository sync(screen.app.services.coreDataStack().viewContext(), &screen.app.clock);
        sync.recordConflicts(
            event.id, { { EventField::title, QStringLiteral("Mum's birthday") } }, screen.now());
        // The conflict is recorded at the current instant, well inside the keeping limit, and
        // refresh() picks it up without a reload.
        screen.viewModel.refresh();
        QCOMPARE(screen.viewModel.conflictTexts().size(), 1);

        // The temporary trigger aborts any delete from SyncConflict, so clearing the conflict
        // fails during the restore.
        screen.app.services.coreDataStack().persistenceContainer().database().execute(
            "CREATE TEMP TRIGGER refuse BEFORE DELETE ON SyncConflict BEGIN SELECT RAISE(ABORT, 'disk "
            "full'); END");
        screen.viewModel.restoreConflict(0);
        QVERIFY(screen.viewModel.errorPresented());
        QVERIFY(!screen.viewModel.errorMessage().isEmpty());
        // One save: the title did not change without the conflict going.
        QCOMPARE(screen.app.services.dependencyContainer().eventRepository().fetchEvent(event.id).title,
            QStringLiteral("Mum"));
        // Neither the store nor the screen shows the restored title, and the offer remains.
        QCOMPARE(screen.viewModel.event().title(), QStringLiteral("Mum"));
        QCOMPARE(screen.viewModel.conflictTexts().size(), 1);
    }
};

// A GUI-less main is enough, since nothing in these tests opens a window.
QTEST_GUILESS_MAIN(TestEventDetailViewModel)
#include "tst_eventdetailviewmodel.moc"
