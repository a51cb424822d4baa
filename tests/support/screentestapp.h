#pragma once

// The app behind a screen test's engine. Include it in exactly one source file of a program (it
// brings the app's QML modules), and link the screens' libraries.

#include "apptestfixture.h"
#include "countdownapp.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "screenqmlmodules.h"
#include "screenservices.h"
#include "usernotificationcenter.h"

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

    // The notification permission as it was before anyone asked, as a user would reset it in the
    // system settings, so that the next test is asked again.
    void resetNotificationPermission()
    {
        app.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::notDetermined);
        app.services.countdownApp().notificationService()->permissionService()->checkPermissionStatus();
    }

    TestApp app;
    ScreenServices screens { app.services };
};
