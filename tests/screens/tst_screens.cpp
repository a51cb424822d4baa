#include "backgroundtaskmanager.h"
#include "backgroundtaskscheduler.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "permissiondialogcontroller.h"
#include "qmlinstance.h"
#include "userdefaults.h"
#include "usernotificationcenter.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

namespace {
// The app objects of one test file's engine, wired the way main() wires them, over preferences and a
// notification centre in a fresh folder.
class Run
{
public:
    Run()
    {
        center.setPermissionPrompter(&permissionDialog);
        app.exposeToQml();
        QmlInstance<PermissionDialogController>::set(&permissionDialog);
    }

    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("standard.json")) };
    CoreDataStack stack { PersistentContainer::inMemoryPath };
    DependencyContainer container { stack };
    // Outlives the centre, as in the app.
    PermissionDialogController permissionDialog { nullptr };
    UserNotificationCenter center { dir.filePath(QStringLiteral("notifications")),
        container.environment().clock, container.environment().calendar };
    BackgroundTaskScheduler scheduler {
        { QLatin1String(BackgroundTaskManager::liveActivityCleanupIdentifier) }, container.environment().clock
    };
    CountdownApp app { container, defaults, center, scheduler };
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
            if (run->app.notificationService() != notificationService)
                continue;
            run->center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::notDetermined);
            run->app.notificationService()->permissionService()->checkPermissionStatus();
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
