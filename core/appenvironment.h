#pragma once

#include "calendar.h"

#include <QByteArray>
#include <QString>

#include <memory>

class Clock;
class TimeZoneSource;

// Where one run of the app keeps its files, and the clock and calendar it runs on. main() takes the
// user's folders from system(); tests and previews lay the same folders out inside a temporary one.
struct AppEnvironment
{
    static constexpr const char *standardSuiteFileName = "standard.json";
    static constexpr const char *groupSuiteFileName = "shared-defaults.json";

    // The app's own data: pending notifications and the permission answer.
    QString dataPath;
    // The standard preferences suite.
    QString configPath;
    // The session's autostart folder, where starting Dialface at login is switched on.
    QString autostartPath;
    // The folder the app shares with Dialface: the store, the group's suite, live countdowns and the
    // widget change token.
    QString sharedContainerPath;
    // Null: the root runs on a system clock of its own.
    const Clock *clock = nullptr;
    // The zone every calendar of the app follows, and a calendar that follows it.
    std::shared_ptr<TimeZoneSource> timeZone;
    Calendar calendar;
    // The zone follows the system's (/etc/localtime and the time-date service) as it changes.
    bool watchSystemTimeZone = false;
    // Delivered notifications go to the desktop's notification server when the session has a bus;
    // off, they become console lines.
    bool desktopNotifications = false;
    // "System" follows the desktop's colour scheme from its settings portal on the session bus; off,
    // the desktop counts as light.
    bool desktopColorScheme = false;
    // Haptic feedback goes to the phone's feedback daemon on the session bus, where one runs; off, it
    // reaches no hardware.
    bool feedbackHaptics = false;

    // This user's folders. The shared folder is the app group's; when that cannot be had, the app's
    // own data folder stands in for it, so the app still runs, unshared with Dialface.
    static AppEnvironment system();
    // Every folder inside `folder`, created, in a zone of its own that only the test moves; nothing
    // reaches the desktop.
    static AppEnvironment inFolder(const QString &folder, const Clock *clock = nullptr,
        const QByteArray &zoneId = QByteArrayLiteral("UTC"));

    QString storePath() const;
    QString standardSuitePath() const;
    QString groupSuitePath() const;
};
