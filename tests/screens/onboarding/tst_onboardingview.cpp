#include "quicktestsetup.h"
#include "screentestapp.h"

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

    Q_INVOKABLE void resetPermission() { m_run.resetNotificationPermission(); }

private:
    ScreenTestApp &m_run;
};

class Setup : public AppQuickTestSetup<ScreenTestApp>
{
    void registerTypes() override
    {
        provide<OnboardingTestSupport>("Dayspark.TestSupport", "OnboardingTestSupport");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_onboardingview, Setup)
#include "tst_onboardingview.moc"
