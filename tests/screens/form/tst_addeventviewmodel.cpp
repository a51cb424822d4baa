/*
 * Drives the add and edit event form's view model through a fresh test app for each case, checking
 * its defaults, field validation, reminder and permission flow, display-unit choices, saving,
 * review requests and widget preview. The Form helper builds the model over the app's dependency
 * container and swaps each timer the model asks for with a manual one. Waits such as the
 * half-second date check or the two-second toast therefore run only when a test advances them.
 * Every open() replaces the model, its timers and the spies, so close and review counts cover one
 * opening only. A save that raises the notification question finishes only once the permission
 * dialog is answered.
 */
#include "addeventviewmodel.h"
#include "apptestfixture.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "hapticservice.h"
#include "manualsingleshottimer.h"
#include "notificationservice.h"
#include "permissiondialogcontroller.h"
#include "reviewservice.h"
#include "reviewtriggermanager.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"
#include "timesource.h"
#include "userpreferences.h"
#include "wallclockticker.h"
#include "widgetconfigurationservice.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// One form over a fresh app, its waits run by hand. Timers are made in the order date validation,
// toast, reminder list.
class Form
{
public:
    // Loads the store and sets up the default tags before any form opens, so tag lookups by name
    // and event fetches work from the first test step.
    Form()
    {
        app.services.countdownApp().loadStore();
        container().setupDefaultTags();
    }

    // A form for a new event, or for editing `eventId`.
    AddEventViewModel &open(const QString &eventId = {})
    {
        // The pointers kept from an earlier opening belong to the previous model; clearing first
        // keeps indexes 0 to 2 meaning this model's date validation, toast and reminder timers.
        timers.clear();
        viewModel = std::make_unique<AddEventViewModel>(AddEventViewModel::Dependencies {
            container().eventService(), container().tagService(), container().widgetConfigurationService(),
            app.clock, app.services.calendar(), &container().eventRepository(), [this](QObject *parent) {
                // Each timer the model asks for is a hand-advanced one owned by the given parent;
                // its position in `timers` follows creation order, which the accessors below rely
                // on.
                auto *timer = new ManualSingleShotTimer(parent);
                timers.append(timer);
                return timer;
            } });
        // The optional collaborators are attached before appear(), so the model has the shared
        // preferences, notification, haptic and review services when it first shows.
        viewModel->setUserPreferences(app.services.countdownApp().userPreferences());
        viewModel->setNotificationService(app.services.countdownApp().notificationService());
        viewModel->setHapticService(&app.services.hapticService());
        viewModel->setReviewTriggerManager(&app.services.reviewTriggerManager());
        // An empty id opens a new event. Tests read the loaded event right after open(), so the id
        // is set before appear().
        viewModel->setEditingEventId(eventId);
        viewModel->appear();
        // The spies are made after appear() and replaced on each opening, so their counts start at
        // zero for every form.
        closes = std::make_unique<QSignalSpy>(viewModel.get(), &AddEventViewModel::closeRequested);
        reviews = std::make_unique<QSignalSpy>(viewModel.get(), &AddEventViewModel::reviewRequested);
        return *viewModel;
    }

    DependencyContainer &container() { return app.services.dependencyContainer(); }
    QDateTime now() const { return app.clock.now(); }
    // Usable only after open() and once the model has made the timer in question; each index
    // follows the creation order given above the class.
    ManualSingleShotTimer &dateValidationTimer() { return *timers.at(0); }
    ManualSingleShotTimer &toastTimer() { return *timers.at(1); }
    ManualSingleShotTimer &reminderTimer() { return *timers.at(2); }
    PermissionDialogController &permissionDialog() { return app.services.permissionDialog(); }

    // A valid new event, a week ahead.
    void fillIn(const QString &title)
    {
        viewModel->setTitle(title);
        viewModel->selectEmoji(QStringLiteral("🎂"));
        // Seven days ahead is inside the one-year limit and later than now, so the event counts
        // down and passes the date check.
        viewModel->setDate(now().addDays(7));
    }

    // Saves and answers the notification question if it comes.
    void saveAllowingNotifications()
    {
        // If no question is presented, the save completes by itself; otherwise agreeing lets it
        // finish and close the form.
        viewModel->save();
        if (permissionDialog().isPresented())
            permissionDialog().answer(true);
    }

