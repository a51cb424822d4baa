/*
 * Tests the onboarding view model and the coordinator that decides what each page's video player
 * does. The Screen helper wires a model to an AppStateManager built on a TestApp's preferences,
 * and to that app's haptic and notification services. Tests drive the model through
 * continueTapped, pageAppeared, setCurrentPage and the notification calls, then read back the
 * dots, caption, restart token, haptic counts, stored preferences and launch state. The
 * coordinator tests feed update() a sequence of (active, token, playing) triples and compare each
 * returned Step. The clip tests check that every page's video and still resolve to a resource that
 * exists, per locale, and that only a missing clip writes to the console.
 */
#include "appstatemanager.h"
#include "apptestfixture.h"
#include "console.h"
#include "countdownapp.h"
#include "hapticservice.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "onboardingvideocoordinator.h"
#include "onboardingviewmodel.h"
#include "permissiondialogcontroller.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using Dot = OnboardingViewModel::Dot;
using Step = OnboardingVideoCoordinator::Step;

namespace {

// An onboarding screen over the app's services, with a launch state that has reached the onboarding.
struct Screen
{
    // The manager is declared before the model, so it is built first and destroyed after the model
    // that holds its address.
    explicit Screen(TestApp &app)
        : manager(app.services.countdownApp().userPreferences(), 0)
    {
        model.setAppStateManager(&manager);
        model.setHapticService(&app.services.hapticService());
        model.setNotificationService(app.services.countdownApp().notificationService());
    }

    // Built on the app's preferences, so finishing onboarding through the model is visible in the
    // app's stored defaults.
    AppStateManager manager;
    OnboardingViewModel model;
};

// Collects the dot state of pages 0 to count() - 1, so a whole row of dots can be checked in one
// comparison.
QList<Dot> dots(const OnboardingViewModel &model)
{
    QList<Dot> result;
    for (int page = 0; page < model.count(); ++page)
        result.append(model.dot(page));
    return result;
}

} // namespace

