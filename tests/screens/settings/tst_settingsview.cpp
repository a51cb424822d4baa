#include "fakesynccontrol.h"
#include "quicktestsetup.h"
#include "screentestapp.h"
#include "settingsviewmodel.h"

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

    Q_INVOKABLE void resetPermission() { m_run.resetNotificationPermission(); }

    // The sync section over an account the test ends by hand.
    Q_INVOKABLE void useFakeSync()
    {
        m_sync = std::make_unique<FakeSyncControl>();
        m_run.screens.syncSettings().setSyncControl(m_sync.get());
    }
    Q_INVOKABLE void finishSyncSetUp(const QString &error)
    {
        m_sync->finishSetUp(
            error.isEmpty() ? SyncControl::Status::idle : SyncControl::Status::notSetUp, error);
    }
    Q_INVOKABLE QStringList syncCalls() const { return m_sync ? m_sync->calls : QStringList(); }

private:
    ScreenTestApp &m_run;
    QList<QUrl> m_opened;
    std::unique_ptr<FakeSyncControl> m_sync;
};

class Setup : public AppQuickTestSetup<ScreenTestApp>
{
    void registerTypes() override
    {
        provide<SettingsTestSupport>("Dayspark.TestSupport", "SettingsTestSupport");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_settingsview, Setup)
#include "tst_settingsview.moc"
