#include "appservices.h"
#include "countdownapp.h"
#include "framereport.h"
#include "launchguard.h"
#include "screenservices.h"
#include "selftest.h"
#include "singleinstance.h"
#include "translations.h"
#include "usernotificationcenter.h"

#include <QDBusConnection>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_TimeDisplayPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

namespace {
// A window may take the focus only on behalf of a user action; the token of the start that asked
// for it is that proof, put where Qt's Wayland plugin looks for one (XDG_ACTIVATION_TOKEN). Where the
// window system takes no token, the raise is asked for all the same.
void bringForward(QWindow *window, const QString &activationToken)
{
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (window->visibility() == QWindow::Minimized)
        window->showNormal();
    window->raise();
    window->requestActivate();
}
} // namespace

int main(int argc, char *argv[])
{
    // Read before the application exists: Qt takes these for its own first window.
    const QString activationToken = SingleInstance::activationTokenFromEnvironment();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dayspark"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    // Wayland compositors and docks find the desktop entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.dayspark.Countdown"));
    installTranslations(app);
    const QStringList arguments = QCoreApplication::arguments();
    const CommandLineRequests::Parsed commandLine = CommandLineRequests::parse(arguments);
    if (!commandLine.error.isEmpty()) {
        QTextStream(stderr) << "Countdown: " << commandLine.error << '\n';
        return 2;
    }
    if (commandLine.help) {
        QTextStream(stdout) << commandLine.helpText;
        return 0;
    }
    const bool selfTest = commandLine.selfTest;

    // Before the store is opened: a second start hands its arguments to the running app and ends.
    std::unique_ptr<SingleInstance> instance;
    if (LaunchGuard::needsOneInstance(arguments)) {
        instance = std::make_unique<SingleInstance>(
            SingleInstance::Options { QStringLiteral("app.dayspark.Countdown"), QDBusConnection::sessionBus(),
                QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) });
        switch (instance->claim(arguments, activationToken)) {
        case SingleInstance::Outcome::handedOver:
            return 0;
        case SingleInstance::Outcome::failed:
            // Better a second writer, which the store's locking keeps safe, than no app at all.
            qWarning("Countdown: could not tell whether it already runs; starting anyway.");
            break;
        case SingleInstance::Outcome::primary:
            break;
        }
    }

    QFont font(QStringLiteral("Inter"));
    font.setFamilies({ QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji") });
    QGuiApplication::setFont(font);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    SelfTest check;
    if (selfTest)
        check.install();

    AppServices services(AppEnvironment::system());
    CountdownApp &countdown = services.countdownApp();
    countdown.loadStore();
    services.exposeToQml();
    ScreenServices screens(services);
    screens.exposeToQml();
    screens.commandLineRequests().handleCommandLine(arguments);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (selfTest && !check.compileAll(engine, QStringLiteral(":/qt/qml/Dayspark")))
        return 1;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Screens/CountdownWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // The start-up task runs on the main thread once the window is up, beside the launch decision.
    QTimer::singleShot(0, &countdown, &CountdownApp::runStartupTask);
    services.notificationCenter().start();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &countdown,
        &CountdownApp::handleApplicationStateChanged);
    countdown.handleApplicationStateChanged(QGuiApplication::applicationState());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    UserNotificationCenter &notifications = services.notificationCenter();
    QObject::connect(&notifications, &UserNotificationCenter::foregroundRequested, window,
        [window] { bringForward(window, QString()); });
    // A response to a notification Dialface showed comes as an argument, to a first start (after the
    // start-up task has set the handler) or to the running app.
    QTimer::singleShot(0, &notifications,
        [&notifications, arguments] { notifications.receiveForwardedResponse(arguments); });
    if (instance) {
        QObject::connect(instance.get(), &SingleInstance::activated, window,
            [window, &notifications, &screens](const QStringList &forwarded, const QString &token) {
                bringForward(window, token);
                screens.commandLineRequests().handleCommandLine(forwarded);
                notifications.receiveForwardedResponse(forwarded);
            });
    }
    FrameReport::attachIfAsked(window);
    if (selfTest)
        check.finishAfterFirstFrame(window);
    return app.exec();
}
