/*
 * Drives the app's screens the way a screen reader would, through the accessibility tree of the
 * window that AccessScene.qml loads. Scene builds a separate test app, sets the onboarding flag,
 * runs the startup task, lets a test seed data, and only then loads the QML. Its finders walk the
 * visible tree depth first from the window and match a role with a whole name or a name prefix,
 * optionally only on-screen nodes. press() triggers the accessible press action, and WAIT_FOR
 * polls for up to five seconds, printing the tree on failure. initTestCase must enable
 * accessibility before any Scene is built.
 */
#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "liveactivitypromptservice.h"
#include "notificationservice.h"
#include "screentestapp.h"
#include "tagrepositoryprotocol.h"
#include "userpreferences.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

// Each screen as a screen reader meets it, through Qt's accessibility interfaces on the app's window:
// what it is called, what it is (button, check box, radio button, heading, text), its state from the
// start (checked, disabled), and that its press action does what a click does.
namespace {
using Role = QAccessible::Role;

// The app's window over an app of its own; onboarding done unless asked otherwise.
struct Scene
{
    // The preference is set before runStartupTask, and prepare runs before engine.load, so the
    // screens are first built over the state and data the test asked for.
    explicit Scene(bool onboarded = true, const std::function<void(TestApp &)> &prepare = {})
    {
        run.app.services.countdownApp().userPreferences()->setHasCompletedOnboarding(onboarded);
        run.app.services.countdownApp().runStartupTask();
        if (prepare)
            prepare(run.app);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.load(QUrl::fromLocalFile(QStringLiteral(SCENE_DIR "/AccessScene.qml")));
        // window stays null when the engine has no root object or that object is not a
        // QQuickWindow.
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    }

    // Every node of the tree that shows, depth first.
    QList<QAccessibleInterface *> shown() const
    {
        QList<QAccessibleInterface *> nodes;
        // A hidden node ends the walk for its whole subtree, so children of a hidden page are
        // never collected, even if they report themselves visible.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            if (!node || node->state().invisible)
                return;
            nodes.append(node);
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(window));
        return nodes;
    }

    // Returns the first match in depth-first order and ignores the offscreen flag, so a node
    // scrolled or paged out of view still counts as found.
    QAccessibleInterface *find(Role role, const QString &name) const
    {
        for (QAccessibleInterface *node : shown()) {
            if (node->role() == role && node->text(QAccessible::Name) == name)
                return node;
        }
        return nullptr;
    }

    // The node of that role and name that lies on the screen, not scrolled or paged out of it.
    QAccessibleInterface *findOnScreen(Role role, const QString &name) const
    {
        for (QAccessibleInterface *node : shown()) {
            // Excluding offscreen nodes matters for the onboarding pager, whose pages exist side
            // by side and each carry a button with the same name.
            if (node->role() == role && node->text(QAccessible::Name) == name && !node->state().offscreen)
                return node;
        }
        return nullptr;
    }

    // Used for names that carry a changing tail after a fixed start, such as "Date: " or "Theme: "
    // followed by the current value.
    QAccessibleInterface *findStarting(Role role, const QString &start) const
    {
        for (QAccessibleInterface *node : shown()) {
            if (node->role() == role && node->text(QAccessible::Name).startsWith(start))
                return node;
        }
        return nullptr;
    }

    // The tree as text, for a failure's message.
    QString dump() const
    {
        QString text;
        for (QAccessibleInterface *node : shown()) {
            // Each line shows the role as a number, then the quoted name, then " checked" and "
            // disabled" where those apply.
            text += QStringLiteral("%1 '%2'%3%4\n")
                        .arg(int(node->role()))
                        .arg(node->text(QAccessible::Name))
                        .arg(node->state().checked ? QStringLiteral(" checked") : QString())
                        .arg(node->state().disabled ? QStringLiteral(" disabled") : QString());
        }
        return text;
    }

