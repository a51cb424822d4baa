#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppThemeSettings;
class BackgroundTaskManager;
class BackgroundTaskScheduler;
class CoreDataStack;
class DependencyContainer;
class LiveActivityPromptService;
class NotificationHandler;
class NotificationService;
class UserDefaults;
class UserNotificationCenter;
class UserPreferences;

// The program's entry object: builds the long-lived objects in their start order and keeps them for
// the whole run, runs the start-up task and the steps of each activation.
class CountdownApp : public QObject
{
    Q_OBJECT

public:
    // Over the given container and standard suite, with a notification centre and background task
    // scheduler of its own in the app's data folder (tests give a container in a temporary folder).
    CountdownApp(
        DependencyContainer &dependencyContainer, UserDefaults &standardDefaults, QObject *parent = nullptr);
    // The same over a notification centre and scheduler that main() (or a test) built and keeps.
    CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
        UserNotificationCenter &notificationCenter, BackgroundTaskScheduler &backgroundTaskScheduler,
        QObject *parent = nullptr);
    ~CountdownApp() override;

    // Where the notification centre keeps its pending requests and the permission answer.
    static QString notificationDataPath();

    CoreDataStack &coreDataStack() const { return m_coreDataStack; }
    DependencyContainer &dependencyContainer() const { return m_dependencyContainer; }
    UserNotificationCenter &notificationCenter() const { return m_notificationCenter; }
    BackgroundTaskScheduler &backgroundTaskScheduler() const { return m_backgroundTaskScheduler; }
    NotificationService *notificationService() const { return m_notificationService; }
    LiveActivityPromptService *liveActivityPromptService() const { return m_liveActivityPromptService; }
    UserPreferences *userPreferences() const { return m_userPreferences; }
    AppThemeSettings *appThemeSettings() const { return m_appThemeSettings; }
    NotificationHandler *notificationHandler() const { return m_notificationHandler; }

    // Hands the instances to the QML singletons of Dayspark.Core. Creates the event service, so the
    // store is to be loaded first.
    void exposeToQml() const;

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
    CountdownApp(DependencyContainer &dependencyContainer, UserDefaults &standardDefaults,
        UserNotificationCenter *notificationCenter, BackgroundTaskScheduler *backgroundTaskScheduler,
        std::unique_ptr<UserNotificationCenter> ownedCenter,
        std::unique_ptr<BackgroundTaskScheduler> ownedScheduler, QObject *parent);

    // In start order.
    CoreDataStack &m_coreDataStack;
    DependencyContainer &m_dependencyContainer;
    std::unique_ptr<UserNotificationCenter> m_ownedCenter;
    std::unique_ptr<BackgroundTaskScheduler> m_ownedScheduler;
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
