#pragma once

#include "timesource.h"

class AppServices;

// What the screens stand on beyond the app's services, built from them by the program's root before
// QML starts: the time source of every time display.
class ScreenServices
{
public:
    explicit ScreenServices(const AppServices &services);

    TimeSource &timeSource() { return m_timeSource; }

    // Hands the instances to QML's singletons; after AppServices::exposeToQml().
    void exposeToQml();

private:
    TimeSource m_timeSource;
};
