#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventrepositoryprotocol.h"
#include "eventvalue.h"
#include "livecountdown.h"
#include "notificationservice.h"
#include "quicktestsetup.h"
#include "screentestapp.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

namespace {
// The app of one test file's engine.
struct Run : ScreenTestApp
{
    NotificationService *notificationService() const
    {
        return app.services.countdownApp().notificationService();
    }
};
} // namespace

// What the screen tests need beyond the app: to undo the user's answer to the permission question so
// that the next test is asked again, as a user would reset it in the system settings. Told which
// NotificationService the test's engine holds, since an engine's singletons come from the app objects
// that were current when it first used them.
class PermissionTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit PermissionTestSupport(const std::vector<std::unique_ptr<Run>> &runs)
        : m_runs(runs)
    {
    }

    Q_INVOKABLE void forgetAnswer(QObject *notificationService)
    {
        for (const auto &run : m_runs) {
            if (run->notificationService() != notificationService)
                continue;
            run->resetNotificationPermission();
            return;
        }
        qFatal("PermissionTestSupport: no such notification service");
    }

private:
    const std::vector<std::unique_ptr<Run>> &m_runs;
};

// Puts events into the store of the engine's app, as another screen would have saved them.
class ListTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit ListTestSupport(const std::vector<std::unique_ptr<Run>> &runs)
        : m_runs(runs)
    {
    }

    Q_INVOKABLE void addEvent(const QString &title, int daysFromNow)
    {
        TestApp &app = m_runs.back()->app;
        Event event = Event::newEvent(app.clock.now());
        event.title = title;
        event.emoji = QStringLiteral("🎉");
        event.date = app.clock.now().addDays(daysFromNow);
        app.services.dependencyContainer().eventRepository().createEvent(event);
    }

    // An event of the given colour as a view draws it, without storing it.
    Q_INVOKABLE EventValue event(int color) const
    {
        const TestApp &app = m_runs.back()->app;
        Event event = Event::newEvent(app.clock.now());
        event.title = QStringLiteral("Lisbon");
        event.emoji = QStringLiteral("🏖️");
        event.date = app.clock.now().addDays(3);
        event.color = EventColor(color);
        return EventValue(event);
    }

    // A live countdown of the given colour, five minutes before its event.
    Q_INVOKABLE LiveCountdown *countdown(const QString &colorName)
    {
        const QDateTime now = m_runs.back()->app.clock.now();
        CountdownAttributes::ContentState content { now.addSecs(300), QStringLiteral("Launch"),
            QStringLiteral("🚀"), colorName, false, std::nullopt };
        return new LiveCountdown(
            QStringLiteral("activity"), content, now, const_cast<ListTestSupport *>(this));
    }

private:
    const std::vector<std::unique_ptr<Run>> &m_runs;
};

class Setup : public AppQuickTestSetup<Run>
{
    void registerTypes() override
    {
        provide<PermissionTestSupport>("Dayspark.TestSupport", "PermissionTestSupport",
            [this] { return new PermissionTestSupport(runs()); });
        provide<ListTestSupport>(
            "Dayspark.TestSupport", "ListTestSupport", [this] { return new ListTestSupport(runs()); });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens, Setup)
#include "tst_screens.moc"
