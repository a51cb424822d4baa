#include "applook.h"
#include "screenqmlmodules.h"
#include "screentestapp.h"

#include "dependencycontainer.h"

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

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        qmlRegisterSingletonType<FormFixtures>("Dayspark.FormFixtures", 1, 0, "FormFixtures",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new FormFixtures; });
    }

    // Each test file's engine gets an app of its own, kept to the end.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<ScreenTestApp>());
        // As the app's start-up does: a new event without tags gets the "uncategorized" one.
        m_runs.back()->app.services.dependencyContainer().setupDefaultTags();
    }

private:
    std::vector<std::unique_ptr<ScreenTestApp>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_formscreens, Setup)
#include "tst_formscreens.moc"
