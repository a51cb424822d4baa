#pragma once

#include "appenvironment.h"

#include <memory>

class ActivityService;
class BackgroundTaskScheduler;
class Clock;
class CoreDataStack;
class CountdownApp;
class DependencyContainer;
class HapticService;
class LiveActivityManager;
class DesktopColorScheme;
class FeedbackdHaptics;
class NotificationPresenter;
class PermissionDialogController;
class ReviewService;
class ReviewTriggerManager;
class SystemClock;
class SystemTimeZone;
class UserDefaults;
class UserNotificationCenter;
class WallClockTicker;

// The composition root of Countdown: owns every long-lived piece of the app and wires them, in start
// order. main() builds exactly one, over the user's folders; tests and previews build one over a
// temporary folder. Nothing else in the process holds a service of its own.
//
// Building it opens no store file: the store is opened by CountdownApp::loadStore() or by the first
// service that needs it.
class AppServices
{
public:
    // Who the app is to the session's services: its desktop entry's name.
    static constexpr const char *appId = "app.dayspark.Countdown";

    explicit AppServices(AppEnvironment environment);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    const AppEnvironment &environment() const { return m_environment; }
    const Clock &clock() const { return *m_clock; }
    const Calendar &calendar() const { return m_environment.calendar; }
    // The zone's writer: a change reaches every calendar at once.
    SystemTimeZone &systemTimeZone() const { return *m_systemTimeZone; }
    // Serves every display's refresh and reports clock jumps and zone changes.
    WallClockTicker &ticker() const { return *m_ticker; }

    UserDefaults &standardDefaults() const { return *m_standardDefaults; }
    UserDefaults &groupDefaults() const { return *m_groupDefaults; }
    CoreDataStack &coreDataStack() const { return *m_coreDataStack; }
    ActivityService &activityService() const { return *m_activityService; }
    LiveActivityManager &liveActivityManager() const { return *m_liveActivityManager; }
    HapticService &hapticService() const { return *m_hapticService; }
    // The phone's feedback daemon the haptics go to; null when the environment keeps haptics off the
    // session bus or the session has none.
    FeedbackdHaptics *hapticOutput() const { return m_hapticOutput.get(); }
    ReviewService &reviewService() const { return *m_reviewService; }
    ReviewTriggerManager &reviewTriggerManager() const { return *m_reviewTriggerManager; }
    // The notification centre's prompter: the permission dialog in the window.
    PermissionDialogController &permissionDialog() const { return *m_permissionDialog; }
    UserNotificationCenter &notificationCenter() const { return *m_notificationCenter; }
    // The desktop's notification server; null when the environment keeps notifications off the
    // desktop or the session has no bus.
    NotificationPresenter *notificationPresenter() const { return m_presenter.get(); }
    // The desktop's light or dark preference, which the "System" theme follows.
    DesktopColorScheme &desktopColorScheme() const { return *m_desktopColorScheme; }
    BackgroundTaskScheduler &backgroundTaskScheduler() const { return *m_backgroundTaskScheduler; }
    DependencyContainer &dependencyContainer() const { return *m_dependencyContainer; }
    CountdownApp &countdownApp() const { return *m_countdownApp; }

    // Hands the instances to the QML singletons (the only way QML reaches a service). Creates the
    // event service, so the store is to be loaded first. The last root to call it is the one that
    // engines created afterwards see.
    void exposeToQml() const;

private:
    AppEnvironment m_environment;
    std::unique_ptr<SystemClock> m_systemClock;
    const Clock *m_clock;
    std::unique_ptr<SystemTimeZone> m_systemTimeZone;
    std::unique_ptr<WallClockTicker> m_ticker;
    std::unique_ptr<UserDefaults> m_standardDefaults;
    std::unique_ptr<UserDefaults> m_groupDefaults;
    std::unique_ptr<CoreDataStack> m_coreDataStack;
    std::unique_ptr<ActivityService> m_activityService;
    std::unique_ptr<LiveActivityManager> m_liveActivityManager;
    std::unique_ptr<FeedbackdHaptics> m_hapticOutput;
    std::unique_ptr<HapticService> m_hapticService;
    std::unique_ptr<ReviewService> m_reviewService;
    std::unique_ptr<ReviewTriggerManager> m_reviewTriggerManager;
    // Built before the centre so that it outlives it: a question still open when the app quits is
    // then left unanswered, and asked again next time, instead of being taken for a refusal the user
    // never gave.
    std::unique_ptr<PermissionDialogController> m_permissionDialog;
    std::unique_ptr<NotificationPresenter> m_presenter;
    std::unique_ptr<DesktopColorScheme> m_desktopColorScheme;
    std::unique_ptr<UserNotificationCenter> m_notificationCenter;
    std::unique_ptr<BackgroundTaskScheduler> m_backgroundTaskScheduler;
    std::unique_ptr<DependencyContainer> m_dependencyContainer;
    std::unique_ptr<CountdownApp> m_countdownApp;
};