    QList<Event> stored() { return container().eventRepository().fetchEvents(); }

    // Searches the tag service by exact name and gives a default-constructed Tag when none
    // matches.
    Tag systemTag(const QString &name)
    {
        for (const Tag &tag : container().tagService().tags()) {
            if (tag.name == name)
                return tag;
        }
        return {};
    }

    // Declared first, so it is destroyed last, after the spies and the model that use its
    // services.
    TestApp app;
    QList<ManualSingleShotTimer *> timers;
    std::unique_ptr<AddEventViewModel> viewModel;
    std::unique_ptr<QSignalSpy> closes;
    std::unique_ptr<QSignalSpy> reviews;
};
} // namespace

// Every slot builds its own Form, so no events, tags or preferences carry over from one case to
// the next.
class TestAddEventViewModel : public QObject
{
    Q_OBJECT

private slots:
    // The sample widget beside the card counts the seconds the card counts, not once a minute.
    void widgetPreviewFollowsTheSeconds()
    {
        Form form;
        AddEventViewModel &model = form.open();
        // The time source joins the app clock, calendar and ticker; once set on the model, ticks
        // from the ticker reach the widget preview.
        TimeSource timeSource(form.app.clock, form.app.services.calendar(), form.app.services.ticker());
        model.setTimeSource(&timeSource);
        // A date twenty seconds in the past gives a count-up event whose shown age moves on every
        // second.
        model.setDate(form.now().addSecs(-20));
        const QString before = model.widgetPhrase();
        QSignalSpy changes(&model, &AddEventViewModel::widgetPreviewChanged);

        // Moving the clock one second and firing the ticker's second period by hand stands in for
        // a real tick; exactly one preview change must follow.
        form.app.clock.advance(1000);
        form.app.services.ticker().handleTimer(WallClockTicker::Period::second);
        QCOMPARE(changes.count(), 1);
        QVERIFY2(model.widgetPhrase() != before, qPrintable(before));
    }

    // Escape on a changed form asks first; an untouched one, or one changed back, closes at once.
    void unsavedChanges()
    {
        Form form;
        AddEventViewModel &model = form.open();
        QVERIFY(!model.hasUnsavedChanges());
        model.setTitle(QStringLiteral("Trip"));
        QVERIFY(model.hasUnsavedChanges());
        // Clearing the title again matches the opening values, so the form counts as unchanged:
        // the check compares values, not the number of edits.
        model.setTitle(QString());
        QVERIFY(!model.hasUnsavedChanges());
        model.selectColor(int(EventColor::green));
        QVERIFY(model.hasUnsavedChanges());

        form.fillIn(QStringLiteral("Trip"));
        form.saveAllowingNotifications();
        QCOMPARE(form.closes->count(), 1);
        // The one stored event is the one just saved.
        const QString id = form.container().eventService().events().constFirst().idString();
        // Opening it for editing takes the saved values as the new baseline, so nothing counts as
        // unsaved until a field changes.
        AddEventViewModel &editing = form.open(id);
        QVERIFY(!editing.hasUnsavedChanges());
        editing.selectEmoji(QStringLiteral("🎉"));
        QVERIFY(editing.hasUnsavedChanges());
    }

    void newEventStartsEmptyAndCountsFromNow()
    {
        Form form;
        AddEventViewModel &model = form.open();
        const Event &event = model.event();
        // Even an unsaved new event already carries a non-null id, the one later stored (see
        // aCreatedEventIsStoredAndPublishedForWidgets).
        QVERIFY(!event.id.isNull());
        QCOMPARE(event.title, QString());
        QCOMPARE(event.emoji, QString());
        QCOMPARE(event.date, form.now());
        QCOMPARE(event.color, EventColor::purple);
        QCOMPARE(event.timeDisplayMode, TimeDisplayMode::dynamic());
        QCOMPARE(event.reminderOption, ReminderOption::whenFinished);
        QVERIFY(!event.isArchived);
        QVERIFY(event.tags.isEmpty());
        QCOMPARE(event.savedDate, form.now());
        QCOMPARE(model.screenTitle(), QStringLiteral("Add Event"));
        QCOMPARE(model.reminderSummary(), QStringLiteral("When Finished"));
        // Days, hours and minutes are preselected for custom mode even while the mode is dynamic.
        QCOMPARE(model.selectedUnits(),
            (QList<int> { int(TimeUnit::days), int(TimeUnit::hours), int(TimeUnit::minutes) }));
        // A date equal to now is not later than now: the new event counts up until a date is chosen.
        QCOMPARE(event.countMode, CountMode::countup);
        // With no title or emoji the form starts invalid, yet no toast shows until a save or a
        // validation runs.
        QVERIFY(model.hasValidationErrors());
        QVERIFY(!model.showingToast());
    }

