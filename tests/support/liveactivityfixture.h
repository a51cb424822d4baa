#pragma once

#include "activityservice.h"
#include "clock.h"
#include "countdownattributes.h"
#include "liveactivitymanager.h"
#include "manualclock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <optional>

// Live countdowns as a test needs them: the activity service keeping its file in a temporary folder,
// a clock that stands still until told, and the manager over both, whose clean-up at creation has run.
// One per test, so that no test sees another's countdowns.
struct LiveActivityFixture
{
    explicit LiveActivityFixture(const QDateTime &now)
        : clock(now)
        , activities(dir.path(), clock)
    {
        restartManager();
    }

    // A new manager, as at the next launch: it reads whether live activities are allowed again.
    void restartManager()
    {
        manager.reset();
        manager.emplace(activities, clock);
        QCoreApplication::processEvents(); // the clean-up at creation
    }

    // A countdown put straight into the service, as if an earlier run had started it.
    void addActivity(const QUuid &eventId, const CountdownAttributes::ContentState &content)
    {
        activities.request(CountdownAttributes { eventId }.toJson(), content.toJson());
    }

    QTemporaryDir dir;
    ManualClock clock;
    ActivityService activities;
    std::optional<LiveActivityManager> manager;
};
