#include "applook.h"
#include "appservices.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "countdowncommandline.h"
#include "dependencycontainer.h"
#include "framereport.h"
#include "keychainsecretstore.h"
#include "notificationresponsehandoff.h"
#include "screenservices.h"
#include "selftest.h"
#include "singleinstance.h"
#include "syncfollowup.h"
#include "syncservice.h"
#include "syncstaterepository.h"
#include "transfercommand.h"
#include "translations.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <optional>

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

SingleInstance::Options instanceOptions(std::chrono::milliseconds answerTimeout)
{
    return { QStringLiteral("app.dayspark.Countdown"), QDBusConnection::sessionBus(),
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), answerTimeout };
}

// How long a start waits for the running app to carry out an import or restore: a big file takes
// seconds, a slow disk more.
constexpr std::chrono::minutes commandAnswerTimeout { 10 };

// Hands a command that changes the store to the running app, which carries it out so that its list,
// reminders and widgets follow at once: the exit code it answered with, or `failed` when it did not
// answer in time. None when no app runs (or that cannot be told): this start holds the app's place
// meanwhile and carries the command out itself.
std::optional<int> handToRunningApp(SingleInstance &instance, const QStringList &command, int failed)
{
    switch (instance.claim(command, QString())) {
    case SingleInstance::Outcome::handedOver: {
        const SingleInstance::Answer &answer = instance.answer();
        QTextStream(stdout) << answer.output;
        QTextStream(stderr) << answer.errors;
        return answer.exitCode;
    }
    case SingleInstance::Outcome::unanswered:
        QTextStream(stderr) << QCoreApplication::translate("Countdown",
            "Countdown is running but did not answer in time; it may still carry out the command.")
                            << '\n';
        return failed;
    case SingleInstance::Outcome::failed:
        qWarning("Countdown: could not tell whether the app runs; going on alone.");
        break;
    case SingleInstance::Outcome::primary:
        break;
    }
    return std::nullopt;
}

// A password typed or piped for a setup that the running app carries out: it travels as the name of a
// file only this user can read, in the session's private runtime folder, removed once the app answered.
std::unique_ptr<QTemporaryFile> passwordHandoff(const QString &password)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/countdown-password-XXXXXX"));
    if (folder.isEmpty() || !file->open())
        return nullptr;
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file->write(password.toUtf8());
    file->write("\n");
    file->flush();
    return file;
}

