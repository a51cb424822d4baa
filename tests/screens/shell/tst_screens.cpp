#include "apptestfixture.h"
#include "countdownapp.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "screenservices.h"
#include "usernotificationcenter.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_TimeDisplayPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

namespace {
// The app of one test file's engine, built and handed to QML the way main() does it, over a fresh
// folder.
class Run
{
public:
    Run()
        : screens(app.services)
    {
        app.services.countdownApp().loadStore();
        app.services.exposeToQml();
        screens.exposeToQml();
    }

    NotificationService *notificationService() const
    {
        return app.services.countdownApp().notificationService();
    }

    TestApp app;
    ScreenServices screens;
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
            run->app.services.notificationCenter().setAuthorizationStatus(
                UserNotificationCenter::AuthorizationStatus::notDetermined);
            run->notificationService()->permissionService()->checkPermissionStatus();
            return;
        }
        qFatal("PermissionTestSupport: no such notification service");
    }

private:
    const std::vector<std::unique_ptr<Run>> &m_runs;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        qmlRegisterSingletonType<PermissionTestSupport>("Dayspark.TestSupport", 1, 0, "PermissionTestSupport",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new PermissionTestSupport(m_runs); });
    }

    // Each engine's objects are kept to the end: an engine may outlive the next one's creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<Run>());
    }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens, Setup)
#include "tst_screens.moc"
