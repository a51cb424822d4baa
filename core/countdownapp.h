#pragma once

#include <QObject>

class AppThemeSettings;
class BackgroundTaskManager;
class BackgroundTaskScheduler;
class CoreDataStack;
class DesktopColorScheme;
class DependencyContainer;
class HapticService;
class LiveActivityPromptService;
class NotificationHandler;
class NotificationService;
class UserDefaults;
class UserNotificationCenter;
class UserPreferences;

// The program's entry object: builds the entry's own long-lived objects in their start order over
// the pieces the composition root (AppServices) owns, runs the start-up task and the steps of each
// activation.
class CountdownApp : public QObject
{
    Q_OBJECT

public:
    // None of the references is owned; all outlive the entry object. Without `desktopColorScheme` the
    // desktop counts as light.
    CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
        HapticService &hapticService, UserNotificationCenter &notificationCenter,
        BackgroundTaskScheduler &backgroundTaskScheduler,
        const DesktopColorScheme *desktopColorScheme = nullptr, QObject *parent = nullptr);
    ~CountdownApp() override;

    CoreDataStack &coreDataStack() const { return m_coreDataStack; }
    DependencyContainer &dependencyContainer() const { return m_dependencyContainer; }
    UserNotificationCenter &notificationCenter() const { return m_notificationCenter; }
    BackgroundTaskScheduler &backgroundTaskScheduler() const { return m_backgroundTaskScheduler; }
    NotificationService *notificationService() const { return m_notificationService; }
    LiveActivityPromptService *liveActivityPromptService() const { return m_liveActivityPromptService; }
    UserPreferences *userPreferences() const { return m_userPreferences; }
    AppThemeSettings *appThemeSettings() const { return m_appThemeSettings; }
    NotificationHandler *notificationHandler() const { return m_notificationHandler; }

    // Opens the store; a store that cannot be opened stops the program here, before any screen
    // reads from it.
    void loadStore();

    // Runs once, when the window is first shown: the system tags and the tag list, then the
    // notification centre's delegate and categories. Never fails to the caller.
    void runStartupTask();

public slots:
    // Turns the application's state changes into becoming active and resigning active; repeated
    // states are not new changes.
    void handleApplicationStateChanged(Qt::ApplicationState state);
    // The app came to the front: looks for live countdown offers once per foreground period and
    // refreshes the notification permission.
    void applicationDidBecomeActive();
    // The app is about to leave the front: the next activation looks for offers again.
    void applicationWillResignActive();

signals:
    // For the services that act at every activation of their own.
    void didBecomeActive();

private:
    // In start order.
    CoreDataStack &m_coreDataStack;
    DependencyContainer &m_dependencyContainer;
    UserNotificationCenter &m_notificationCenter;
    BackgroundTaskScheduler &m_backgroundTaskScheduler;
    BackgroundTaskManager *m_backgroundTaskManager = nullptr;
    NotificationService *m_notificationService = nullptr;
    LiveActivityPromptService *m_liveActivityPromptService = nullptr;
    UserPreferences *m_userPreferences = nullptr;
    // The app-wide appearance, read by the theme switch around every screen.
    AppThemeSettings *m_appThemeSettings = nullptr;
    // The notification centre's delegate, one per process; made the delegate by the start-up task.
    NotificationHandler *m_notificationHandler = nullptr;
    bool m_isActive = false;
};
