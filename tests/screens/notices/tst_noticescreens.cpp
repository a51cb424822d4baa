#include "activityservice.h"
#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "liveactivitypromptservice.h"
#include "quicktestsetup.h"
#include "screentestapp.h"
#include "userdefaults.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

namespace {
// The app of one test file's engine, with its start-up task run, as the offer needs.
struct Run : ScreenTestApp
{
    Run() { app.services.countdownApp().runStartupTask(); }
};
} // namespace

// What the tests of the notices and the offer sheet need from the app behind their engine: events at
// a given distance from the app's clock, stored ones for the offer, and what the offer did.
class NoticeTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit NoticeTestSupport(Run &run)
        : m_run(run)
    {
    }

    // An event, not stored, `seconds` after the app's now (negative: before).
    Q_INVOKABLE EventValue eventAt(int seconds, int color = 0) const
    {
        const QDateTime now = m_run.app.clock.now();
        return EventValue(sampleEvent(now, QStringLiteral("Launch"), QStringLiteral("🚀"),
            now.addSecs(seconds), static_cast<EventColor>(std::clamp(color, 0, 4))));
    }

    // Stores a count-down event `seconds` ahead and looks for offers, as the app does after a change.
    Q_INVOKABLE QString storeEventAt(int seconds, const QString &title)
    {
        const QDateTime now = m_run.app.clock.now();
        const Event created = m_run.app.services.dependencyContainer().eventService().createEvent(
            sampleEvent(now, title, QStringLiteral("🎉"), now.addSecs(seconds)),
            *m_run.app.services.countdownApp().notificationService());
        m_run.app.services.countdownApp().liveActivityPromptService()->checkForEventsNeedingPrompts();
        return created.idString();
    }

    Q_INVOKABLE int activityCount() const
    {
        return int(m_run.app.services.activityService().activities().size());
    }
    Q_INVOKABLE QStringList offeredEventIds() const
    {
        const QSet<QString> shown
            = m_run.app.services.countdownApp().liveActivityPromptService()->shownPrompts();
        return { shown.begin(), shown.end() };
    }
    Q_INVOKABLE int queuedCount() const
    {
        return int(m_run.app.services.countdownApp().liveActivityPromptService()->loadQueue().size());
    }
    Q_INVOKABLE void setActivitiesEnabled(bool enabled)
    {
        try {
            m_run.app.services.activityService().setActivitiesEnabled(enabled);
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
        }
    }
    // Moves the app's clock; time displays see it at their next tick.
    Q_INVOKABLE void advanceClock(int seconds) { m_run.app.clock.advance(qint64(seconds) * 1000); }
    Q_INVOKABLE int successFeedbackCount() const
    {
        return m_run.app.services.hapticService().notificationGenerator().feedbackCount();
    }

private:
    Run &m_run;
};

class Setup : public AppQuickTestSetup<Run>
{
    void registerTypes() override { provide<NoticeTestSupport>("Dayspark.TestSupport", "NoticeTestSupport"); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_noticescreens, Setup)
#include "tst_noticescreens.moc"
