#include "appservices.h"
#include "countdownapp.h"
#include "framereport.h"
#include "screenservices.h"
#include "selftest.h"
#include "translations.h"
#include "usernotificationcenter.h"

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
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dayspark"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    // Wayland compositors and docks find the desktop entry, and with it the icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.dayspark.Countdown"));
    installTranslations(app);
    const CommandLineRequests::Parsed commandLine = CommandLineRequests::parse(QCoreApplication::arguments());
    if (!commandLine.error.isEmpty()) {
        QTextStream(stderr) << "Countdown: " << commandLine.error << '\n';
        return 2;
    }
    if (commandLine.help) {
        QTextStream(stdout) << commandLine.helpText;
        return 0;
    }
    const bool selfTest = commandLine.selfTest;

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
    screens.commandLineRequests().handleCommandLine(QCoreApplication::arguments());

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
