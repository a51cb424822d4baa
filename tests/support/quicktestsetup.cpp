/*
 * Runs the look and type registration once, then prepares each engine before the subclass's hook.
 */
#include "quicktestsetup.h"

#include "applook.h"

#include <QQmlEngine>

void QuickTestSetup::applicationAvailable()
{
    AppLook::apply();
    registerTypes();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engineAvailable(engine);
}
