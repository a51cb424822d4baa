#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "userdefaults.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

// Gives every test file's engine its own app objects over preferences in a fresh folder, the way
// main() hands them out.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto run = std::make_unique<Run>();
        run->app.exposeToQml();
        m_runs.push_back(std::move(run));
    }

private:
    struct Run
    {
        QTemporaryDir dir;
        UserDefaults defaults { dir.filePath(QStringLiteral("standard.json")) };
        CoreDataStack stack { PersistentContainer::inMemoryPath };
        DependencyContainer container { stack };
        CountdownApp app { container, defaults };
    };
    // Kept to the end: an engine may outlive the next one's creation.
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens, Setup)
#include "tst_screens.moc"
