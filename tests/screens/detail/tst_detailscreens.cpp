#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "manualsingleshottimer.h"
#include "quicktestsetup.h"
#include "screentestapp.h"
#include "sharesheetviewmodel.h"
#include "userpreferences.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>
#include <vector>

// What the detail and share screen tests need from the app behind their engine: stored events, a
// change made elsewhere, and a share delay the test runs out instead of waiting for.
class DetailTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit DetailTestSupport(ScreenTestApp &run)
        : m_run(run)
    {
    }

    // Stores an event `seconds` after the app's now through the event service and gives its id.
    Q_INVOKABLE QString storeEvent(const QString &title, int seconds, bool archived = false)
    {
        const QDateTime now = m_run.app.clock.now();
        const Event created = service().createEvent(
            sampleEvent(now, title, QStringLiteral("🧳"), now.addSecs(seconds)), notifications());
        if (archived)
            service().archiveEvent(created, notifications());
        return created.idString();
    }
    Q_INVOKABLE EventValue eventValue(const QString &id) const
    {
        for (const Event &event : m_run.app.services.dependencyContainer().eventService().events()) {
            if (event.idString() == id)
                return EventValue(event);
        }
        return {};
    }
    // Deletes the event as another screen would.
    Q_INVOKABLE void deleteElsewhere(const QString &id)
    {
        const EventValue event = eventValue(id);
        if (event.isValid())
            service().deleteEvent(event.event(), notifications());
    }
    Q_INVOKABLE void setCardStyle(int style)
    {
        m_run.app.services.countdownApp().userPreferences()->setSelectedCardStyle(EventCardStyle(style));
    }
    Q_INVOKABLE int lightImpacts() const
    {
        return m_run.app.services.hapticService().lightImpactGenerator().feedbackCount();
    }

    // The share delay of `viewModel` becomes one the test runs out with `advanceShareDelay`, and the
    // viewer copy goes to a temporary folder.
    Q_INVOKABLE void takeOverShareDelay(QObject *viewModel)
    {
        auto *model = qobject_cast<ShareSheetViewModel *>(viewModel);
        if (!model)
            return;
        m_delay = std::make_unique<ManualSingleShotTimer>();
        model->setDelayTimer(m_delay.get());
        model->setCacheFolder(m_cache.path());
        model->setUrlOpener([](const QUrl &) { return true; });
    }
    Q_INVOKABLE bool shareDelayRunning() const { return m_delay && m_delay->isActive(); }
    Q_INVOKABLE void advanceShareDelay(int milliseconds)
    {
        if (m_delay)
            m_delay->advance(milliseconds);
    }

private:
    EventService &service() { return m_run.app.services.dependencyContainer().eventService(); }
    NotificationService &notifications() { return *m_run.app.services.countdownApp().notificationService(); }

    ScreenTestApp &m_run;
    std::unique_ptr<ManualSingleShotTimer> m_delay;
    QTemporaryDir m_cache;
};

class Setup : public AppQuickTestSetup<ScreenTestApp>
{
    void registerTypes() override { provide<DetailTestSupport>("Dayspark.TestSupport", "DetailTestSupport"); }
    void engineAvailable(QQmlEngine *engine) override
    {
        AppQuickTestSetup::engineAvailable(engine);
        newest().app.services.dependencyContainer().setupDefaultTags();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_detailscreens, Setup)
#include "tst_detailscreens.moc"
