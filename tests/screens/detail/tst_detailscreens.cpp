#include "applook.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "eventfixtures.h"
#include "eventservice.h"
#include "eventvalue.h"
#include "hapticservice.h"
#include "manualsingleshottimer.h"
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

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        qmlRegisterSingletonType<DetailTestSupport>("Dayspark.TestSupport", 1, 0, "DetailTestSupport",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new DetailTestSupport(*m_runs.back()); });
    }

    // Each engine's app is kept to the end: an engine may outlive the next one's creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<ScreenTestApp>());
        m_runs.back()->app.services.dependencyContainer().setupDefaultTags();
    }

private:
    std::vector<std::unique_ptr<ScreenTestApp>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_detailscreens, Setup)
#include "tst_detailscreens.moc"