    void savingWithoutEmojiShowsTheEmojiError()
    {
        Form form;
        AddEventViewModel &model = form.open();
        model.setTitle(QStringLiteral("Birthday"));
        model.setDate(form.now().addDays(3));
        // Title and date are valid, so the emoji is the one failing check; it shows as a toast and
        // on the field, and nothing is closed or written.
        model.save();
        QVERIFY(model.showingToast());
        QCOMPARE(model.toastMessage(), QStringLiteral("Please select an emoji for your event"));
        QCOMPARE(model.toastType(), ToastState::ToastType::Error);
        QCOMPARE(model.emojiError(), QStringLiteral("Please select an emoji for your event"));
        QCOMPARE(form.closes->count(), 0);
        QVERIFY(form.stored().isEmpty());

        // Picking one clears the field's finding, and the save goes through.
        model.selectEmoji(QStringLiteral("🎉"));
        QCOMPARE(model.emojiError(), QString());
        QVERIFY(!model.hasValidationErrors());
    }

    void returnInTheTitleValidatesIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toast");

        // A trailing newline in `typed` stands for Return. The rows pin the bounds: 50 characters
        // pass with no message and 51 fail, blank titles count as empty, and an emoji is refused
        // whatever the length.
        QTest::newRow("one character") << QStringLiteral("A\n") << QStringLiteral("A")
                                       << QStringLiteral("Title must be at least 2 characters long");
        QTest::newRow("51 characters")
            << QString(51, QLatin1Char('x')) + QLatin1Char('\n') << QString(51, QLatin1Char('x'))
            << QStringLiteral("Title cannot exceed 50 characters");
        QTest::newRow("50 characters") << QString(50, QLatin1Char('x')) + QLatin1Char('\n')
                                       << QString(50, QLatin1Char('x')) << QString();
        QTest::newRow("only spaces") << QStringLiteral("   \n") << QStringLiteral("   ")
                                     << QStringLiteral("Event title cannot be empty");
        QTest::newRow("emoji") << QStringLiteral("Party 🎉\n") << QStringLiteral("Party 🎉")
                               << QStringLiteral("Title cannot contain emojis");
    }

    void returnInTheTitleValidatesIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, toast);
        Form form;
        AddEventViewModel &model = form.open();
        QSignalSpy finished(&model, &AddEventViewModel::titleEditingFinished);

        // Typing alone validates nothing: only Return (or the keyboard going away) does.
        model.setTitle(title);
        QVERIFY(!model.showingToast());
        QCOMPARE(finished.count(), 0);

        // The newline is dropped from the stored title and ends the editing, which emits the
        // signal once and runs the title check.
        model.setTitle(typed);
        QCOMPARE(model.title(), title);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(model.titleError(), toast);
        QCOMPARE(model.showingToast(), !toast.isEmpty());
        if (!toast.isEmpty())
            QCOMPARE(model.toastMessage(), toast);
    }

    void theDateDecidesTheCountModeAndIsValidatedHalfASecondLater_data()
    {
        QTest::addColumn<int>("daysFromNow");
        QTest::addColumn<CountMode>("mode");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("toast");

        // Past dates count up and future ones count down; 396 days ahead is past the one-year
        // limit, so the mode still switches at once but the error arrives only with the delayed
        // check.
        QTest::newRow("past") << -2 << CountMode::countup << QStringLiteral("Counting up from event")
                              << QString();
        QTest::newRow("ahead") << 30 << CountMode::countdown << QStringLiteral("Counting down to event")
                               << QString();
        QTest::newRow("13 months ahead")
            << 396 << CountMode::countdown << QStringLiteral("Counting down to event")
            << QStringLiteral("Date cannot be more than 1 year in the future");
    }

    void theDateDecidesTheCountModeAndIsValidatedHalfASecondLater()
    {
        QFETCH(int, daysFromNow);
        QFETCH(CountMode, mode);
        QFETCH(QString, countLine);
        QFETCH(QString, toast);
        Form form;
        AddEventViewModel &model = form.open();

        model.setDate(form.now().addDays(daysFromNow));
        QCOMPARE(model.event().countMode, mode);
        QCOMPARE(model.countLineText(), countLine);
        QVERIFY(!model.showingToast());

        // The check waits 500 ms: at 499 nothing has run, and the last millisecond fires it.
        form.dateValidationTimer().advance(499);
        QVERIFY(!model.showingToast());
        form.dateValidationTimer().advance(1);
        QCOMPARE(model.dateError(), toast);
        QCOMPARE(model.showingToast(), !toast.isEmpty());
    }

    void thePickerStopsAYearAhead()
    {
        Form form;
        AddEventViewModel &model = form.open();
        // The picker's latest date is exactly one calendar year after the clock's now.
        QCOMPARE(model.latestSelectableDate(), form.now().addYears(1));
    }

    void aReminderTappedTwiceGoesBackToWhenFinished()
    {
        Form form;
        AddEventViewModel &model = form.open();
        model.setReminderExpanded(true);

        model.selectReminder(int(ReminderOption::oneWeek));
        // The first choice asks for notification permission; the choice stands meanwhile.
        QVERIFY(form.permissionDialog().isPresented());
        QCOMPARE(model.reminderSummary(), QStringLiteral("1 Week Before"));
        form.permissionDialog().answer(true);
        QVERIFY(!model.showingToast());

        QVERIFY(model.isReminderExpanded());
        // The expanded reminder list folds 300 ms after a choice, through the third timer.
        form.reminderTimer().advance(300);
        QVERIFY(!model.isReminderExpanded());

        // Picking the current option again turns it off, back to When Finished, and asks no new
        // permission question.
        model.selectReminder(int(ReminderOption::oneWeek));
        QVERIFY(!form.permissionDialog().isPresented());
        QCOMPARE(model.event().reminderOption, ReminderOption::whenFinished);
        QCOMPARE(model.reminderSummary(), QStringLiteral("When Finished"));

        // A different option replaces the current one rather than toggling it.
        model.selectReminder(int(ReminderOption::oneWeek));
        model.selectReminder(int(ReminderOption::oneDay));
        QCOMPARE(model.reminderSummary(), QStringLiteral("1 Day Before"));
        // The "When Finished" row is no choice of its own.
        model.selectReminder(int(ReminderOption::whenFinished));
        QCOMPARE(model.event().reminderOption, ReminderOption::oneDay);
    }

    void aRefusedPermissionKeepsTheReminderAndSaysSo()
    {
        Form form;
        AddEventViewModel &model = form.open();
        model.selectReminder(int(ReminderOption::oneDay));
        // A refusal keeps the choice and shows an error toast, which the toast timer clears after
        // 2000 ms.
        form.permissionDialog().answer(false);
        QCOMPARE(model.event().reminderOption, ReminderOption::oneDay);
        QVERIFY(model.showingToast());
        QCOMPARE(model.toastMessage(),
            QStringLiteral("Notification permission is required for reminders. Please enable in Settings."));
        form.toastTimer().advance(2000);
        QVERIFY(!model.showingToast());
    }

    void removingTheLastUnitKeepsTheCustomModeEmpty()
    {
        Form form;
        AddEventViewModel &model = form.open();
        // Switching to custom takes the preselected days, hours and minutes.
        model.selectCustomMode();
        QCOMPARE(model.event().timeDisplayMode,
            TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours, TimeUnit::minutes }));

        model.toggleUnit(int(TimeUnit::days));
        model.toggleUnit(int(TimeUnit::hours));
        // The warning shows only once no unit is left, and the mode then stays custom with an
        // empty set instead of falling back.
        QVERIFY(!model.showsUnitWarning());
        model.toggleUnit(int(TimeUnit::minutes));
        QVERIFY(model.showsUnitWarning());
        QCOMPARE(model.event().timeDisplayMode, TimeDisplayMode::custom({}));

        // The dynamic mode keeps the choice for a later return to custom.
        model.toggleUnit(int(TimeUnit::seconds));
        model.selectDynamicMode();
        model.toggleUnit(int(TimeUnit::years));
        QCOMPARE(model.event().timeDisplayMode, TimeDisplayMode::dynamic());
        model.selectCustomMode();
        QCOMPARE(
            model.event().timeDisplayMode, TimeDisplayMode::custom({ TimeUnit::years, TimeUnit::seconds }));
    }

    void theFirstCreatedEventAsksForAReviewOnce()
    {
        Form form;
        form.open();
        form.fillIn(QStringLiteral("Trip"));
        form.saveAllowingNotifications();
        QCOMPARE(form.closes->count(), 1);
        // The first created event raises one review request, recorded in both the preferences and
        // the review service.
        QCOMPARE(form.reviews->count(), 1);
        UserPreferences &preferences = *form.app.services.countdownApp().userPreferences();
        QVERIFY(preferences.hasCreatedFirstEvent());
        ReviewService &reviews = form.app.services.reviewService();
        QCOMPARE(reviews.reviewRequestCount(), 1);
        QVERIFY(reviews.hasRequestedReviewForFirstEvent());

        // The second creation leaves the service count at one, and the fresh spy sees no request.
        form.open();
        form.fillIn(QStringLiteral("Party"));
        form.saveAllowingNotifications();
        QCOMPARE(form.closes->count(), 1);
        QCOMPARE(form.reviews->count(), 0);
        QCOMPARE(reviews.reviewRequestCount(), 1);
        QCOMPARE(form.stored().size(), 2);
    }

    void aCreatedEventIsStoredAndPublishedForWidgets()
    {
        Form form;
        AddEventViewModel &model = form.open();
        form.fillIn(QStringLiteral("Concert"));
        model.selectColor(int(EventColor::green));
        model.selectCustomMode();
        const Tag birthdays = form.systemTag(QStringLiteral("birthdays"));
        // Tags are picked by id strings, written with uuidString just as selectedTagIds reports
        // them.
        model.setSelectedTagIds({ uuidString(birthdays.id) });
        model.save();
        // The screen waits for the notification question the save raised.
        QCOMPARE(form.closes->count(), 0);
        // The model reports itself as saving while the permission question is pending, and closes
        // only after the answer.
        QVERIFY(model.isSaving());
        form.permissionDialog().answer(true);
        QCOMPARE(form.closes->count(), 1);

        const QList<Event> stored = form.stored();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().id, model.event().id);
        QCOMPARE(stored.first().title, QStringLiteral("Concert"));
        QCOMPARE(stored.first().color, EventColor::green);
        QCOMPARE(stored.first().tags, QSet<Tag> { birthdays });
        // Saving a new event also places its id in the widget configuration's event list.
        QCOMPARE(form.container().widgetConfigurationService().getWidgetEvents(),
            QList<QUuid> { model.event().id });
    }

    void aFailedSaveKeepsTheScreenAndTheInput()
    {
        Form form;
        form.open();
        form.fillIn(QStringLiteral("Wedding"));
        form.saveAllowingNotifications();
        const Event stored = form.stored().first();

        AddEventViewModel &model = form.open(stored.idString());
        model.setTitle(QStringLiteral("Our wedding"));
        // The event goes away behind the form's back.
        form.container().eventRepository().deleteEvent(stored);
        model.save();

        // The failed save keeps the screen open, ends the saving state, names the missing id in an
        // error toast and keeps the edited title and the id.
        QCOMPARE(form.closes->count(), 0);
        QVERIFY(!model.isSaving());
        QVERIFY(model.showingToast());
        QCOMPARE(model.toastType(), ToastState::ToastType::Error);
        QCOMPARE(model.toastMessage(), QStringLiteral("Event with ID %1 not found").arg(stored.idString()));
        QCOMPARE(model.title(), QStringLiteral("Our wedding"));
        QCOMPARE(model.event().id, stored.id);
        // The message shows for two seconds.
        form.toastTimer().advance(1999);
        QVERIFY(model.showingToast());
        form.toastTimer().advance(1);
        QVERIFY(!model.showingToast());
    }

    // An event kept with a date further ahead than the picker offers (from a calendar file or a
    // backup) saves again while its date stays as it is; moving it to another far date is refused.
    void aKeptFarDateSavesWhileUnchanged()
    {
        Form form;
        // Three years ahead lies beyond the picker's one-year limit.
        const QDateTime far = form.now().addYears(3);
        Event original = sampleEvent(form.now(), QStringLiteral("Graduation"), QStringLiteral("🎓"), far);
        // Written straight through the repository, so the form's date rule never sees it on the
        // way in.
        original = form.container().eventRepository().createEventWithTags(original, {});

        AddEventViewModel &model = form.open(original.idString());
        // The unchanged far date passes validation as soon as the form opens.
        QVERIFY(!model.hasValidationErrors());
        model.setTitle(QStringLiteral("Graduation day"));
        // Even after the delayed date check runs, an unchanged date gives no error, so the save
        // goes through and keeps the far date.
        form.dateValidationTimer().advance(500);
        QCOMPARE(model.dateError(), QString());
        model.save();
        QCOMPARE(form.closes->count(), 1);
        QCOMPARE(form.stored().constFirst().date, far);
        QCOMPARE(form.stored().constFirst().title, QStringLiteral("Graduation day"));

        AddEventViewModel &again = form.open(original.idString());
        // One day further counts as a change, so the one-year rule applies once the delayed check
        // runs.
        again.setDate(far.addDays(1));
        form.dateValidationTimer().advance(500);
        QCOMPARE(again.dateError(), QStringLiteral("Date cannot be more than 1 year in the future"));
        QVERIFY(again.hasValidationErrors());
        // Moving back to the stored date clears the error at once, without waiting for the timer.
        again.setDate(far);
        QVERIFY(!again.hasValidationErrors());
    }

    void editingKeepsTheIdAndTags()
    {
        Form form;
        const Tag birthdays = form.systemTag(QStringLiteral("birthdays"));
        Event original
            = sampleEvent(form.now(), QStringLiteral("Mum"), QStringLiteral("🎂"), form.now().addDays(20));
        original.timeDisplayMode = TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::seconds });
        // Created with the birthdays tag and a custom unit set, so editing must carry both over
        // untouched.
        original = form.container().eventRepository().createEventWithTags(original, { birthdays });

        AddEventViewModel &model = form.open(original.idString());
        QVERIFY(model.isEditing());
        QCOMPARE(model.screenTitle(), QStringLiteral("Edit Event"));
        // The loaded working copy equals the stored event in every compared field.
        QCOMPARE(model.event(), original);
        QCOMPARE(model.selectedTagIds(), QStringList { uuidString(birthdays.id) });
        QCOMPARE(model.selectedUnits(), (QList<int> { int(TimeUnit::days), int(TimeUnit::seconds) }));

        model.setTitle(QStringLiteral("Mum's birthday"));
        model.save();
        QCOMPARE(form.closes->count(), 1);
        // This edit raises no review request.
        QCOMPARE(form.reviews->count(), 0);

        const QList<Event> stored = form.stored();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().id, original.id);
        QCOMPARE(stored.first().title, QStringLiteral("Mum's birthday"));
        QCOMPARE(stored.first().tags, QSet<Tag> { birthdays });
        QCOMPARE(stored.first().timeDisplayMode, original.timeDisplayMode);
    }

    void closingWritesNothing()
    {
        Form form;
        AddEventViewModel &model = form.open();
        form.fillIn(QStringLiteral("Holiday"));
        // close() asks to close without saving: nothing is stored and no widget entry appears.
        model.close();
        QCOMPARE(form.closes->count(), 1);
        QVERIFY(form.stored().isEmpty());
        QVERIFY(form.container().widgetConfigurationService().getWidgetEvents().isEmpty());
    }

    void theWidgetSampleSpeaksOfTheWorkingCopy()
    {
        Form form;
        AddEventViewModel &model = form.open();
        model.setDate(form.now().addDays(3));
        // The phrase counts whole days to the working copy's date; the label gives that date in
        // the app's calendar.
        QCOMPARE(model.widgetPhrase(), QStringLiteral("3 Days left"));
        QCOMPARE(model.widgetDateLabel(), QStringLiteral("Mar 8, 2026"));
        model.setDate(form.now().addSecs(3600));
        // An hour ahead of the test clock still falls on the current day, so the label reads
        // Today.
        QCOMPARE(model.widgetDateLabel(), QStringLiteral("Today"));
    }
};

QTEST_MAIN(TestAddEventViewModel)
#include "tst_addeventviewmodel.moc"
