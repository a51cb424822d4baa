#include "dependencycontainer.h"
#include "quicktestsetup.h"
#include "screentestapp.h"

#include <QDir>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

// Where the renders go, for the render test.
class FormFixtures : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QString renderPath(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(FORM_RENDER_DIR));
        return QStringLiteral(FORM_RENDER_DIR "/add-%1.png").arg(name);
    }
};

class Setup : public AppQuickTestSetup<ScreenTestApp>
{
    void registerTypes() override
    {
        provide<FormFixtures>("Dayspark.FormFixtures", "FormFixtures", [] { return new FormFixtures; });
    }
    void engineAvailable(QQmlEngine *engine) override
    {
        AppQuickTestSetup::engineAvailable(engine);
        // As the app's start-up does: a new event without tags gets the "uncategorized" one.
        newest().app.services.dependencyContainer().setupDefaultTags();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_formscreens, Setup)
#include "tst_formscreens.moc"
