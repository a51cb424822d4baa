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

private:
    ScreenTestApp &m_run;
    QList<QUrl> m_opened;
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
