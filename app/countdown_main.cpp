#include "appservices.h"
#include "calendarandbackupviewmodel.h"
#include "countdownapp.h"
#include "framereport.h"
#include "qmlinstance.h"
#include "screenservices.h"
#include "selftest.h"
#include "transfercommand.h"
#include "translations.h"
#include "usernotificationcenter.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_TimeDisplayPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

namespace {
bool asksForHelp(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

void printHelp(QTextStream &out)
{
    out << QCoreApplication::translate("Countdown", "Usage: Countdown [option]") << "\n\n"
        << QCoreApplication::translate("Countdown", "Without an option, opens the app.") << "\n\n";
    QList<TransferCommand::Option> options = TransferCommand::options();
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

    AppServices services(AppEnvironment::system());
    CountdownApp &countdown = services.countdownApp();
    countdown.loadStore();
    services.exposeToQml();
    ScreenServices screens(services);
    screens.exposeToQml();
    CalendarAndBackupViewModel calendarAndBackup(services);
    QmlInstance<CalendarAndBackupViewModel>::set(&calendarAndBackup);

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
    FrameReport::attachIfAsked(window);
    if (selfTest)
        check.finishAfterFirstFrame(window);
    return app.exec();
}