// A sync command, handed to the running app or carried out here while holding the app's place.
int runSyncCommand(QCoreApplication &app, const QStringList &arguments, SyncCommand command)
{
    std::optional<QString> password;
    if (!command.passwordFile.isEmpty()) {
        QString error;
        password = SyncCommand::readPasswordFile(command.passwordFile, &error);
        if (!password) {
            QTextStream(stderr) << "Countdown: " << error << '\n';
            return SyncCommand::failed;
        }
    } else if (command.kind == SyncCommand::Kind::setUp) {
        password = SyncCommand::readPasswordFromUser(
            QCoreApplication::translate("Countdown", "Password for %1 at %2: ")
                .arg(command.user, command.server.toString()));
        if (!password) {
            QTextStream(stderr) << "Countdown: "
                                << QCoreApplication::translate("Countdown", "No password given.") << '\n';
            return SyncCommand::failed;
        }
    }
    SyncCommand forwarded = command;
    std::unique_ptr<QTemporaryFile> handoff;
    if (password && command.passwordFile.isEmpty()) {
        handoff = passwordHandoff(*password);
        if (handoff)
            forwarded.passwordFile = handoff->fileName();
    }
    SingleInstance instance(instanceOptions(commandAnswerTimeout));
    if (const std::optional<int> exitCode = handToRunningApp(
            instance, QStringList { arguments.constFirst() } + forwarded.toArguments(), SyncCommand::failed))
        return *exitCode;
    handoff.reset();

    AppServices services(AppEnvironment::system());
    services.countdownApp().loadStore();
    services.dependencyContainer().setupDefaultTags();
    SyncStateRepository state(services.coreDataStack().viewContext(), &services.clock());
    KeychainSecretStore secrets(QString::fromLatin1(AppServices::appId));
    SyncService::Options options;
    // A first sync is what --sync is for.
    options.syncAfterSetUp = false;
    SyncService service(state, secrets, services.calendar(), services.clock(), options);
    // What a sync received reaches the widgets and the reminders Dialface delivers while the app is closed.
    SyncFollowUp followUp(services.dependencyContainer().eventRepository(),
        services.dependencyContainer().eventService(), services.countdownApp().notificationService());
    QObject::connect(&service, &SyncService::runStarting, &service, [&followUp] { followUp.runStarting(); });
    QObject::connect(&service, &SyncControl::syncFinished, &service,
        [&followUp](const SyncOutcome &outcome) { followUp.runFinished(outcome); });
    int exitCode = SyncCommand::failed;
    command.run(service, password, true, [&](int code, const QString &output, const QString &errors) {
        QTextStream(stdout) << output;
        QTextStream(stderr) << errors;
        exitCode = code;
        // Reminders and the rest settle on the event loop first.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    app.exec();
    return exitCode;
}

// Help, wrong options, and the calendar and backup commands, without a window. A command that changes
// the store is carried out by the app when it runs (its list, reminders and widgets follow at once,
// and the store keeps one writer); otherwise here, holding the app's place meanwhile.
int runWithoutWindow(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dayspark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    installTranslations(app);
    // Read again now that the messages are in the user's language.
    const QStringList arguments = QCoreApplication::arguments();
    const CountdownCommandLine commandLine = CountdownCommandLine::parse(arguments);
    if (!commandLine.error.isEmpty()) {
        QTextStream(stderr) << "Countdown: " << commandLine.error << '\n';
        return TransferCommand::usage;
    }
    if (commandLine.help) {
        QTextStream(stdout) << CountdownCommandLine::helpText();
        return TransferCommand::succeeded;
    }
    if (commandLine.version) {
        QTextStream(stdout) << CountdownCommandLine::versionText();
        return TransferCommand::succeeded;
    }
    if (commandLine.sync)
        return runSyncCommand(app, arguments, *commandLine.sync);
    const TransferCommand &command = *commandLine.transfer;
    std::unique_ptr<SingleInstance> instance;
    if (commandLine.needsOneInstance()) {
        instance = std::make_unique<SingleInstance>(instanceOptions(commandAnswerTimeout));
        if (const std::optional<int> exitCode = handToRunningApp(*instance,
                QStringList { arguments.constFirst() } + command.toArguments(), TransferCommand::failed))
            return *exitCode;
    }
    AppServices services(AppEnvironment::system());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return command.run(services, out, err);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(DAYSPARK_VERSION));
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        if (CountdownCommandLine::parse(arguments).runsWithoutWindow())
            return runWithoutWindow(argc, argv);
    }

    // Read before the application exists: Qt takes these for its own first window.
    const QString activationToken = SingleInstance::activationTokenFromEnvironment();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dayspark"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    // Wayland compositors and docks find the desktop entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.dayspark.Countdown"));
    installTranslations(app);
    const QStringList arguments = QCoreApplication::arguments();
    const CountdownCommandLine commandLine = CountdownCommandLine::parse(arguments);
    const bool selfTest = commandLine.selfTest;

    // Before the store is opened: a second start hands its arguments to the running app and ends.
    std::unique_ptr<SingleInstance> instance;
    if (commandLine.needsOneInstance()) {
        instance = std::make_unique<SingleInstance>(instanceOptions(std::chrono::seconds(5)));
        switch (instance->claim(arguments, activationToken)) {
        case SingleInstance::Outcome::handedOver:
        case SingleInstance::Outcome::unanswered: // it has the arguments and acts once it is free
            return 0;
        case SingleInstance::Outcome::failed:
            // Better a second writer, which the store's locking keeps safe, than no app at all.
            qWarning("Countdown: could not tell whether it already runs; starting anyway.");
            break;
        case SingleInstance::Outcome::primary:
            break;
        }
    }

    AppLook::apply();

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
    screens.startSync();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &countdown,
        &CountdownApp::handleApplicationStateChanged);
    countdown.handleApplicationStateChanged(QGuiApplication::applicationState());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    UserNotificationCenter &notifications = services.notificationCenter();
    QObject::connect(&notifications, &UserNotificationCenter::foregroundRequested, window,
        [window] { bringForward(window, QString()); });
    // A response to a notification Dialface showed is named by an argument, to a first start (after the
    // start-up task has set the handler) or to the running app.
    const NotificationResponseHandoff handoff(NotificationResponseHandoff::runtimeFolder());
    QTimer::singleShot(0, &notifications, [&notifications, &handoff, arguments] {
        notifications.receiveForwardedResponse(arguments, handoff);
    });
    if (instance) {
        // A later start's import or restore, carried out here so the list and the rest follow at once;
        // its file is read off the main thread, with the progress in the settings' section.
        instance->setCommandRunner(
            [&screens](const QStringList &forwarded, const SingleInstance::Reply &reply) {
                const CountdownCommandLine forwardedLine = CountdownCommandLine::parse(forwarded);
                if (forwardedLine.sync) {
                    std::optional<QString> password;
                    if (!forwardedLine.sync->passwordFile.isEmpty()) {
                        QString error;
                        password = SyncCommand::readPasswordFile(forwardedLine.sync->passwordFile, &error);
                        if (!password) {
                            reply({ SyncCommand::failed, QString(), error + u'\n' });
                            return true;
                        }
                    }
                    forwardedLine.sync->run(screens.syncService(), password, false,
                        [reply](int exitCode, const QString &output, const QString &errors) {
                            reply({ exitCode, output, errors });
                        });
                    return true;
                }
                const std::optional<TransferCommand> command = forwardedLine.transfer;
                if (!command)
                    return false;
                screens.calendarAndBackup().runCommand(
                    *command, [reply](int exitCode, const QString &output, const QString &errors) {
                        reply({ exitCode, output, errors });
                    });
                return true;
            });
        QObject::connect(instance.get(), &SingleInstance::activated, window,
            [window, &notifications, &screens, &handoff](const QStringList &forwarded, const QString &token) {
                bringForward(window, token);
                screens.commandLineRequests().handleCommandLine(forwarded);
                notifications.receiveForwardedResponse(forwarded, handoff);
            });
    }
    FrameReport::attachIfAsked(window);
    if (selfTest)
        check.finishAfterFirstFrame(window);
    return app.exec();
}
