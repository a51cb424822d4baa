/*
 * Tests the launch state machine of AppStateManager. It starts in Loading, and
 * determineInitialState() queues a decision that, after the wait given in milliseconds, moves to
 * Onboarding or Main according to the stored onboarding flag. A null preferences pointer is
 * accepted and decides Onboarding. Signal spies count currentStateChanged and isLoadingChanged to
 * show that each change is announced exactly once. completeOnboarding() moves to Main at once and
 * is not undone by a decision still pending, and a second determineInitialState() after a decision
 * moves nothing.
 */
#include "appstatemanager.h"
#include "hapticservice.h"
#include "userdefaults.h"
#include "userpreferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAppStateManager : public QObject
{
    Q_OBJECT

private slots:
    void startsLoading();
    void decidesAfterTheWait_data();
    void decidesAfterTheWait();
    void waitsAsLongAsItIsTold();
    void completingOnboardingLeadsToMain();
    void onboardingFinishedDuringTheWaitIsNotUndone();
    void aSecondDecisionChangesNothing();

private:
    // One temporary folder serves the whole run; each test names its own file in it, so a flag
    // stored by one test cannot leak into another.
    QTemporaryDir m_dir;
};

void TestAppStateManager::startsLoading()
{
    // A default-constructed manager has no preferences and the default wait of 1000 ms.
    const AppStateManager manager;
    QCOMPARE(manager.currentState(), AppLaunchState::Loading);
    QVERIFY(manager.isLoading());
    QCOMPARE(manager.launchWait(), 1000);
}

void TestAppStateManager::decidesAfterTheWait_data()
{
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<AppLaunchState>("expected");
    QTest::newRow("first launch") << false << AppLaunchState::Onboarding;
    QTest::newRow("onboarding done") << true << AppLaunchState::Main;
}

void TestAppStateManager::decidesAfterTheWait()
{
    QFETCH(bool, onboarded);
    QFETCH(AppLaunchState, expected);

    // The file is named after the data row, e.g. "first launch.json", so each row starts from a
    // file of its own.
    UserDefaults defaults(
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".json")));
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    preferences.setHasCompletedOnboarding(onboarded);
    // With a wait of 0 the decision is still queued through the event loop rather than taken
    // inside the call.
    AppStateManager manager(&preferences, 0);
    QSignalSpy stateSpy(&manager, &AppStateManager::currentStateChanged);
    QSignalSpy loadingSpy(&manager, &AppStateManager::isLoadingChanged);

    manager.determineInitialState();
    // The decision never happens inside the call, even without a wait.
    QCOMPARE(manager.currentState(), AppLaunchState::Loading);
    // isLoadingChanged marks the moment of the decision; 1000 ms only bounds how long the spy
    // waits for it.
    QVERIFY(loadingSpy.wait(1000));
    QCOMPARE(manager.currentState(), expected);
    QVERIFY(!manager.isLoading());
    // Exactly one emission each: Loading to the expected state, and loading true to false.
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(loadingSpy.count(), 1);
}

void TestAppStateManager::waitsAsLongAsItIsTold()
{
    // A 60-second wait cannot run out during one processEvents() pass, so the manager must still
    // be loading.
    AppStateManager manager(nullptr, 60 * 1000);
    manager.determineInitialState();
    QCoreApplication::processEvents();
    QVERIFY(manager.isLoading());
    QCOMPARE(manager.currentState(), AppLaunchState::Loading);
}

void TestAppStateManager::completingOnboardingLeadsToMain()
{
    AppStateManager manager(nullptr, 0);
    QSignalSpy loadingSpy(&manager, &AppStateManager::isLoadingChanged);
    manager.determineInitialState();
    QVERIFY(loadingSpy.wait(1000));
    QCOMPARE(manager.currentState(), AppLaunchState::Onboarding);

    QSignalSpy stateSpy(&manager, &AppStateManager::currentStateChanged);
    // completeOnboarding() changes the state synchronously; the second call finds Main already in
    // force and emits nothing, hence the count of 1.
    manager.completeOnboarding();
    QCOMPARE(manager.currentState(), AppLaunchState::Main);
    manager.completeOnboarding();
    QCOMPARE(stateSpy.count(), 1);
}

void TestAppStateManager::onboardingFinishedDuringTheWaitIsNotUndone()
{
    AppStateManager manager(nullptr, 0);
    QSignalSpy loadingSpy(&manager, &AppStateManager::isLoadingChanged);
    manager.determineInitialState();
    // Onboarding is finished before the queued decision runs; without preferences that decision
    // would pick Onboarding, yet it must leave Main in place and only end the loading.
    manager.completeOnboarding();
    QVERIFY(loadingSpy.wait(1000));
    QCOMPARE(manager.currentState(), AppLaunchState::Main);
    QVERIFY(!manager.isLoading());
}

void TestAppStateManager::aSecondDecisionChangesNothing()
{
    UserDefaults defaults(m_dir.filePath(QStringLiteral("second.json")));
    HapticService haptics(defaults);
    UserPreferences preferences(defaults, haptics);
    AppStateManager manager(&preferences, 0);
    QSignalSpy stateSpy(&manager, &AppStateManager::currentStateChanged);
    manager.determineInitialState();
    // QTRY_COMPARE spins the event loop until the zero-wait decision has landed.
    QTRY_COMPARE(manager.currentState(), AppLaunchState::Onboarding);

    // Finishing the onboarding elsewhere does not move a decided state without completeOnboarding().
    preferences.setHasCompletedOnboarding(true);
    manager.determineInitialState();
    // Two passes give any decision queued by the second call room to run; the state must stay put
    // and the spy must keep its single emission.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(manager.currentState(), AppLaunchState::Onboarding);
    QCOMPARE(stateSpy.count(), 1);
}

QTEST_GUILESS_MAIN(TestAppStateManager)
#include "tst_appstatemanager.moc"
