#include "appgroup.h"
#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "countdownapp.h"
#include "dbusnotificationpresenter.h"
#include "dependencycontainer.h"
#include "liveactivitymanager.h"
#include "permissiondialogcontroller.h"
#include "qmlinstance.h"
#include "selftest.h"
#include "systemtimezone.h"
#include "translations.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"
#include "wallclockticker.h"

#include <QDBusConnection>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dayspark"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    installTranslations(app);
    const bool selfTest = QCoreApplication::arguments().contains(QStringLiteral("--self-test"));

    QFont font(QStringLiteral("Inter"));
    font.setFamilies({ QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji") });
    QGuiApplication::setFont(font);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    SelfTest check;
    if (selfTest)
        check.install();

    // Live countdowns are kept where the widget host can read them.
    const QString groupPath = AppGroup::containerPath(QLatin1String(AppGroup::identifier))
                                  .value_or(CountdownApp::notificationDataPath());
    LiveActivityManager::setSharedContainerPath(groupPath);

    DependencyContainer &container = DependencyContainer::shared();
    const DependencyContainer::Environment &environment = container.environment();
    // Every calendar of the device follows this zone; the ticker serves every display's refresh.
    SystemTimeZone systemTimeZone;
    systemTimeZone.watchSystem();
    WallClockTicker ticker(environment.clock, systemTimeZone);
    // The permission question is asked by the dialog in the window. Built before the centre so that it
    // outlives it: a question still open when the app quits is then left unanswered, and asked again
    // next time, instead of being taken for a refusal the user never gave.
    PermissionDialogController permissionDialog { nullptr };
    UserNotificationCenter notificationCenter(
        CountdownApp::notificationDataPath(), environment.clock, environment.calendar);
    notificationCenter.setPermissionPrompter(&permissionDialog);
    // Desktop notifications when the session has a bus; a notification that no server shows, or any
    // without a bus, becomes a console line.
    std::unique_ptr<DBusNotificationPresenter> presenter;
    if (QDBusConnection::sessionBus().isConnected()) {
        presenter = std::make_unique<DBusNotificationPresenter>(QDBusConnection::sessionBus());
        notificationCenter.setPresenter(presenter.get());
    }
    BackgroundTaskScheduler backgroundTaskScheduler(
        { QLatin1String(BackgroundTaskManager::liveActivityCleanupIdentifier) }, environment.clock);

    CountdownApp countdown(container, UserDefaults::standard(), notificationCenter, backgroundTaskScheduler);
    // Reminders are wall-clock minutes and countdown ends are instants: both are looked at again when
    // the clock is set or the zone moves.
    QObject::connect(
        &ticker, &WallClockTicker::clockJumped, &notificationCenter, &UserNotificationCenter::reschedule);
    QObject::connect(
        &ticker, &WallClockTicker::timeZoneChanged, &notificationCenter, &UserNotificationCenter::reschedule);
    QObject::connect(&ticker, &WallClockTicker::clockJumped, &environment.liveActivityManager(),
        &LiveActivityManager::runDueDelayedEnds);
    countdown.loadStore();
    countdown.exposeToQml();
    QmlInstance<PermissionDialogController>::set(&permissionDialog);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (selfTest && !check.compileAll(engine, QStringLiteral(":/qt/qml/Dayspark")))
        return 1;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Screens/CountdownWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // The start-up task runs on the main thread once the window is up, beside the launch decision.
    QTimer::singleShot(0, &countdown, &CountdownApp::runStartupTask);
    notificationCenter.start();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &countdown,
        &CountdownApp::handleApplicationStateChanged);
    countdown.handleApplicationStateChanged(QGuiApplication::applicationState());
    if (selfTest)
        check.finishAfterFirstFrame(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return app.exec();
}
