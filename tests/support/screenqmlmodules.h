#pragma once

// The app's QML modules, linked statically: include this in exactly one source file of a program that
// loads the app's screens. A module added to the app is added here, once for every such program.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_TimeDisplayPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)