    // run is declared before engine, so C++ destroys the engine and its QML first and the app it
    // shows afterwards.
    ScreenTestApp run;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

// Fails unless the node exists, has an action interface and offers the press action; on a failed
// check the failure is recorded and press returns without acting.
void press(QAccessibleInterface *node)
{
    QVERIFY(node);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

bool isChecked(QAccessibleInterface *node)
{
    // A null node reads as unchecked, and a node must be checkable before its checked state is
    // believed.
    return node && node->state().checkable && node->state().checked;
}
} // namespace

// Waits for a node and fails with the tree when it never comes.
#define WAIT_FOR(scene, expression)                                                                          \
    do {                                                                                                     \
        QTRY_VERIFY2_WITH_TIMEOUT((expression) != nullptr, qPrintable((scene).dump()), 5000);                \
    } while (false)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test builds a Scene, so accessibility is already active when the first
    // window is created.
    void initTestCase()
    {
        AppLook::apply();
        QAccessible::setActive(true);
    }

    void onboardingPagesTurnThroughTheirButtons()
    {
        // Onboarding is left unfinished, so the pager shows instead of the event list.
        Scene scene(false);
        WAIT_FOR(scene, scene.findOnScreen(Role::Button, QStringLiteral("Continue")));
        // The loop stops once "Get Started" is on screen, and after at most ten pages, so a pager
        // that never reaches the last page ends the test instead of spinning.
        for (int page = 0; page < 10 && !scene.findOnScreen(Role::Button, QStringLiteral("Get Started"));
             ++page) {
            QAccessibleInterface *next = scene.findOnScreen(Role::Button, QStringLiteral("Continue"));
            QVERIFY2(next, qPrintable(scene.dump()));
            press(next);
            // The pager slides to the next page before its button is on the screen.
            QTRY_VERIFY(scene.findOnScreen(Role::Button, QStringLiteral("Continue")) != next
                || scene.findOnScreen(Role::Button, QStringLiteral("Get Started")));
        }
        WAIT_FOR(scene, scene.findOnScreen(Role::Button, QStringLiteral("Get Started")));
        press(scene.findOnScreen(Role::Button, QStringLiteral("Get Started")));
        // Finishing onboarding leads to the list, whose heading is the app's name.
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Dayspark")));
    }

    void listButtonsAndTheSortMenuChecks()
    {
        // The event is created before the QML loads and is dated three days ahead.
        Scene scene(true, [](TestApp &app) {
            app.services.dependencyContainer().eventRepository().createEvent(sampleEvent(app.clock.now(),
                QStringLiteral("Lisbon trip"), QStringLiteral("✈️"), app.clock.now().addDays(3)));
        });
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Dayspark")));
        // All four toolbar buttons must exist and be enabled on a list with one event.
        for (const char *name : { "Search", "Sort", "Settings", "Add Event" }) {
            QAccessibleInterface *button = scene.find(Role::Button, QString::fromUtf8(name));
            QVERIFY2(button, name);
            QVERIFY(!button->state().disabled);
        }
        // The row's name starts with the event's title and carries more text after it, hence the
        // prefix match.
        WAIT_FOR(scene, scene.findStarting(Role::Button, QStringLiteral("Lisbon trip")));

        press(scene.find(Role::Button, QStringLiteral("Sort")));
        WAIT_FOR(scene, scene.find(Role::MenuItem, QStringLiteral("Upcoming First")));
        // The default sort is "Upcoming First"; the other three sort items must be checkable and
        // unchecked.
        QVERIFY(isChecked(scene.find(Role::MenuItem, QStringLiteral("Upcoming First"))));
        for (const char *name : { "Latest First", "Title (A-Z)", "Title (Z-A)" }) {
            QAccessibleInterface *item = scene.find(Role::MenuItem, QString::fromUtf8(name));
            QVERIFY2(item && item->state().checkable && !item->state().checked, name);
        }
        QAccessibleInterface *showCompleted = scene.find(Role::MenuItem, QStringLiteral("Show Completed"));
        QVERIFY(showCompleted && showCompleted->state().checkable);
        // "Show Completed" reflects the stored preference, whichever value it holds.
        QCOMPARE(bool(showCompleted->state().checked),
            scene.run.app.services.countdownApp().userPreferences()->showCompletedEvents());

        press(scene.find(Role::MenuItem, QStringLiteral("Latest First")));
        // Choosing an item closes the menu, and the test waits until it is gone before reopening
        // it.
        QTRY_VERIFY(!scene.find(Role::MenuItem, QStringLiteral("Latest First")));
        press(scene.find(Role::Button, QStringLiteral("Sort")));
        WAIT_FOR(scene, scene.find(Role::MenuItem, QStringLiteral("Latest First")));
        // The reopened menu shows the new choice checked and the old one cleared.
        QVERIFY(isChecked(scene.find(Role::MenuItem, QStringLiteral("Latest First"))));
        QVERIFY(!isChecked(scene.find(Role::MenuItem, QStringLiteral("Upcoming First"))));
    }

