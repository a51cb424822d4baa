#include "applook.h"
#include "dialfacecommandline.h"
#include "translations.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_DialfacePlugin)

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const DialfaceCommandLine::Mode mode = DialfaceCommandLine::modeOf(arguments);
    const bool textOnly = mode == DialfaceCommandLine::Mode::timeline
        || mode == DialfaceCommandLine::Mode::phrase || mode == DialfaceCommandLine::Mode::help
        || mode == DialfaceCommandLine::Mode::version;
    if (mode == DialfaceCommandLine::Mode::render && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The text answers need no display; everything else draws with the software renderer.
    std::unique_ptr<QCoreApplication> app;
    if (textOnly) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        app = std::make_unique<QGuiApplication>(argc, argv);
        AppLook::apply();
    }
    QCoreApplication::setApplicationName(QStringLiteral("Dialface"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DAYSPARK_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    if (!textOnly)
        QGuiApplication::setDesktopFileName(QStringLiteral("app.dayspark.Dialface"));
    installTranslations(*app);
    return DialfaceCommandLine::answer(mode);
}