class TestOnboardingViewModel : public QObject
{
    Q_OBJECT

private slots:
    void pages()
    {
        OnboardingViewModel model;
        // The tester checks the model's structure for as long as it lives and reports any
        // inconsistency as a QtTest failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QStringList titles { "Create stunning event trackers in seconds",
            "Choose your perfect timer style", "Share your moments as beautiful photos",
            "Stay on track with widgets", "Get reminders before your big day",
            "Watch your countdown live in the last 10 minutes" };
        const QStringList videos { "CreateEvent", "ChooseStyle", "ShareMoment", "Widget", "Reminders",
            "RealTimeLiveActivity" };
        QCOMPARE(model.rowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data(OnboardingViewModel::TitleRole).toString(), titles.at(row));
            QCOMPARE(index.data(OnboardingViewModel::VideoNameRole).toString(), videos.at(row));
            // Only the reminder page asks for notifications.
            QCOMPARE(index.data(OnboardingViewModel::ShowsNotificationSectionRole).toBool(), row == 4);
            // Only row 5 of 0 to 5 is flagged as the last page.
            QCOMPARE(index.data(OnboardingViewModel::IsLastPageRole).toBool(), row == 5);
        }

        // Built once per run: every screen shows the same pages.
        const QList<OnboardingPage> &pages = OnboardingPage::pages();
        QCOMPARE(&pages, &OnboardingPage::pages());
        // A set of six ids means no two pages share one, and the absence of the null QUuid means
        // each page was given an id.
        QSet<QUuid> ids;
        for (const OnboardingPage &page : pages)
            ids.insert(page.id);
        QCOMPARE(ids.size(), 6);
        QVERIFY(!ids.contains(QUuid()));
    }

    // Dots and caption after the button has moved the screen on, page by page.
    void dotsAndCaption_data()
    {
        // Each row gives the number of continue presses from page 0, then the caption and dots
        // expected afterwards.
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<Dot>>("expected");

        const Dot C = Dot::Current, V = Dot::Visited, U = Dot::Unvisited;
        QTest::newRow("fresh") << 0 << "1 of 6" << QList<Dot> { C, U, U, U, U, U };
        // Two presses land on index 2: the caption counts from one, giving "3 of 6", and pages 0
        // and 1 have been seen.
        QTest::newRow("page 3") << 2 << "3 of 6" << QList<Dot> { V, V, C, U, U, U };
        QTest::newRow("last page") << 5 << "6 of 6" << QList<Dot> { V, V, V, V, V, C };
    }

    void dotsAndCaption()
    {
        QFETCH(int, presses);
        QFETCH(QString, caption);
        QFETCH(QList<Dot>, expected);

        TestApp app;
        Screen screen(app);
        screen.model.pageAppeared(0); // the first page comes on screen
        for (int i = 0; i < presses; ++i) {
            // Each press moves the current page on by one, and pageAppeared then reports it the
            // way the page view would when it comes on screen.
            screen.model.continueTapped();
            screen.model.pageAppeared(screen.model.currentPage());
        }
        QCOMPARE(screen.model.caption(), caption);
        QCOMPARE(dots(screen.model), expected);
        QCOMPARE(screen.model.isLastPage(), presses == 5);
        // determineInitialState is never called here, so the launch state stays Loading even on
        // the last page.
        QCOMPARE(screen.manager.currentState(), AppStateManager::AppLaunchState::Loading);
    }

    // Going back to a page seen before shows it as current, and the pages in between stay visited.
    void swipingBackKeepsVisitedPages()
    {
        OnboardingViewModel model;
        model.pageAppeared(0);
        // Jumping straight to 3 skips pages 1 and 2, which are not marked visited because only
        // pageAppeared marks a page.
        model.setCurrentPage(3);
        model.pageAppeared(3);
        model.setCurrentPage(1);
        model.pageAppeared(1);
        QCOMPARE(dots(model),
            (QList<Dot> {
                Dot::Visited, Dot::Current, Dot::Unvisited, Dot::Visited, Dot::Unvisited, Dot::Unvisited }));
        // The visit order was 0, 3, 1, yet the list comes back ascending.
        QCOMPARE(model.visitedPageList(), (QList<int> { 0, 1, 3 }));
    }

    void everyPageChangeMovesTheRestartToken()
    {
        OnboardingViewModel model;
        QSignalSpy tokens(&model, &OnboardingViewModel::restartTokenChanged);
        model.setCurrentPage(1);
        model.setCurrentPage(2);
        model.setCurrentPage(1);
        // Three real changes from the starting page (0 to 1, 1 to 2 and 2 to 1) move the token
        // three times, to 3.
        QCOMPARE(model.restartToken(), 3);
        model.setCurrentPage(1); // no change
        model.setCurrentPage(-1); // no such page
        model.setCurrentPage(6);
        // Setting the page it already has, or an index outside 0 to 5, changes neither the page
        // nor the token.
        QCOMPARE(model.restartToken(), 3);
        QCOMPARE(tokens.count(), 3);
        QCOMPARE(model.currentPage(), 1);
    }

    void getStartedFinishes()
    {
        TestApp app;
        Screen screen(app);
        // The state change is waited for with QTRY because it need not happen within this call.
        screen.manager.determineInitialState();
        QTRY_COMPARE(screen.manager.currentState(), AppStateManager::AppLaunchState::Onboarding);
        QSignalSpy finished(&screen.model, &OnboardingViewModel::finished);
        HapticService &haptics = app.services.hapticService();

        // Five presses take the screen from page 0 to the last page, 5, each with one light
        // impact, and none of them finishes.
        for (int i = 0; i < 5; ++i)
            screen.model.continueTapped();
        QCOMPARE(haptics.lightImpactGenerator().feedbackCount(), 5);
        QCOMPARE(finished.count(), 0);
        QVERIFY(screen.model.isLastPage());

        // A press on the last page finishes instead of moving on: it plays the success haptic,
        // records completion in both the preferences and the standard defaults, moves the launch
        // state to Main, and leaves the page at 5.
        screen.model.continueTapped();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(haptics.notificationGenerator().lastFeedback(),
            std::optional(FeedbackGenerator::Feedback::notificationSuccess));
        QVERIFY(app.services.countdownApp().userPreferences()->hasCompletedOnboarding());
        QCOMPARE(app.services.standardDefaults().boolValue(UserPreferences::hasCompletedOnboardingKey), true);
        QCOMPARE(screen.manager.currentState(), AppStateManager::AppLaunchState::Main);
        QCOMPARE(screen.model.currentPage(), 5);
    }

    // A page coming on screen reads the permission again: a change made in the settings shows.
    void pageAppearingRefreshesThePermission()
    {
        TestApp app;
        Screen screen(app);
        NotificationPermissionService &permission
            = *app.services.countdownApp().notificationService()->permissionService();
        QVERIFY(!permission.isPermissionRequested());

        // Changing the notification center alone does not update the service: it keeps its old
        // reading until something asks again.
        app.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::denied);
        QVERIFY(!permission.isPermissionRequested());
        // Page 4 is the reminder page. Once the permission is read again, denied counts as
        // requested but not granted.
        screen.model.pageAppeared(4);
        QVERIFY(permission.isPermissionRequested());
        QVERIFY(!permission.isPermissionGranted());
    }

    void enableAndOpenSettings()
    {
        TestApp app;
        Screen screen(app);
        NotificationPermissionService &permission
            = *app.services.countdownApp().notificationService()->permissionService();
        QSignalSpy settingsPage(&permission, &NotificationPermissionService::settingsPageRequested);

        // The request presents the permission dialog, and answering it with false leaves the
        // permission requested but not granted.
        screen.model.requestNotifications();
        QVERIFY(app.services.permissionDialog().isPresented());
        app.services.permissionDialog().answer(false);
        QVERIFY(permission.isPermissionRequested());
        QVERIFY(!permission.isPermissionGranted());

        screen.model.openNotificationSettings();
        QCOMPARE(settingsPage.count(), 1);
        // The request and the settings call each give one light impact, two between them.
        QCOMPARE(app.services.hapticService().lightImpactGenerator().feedbackCount(), 2);
    }

    void restartTokenRules_data()
    {
        // Each list holds one value per update() call, at the same index across the four lists.
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<QList<int>>("tokens");
        QTest::addColumn<QList<bool>>("playing");
        QTest::addColumn<QList<Step>>("steps");

        QTest::newRow("a fresh active player starts from the beginning")
            << QList<bool> { true } << QList<int> { 0 } << QList<bool> { false }
            << QList<Step> { Step::RestartAndPlay };
        QTest::newRow("same token while playing: left alone")
            << QList<bool> { true, true } << QList<int> { 2, 2 } << QList<bool> { false, true }
            << QList<Step> { Step::RestartAndPlay, Step::Nothing };
        QTest::newRow("same token, stopped: plays on")
            << QList<bool> { true, true } << QList<int> { 2, 2 } << QList<bool> { false, false }
            << QList<Step> { Step::RestartAndPlay, Step::Play };
        QTest::newRow("new token: back to the start")
            << QList<bool> { true, true } << QList<int> { 2, 3 } << QList<bool> { false, true }
            << QList<Step> { Step::RestartAndPlay, Step::RestartAndPlay };
        // After a restart with token 1, an inactive player pauses, whether the token stays at 1 or
        // jumps to 7.
        QTest::newRow("inactive pauses, whatever the token")
            << QList<bool> { true, false, false } << QList<int> { 1, 1, 7 }
            << QList<bool> { false, true, true }
            << QList<Step> { Step::RestartAndPlay, Step::Pause, Step::Pause };
        // An inactive call with token 4 does not record it. The next active call with the same
        // token 4 therefore still restarts rather than just playing.
        QTest::newRow("inactive does not take the token")
            << QList<bool> { false, true } << QList<int> { 4, 4 } << QList<bool> { false, false }
            << QList<Step> { Step::Pause, Step::RestartAndPlay };
    }

    void restartTokenRules()
    {
        QFETCH(QList<bool>, active);
        QFETCH(QList<int>, tokens);
        QFETCH(QList<bool>, playing);
        QFETCH(QList<Step>, steps);

        OnboardingVideoCoordinator coordinator;
        // Starting at -1 makes any first token, 0 included, count as new, so the first active
        // update restarts.
        QCOMPARE(coordinator.lastRestartToken(), -1);
        for (qsizetype i = 0; i < steps.size(); ++i)
            QCOMPARE(coordinator.update(active.at(i), tokens.at(i), playing.at(i)), steps.at(i));
    }

    void leavingThePageStartsTheClipOver()
    {
        // The page keeps its player; leaving the page resets it, as a fresh player would be.
        OnboardingVideoCoordinator coordinator;
        QCOMPARE(coordinator.update(true, 3, false), Step::RestartAndPlay);
        QCOMPARE(coordinator.update(true, 3, true), Step::Nothing);
        QCOMPARE(coordinator.update(false, 3, true), Step::Pause);
        // reset puts the remembered token back to -1, so the same token 3 restarts the clip again,
        // as it would for a fresh player.
        coordinator.reset();
        QCOMPARE(coordinator.lastRestartToken(), -1);
        QCOMPARE(coordinator.update(true, 3, false), Step::RestartAndPlay);
    }

    void clips()
    {
        // Collects the lines written to the console while it is in scope, so the test can check
        // that resolving existing clips logs nothing.
        ConsoleCapture capture;
        for (const OnboardingPage &page : OnboardingPage::pages()) {
            const QUrl url = OnboardingViewModel::videoUrl(page.videoName, QStringLiteral("mp4"));
            QVERIFY2(url.isValid(), qPrintable(page.videoName));
            // The URL's path, prefixed with ':', is the resource path that QFile opens.
            QVERIFY(QFile::exists(u':' + url.path()));
            QVERIFY(OnboardingViewModel::stillUrl(page.videoName).isValid());
        }
        QVERIFY(capture.lines().isEmpty());

        // An unknown name yields an empty URL and exactly one logged line naming the missing file.
        QVERIFY(OnboardingViewModel::videoUrl(QStringLiteral("Nope"), QStringLiteral("mp4")).isEmpty());
        QCOMPARE(capture.lines(), QStringList { QStringLiteral("❌ Video file not found: Nope.mp4") });
    }

    // The clips speak the language the screen around them does: German in German and its regional
    // variants, English for every language without clips of its own and for the C locale.
    void clipsInTheUsersLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("folder");

        // The base folder holds the English clips, and the German ones sit in its de/ subfolder.
        const QString english = QStringLiteral(":/qt/qml/Dayspark/Screens/onboarding/clips/");
        QTest::newRow("de") << QLocale(QStringLiteral("de_DE")) << english + QStringLiteral("de/");
        QTest::newRow("de_AT") << QLocale(QStringLiteral("de_AT")) << english + QStringLiteral("de/");
        QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << english + QStringLiteral("de/");
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << english;
        QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << english;
        QTest::newRow("fr") << QLocale(QStringLiteral("fr_FR")) << english;
        QTest::newRow("C") << QLocale::c() << english;
    }

    void clipsInTheUsersLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, folder);

        QCOMPARE(OnboardingViewModel::clipFolder(locale), folder);
        ConsoleCapture capture;
        for (const OnboardingPage &page : OnboardingPage::pages()) {
            const QUrl video = OnboardingViewModel::videoUrl(page.videoName, QStringLiteral("mp4"), locale);
            // The folder starts with ':', so "qrc" + folder + name gives, for German,
            // "qrc:/qt/qml/Dayspark/Screens/onboarding/clips/de/CreateEvent.mp4".
            QCOMPARE(video, QUrl(QStringLiteral("qrc") + folder + page.videoName + QStringLiteral(".mp4")));
            QVERIFY(QFile::exists(u':' + video.path()));
            const QUrl still = OnboardingViewModel::stillUrl(page.videoName, locale);
            QCOMPARE(still, QUrl(QStringLiteral("qrc") + folder + page.videoName + QStringLiteral(".png")));
            QVERIFY(QFile::exists(u':' + still.path()));
        }
        // No locale's clips or stills are reported missing.
        QVERIFY(capture.lines().isEmpty());
    }
};

// A QCoreApplication is enough: none of these tests shows a window.
QTEST_GUILESS_MAIN(TestOnboardingViewModel)
#include "tst_onboardingviewmodel.moc"