    void emptyListSaysSo()
    {
        Scene scene;
        // With no events the empty-state text is a single node: its name starts with the first
        // sentence and also holds the second.
        WAIT_FOR(scene, scene.findStarting(Role::StaticText, QStringLiteral("No events yet!")));
        QVERIFY(scene.findStarting(Role::StaticText, QStringLiteral("No events yet!"))
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("Tap the + button to add your first event.")));
    }

    void formChoicesAreRadioButtonsAndCheckBoxes()
    {
        Scene scene;
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Add Event")));
        press(scene.find(Role::Button, QStringLiteral("Add Event")));
        // The form's heading shares the name of the button that opens it; the role tells them
        // apart.
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Add Event")));

        // The colours: one of five, purple first.
        WAIT_FOR(scene, scene.find(Role::RadioButton, QStringLiteral("purple")));
        QVERIFY(isChecked(scene.find(Role::RadioButton, QStringLiteral("purple"))));
        QVERIFY(!isChecked(scene.find(Role::RadioButton, QStringLiteral("red"))));
        press(scene.find(Role::RadioButton, QStringLiteral("red")));
        QTRY_VERIFY(isChecked(scene.find(Role::RadioButton, QStringLiteral("red"))));
        // The colours act as one group: checking red clears purple.
        QVERIFY(!isChecked(scene.find(Role::RadioButton, QStringLiteral("purple"))));

        // The time display: dynamic or chosen units.
        QVERIFY(isChecked(scene.find(Role::RadioButton, QStringLiteral("Dynamic"))));
        // The "Custom" option's name continues past that word, hence the prefix match.
        QAccessibleInterface *custom = scene.findStarting(Role::RadioButton, QStringLiteral("Custom"));
        QVERIFY2(custom && !isChecked(custom), qPrintable(scene.dump()));
        press(custom);
        QTRY_VERIFY(isChecked(scene.findStarting(Role::RadioButton, QStringLiteral("Custom"))));
        WAIT_FOR(scene, scene.find(Role::CheckBox, QStringLiteral("Days")));
        // Choosing Custom starts with Days, Hours and Minutes on and the other three units off.
        for (const char *unit : { "Days", "Hours", "Minutes" })
            QVERIFY2(isChecked(scene.find(Role::CheckBox, QString::fromUtf8(unit))), unit);
        for (const char *unit : { "Years", "Months", "Seconds" })
            QVERIFY2(!isChecked(scene.find(Role::CheckBox, QString::fromUtf8(unit))), unit);
        press(scene.find(Role::CheckBox, QStringLiteral("Seconds")));
        QTRY_VERIFY(isChecked(scene.find(Role::CheckBox, QStringLiteral("Seconds"))));

        // Tags: check boxes; "Add Tag" is disabled once two are chosen, as it is drawn.
        WAIT_FOR(scene, scene.find(Role::CheckBox, QStringLiteral("Birthdays")));
        QAccessibleInterface *addTag = scene.find(Role::Button, QStringLiteral("Add Tag"));
        // Before any tag is chosen, "Add Tag" is enabled.
        QVERIFY(addTag && !addTag->state().disabled);
        QVERIFY(!isChecked(scene.find(Role::CheckBox, QStringLiteral("Birthdays"))));
        press(scene.find(Role::CheckBox, QStringLiteral("Birthdays")));
        press(scene.find(Role::CheckBox, QStringLiteral("Anniversaries")));
        QTRY_VERIFY(isChecked(scene.find(Role::CheckBox, QStringLiteral("Birthdays"))));
        QVERIFY(isChecked(scene.find(Role::CheckBox, QStringLiteral("Anniversaries"))));
        // The disabled state follows the second choice only after the form updates, so it is
        // polled.
        QTRY_VERIFY(scene.find(Role::Button, QStringLiteral("Add Tag"))->state().disabled);

        // The date tray: no page after the last allowed month, and it says so.
        QAccessibleInterface *date = scene.findStarting(Role::Button, QStringLiteral("Date: "));
        // The date button's name ends with the current date, so it is found by its prefix.
        QVERIFY2(date, qPrintable(scene.dump()));
        press(date);
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Select Date & Time")));
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Next Month")));
        QVERIFY(!scene.find(Role::Button, QStringLiteral("Next Month"))->state().disabled);
        // Twelve presses from the opening month reach a month with no page after it; "Next Month"
        // then turns disabled while "Previous Month" stays enabled.
        for (int month = 0; month < 12; ++month)
            press(scene.find(Role::Button, QStringLiteral("Next Month")));
        QTRY_VERIFY(scene.find(Role::Button, QStringLiteral("Next Month"))->state().disabled);
        QVERIFY(!scene.find(Role::Button, QStringLiteral("Previous Month"))->state().disabled);
    }

    void settingsTellThePermissionAndTheTheme()
    {
        Scene scene;
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Settings")));
        press(scene.find(Role::Button, QStringLiteral("Settings")));
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Settings")));

        QAccessibleInterface *permission
            = scene.find(Role::StaticText, QStringLiteral("Notification Permission"));
        QVERIFY2(permission, qPrintable(scene.dump()));
        // The row carries the permission state as its description, which starts as "Disabled" in
        // the test app; the same word is also a text node of its own.
        QCOMPARE(permission->text(QAccessible::Description), QStringLiteral("Disabled"));
        QVERIFY(scene.find(Role::StaticText, QStringLiteral("Disabled")));
        QVERIFY(scene.find(
            Role::StaticText, QStringLiteral("Enable notifications to receive reminders for your events")));

        QAccessibleInterface *theme = scene.findStarting(Role::Button, QStringLiteral("Theme: "));
        QVERIFY2(theme, qPrintable(scene.dump()));
        press(theme);
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Choose Theme")));
        // "System" is the theme chosen from the start.
        QVERIFY(isChecked(scene.find(Role::RadioButton, QStringLiteral("System"))));
        QVERIFY(!isChecked(scene.find(Role::RadioButton, QStringLiteral("Light"))));
        QVERIFY(!isChecked(scene.find(Role::RadioButton, QStringLiteral("Dark"))));
        press(scene.find(Role::RadioButton, QStringLiteral("Dark")));
        // The theme button's name carries the current choice, so after choosing Dark it reads
        // "Theme: Dark".
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Theme: Dark")));
    }

    void permissionQuestionIsSpoken()
    {
        Scene scene;
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Settings")));
        press(scene.find(Role::Button, QStringLiteral("Settings")));
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Enable notifications")));
        press(scene.find(Role::Button, QStringLiteral("Enable notifications")));

        // The dialog's name starts with the quoted app name, curly quotes included.
        WAIT_FOR(scene, scene.findStarting(Role::Dialog, QStringLiteral("“Dayspark” Would Like")));
        // The dialog is named by its question; a message, when the question has one, is its description.
        QAccessibleInterface *question
            = scene.findStarting(Role::Dialog, QStringLiteral("“Dayspark” Would Like"));
        // The heading inside the dialog repeats the dialog's name.
        QVERIFY(scene.find(Role::Heading, question->text(QAccessible::Name)));
        const QString message = question->text(QAccessible::Description);
        // An empty description passes; otherwise it must also appear as text.
        QVERIFY(message.isEmpty() || scene.find(Role::StaticText, message));
        QVERIFY(scene.find(Role::Button, QStringLiteral("Don't Allow")));
        press(scene.find(Role::Button, QStringLiteral("Allow")));
        // Allowing turns the permission row's state to "Enabled" and the dialog then closes.
        WAIT_FOR(scene, scene.find(Role::StaticText, QStringLiteral("Enabled")));
        QTRY_VERIFY(!scene.findStarting(Role::Dialog, QStringLiteral("“Dayspark” Would Like")));
    }

    void liveCountdownOfferIsSpoken()
    {
        Scene scene;
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Dayspark")));
        TestApp &app = scene.run.app;
        // The event is dated five minutes ahead and created through the event service with the
        // notification service, and the prompt check is then called directly rather than waited
        // for.
        app.services.dependencyContainer().eventService().createEvent(
            sampleEvent(app.clock.now(), QStringLiteral("Standup"), QStringLiteral("🎉"),
                app.clock.now().addSecs(300)),
            *app.services.countdownApp().notificationService());
        app.services.countdownApp().liveActivityPromptService()->checkForEventsNeedingPrompts();

        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Not Now")));
        // The prompt's heading is the event's title, followed by its fixed texts and both buttons.
        QVERIFY(scene.find(Role::Heading, QStringLiteral("Standup")));
        QVERIFY(scene.find(Role::StaticText, QStringLiteral("Event starting soon!")));
        QVERIFY(scene.find(Role::StaticText,
            QStringLiteral("Start a Live Activity to track your event in real-time on your Lock Screen.")));
        QVERIFY(
            scene.find(Role::StaticText, QStringLiteral("This prompt will only appear once for this event")));
        QVERIFY(scene.find(Role::Button, QStringLiteral("Start Live Activity")));
        press(scene.find(Role::Button, QStringLiteral("Not Now")));
        // "Not Now" dismisses the prompt.
        QTRY_VERIFY(!scene.find(Role::Button, QStringLiteral("Not Now")));
    }

    void deleteConfirmationSaysWhatGoes()
    {
        Scene scene(true, [](TestApp &app) {
            TagRepositoryProtocol &tags = app.services.dependencyContainer().tagRepository();
            // The tag is stored as "garden"; the tag list shows it capitalised, while the delete
            // message quotes the stored name.
            tags.createTag(Tag {
                QUuid::createUuid(), QStringLiteral("garden"), false, app.clock.now(), app.clock.now() });
        });
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Add Event")));
        press(scene.find(Role::Button, QStringLiteral("Add Event")));
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("View All")));
        // "View All" in the add form opens the tag manager.
        press(scene.find(Role::Button, QStringLiteral("View All")));
        WAIT_FOR(scene, scene.find(Role::Heading, QStringLiteral("Manage Tags")));
        WAIT_FOR(scene, scene.find(Role::CheckBox, QStringLiteral("Garden")));
        WAIT_FOR(scene, scene.find(Role::Button, QStringLiteral("Delete Garden")));
        press(scene.find(Role::Button, QStringLiteral("Delete Garden")));

        const QString message
            = QStringLiteral("Are you sure you want to delete 'garden'? This action cannot be undone.");
        WAIT_FOR(scene, scene.find(Role::Dialog, QStringLiteral("Delete Tag")));
        QCOMPARE(
            scene.find(Role::Dialog, QStringLiteral("Delete Tag"))->text(QAccessible::Description), message);
        QVERIFY(scene.find(Role::StaticText, message));
        press(scene.find(Role::Button, QStringLiteral("Cancel")));
        // Cancel closes the dialog.
        QTRY_VERIFY(!scene.find(Role::Dialog, QStringLiteral("Delete Tag")));
    }
};

// A full application main, since the scenes open real windows.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
