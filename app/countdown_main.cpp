#include "appservices.h"
#include "countdownapp.h"
#include "framereport.h"
#include "launchguard.h"
#include "screenservices.h"
#include "selftest.h"
#include "singleinstance.h"
#include "transfercommand.h"
#include "translations.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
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

bool asksForHelp(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

void printHelp(QTextStream &out)
{
    out << QCoreApplication::translate("Countdown", "Usage: Countdown [option]") << "\n\n"
        << QCoreApplication::translate("Countdown", "Without an option, opens the app.") << "\n\n";
    QList<TransferCommand::Option> options = TransferCommand::options();
    options.append({ QStringLiteral("--new-event"),
        QCoreApplication::translate("Countdown", "Open the screen that adds an event.") });
    options.append({ QStringLiteral("--self-test"),
        QCoreApplication::translate("Countdown", "Load every screen, draw the first frame and quit.") });
    options.append(
        { QStringLiteral("-h, --help"), QCoreApplication::translate("Countdown", "Show this help.") });
    for (const TransferCommand::Option &option : std::as_const(options))
        out << "  " << option.name.leftJustified(20) << ' ' << option.description << '\n';
    out << '\n'
        << QCoreApplication::translate("Countdown",
               "Exit codes: 0 done, 1 the file or the store failed (nothing was changed), 2 wrong options.")
        << '\n';
}

// Help and the calendar and backup commands run without a window.
std::optional<int> runWithoutWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    const std::optional<TransferCommand> command = TransferCommand::fromArguments(arguments, error);
    if (!command && error.isEmpty() && !asksForHelp(arguments))
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dayspark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    installTranslations(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!error.isEmpty()) {
        err << error << '\n';
        return TransferCommand::usage;
    }
    if (asksForHelp(arguments)) {
        printHelp(out);
        return TransferCommand::succeeded;
    }
    AppServices services(AppEnvironment::system());
    return command->run(services, out, err);
}
} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = runWithoutWindow(argc, argv))
        return *exitCode;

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
