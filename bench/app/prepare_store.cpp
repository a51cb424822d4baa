// Lays out the app's files for the app-level benchmark in the folders XDG_DATA_HOME and
// XDG_CONFIG_HOME name (the harness points them at a temporary folder): 100 events in the store,
// through the repositories, and the onboarding marked done, so that the app starts on its list.
//
//   prepare_store --seconds      every card shows seconds (events a few hours ahead, hours to seconds)
//   prepare_store --no-seconds   no card shows seconds (days and hours only)

#include "appenvironment.h"
#include "appservices.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "event.h"
#include "eventrepositoryprotocol.h"
#include "timedisplaymode.h"
#include "userpreferences.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dayspark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("app.dayspark"));
    const bool seconds = !QCoreApplication::arguments().contains(QStringLiteral("--no-seconds"));
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") || qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        std::fprintf(stderr, "prepare_store: set XDG_DATA_HOME and XDG_CONFIG_HOME to a temporary folder\n");
        return 2;
    }

    AppEnvironment environment = AppEnvironment::system();
    environment.watchSystemTimeZone = false;
    environment.desktopNotifications = false;
    environment.desktopColorScheme = false;
    AppServices services(environment);
    services.countdownApp().loadStore();
    services.countdownApp().runStartupTask();

    const QDateTime now = QDateTime::currentDateTimeUtc();
    EventRepositoryProtocol &events = services.dependencyContainer().eventRepository();
    for (int i = 0; i < 100; ++i) {
        Event event = Event::newEvent(now);
        event.title = QStringLiteral("Event %1").arg(i + 1);
        event.emoji = QStringLiteral("🎉");
        event.color = static_cast<EventColor>(i % 5);
        if (seconds) {
            // Hours ahead, showing seconds: the dynamic units would only reach seconds in the last
            // hour, which the offer of a live countdown would then interrupt.
            event.date = now.addSecs(3600 * 2 + 97 * i);
            event.timeDisplayMode
                = TimeDisplayMode::custom({ TimeUnit::hours, TimeUnit::minutes, TimeUnit::seconds });
        } else {
            event.date = now.addDays(3 + i);
            event.timeDisplayMode = TimeDisplayMode::custom({ TimeUnit::days, TimeUnit::hours });
        }
        events.createEvent(event);
    }
    services.countdownApp().userPreferences()->setHasCompletedOnboarding(true);
    std::printf("prepared 100 events (%s)\n", seconds ? "with seconds" : "without seconds");
    return 0;
}
