#include "applook.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "screentestapp.h"
#include "usernotificationcenter.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

// What the screen tests need from the app behind their engine: the permission as it was before anyone
// asked.
class OnboardingTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit OnboardingTestSupport(ScreenTestApp &run)
        : m_run(run)
    {
    }

    Q_INVOKABLE void resetPermission()
    {
        m_run.app.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::notDetermined);
        m_run.app.services.countdownApp().notificationService()->permissionService()->checkPermissionStatus();
    }

private:
    ScreenTestApp &m_run;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        qmlRegisterSingletonType<OnboardingTestSupport>("Dayspark.TestSupport", 1, 0, "OnboardingTestSupport",
            [this](QQmlEngine *, QJSEngine *) -> QObject * {
                return new OnboardingTestSupport(*m_runs.back());
            });
    }

    // Each engine's app is kept to the end: an engine may outlive the next one's creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<ScreenTestApp>());
    }

private:
    std::vector<std::unique_ptr<ScreenTestApp>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_onboardingview, Setup)
#include "tst_onboardingview.moc"
