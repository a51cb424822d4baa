#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

// The set-up of every Qt Quick Test program (QUICK_TEST_MAIN_WITH_SETUP): the app's look (control
// style, Inter with colour emoji, the press action) before the first engine, and the app's QML modules
// on every engine's import path. A program adds its own QML types in `registerTypes`.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

protected:
    virtual void registerTypes() { }
    virtual void engineAvailable(QQmlEngine *) { }
};

// The same, with an app of its own (`Run`, built by default) for each test file's engine. Every app is
// kept to the end: an engine may outlive the next one's creation. An engine asks for its singletons
// after its own app was built, so a singleton made over `newest()` belongs to that engine.
template <typename Run> class AppQuickTestSetup : public QuickTestSetup
{
public:
    Run &newest() const { return *m_runs.back(); }
    const std::vector<std::unique_ptr<Run>> &runs() const { return m_runs; }

    // Registers `Support` as the QML singleton `name` of `uri`, made by `make`.
    template <typename Support>
    void provide(const char *uri, const char *name, std::function<Support *()> make)
    {
        m_factories.push_back(std::move(make));
        const std::size_t index = m_factories.size() - 1;
        qmlRegisterSingletonType<Support>(uri, 1, 0, name,
            [this, index](QQmlEngine *, QJSEngine *) -> QObject * { return m_factories[index](); });
    }
    // The usual case: `Support` made over the newest app.
    template <typename Support> void provide(const char *uri, const char *name)
    {
        provide<Support>(uri, name, [this] { return new Support(newest()); });
    }

protected:
    void engineAvailable(QQmlEngine *) override { m_runs.push_back(std::make_unique<Run>()); }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
    std::vector<std::function<QObject *()>> m_factories;
};
