#pragma once

// The app behind a screen test's engine. Include it in exactly one source file of a program (it
// brings the app's QML modules), and link the screens' libraries.

#include "apptestfixture.h"
#include "countdownapp.h"
#include "screenqmlmodules.h"
#include "screenservices.h"

#include <QLocale>

// An app over a fresh folder at the fixture's time, with its store loaded and its services handed to
// QML the way main() does it. Dates are written as in the United States, whatever the machine says.
struct ScreenTestApp
{
    ScreenTestApp()
    {
        app.services.countdownApp().loadStore();
        app.services.exposeToQml();
        screens.exposeToQml();
        screens.timeSource().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    TestApp app;
    ScreenServices screens { app.services };
};
