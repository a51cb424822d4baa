#include "applook.h"
#include "cardfixtures.h"
#include "screentestapp.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

using Run = ScreenTestApp;

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        // An engine asks for its fixtures after its own app was built: they belong to the newest.
        qmlRegisterSingletonType<CardFixtures>("Dayspark.CardFixtures", 1, 0, "CardFixtures",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new CardFixtures(m_runs.back()->app); });
    }

    // Each engine gets its own app and fixtures; all are kept to the end, as an engine may outlive
    // the next one's creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<Run>());
    }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_cards, Setup)
#include "tst_cards.moc"
