#include "applook.h"
#include "screentestapp.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

namespace {
// The app of one test file's engine.
struct Run : ScreenTestApp
{
    QString autostartFolder() const { return app.services.environment().autostartPath; }
};
} // namespace

// What a test does from outside the screens: a later start of the app handing its command line over,
// and the session's autostart folder.
class DesktopTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit DesktopTestSupport(const std::vector<std::unique_ptr<Run>> &runs)
        : m_runs(runs)
    {
    }

    Q_INVOKABLE bool handleCommandLine(const QStringList &arguments)
    {
        return m_runs.back()->screens.commandLineRequests().handleCommandLine(arguments);
    }
    Q_INVOKABLE bool autostartEntryExists() const
    {
        return QFile::exists(
            m_runs.back()->autostartFolder() + QStringLiteral("/app.dayspark.Dialface.desktop"));
    }
    // Makes the autostart folder impossible to write in (a file in its place), or possible again.
    Q_INVOKABLE void blockAutostartFolder(bool blocked)
    {
        const QString folder = m_runs.back()->autostartFolder();
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        if (blocked) {
            QFile file(folder);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("DesktopTestSupport: cannot block %s", qPrintable(folder));
        }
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
        AppLook::apply();
        qmlRegisterSingletonType<DesktopTestSupport>("Dayspark.TestSupport", 1, 0, "DesktopTestSupport",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new DesktopTestSupport(m_runs); });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<Run>());
    }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_desktopscreens, Setup)
#include "tst_desktopscreens.moc"
