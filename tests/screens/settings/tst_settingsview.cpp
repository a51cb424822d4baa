#include "applook.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "screentestapp.h"
#include "settingsviewmodel.h"
#include "usernotificationcenter.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

// What the screen tests need from the app behind their engine: a mail program that is there or not
// (no real one is started), and the permission as it was before anyone asked.
class SettingsTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit SettingsTestSupport(ScreenTestApp &run)
        : m_run(run)
    {
    }

    Q_INVOKABLE void fakeMail(SettingsViewModel *model, bool available)
    {
        model->setMailAvailabilityCheck(
            [available](QObject *, std::function<void(bool)> answer) { answer(available); });
        model->setUrlOpener([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }
    Q_INVOKABLE QList<QUrl> openedUrls() const { return m_opened; }

    Q_INVOKABLE void resetPermission()
    {
        m_run.app.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::notDetermined);
        m_run.app.services.countdownApp().notificationService()->permissionService()->checkPermissionStatus();
    }

private:
    ScreenTestApp &m_run;
    QList<QUrl> m_opened;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        qmlRegisterSingletonType<SettingsTestSupport>("Dayspark.TestSupport", 1, 0, "SettingsTestSupport",
            [this](
                QQmlEngine *, QJSEngine *) -> QObject * { return new SettingsTestSupport(*m_runs.back()); });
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

QUICK_TEST_MAIN_WITH_SETUP(tst_settingsview, Setup)
#include "tst_settingsview.moc"
